// The settings controller's Google Drive operations and the Google account change.
#include "settings_controller.h"

#include "controllers/google_link_controller.h"
#include "controllers/sidebar_controller.h"
#include "l10n/app_translations.h"
#include "services/backup/drive_auto_backup_service.h"
#include "services/cloud/cloud_account_service.h"
#include "utils/app_toast.h"

#include <QCoroSignal>

namespace {

const ToastOptions kSuccess{.backgroundColor = QColor(0xDC, 0xFC, 0xE7), .colorText = QColor(0x14, 0x53, 0x2D)};
const ToastOptions kError{.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0x7F, 0x1D, 0x1D)};

// Looked up afresh on each call and null while no service is registered, so callers test the
// pointer before using it.
DriveAutoBackupService *autoBackup() { return Registry::find<DriveAutoBackupService>(); }

// Takes the English label because that is the translation key; lowering comes after translating,
// so the word fits inside a sentence. Without a translation, "Weekly" gives "weekly".
QString lowerLabel(const QString &englishLabel) { return AppTranslations::translate(englishLabel).toLower(); }

} // namespace

// Takes the flag by reference so that one setter serves the busy flags and the connection flag
// alike. Setting a flag to the value it already has emits nothing.
void SettingsController::setFlag(bool &flag, bool on)
{
    if (flag == on)
        return;
    flag = on;
    // Both signals are needed: the flags' own properties notify through stateChanged, while the
    // status title and subtitle are computed from _isDriveConnected but notify through
    // driveChanged.
    emit stateChanged();
    emit driveChanged();
}

void SettingsController::setDriveOptions(GoogleDriveService::Options options)
{
    // Operations under way captured their own shared pointer to the previous client and finish on
    // it; those started afterwards take this one.
    _drive = std::make_shared<GoogleDriveService>(std::move(options));
}

QString SettingsController::backupTypeLabel(const DriveBackupFile &file)
{
    // The stored backupType decides whenever it is present. The name is consulted only for files
    // without that property, so "zub_backup_auto_1" marked "manual" is still labelled Manual.
    if (file.appProperties.value(QStringLiteral("backupType")) == QLatin1String("auto"))
        return QStringLiteral("Auto");
    if (!file.appProperties.contains(QStringLiteral("backupType")) && file.name.startsWith(QLatin1String("zub_backup_auto_")))
        return QStringLiteral("Auto");
    return QStringLiteral("Manual");
}

// ---- What the cards show ----

bool SettingsController::driveReady() const { return autoBackup() && autoBackup()->ready(); }
bool SettingsController::driveRunning() const { return autoBackup() && autoBackup()->running(); }
bool SettingsController::autoBackupEnabled() const { return autoBackup() && autoBackup()->enabled(); }

QString SettingsController::backupFrequency() const
{
    // Returns the stored value, not a text for display; without the service it falls back to
    // "daily", matching the "Daily" of backupFrequencyLabel.
    return autoBackup() ? autoBackup()->frequencyValue() : QStringLiteral("daily");
}

QString SettingsController::backupFrequencyLabel() const
{
    return AppTranslations::translate(autoBackup() ? DriveBackupFrequencies::label(autoBackup()->frequency())
                                                   : QStringLiteral("Daily"));
}

QString SettingsController::driveStatusTitle() const
{
    // The stricter case has to come first: a connected Drive whose service is not ready, or not
    // registered, falls through to plain "Connected".
    if (_isDriveConnected && driveReady())
        return AppTranslations::tr("Google Drive Ready");
    if (_isDriveConnected)
        return AppTranslations::tr("Google Drive Connected");
    return AppTranslations::tr("Google Drive Not Connected");
}

QString SettingsController::driveStatusSubtitle() const
{
    if (!_isDriveConnected)
        return AppTranslations::tr("Connect Google Drive to enable automatic encrypted backup");
    const auto *service = autoBackup();
    // Without the service the status is empty and both times are invalid QDateTimes, which
    // formatDateTime turns into its text for no time.
    QString text = AppTranslations::tr("@driveBackupStatus  Last: @last  Next: @next",
                                       {{"driveBackupStatus", service ? service->statusText() : QString()},
                                        {"last", formatDateTime(service ? service->lastSuccessTime() : QDateTime())},
                                        {"next", formatDateTime(service ? service->nextBackupTime() : QDateTime())}});
    if (service && service->cleanupFailed())
        text += QLatin1Char(' ') + AppTranslations::tr("Older backups could not be removed from Google Drive.");
    return text;
}

