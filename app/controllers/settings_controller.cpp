/*
 * Runs the encrypted backup to a file and the restore from one, and gives the settings screen its
 * state and texts. A restore has two steps: open decrypts the file into _pending for the preview,
 * then confirmRestore writes it to the database or cancelRestore drops it. _isRestoring stays set
 * across both steps, and finishRestore clears it. The invokable methods start coroutines without
 * waiting, so outcomes reach the screen through toasts and signals. After each wait a coroutine
 * checks its alive token before it touches the controller again.
 */
#include "settings_controller.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "controllers/salary_controller.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "services/cloud/business_profile_sync_service.h"
#include "services/backup/backup_container.h"
#include "services/backup/drive_auto_backup_service.h"
#include "services/cloud/cloud_account_service.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "views/navigator.h"

#include <QFile>
#include <QQmlEngine>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const ToastOptions kSuccess{.backgroundColor = QColor(0xDC, 0xFC, 0xE7), .colorText = QColor(0x14, 0x53, 0x2D)};
const ToastOptions kError{.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0x7F, 0x1D, 0x1D)};

// A path given without a scheme is not a local file URL to Qt, so it passes through as text.
QString localPath(const QUrl &url) { return url.isLocalFile() ? url.toLocalFile() : url.toString(); }

} // namespace

QString SettingsController::failureText(std::exception_ptr error)
{
    // Rethrowing is how the type behind the pointer is found, so the pointer must not be null. A
    // BackupError carries a translation key with its parameters; every other exception falls
    // through to errorText.
    try {
        std::rethrow_exception(error);
    } catch (const BackupError &e) {
        TrParams params;
        for (const auto &[name, value] : e.args)
            params.append({name, value});
        return AppTranslations::translate(QString::fromUtf8(e.key), params);
    } catch (...) {
    }
    return errorText(error);
}

SettingsController::SettingsController(DatabaseService &db, QObject *parent)
    : QObject(parent), _backups(db), _drive(std::make_shared<GoogleDriveService>()),
      _now([] { return QDateTime::currentDateTime(); })
{
}

SettingsController::~SettingsController() = default;

SettingsController *SettingsController::instance()
{
    // The first call builds and registers the controller, later ones find that same object.
    if (auto *c = Registry::find<SettingsController>())
        return c;
    return Registry::put(new SettingsController(DatabaseService::instance()));
}

SettingsController *SettingsController::create(QQmlEngine *, QJSEngine *)
{
    auto *c = instance();
    // Without this the QML engine would own the singleton and delete it with itself, while C++
    // code can still reach it through the registry.
    QQmlEngine::setObjectOwnership(c, QQmlEngine::CppOwnership);
    return c;
}

void SettingsController::setExporting(bool on)
{
    if (_isExporting == on)
        return;
    _isExporting = on;
    emit stateChanged();
}

void SettingsController::setRestoring(bool on)
{
    if (_isRestoring == on)
        return;
    _isRestoring = on;
    emit stateChanged();
}

QString SettingsController::suggestedBackupName() const
{
    // Milliseconds since the epoch do not depend on the time zone: midnight UTC on 1 January 2025
    // gives "zub_backup_1735689600000.zubbak".
    return QStringLiteral("zub_backup_%1.zubbak").arg(_now().toMSecsSinceEpoch());
}

QUrl SettingsController::suggestedBackupFile() const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QUrl::fromLocalFile(folder + QLatin1Char('/') + suggestedBackupName());
}

void SettingsController::onInit()
{
    // Each service is optional and looked up once, so it has to be registered before onInit for
    // its changes to reach the screen.
    if (auto *sync = Registry::find<BusinessProfileSyncService>())
        connect(sync, &BusinessProfileSyncService::statusChanged, this, &SettingsController::profileSyncChanged);
    if (auto *service = Registry::find<DriveAutoBackupService>())
        connect(service, &DriveAutoBackupService::stateChanged, this, &SettingsController::driveChanged);
    if (auto *cloud = Registry::find<CloudAccountService>())
        connect(cloud, &CloudAccountService::accountChanged, this, &SettingsController::accountChanged);
    // The texts made here follow the language.
    connect(LanguageService::instance(), &LanguageService::currentLanguageChanged, this, [this] {
        emit driveChanged();
        emit accountChanged();
        emit profileSyncChanged();
        emit previewChanged();
    });
    // The task runs on after its handle is dropped, so start-up does not wait for Drive.
    auto refreshing = refreshDriveState();
    Q_UNUSED(refreshing)
}

QString SettingsController::businessDetailsStatus() const
{
    const auto *sync = Registry::find<BusinessProfileSyncService>();
    if (!sync)
        return {};
    // The order decides: a sync under way hides the error of the attempt before it, and an error
    // hides an earlier success.
    if (sync->isSyncing())
        return AppTranslations::tr(" · Saving to your Google account...");
    if (!sync->lastErrorText().isEmpty())
        return AppTranslations::tr(" · Not saved to your Google account yet (will retry)");
    if (sync->isSynced())
        return AppTranslations::tr(" · Saved to your Google account");
    return {};
}

