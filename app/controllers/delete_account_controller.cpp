/*
 * Runs the account deletion behind its screen as coroutines. exportBackup records the saved file,
 * setConfirmation the typed word, and deleteAccount proceeds only when canDelete finds both and
 * nothing running. It pauses cloud writes, deletes the account at the server, then wipes this
 * computer, and remembers the server step so that a later attempt resumes at the wipe. startExport
 * and startDelete start these without waiting and add toasts, a signal and navigation. The
 * controller can be destroyed during a co_await, so code that resumes checks a QPointer before it
 * touches members.
 */
#include "delete_account_controller.h"

#include "config/cloud_config.h"
#include "controllers/database_backup_export.h"
#include "l10n/app_translations.h"
#include "services/cloud/cloud_account_service.h"
#include "services/cloud/cloud_errors.h"
#include "services/messaging/messaging_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QPointer>

DeleteAccountController::DeleteAccountController(QObject *parent)
    : DeleteAccountController(&DeleteAccountController::exportWithSettings, AccountDeletionService(), parent)
{
}

DeleteAccountController::DeleteAccountController(Exporter exporter, AccountDeletionService service, QObject *parent)
    : QObject(parent), _exporter(std::move(exporter)), _service(std::move(service))
{
    // The wallet texts are computed from the messaging status, so its change signal is passed on
    // for QML to read them again. The lookup happens once, so the service has to be registered
    // before this controller is built.
    if (auto *messaging = Registry::find<MessagingService>())
        connect(messaging, &MessagingService::statusChanged, this, &DeleteAccountController::walletChanged);
}

DeleteAccountController::~DeleteAccountController() = default;

QCoro::Task<std::optional<QString>> DeleteAccountController::exportWithSettings()
{
    // Without a registered export the result is empty, exactly as after a cancel: no path is
    // recorded, and canDelete stays false unless an earlier export left one.
    if (DatabaseBackupExport *exporter = DatabaseBackupExport::current()) {
        auto exporting = exporter->exportDatabase();
        co_return co_await std::move(exporting);
    }
    AppToast::showSnackbar(QStringLiteral("Error"),
                           AppTranslations::tr("Backups cannot be saved in this version of Tarvellon yet."));
    co_return std::nullopt;
}

void DeleteAccountController::setConfirmation(const QString &text)
{
    // Writing the same text back emits nothing, which ends the round trip of a two-way binding.
    if (text == _confirmation)
        return;
    _confirmation = text;
    emit stateChanged();
}

bool DeleteAccountController::isConfirmed() const
{
    // Case and surrounding spaces do not matter: " delete " matches, "DELETE IT" does not.
    return _confirmation.trimmed().toUpper() == QLatin1String(kConfirmationWord);
}

QString DeleteAccountController::walletBullet() const
{
    auto *messaging = Registry::find<MessagingService>();
    if (!messaging)
        return AppTranslations::tr("Your message wallet and any balance in it");
    // True only with a status present and a balance above zero, so the dereference of status()
    // below depends on this check.
    if (walletBulletEmphasised())
        return AppTranslations::tr("Your message wallet — the @formatPaise balance will be lost. Email @email before "
                                   "deleting if you need help with it.",
                                   {{QStringLiteral("formatPaise"), CurrencyFormat::paise(messaging->status()->balancePaise)},
                                    {QStringLiteral("email"), CloudConfig::supportEmail()}});
    return AppTranslations::tr("Your message wallet");
}

bool DeleteAccountController::walletBulletEmphasised() const
{
    auto *messaging = Registry::find<MessagingService>();
    return messaging && messaging->status() && messaging->status()->balancePaise > 0;
}

