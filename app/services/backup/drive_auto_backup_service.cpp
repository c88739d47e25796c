/*
 * Schedules and runs encrypted backups of the database to Google Drive, with the switch,
 * frequency, status and times kept in the preferences and the password in the secret store. The
 * timers, switching on and a changed frequency go through runIfDue, which reloads the state with
 * refreshState, tests whether a backup is due and hands over to backupNow. backupNow reads the
 * password, has BackupService build the container, has GoogleDriveService upload it and records
 * the outcome. Both look at _running so that two backups do not overlap, and backupNow refuses to
 * work before init. Coroutines that use members after a suspension test an AliveGuard token first.
 */
#include "drive_auto_backup_service.h"

#include "backup_container.h"
#include "l10n/app_translations.h"
#include "services/database_service.h"
#include "utils/preferences.h"

namespace DriveBackupFrequencies {

QString value(DriveBackupFrequency f)
{
    switch (f) {
    case DriveBackupFrequency::weekly: return QStringLiteral("weekly");
    case DriveBackupFrequency::monthly: return QStringLiteral("monthly");
    // Daily leaves the switch, so a value outside the enum also ends up as a text that fromValue
    // can read back.
    case DriveBackupFrequency::daily: break;
    }
    return QStringLiteral("daily");
}

QString label(DriveBackupFrequency f)
{
    switch (f) {
    case DriveBackupFrequency::weekly: return QStringLiteral("Weekly");
    case DriveBackupFrequency::monthly: return QStringLiteral("Monthly");
    case DriveBackupFrequency::daily: break;
    }
    return QStringLiteral("Daily");
}

// The comparison is case-sensitive: the label "Weekly" is not a stored value and would read as
// daily, as a missing preference does.
DriveBackupFrequency fromValue(const QString &text)
{
    if (text == QLatin1String("weekly"))
        return DriveBackupFrequency::weekly;
    if (text == QLatin1String("monthly"))
        return DriveBackupFrequency::monthly;
    return DriveBackupFrequency::daily;
}

} // namespace DriveBackupFrequencies

namespace {

// The status texts, English as stored; the screen shows their translations.
QString startedText(const QString &type, DriveBackupFrequency f)
{
    return type == QLatin1String("manual")
               ? QStringLiteral("Uploading Google Drive backup...")
               : QStringLiteral("Running %1 Google Drive backup...").arg(DriveBackupFrequencies::label(f).toLower());
}

QString endedText(const QString &type, DriveBackupFrequency f, bool ok)
{
    const QString tail = ok ? QStringLiteral("Google Drive backup completed.") : QStringLiteral("Google Drive backup failed.");
    // A weekly "auto" run gives "Weekly Google Drive backup completed."; a manual run gives the
    // tail alone, since it has nothing to do with the schedule.
    return type == QLatin1String("manual") ? tail : DriveBackupFrequencies::label(f) + QLatin1Char(' ') + tail;
}

// A stored time; none when missing, unreadable, or later than now (the clock was set back).
std::optional<QDateTime> storedTime(const QVariant &value, const QDateTime &now)
{
    const QString text = value.toString();
    if (text.isEmpty())
        return std::nullopt;
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A future time must not reach nextDueAfter: with the clock set back from June to March, a
    // success stored in June would hold off every scheduled backup until June.
    if (!t.isValid() || t > now)
        return std::nullopt;
    return t;
}

QDateTime addOneMonth(const QDate &day)
{
    const QDate first = QDate(day.year(), day.month(), 1).addMonths(1);
    // The day is clamped to the length of the next month: 31 January 2025 gives 28 February 2025.
    // A success on that day then falls due on 28 March, as the original 31 is not remembered.
    const QDate due(first.year(), first.month(), std::min(day.day(), first.daysInMonth()));
    return QDateTime(due, QTime(0, 0));
}

} // namespace

DriveAutoBackupService::DriveAutoBackupService() : DriveAutoBackupService(Options{}) {}