QString SettingsController::autoBackupSubtitle() const
{
    if (!autoBackupEnabled())
        return AppTranslations::tr("Off");
    return AppTranslations::tr("Runs @autoBackupFrequency while ZUB is open",
                               {{"autoBackupFrequency", backupFrequencyLabel().toLower()}});
}

QString SettingsController::frequencySubtitle() const
{
    return AppTranslations::tr("Automatic backup repeats @autoBackupFrequency",
                               {{"autoBackupFrequency", backupFrequencyLabel().toLower()}});
}

QString SettingsController::googleAccountSubtitle() const
{
    const auto *cloud = Registry::find<CloudAccountService>();
    const QString email = cloud ? cloud->emailText() : QString();
    // No cloud service and a service with no address both end up as an empty string, so both show
    // the invitation to link.
    if (email.isEmpty())
        return AppTranslations::tr("Link your Google account for online backups and WhatsApp messages");
    return AppTranslations::tr("Linked as @email — tap to change", {{"email", email}});
}

// ---- Questions to the screen ----

void SettingsController::answerPrompt(const QVariant &answer)
{
    // With no question open an answer is dropped, so a second click or a late dialog cannot reach
    // an operation that is not waiting for it.
    if (_promptKind.isEmpty())
        return;
    // Cleared before promptAnswered goes out. The resumed operation may ask its next question
    // straight away, and clearing afterwards would wipe that new kind.
    _promptKind.clear();
    emit promptChanged();
    emit promptAnswered(answer);
}

// Suspends the calling operation until answerPrompt emits promptAnswered. That signal carries no
// kind, so only one question may be open at a time. The result is an invalid QVariant when the
// question was cancelled or the controller is gone, and callers treat both as a refusal.
QCoro::Task<QVariant> SettingsController::ask(QString kind)
{
    // A question left open (its screen went) is a cancel.
    answerPrompt(QVariant());
    const auto alive = _alive.token();
    _promptKind = kind;
    emit promptChanged();
    // The wait is set up before promptRequested is emitted, so a slot that answers immediately is
    // still heard. It also comes after the cancel above, which would otherwise count as the answer
    // to this new question.
    auto answered = qCoro(this, &SettingsController::promptAnswered);
    emit promptRequested(kind);
    const QVariant answer = co_await std::move(answered);
    if (!alive)
        co_return QVariant();
    co_return answer;
}

QCoro::Task<std::optional<QString>> SettingsController::askNewPassword(QString kind)
{
    auto asking = ask(kind);
    const QVariantMap typed = (co_await std::move(asking)).toMap();
    // Both entries are trimmed before they are compared and returned, so " abc " and "abc" match
    // and "abc" is the password. A cancel gives an empty map and therefore an empty password,
    // which ends here without a toast.
    const QString password = typed.value(QStringLiteral("password")).toString().trimmed();
    if (password.isEmpty())
        co_return std::nullopt;
    if (typed.value(QStringLiteral("confirmation")).toString().trimmed() != password) {
        AppToast::showSnackbar(QStringLiteral("Error"), AppTranslations::tr("Passwords do not match"), kError);
        co_return std::nullopt;
    }
    co_return password;
}

// True means a backup password is stored, either from before or typed and saved just now. False
// covers a missing service, a cancel, a blank entry and a mismatch; callers then stop or leave
// automatic backup off.
QCoro::Task<bool> SettingsController::ensureDriveBackupPassword()
{
    auto *service = autoBackup();
    if (!service)
        co_return false;
    auto asking = service->hasBackupPassword();
    // A stored password ends the matter without a question, so an operation may call this again
    // after connectDriveTask has already had one saved.
    if (co_await std::move(asking))
        co_return true;
    auto typing = askNewPassword(QStringLiteral("setDrivePassword"));
    const std::optional<QString> password = co_await std::move(typing);
    if (!password)
        co_return false;
    auto saving = service->saveBackupPassword(*password);
    co_await std::move(saving);
    co_return true;
}