QString SettingsController::formatDateTime(const QDateTime &time) const
{
    // previewDetails relies on this for a backup that carries no creation time.
    if (!time.isValid())
        return AppTranslations::tr("Never");
    return time.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
}

void SettingsController::exportDatabase(const QString &password, const QString &confirmation, const QUrl &file)
{
    auto running = exportTo(password, confirmation, localPath(file));
    Q_UNUSED(running)
}

QCoro::Task<std::optional<QString>> SettingsController::exportTo(QString password, QString confirmation, QString path)
{
    // A second export during a running one ends without a toast or signal, as do an empty password
    // and an empty path below.
    if (_isExporting)
        co_return std::nullopt;
    // The trimmed password is the one that encrypts. open trims too, so " abc " and "abc" fit the
    // same backup; the two must stay alike.
    password = password.trimmed();
    if (password.isEmpty() || path.isEmpty())
        co_return std::nullopt;
    if (confirmation.trimmed() != password) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Passwords do not match"), kError);
        co_return std::nullopt;
    }
    // Set before the first wait, so that a second call already finds it.
    setExporting(true);
    // The controller may be destroyed during a wait. The token is taken while it surely exists and
    // tells afterwards whether it still does.
    const auto alive = _alive.token();
    std::optional<QString> saved;
    std::exception_ptr failure;
    try {
        // Tasks are made apart from their co_await: GCC 12 destroys the temporaries of one twice.
        auto writing = _backups.createEncryptedBackup(password, QStringLiteral("manual"));
        const QByteArray container = co_await std::move(writing);
        // A failed write leaves an older file of that name as it was.
        QSaveFile out(path);
        // The commit is reached only after every byte was accepted; a short write counts as a
        // failure too.
        if (!out.open(QIODevice::WriteOnly) || out.write(container) != container.size() || !out.commit())
            throw std::runtime_error(out.errorString().toStdString());
        saved = path;
    } catch (...) {
        // Kept for later, because the alive check has to come before the failure is shown and the
        // state changed.
        failure = std::current_exception();
    }
    // The file may be written even though the controller is gone, so the caller still gets the
    // path.
    if (!alive)
        co_return saved;
    if (saved)
        AppToast::showSnackbar(QStringLiteral("Export Successful"),
                               AppTranslations::tr("Encrypted backup saved to @outputFile", {{"outputFile", *saved}}),
                               kSuccess);
    else
        AppToast::showSnackbar(QStringLiteral("Export Failed"),
                               AppTranslations::tr("Error: @e", {{"e", failureText(failure)}}), kError);
    setExporting(false);
    // An empty path tells listeners that the export failed.
    emit exportFinished(saved.value_or(QString()));
    co_return saved;
}

void SettingsController::openBackup(const QUrl &file, const QString &password)
{
    auto running = open(localPath(file), password);
    Q_UNUSED(running)
}

QCoro::Task<bool> SettingsController::open(QString path, QString password)
{
    password = password.trimmed();
    // A restore from a file and one from Drive exclude each other, and a preview still waiting for
    // an answer also counts as running.
    if (_isRestoring || _isRestoringFromDrive || password.isEmpty() || path.isEmpty())
        co_return false;
    setRestoring(true);
    const auto alive = _alive.token();
    std::exception_ptr failure;
    std::shared_ptr<const DecryptedBackup> backup;
    try {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly))
            throw BackupError("The backup file could not be read: @e", {{QStringLiteral("e"), in.errorString()}});
        // Checked before readAll, so an oversized file is not pulled into memory.
        if (in.size() > BackupContainer::kMaxBytes)
            throw BackupError("The backup file is larger than 2 GiB.");
        auto reading = _backups.decryptBackup(in.readAll(), password);
        backup = co_await std::move(reading);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return false;
    if (failure) {
        AppToast::showSnackbar(QStringLiteral("Restore Failed"), failureText(failure), kError);
        setRestoring(false);
        emit restoreFinished(false);
        co_return false;
    }
    // From here the restore waits for the user. _isRestoring is left set on purpose of the
    // preview: another open is refused until the backup is confirmed or cancelled.
    _pending = std::move(backup);
    _pendingFromDrive = false;
    emit previewChanged();
    emit previewReady();
    // True means the preview is ready; the database has not been changed.
    co_return true;
}

void SettingsController::cancelRestore()
{
    // Once restorePending has taken the backup, a late cancel finds nothing and leaves the running
    // restore alone.
    if (!_pending)
        return;
    _pending.reset();
    emit previewChanged();
    finishRestore(false);
}

void SettingsController::finishRestore(bool restored)
{
    setRestoring(false);
    // Reads and clears the mark in one step, so the Drive clean-up runs once and the next restore
    // from a file starts without it.
    if (std::exchange(_pendingFromDrive, false)) {
        setFlag(_isRestoringFromDrive, false);
        auto refreshing = refreshDriveState();
        Q_UNUSED(refreshing)
        emit driveOperationFinished();
    }
    emit restoreFinished(restored);
}