DriveAutoBackupService::DriveAutoBackupService(Options options) : _options(std::move(options))
{
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTime(); };
    // Unless it was given its own clock, the Drive client shares this one, so token expiry and
    // upload names follow the same time as the schedule. It has to be set before _options.drive is
    // passed on below.
    if (!_options.drive.clock)
        _options.drive.clock = _options.clock;
    _backups = std::make_shared<BackupService>(DatabaseService::instance(), _options.random);
    _drive = std::make_shared<GoogleDriveService>(_options.drive);
    _startup.setSingleShot(true);
    // The task is dropped, not awaited: a QCoro coroutine runs on without its Task object, and
    // runIfDue turns errors into false, so nothing is lost.
    connect(&_periodic, &QTimer::timeout, this, [this] {
        auto checking = runIfDue(QStringLiteral("timer"));
        Q_UNUSED(checking)
    });
    connect(&_startup, &QTimer::timeout, this, [this] {
        auto checking = runIfDue(QStringLiteral("startup"));
        Q_UNUSED(checking)
    });
}

DriveAutoBackupService::~DriveAutoBackupService() = default;

QString DriveAutoBackupService::statusText() const { return AppTranslations::translate(_status); }

QString DriveAutoBackupService::frequencyLabel() const
{
    return AppTranslations::translate(DriveBackupFrequencies::label(_frequency));
}

QCoro::Task<DriveAutoBackupService *> DriveAutoBackupService::init()
{
    // backupNow throws until this is set.
    _initialized = true;
    // The preferences are read before the first suspension; the keyring's answer (ready) follows on
    // its own, so a slow Secret Service never holds up the start.
    auto refreshing = refreshState();
    Q_UNUSED(refreshing)
    startTimers();
    co_return this;
}

void DriveAutoBackupService::startTimers()
{
    // A second init restarts both countdowns instead of adding timers. With the default options
    // the single shot comes at 3 minutes and the periodic check at 30, 60, 90 and so on.
    _periodic.stop();
    _periodic.start(_options.period);
    _startup.stop();
    _startup.start(_options.startupDelay);
}

void DriveAutoBackupService::onClose()
{
    // Stops later checks only. A backup already under way goes on until one of its own alive tests
    // finds the service gone.
    _periodic.stop();
    _startup.stop();
}

QCoro::Task<std::optional<QString>> DriveAutoBackupService::readPassword()
{
    auto reading = _secrets.read(QString::fromLatin1(kPasswordKey));
    std::optional<QString> stored = co_await std::move(reading);
    // An empty entry counts as no password, so callers need to test has_value alone and no
    // container is made with an empty one.
    if (stored && stored->isEmpty())
        stored.reset();
    co_return stored;
}

QCoro::Task<bool> DriveAutoBackupService::hasBackupPassword()
{
    try {
        auto reading = readPassword();
        const auto stored = co_await std::move(reading);
        co_return stored.has_value();
    } catch (...) {
        // A secret store that fails reads as "no password", which lets refreshState finish with
        // _ready false instead of throwing.
        co_return false;
    }
}

QCoro::Task<> DriveAutoBackupService::refreshState()
{
    const AliveGuard::Token alive = _alive.token();
    // One reading of the clock serves the whole refresh, so the stored times and the next due time
    // are judged against the same moment.
    const QDateTime now = _options.clock();
    {
        auto prefs = Preferences::open();
        _enabled = prefs->value(QString::fromLatin1(kEnabledPreference), false).toBool();
        _lastSuccessAt = storedTime(prefs->value(QString::fromLatin1(kLastSuccessPreference)), now);
        _lastAttemptAt = storedTime(prefs->value(QString::fromLatin1(kLastAttemptPreference)), now);
        _status = prefs->value(QString::fromLatin1(kLastStatusPreference), QStringLiteral("Not configured")).toString();
        _frequency = DriveBackupFrequencies::fromValue(prefs->value(QString::fromLatin1(kFrequencyPreference)).toString());
        _cleanupFailed = prefs->value(QString::fromLatin1(kCleanupFailedPreference), false).toBool();
    }
    // A local share keeps the Drive client alive through the suspension even if the service is
    // destroyed meanwhile.
    const std::shared_ptr<GoogleDriveService> drive = _drive;
    auto asking = hasBackupPassword();
    bool ready = co_await std::move(asking);
    // Drive is asked only when there is a password; without one the answer is already no.
    if (ready && alive) {
        auto connecting = drive->isConnected();
        ready = co_await std::move(connecting);
    }
    if (!alive)
        co_return;
    _ready = ready;
    _nextBackupAt.reset();
    if (_enabled && _ready) {
        const QDateTime due = nextDueAfter(_lastSuccessAt, _frequency, now);
        // An overdue backup is shown as due now: a weekly one last made on 1 March was due on 8
        // March, so on 10 March this gives 10 March.
        _nextBackupAt = due > now ? due : now;
    }
    emit stateChanged();
}