// ---- Operations ----

QCoro::Task<> SettingsController::refreshDriveState()
{
    // A copy of the pointer keeps this client alive across the wait even if setDriveOptions
    // replaces _drive meanwhile.
    const std::shared_ptr<GoogleDriveService> drive = _drive;
    const auto alive = _alive.token();
    auto asking = drive->isConnected();
    const bool connected = co_await std::move(asking);
    if (!alive)
        co_return;
    // The client's answer overrides whatever the operation had set, so the flag follows the real
    // connection after a failure too. It is set before the service is refreshed, so the cards need
    // not wait for that.
    setFlag(_isDriveConnected, connected);
    if (auto *service = autoBackup()) {
        auto refreshing = service->refreshState();
        co_await std::move(refreshing);
    }
}

// Takes steps by value, and that matters: a coroutine lambda reads its captures from the closure
// object, not from its own frame. Held in this coroutine's parameter, the closure outlives the
// steps' waits; a reference to the caller's function would not guarantee that.
QCoro::Task<> SettingsController::driveOperation(DriveOperation how, std::function<QCoro::Task<bool>()> steps)
{
    // The steps await through whileAlive, so none of them resumes on a destroyed controller; the frame
    // asks the token after every wait of its own.
    const auto alive = _alive.token();
    if (how.busy)
        setFlag(*how.busy, true);
    std::exception_ptr failure;
    // Stays true when the steps throw, because the assignment below is then never reached. A
    // failed operation therefore still releases its flag, unlike one that returned false.
    bool ended = true;
    try {
        auto running = steps();
        ended = co_await std::move(running);
    } catch (const OwnerGone &) {
        co_return;
    } catch (...) {
        // Kept instead of handled here, so a failure takes the same way out as a success: toast,
        // flag, refresh, signal.
        failure = std::current_exception();
    }
    // The token has to be tested before anything below, since how.busy points at a member of the
    // controller.
    if (!alive || !ended)
        co_return;
    if (failure)
        AppToast::showSnackbar(QString::fromLatin1(how.failureTitle), failureText(failure), kError);
    // Released before the state is read again, so the operation no longer shows as busy while that
    // reading runs.
    if (how.busy)
        setFlag(*how.busy, false);
    if (how.refresh) {
        auto refreshing = refreshDriveState();
        co_await std::move(refreshing);
        if (!alive)
            co_return;
    }
    // An operation that connects first runs a second frame inside its own, so this goes out once
    // for the connection and once more for the outer operation.
    emit driveOperationFinished();
}