void SettingsController::confirmRestore()
{
    auto running = restorePending();
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::restorePending()
{
    if (!_pending)
        co_return;
    // The local pointer keeps the backup alive during the write, while the emptied member turns a
    // second confirm or a cancel into a no-op and clears the preview texts.
    const auto backup = std::move(_pending);
    _pending.reset();
    emit previewChanged();
    const auto alive = _alive.token();
    std::exception_ptr failure;
    try {
        auto restoring = _backups.restoreBackup(backup);
        co_await std::move(restoring);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return;
    if (failure) {
        // Has to be read before finishRestore, which clears the mark.
        AppToast::showSnackbar(_pendingFromDrive ? QStringLiteral("Drive Restore Failed") : QStringLiteral("Restore Failed"),
                               failureText(failure), kError);
        finishRestore(false);
        co_return;
    }
    // Committed: this stands whatever the reload does.
    AppToast::showSnackbar(QStringLiteral("Restore Complete"), AppTranslations::tr("Database has been restored successfully."));
    // A reload failure is caught and shown inside, so the steps below run after it as well;
    // restoreFinished(true) speaks for the database, not for the reload.
    auto reloading = reloadAfterRestore();
    co_await std::move(reloading);
    if (!alive)
        co_return;
    finishRestore(true);
    // Comes last, after the reload has ended and the busy state is cleared.
    Navigator::instance()->replaceAll(QStringLiteral("/home"));
}

QCoro::Task<> SettingsController::reloadAfterRestore()
{
    // A token of its own, because the catch below may run after the controller is gone. The steps
    // follow one another, and an exception in one skips those after it.
    const auto alive = _alive.token();
    try {
        if (auto *billing = Registry::find<BillingController>()) {
            // The draft's customer and lines are ids of the old data.
            billing->clearSelectedCustomer();
            billing->clearInvoiceItems();
            auto refreshing = billing->refreshData();
            co_await std::move(refreshing);
        }
        if (auto *purchases = Registry::find<PurchaseController>()) {
            auto loading = purchases->loadAll();
            const bool loaded = co_await std::move(loading);
            // This load reports failure as false, so it is turned into an exception and shares the
            // catch with the other steps; the salary load throws by itself.
            if (!loaded)
                throw std::runtime_error("the purchases could not be loaded");
        }
        if (auto *salaries = Registry::find<SalaryController>()) {
            auto loading = salaries->loadAll();
            co_await std::move(loading);
        }
        if (auto *auth = Registry::find<AuthService>()) {
            // The session from before the restore is ended first, then a local one is ensured on
            // the restored data.
            auto leaving = auth->logout();
            co_await std::move(leaving);
            auto entering = auth->ensureLocalSession();
            co_await std::move(entering);
        }
    } catch (...) {
        if (alive)
            AppToast::showSnackbar(QStringLiteral("Error"),
                                   AppTranslations::tr("The backup is restored, but the data could not be reloaded: @e",
                                                       {{"e", errorText(std::current_exception())}}),
                                   kError);
    }
}

QString SettingsController::previewCompany() const
{
    if (!_pending)
        return {};
    // A missing name and an empty one both show as "Unknown".
    const QString name = _pending->companyName.value_or(QString());
    return AppTranslations::tr("Company: @value", {{"value", name.isEmpty() ? AppTranslations::tr("Unknown") : name}});
}

QStringList SettingsController::previewDetails() const
{
    if (!_pending)
        return {};
    return {
        AppTranslations::tr("Backup format: v@backupVersion", {{"backupVersion", QString::number(_pending->version)}}),
        AppTranslations::tr("Created: @formatDateTime",
                            {{"formatDateTime", formatDateTime(_pending->createdAt.value_or(QDateTime()))}}),
        AppTranslations::tr("Tables: @tableCount", {{"tableCount", QString::number(_pending->tables.size())}}),
        AppTranslations::tr("Total rows: @totalRows", {{"totalRows", QString::number(_pending->totalRows())}}),
    };
}

QStringList SettingsController::previewCounts() const
{
    if (!_pending)
        return {};
    // Each label is paired with the table whose rows it counts: "Payroll" counts employees, not
    // salary records. In English, 12 customers read "Customers: 12".
    const std::pair<QString, const char *> lines[] = {
        {AppTranslations::tr("Customers"), "customers"}, {AppTranslations::tr("Items"), "items"},
        {AppTranslations::tr("Invoices"), "invoices"},   {AppTranslations::tr("Payments"), "payments"},
        {AppTranslations::tr("Purchases"), "purchase_invoices"}, {AppTranslations::tr("Expenses"), "expenses"},
        {AppTranslations::tr("Payroll"), "employees"},   {AppTranslations::tr("Users"), "users"},
    };
    QStringList out;
    for (const auto &[label, table] : lines)
        out << label + QStringLiteral(": ") + QString::number(_pending->rowCount(QString::fromLatin1(table)));
    return out;
}