QDateTime DriveAutoBackupService::nextDueAfter(const std::optional<QDateTime> &lastSuccess, DriveBackupFrequency frequency,
                                               const QDateTime &now)
{
    if (!lastSuccess)
        return now;
    // Counting from the midnight of the last success, not its time of day, keeps the schedule from
    // slipping later with each run: a daily backup finished on 5 May at 14:20 is due on 6 May at
    // 00:00.
    const QDateTime midnight(lastSuccess->toLocalTime().date(), QTime(0, 0));
    switch (frequency) {
    case DriveBackupFrequency::daily: return midnight.addSecs(86400);
    case DriveBackupFrequency::weekly: return midnight.addSecs(604800);
    case DriveBackupFrequency::monthly: return addOneMonth(midnight.date());
    }
    return midnight.addSecs(86400);
}

bool DriveAutoBackupService::failedRecently(const QDateTime &now) const
{
    if (!_lastAttemptAt)
        return false;
    // An attempt without a success at or after it counts as failed, which includes one cut off by
    // the end of the process. With a pause of 7200 seconds, an attempt at 10:00 blocks until
    // 11:59:59 and no longer at 12:00.
    if (_lastSuccessAt && *_lastSuccessAt >= *_lastAttemptAt)
        return false;
    return _lastAttemptAt->secsTo(now) < _options.failurePause.count();
}

QCoro::Task<> DriveAutoBackupService::saveBackupPassword(QString password)
{
    const AliveGuard::Token alive = _alive.token();
    auto writing = _secrets.write(QString::fromLatin1(kPasswordKey), password);
    co_await std::move(writing);
    // The service may have gone while the store was writing, so this comes before refreshState
    // touches its members.
    alive.check();
    auto refreshing = refreshState();
    co_await std::move(refreshing);
}

// The switch stays as it was; without a password _ready turns false, and that is what makes
// runIfDue stop.
QCoro::Task<> DriveAutoBackupService::clearBackupPassword()
{
    const AliveGuard::Token alive = _alive.token();
    auto removing = _secrets.remove(QString::fromLatin1(kPasswordKey));
    co_await std::move(removing);
    alive.check();
    auto refreshing = refreshState();
    co_await std::move(refreshing);
}

QCoro::Task<> DriveAutoBackupService::setAutoBackupEnabled(bool on)
{
    const AliveGuard::Token alive = _alive.token();
    // Switching off needs no password. A missing Drive sign-in does not prevent switching on; it
    // shows as _ready being false.
    if (on) {
        auto asking = hasBackupPassword();
        const bool stored = co_await std::move(asking);
        alive.check();
        if (!stored)
            throw std::logic_error("Bad state: Backup password is not configured.");
    }
    {
        auto prefs = Preferences::open();
        // Stored before the refresh because refreshState takes _enabled from the preferences, not
        // from this argument.
        prefs->setValue(QString::fromLatin1(kEnabledPreference), on);
        prefs->sync();
    }
    auto refreshing = refreshState();
    co_await std::move(refreshing);
    alive.check();
    if (on) {
        // Not awaited, so the caller is answered without waiting for an upload. The reason
        // "enabled" also passes over the pause after a failure.
        auto checking = runIfDue(QStringLiteral("enabled"));
        Q_UNUSED(checking)
    }
}

QCoro::Task<> DriveAutoBackupService::setFrequency(DriveBackupFrequency frequency)
{
    {
        auto prefs = Preferences::open();
        prefs->setValue(QString::fromLatin1(kFrequencyPreference), DriveBackupFrequencies::value(frequency));
        prefs->sync();
    }
    const AliveGuard::Token alive = _alive.token();
    auto refreshing = refreshState();
    co_await std::move(refreshing);
    alive.check();
    // A shorter interval can make a backup due at once: ten days after the last success, going
    // from monthly to weekly starts one here.
    if (_enabled) {
        auto checking = runIfDue(QStringLiteral("frequency_changed"));
        Q_UNUSED(checking)
    }
}