void SettingsController::connectDrive(bool enableAutoBackup)
{
    // The coroutine starts with the call and runs on after its task object is dropped at the end
    // of this function. The other invokable wrappers rely on the same.
    auto running = connectDriveTask(enableAutoBackup);
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::connectDriveTask(bool enableAutoBackup)
{
    // The caller gets no error here. An operation that needs the connection has to look at
    // _isDriveConnected afterwards, as backupToDriveTask and toggleAutoBackupTask do.
    if (_isConnectingDrive)
        co_return;
    auto steps = [this, drive = _drive, enableAutoBackup]() -> QCoro::Task<bool> {
        auto connecting = drive->connect();
        co_await _alive.whileAlive(std::move(connecting));
        // Set before the password question, so Drive already shows as connected while the dialog
        // is open, and a cancelled password does not undo the connection.
        setFlag(_isDriveConnected, true);
        auto ensuring = ensureDriveBackupPassword();
        const bool havePassword = co_await _alive.whileAlive(std::move(ensuring));
        auto *service = autoBackup();
        // Automatic backup is switched on only with a stored password and when the caller wants
        // it; a manual backup connects with false and leaves the switch alone. In the other cases
        // the service just reads its state again.
        if (havePassword && enableAutoBackup && service) {
            auto enabling = service->setAutoBackupEnabled(true);
            co_await _alive.whileAlive(std::move(enabling));
        } else if (service) {
            auto refreshing = service->refreshState();
            co_await _alive.whileAlive(std::move(refreshing));
        }
        const QString message = havePassword
            ? AppTranslations::tr("@frequency encrypted backup is ready.",
                                  {{"frequency", backupFrequencyLabel()}})
            : AppTranslations::tr("Set a backup password to enable automatic backup.");
        AppToast::showSnackbar(QStringLiteral("Google Drive Connected"), message);
        co_return true;
    };
    auto running = driveOperation({.busy = &_isConnectingDrive, .failureTitle = "Drive Connection Failed"}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::disconnectDrive()
{
    auto running = disconnectDriveTask();
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::disconnectDriveTask()
{
    // Asked outside driveOperation, so a refusal shows no toast, reads no state and emits no
    // driveOperationFinished.
    auto asking = ask(QStringLiteral("disconnectDrive"));
    const QVariant confirmed = co_await std::move(asking);
    // Only a real boolean true goes ahead: the number 1 or the text "true" would convert to true
    // but has another type. An invalid answer, as after a cancel, stops here as well.
    if (confirmed.typeId() != QMetaType::Bool || !confirmed.toBool())
        co_return;
    auto steps = [this, drive = _drive]() -> QCoro::Task<bool> {
        // The schedule and the password go before the connection. If either call throws, the
        // disconnect is not reached and the failure appears as a toast.
        if (auto *service = autoBackup()) {
            auto disabling = service->setAutoBackupEnabled(false);
            co_await _alive.whileAlive(std::move(disabling));
            auto clearing = service->clearBackupPassword();
            co_await _alive.whileAlive(std::move(clearing));
        }
        auto forgetting = drive->disconnect();
        co_await _alive.whileAlive(std::move(forgetting));
        setFlag(_isDriveConnected, false);
        AppToast::showSnackbar(QStringLiteral("Disconnected"),
                               AppTranslations::tr("Google account credentials removed from this device."));
        co_return true;
    };
    auto running = driveOperation({.failureTitle = "Error"}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::backupToDrive()
{
    auto running = backupToDriveTask();
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::backupToDriveTask()
{
    auto steps = [this]() -> QCoro::Task<bool> {
        if (!_isDriveConnected) {
            // A failed connection does not throw into these steps: its own frame catches it and
            // shows the toast. The flag tested next is the only sign of it, and the backup then
            // ends without a second message.
            auto connecting = connectDriveTask(false);
            co_await _alive.whileAlive(std::move(connecting));
        }
        if (!_isDriveConnected)
            co_return true;
        auto ensuring = ensureDriveBackupPassword();
        if (!co_await _alive.whileAlive(std::move(ensuring)))
            co_return true;
        auto *service = autoBackup();
        if (!service)
            throw std::runtime_error("The Drive backup service is not running.");
        auto backing = service->backupNow(true, QStringLiteral("manual"));
        // False is not a failure here: it means a backup was already running, and it gets a
        // neutral toast. Real failures arrive as exceptions and are shown by driveOperation.
        if (co_await _alive.whileAlive(std::move(backing)))
            AppToast::showSnackbar(QStringLiteral("Drive Backup Successful"),
                                   AppTranslations::tr("Encrypted backup uploaded to Google Drive."), kSuccess);
        else
            AppToast::showSnackbar(QStringLiteral("Drive Backup"),
                                   AppTranslations::tr("A Google Drive backup is already running."));
        co_return true;
    };
    auto running = driveOperation({.busy = &_isBackingUpToDrive, .failureTitle = "Drive Backup Failed"}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::restoreFromDrive()
{
    auto running = restoreFromDriveTask();
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::restoreFromDriveTask()
{
    // _isRestoringFromDrive stays set while the preview waits for its answer, so a second call
    // cannot replace the pending backup under the open preview.
    if (_isRestoringFromDrive || _isRestoring)
        co_return;
    auto steps = [this, drive = _drive]() -> QCoro::Task<bool> {
        auto listing = drive->listBackups();
        const QList<DriveBackupFile> files = co_await _alive.whileAlive(std::move(listing));
        if (files.isEmpty()) {
            AppToast::showSnackbar(QStringLiteral("No Backups Found"),
                                   AppTranslations::tr("No backup files were found in your Google Drive."));
            co_return true;
        }
        // The rows are filled before ask, whose promptChanged is also the notification for
        // driveBackups. They keep the order of files, so the row index that comes back selects the
        // same entry; a first file without a name is titled "Backup 1".
        _driveBackupRows.clear();
        for (qsizetype i = 0; i < files.size(); ++i) {
            const DriveBackupFile &f = files[i];
            const QString type = backupTypeLabel(f);
            _driveBackupRows.append(QVariantMap{
                {QStringLiteral("title"), f.name.isEmpty() ? AppTranslations::tr("Backup @value", {{"value", QString::number(i + 1)}})
                                                           : f.name},
                {QStringLiteral("subtitle"), AppTranslations::tr("@type backup - @dateStr",
                                                                 {{"type", type},
                                                                  {"dateStr", formatDateTime(f.createdTime.value_or(QDateTime()))}})},
                {QStringLiteral("auto"), type == QLatin1String("Auto")},
            });
        }
        auto choosing = ask(QStringLiteral("chooseDriveBackup"));
        const QVariant chosen = co_await _alive.whileAlive(std::move(choosing));
        bool isIndex = false;
        const int row = chosen.toInt(&isIndex);
        // With three files only 0 to 2 are accepted; -1, 3, a value that is not a number and a
        // cancel all end the operation quietly. The range test must stand before files[row] is
        // read.
        if (!chosen.isValid() || !isIndex || row < 0 || row >= files.size() || files[row].id.isEmpty())
            co_return true;
        // The download comes before the password question, so a failed one ends the operation
        // before the user has typed anything.
        auto downloading = drive->downloadBackup(files[row].id);
        QByteArray container = co_await _alive.whileAlive(std::move(downloading));
        auto asking = ask(QStringLiteral("restorePassword"));
        const QString password =
            (co_await _alive.whileAlive(std::move(asking))).toMap().value(QStringLiteral("password")).toString().trimmed();
        if (password.isEmpty())
            co_return true;
        auto reading = _backups.decryptBackup(std::move(container), password);
        // Assigned only once decryption has succeeded. If it throws, _pending keeps its former
        // value, no preview is announced and the busy flag is released with the toast.
        _pending = co_await _alive.whileAlive(std::move(reading));
        _pendingFromDrive = true;
        // The preview's answer ends the operation (confirmRestore or cancelRestore).
        emit previewChanged();
        // Sent after previewChanged, so bindings on the preview's properties have been told of the
        // new backup before the screen reacts to it.
        emit previewReady();
        co_return false;
    };
    auto running = driveOperation({.busy = &_isRestoringFromDrive, .failureTitle = "Drive Restore Failed"}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::toggleAutoBackup(bool enabled)
{
    auto running = toggleAutoBackupTask(enabled);
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::toggleAutoBackupTask(bool enabled)
{
    auto steps = [this, enabled]() -> QCoro::Task<bool> {
        // Connection and password are needed only for switching on; switching off goes straight to
        // the service and works without a connection.
        if (enabled && !_isDriveConnected) {
            auto connecting = connectDriveTask(false);
            co_await _alive.whileAlive(std::move(connecting));
            // A connection that failed said so; switching on ends there.
            if (!_isDriveConnected)
                co_return true;
        }
        if (enabled) {
            auto ensuring = ensureDriveBackupPassword();
            if (!co_await _alive.whileAlive(std::move(ensuring)))
                co_return true;
        }
        auto *service = autoBackup();
        if (!service)
            co_return true;
        auto setting = service->setAutoBackupEnabled(enabled);
        co_await _alive.whileAlive(std::move(setting));
        // Stays in English, because the toast's title is built from it and lowerLabel needs it as
        // the translation key.
        const QString label = DriveBackupFrequencies::label(service->frequency());
        if (enabled)
            AppToast::showSnackbar(label + QStringLiteral(" Backup Enabled"),
                                   AppTranslations::tr("ZUB will back up to Google Drive @frequencyLabel while the app runs.",
                                                       {{"frequencyLabel", lowerLabel(label)}}));
        else
            AppToast::showSnackbar(QStringLiteral("Auto Backup Disabled"),
                                   AppTranslations::tr("Automatic Google Drive backups are turned off."));
        co_return true;
    };
    auto running = driveOperation({.failureTitle = "Auto Backup Update Failed"}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::setBackupFrequency(const QString &frequency)
{
    auto running = setBackupFrequencyTask(frequency);
    Q_UNUSED(running)
}

// Takes the string by value, since the reference given to setBackupFrequency may no longer be
// valid when this coroutine resumes.
QCoro::Task<> SettingsController::setBackupFrequencyTask(QString frequency)
{
    auto steps = [this, frequency]() -> QCoro::Task<bool> {
        // Compared exactly, so "Daily" is refused as well. Throwing inside the steps turns a bad
        // value into the operation's toast, and fromValue sees nothing but the three known values.
        if (frequency != QLatin1String("daily") && frequency != QLatin1String("weekly") && frequency != QLatin1String("monthly"))
            throw std::invalid_argument("The backup frequency is daily, weekly or monthly.");
        auto *service = autoBackup();
        if (!service)
            throw std::runtime_error("The Drive backup service is not running.");
        const DriveBackupFrequency f = DriveBackupFrequencies::fromValue(frequency);
        auto setting = service->setFrequency(f);
        co_await _alive.whileAlive(std::move(setting));
        AppToast::showSnackbar(QStringLiteral("Backup Frequency Updated"),
                               AppTranslations::tr("Automatic Google Drive backup is now @frequency.",
                                                   {{"frequency", lowerLabel(DriveBackupFrequencies::label(f))}}));
        co_return true;
    };
    auto running = driveOperation({.failureTitle = "Frequency Update Failed"}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::changeDriveBackupPassword()
{
    auto running = changeDriveBackupPasswordTask();
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::changeDriveBackupPasswordTask()
{
    // The question is awaited outside driveOperation, so this function needs its own token to know
    // whether the controller is still there before it builds steps that capture it.
    const auto alive = _alive.token();
    auto typing = askNewPassword(QStringLiteral("changeDrivePassword"));
    const std::optional<QString> password = co_await std::move(typing);
    if (!password || !alive)
        co_return;
    auto steps = [this, password = *password]() -> QCoro::Task<bool> {
        auto *service = autoBackup();
        if (!service)
            throw std::runtime_error("The Drive backup service is not running.");
        auto saving = service->saveBackupPassword(password);
        co_await _alive.whileAlive(std::move(saving));
        AppToast::showSnackbar(QStringLiteral("Backup Password Updated"),
                               AppTranslations::tr("Future Google Drive backups will use the new password."));
        co_return true;
    };
    // The connection is not touched by a new password, so the Drive state is not read again;
    // driveOperationFinished still goes out.
    auto running = driveOperation({.failureTitle = "Error", .refresh = false}, std::move(steps));
    co_await std::move(running);
}

void SettingsController::changeGoogleAccount()
{
    auto running = changeGoogleAccountTask();
    Q_UNUSED(running)
}

QCoro::Task<> SettingsController::changeGoogleAccountTask()
{
    if (_isChangingGoogleAccount)
        co_return;
    auto asking = ask(QStringLiteral("changeAccount"));
    const QVariant confirmed = co_await std::move(asking);
    // The type test comes first for a reason: if the controller went during the question, ask
    // returns an invalid value and the condition ends before the member is read. The flag is
    // tested again because time has passed since the first check.
    if (confirmed.typeId() != QMetaType::Bool || !confirmed.toBool() || _isChangingGoogleAccount)
        co_return;
    const auto alive = _alive.token();
    setFlag(_isChangingGoogleAccount, true);
    bool signedOut = false;
    try {
        // Without a registered sidebar controller there is no sign-out to wait for, and the change
        // goes straight on to linking.
        if (auto *sidebar = Registry::find<SidebarController>()) {
            auto leaving = sidebar->signOutOfGoogle();
            co_await std::move(leaving);
        }
        // Reached only when the sign-out did not throw. Any exception leaves it false, and the
        // user gets a general "try again" without the cause.
        signedOut = true;
    } catch (...) {
    }
    if (!alive)
        co_return;
    if (!signedOut) {
        AppToast::showSnackbar(QStringLiteral("Unable to Change Account"), AppTranslations::tr("Please try again."), kError);
    } else {
        // Linking starts only after a successful sign-out, and the busy flag stays set until
        // link() has finished, so a second change is ignored meanwhile.
        auto linking = GoogleLinkController::instance()->link();
        co_await std::move(linking);
        if (!alive)
            co_return;
    }
    setFlag(_isChangingGoogleAccount, false);
}