QCoro::Task<> DeleteAccountController::exportBackup()
{
    if (_isExporting || _isDeleting)
        co_return;
    QPointer<DeleteAccountController> self(this);
    _isExporting = true;
    emit stateChanged();
    std::optional<QString> path;
    // Kept until the flag is cleared and the screen told; rethrowing at once would leave
    // _isExporting set and block both buttons.
    std::exception_ptr failure;
    try {
        auto exporting = _exporter();
        path = co_await std::move(exporting);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        if (path)
            _exportedPath = path; // a cancelled export keeps the earlier file
        _isExporting = false;
        emit stateChanged();
    }
    // Rethrown even when the controller is gone, because the caller may still be waiting for the
    // outcome.
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<bool> DeleteAccountController::deleteAccount()
{
    // Also false while a deletion or an export runs, so a second press ends here without changing
    // any state.
    if (!canDelete())
        co_return false;
    QPointer<DeleteAccountController> self(this);
    _isDeleting = true;
    _errorMessage.reset();
    emit stateChanged();

    // Held in this frame, so it is released when the deletion ends even if the screen went first.
    AccountDeletionService::CloudWritePause pause = AccountDeletionService::pauseCloudWrites();
    // Awaited before the first deletion step. If the controller goes meanwhile, the attempt ends
    // with nothing deleted.
    auto draining = pause.drained();
    co_await std::move(draining);
    if (!self)
        co_return false;

    // Skipped when an earlier attempt got past the server but failed in the wipe. The flag lives
    // only as long as this controller.
    if (!_cloudDeleted) {
        std::exception_ptr failure;
        try {
            auto deleting = _service.deleteCloudAccount();
            co_await std::move(deleting);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return false;
        // The wipe has not started here, so local data is still whole. Clearing _isDeleting makes
        // canDelete true again for another try.
        if (failure) {
            _errorMessage = CloudErrors::isCloudError(failure)
                                ? CloudErrors::textOf(failure)
                                : AppTranslations::tr("Could not reach the server. Check your internet connection and try again.");
            _isDeleting = false;
            emit stateChanged();
            co_return false;
        }
        _cloudDeleted = true;
        // The cached token belongs to the account that was just deleted.
        if (auto *cloud = Registry::find<CloudAccountService>())
            cloud->dropCachedIdToken();
    }

    auto wiping = _service.wipeThisDevice();
    const QStringList failed = co_await std::move(wiping);
    // Released before the check of self, so cloud writes resume whether or not the controller
    // survived the wipe. The result comes from the local list for the same reason.
    pause.release();
    if (!self)
        co_return failed.isEmpty();
    _isDeleting = false;
    if (!failed.isEmpty()) {
        QStringList names;
        // Each failed step is translated by itself and then joined, so two steps read "A, B" in
        // the message.
        for (const QString &step : failed)
            names << AppTranslations::translate(step);
        _errorMessage = AppTranslations::tr("Your online account was deleted, but this computer could not be wiped "
                                            "completely: @steps",
                                            {{QStringLiteral("steps"), names.join(QStringLiteral(", "))}});
    }
    emit stateChanged();
    co_return failed.isEmpty();
}

void DeleteAccountController::startExport()
{
    // Dropping the task does not stop it: a QCoro coroutine starts at once and runs on without its
    // handle.
    auto running = _startExport();
    Q_UNUSED(running)
}

QCoro::Task<> DeleteAccountController::_startExport()
{
    // Nobody awaits this task, so a failure of exportBackup has to end here or it would go unseen.
    try {
        auto exporting = exportBackup();
        co_await std::move(exporting);
    } catch (...) {
        AppToast::showSnackbar(QStringLiteral("Error"), CloudErrors::textOf(std::current_exception()));
    }
}

void DeleteAccountController::startDelete()
{
    auto running = _startDelete();
    Q_UNUSED(running)
}

QCoro::Task<> DeleteAccountController::_startDelete()
{
    QPointer<DeleteAccountController> self(this);
    auto deleting = deleteAccount();
    const bool deleted = co_await std::move(deleting);
    // Only the signal needs the controller. A complete deletion still shows its toast and returns
    // to the start when the screen has already gone.
    if (self)
        emit deleteFinished(deleted);
    if (!deleted)
        co_return;
    AppToast::showSnackbar(QStringLiteral("Account Deleted"),
                           AppTranslations::tr("Your account and the data on this device have been deleted."));
    // Last: the screen, and this controller with it, goes with the routes.
    Navigator::instance()->replaceAll(QStringLiteral("/splash"));
}