QCoro::Task<bool> DriveAutoBackupService::runIfDue(QString reason)
{
    if (_running)
        co_return false;
    const AliveGuard::Token alive = _alive.token();
    try {
        auto refreshing = refreshState();
        co_await std::move(refreshing);
    } catch (...) {
        co_return false;
    }
    // Tested again because another backup may have started while refreshState was suspended.
    if (!alive || _running)
        co_return false;
    const QDateTime now = _options.clock();
    if (!_enabled || !_ready || now < nextDueAfter(_lastSuccessAt, _frequency, now))
        co_return false;
    // The pause after a failure holds back the timer and the start-up check; a change made by the
    // user is tried right away.
    const bool scheduled = reason == QLatin1String("timer") || reason == QLatin1String("startup");
    if (scheduled && failedRecently(now))
        co_return false;
    try {
        // Not interactive: when Drive needs a new sign-in, the upload fails instead of opening a
        // browser unasked.
        auto backing = backupNow(false, QStringLiteral("auto"));
        co_return co_await std::move(backing);
    } catch (...) {
        co_return false; // the status says it
    }
}

QCoro::Task<bool> DriveAutoBackupService::backupNow(bool interactive, QString backupType)
{
    if (_running)
        co_return false;
    _running = true; // no suspension between the check and this
    emit stateChanged();
    const AliveGuard::Token alive = _alive.token();
    std::optional<QString> password;
    std::exception_ptr failure;
    try {
        auto reading = readPassword();
        password = co_await std::move(reading);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        co_return false;
    // These refusals come before an attempt is recorded, so they leave the stored status alone and
    // do not start the failure pause.
    if (failure || !password || !_initialized) {
        _running = false;
        emit stateChanged();
        if (failure)
            std::rethrow_exception(failure);
        if (!password)
            throw std::logic_error("Bad state: Backup password is not configured.");
        throw std::logic_error("Bad state: DriveAutoBackupService has not been initialized.");
    }

    // Held for the whole run, since setFrequency may change the member during the upload and both
    // status texts should name the same schedule.
    const DriveBackupFrequency frequency = _frequency;
    const QDateTime attempt = _options.clock();
    _status = startedText(backupType, frequency);
    {
        auto prefs = Preferences::open();
        // Written before the work starts, so that a run cut off by the end of the process still
        // makes the next start-up check wait out the failure pause.
        prefs->setValue(QString::fromLatin1(kLastAttemptPreference), BackupContainer::timestamp(attempt));
        prefs->setValue(QString::fromLatin1(kLastStatusPreference), _status);
        prefs->sync();
    }
    emit stateChanged();

    std::optional<DriveUploadResult> uploaded;
    const std::shared_ptr<BackupService> backups = _backups;
    const std::shared_ptr<GoogleDriveService> drive = _drive;
    try {
        auto making = backups->createEncryptedBackup(*password, backupType);
        QByteArray container = co_await std::move(making);
        if (!alive)
            co_return false;
        auto uploading = drive->uploadBackup(std::move(container), interactive, backupType);
        uploaded = co_await std::move(uploading);
    } catch (...) {
        // Kept, not rethrown here: the status has to be saved first, and the refresh below needs
        // co_await, which C++ does not allow inside a handler.
        failure = std::current_exception();
    }
    if (!alive)
        co_return false;
    {
        auto prefs = Preferences::open();
        // The upload decides success; older backups that could not be removed set just the cleanup
        // flag. A failed run leaves the last success and that flag unchanged.
        if (uploaded) {
            _status = endedText(backupType, frequency, true);
            prefs->setValue(QString::fromLatin1(kLastSuccessPreference), BackupContainer::timestamp(_options.clock()));
            prefs->setValue(QString::fromLatin1(kCleanupFailedPreference), uploaded->retentionError.has_value());
            if (uploaded->retentionError)
                qWarning("Drive backup: older backups could not be removed: %s", qPrintable(*uploaded->retentionError));
        } else {
            _status = endedText(backupType, frequency, false);
        }
        prefs->setValue(QString::fromLatin1(kLastStatusPreference), _status);
        prefs->sync();
    }
    _running = false;
    emit stateChanged();
    try {
        // Brings the times just stored into _lastAttemptAt, _lastSuccessAt and _nextBackupAt. An
        // error here is swallowed so that the caller gets the backup's own result, and no member
        // is used afterwards.
        auto refreshing = refreshState();
        co_await std::move(refreshing);
    } catch (...) {
    }
    if (failure)
        std::rethrow_exception(failure);
    co_return true;
}
