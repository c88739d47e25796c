/*
 * Sends a daily sign of use for the linked account. The timer and init both go through runIfDue,
 * which puts _runNow on the serial queue, so two runs never overlap and the second sees the day
 * the first one stored. _runNow leaves early without an account or when today's key is already
 * stored; otherwise _push writes the two documents, and the outcome ends up in the status fields
 * behind statusChanged.
 */
#include "activity_heartbeat_service.h"

#include "cloud_account_service.h"
#include "cloud_document_write.h"
#include "cloud_errors.h"
#include "utils/preferences.h"

ActivityHeartbeatService::ActivityHeartbeatService(QObject *parent) : ActivityHeartbeatService(Options{}, parent) {}

ActivityHeartbeatService::ActivityHeartbeatService(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _http(_options.network)
{
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTime(); };
    if (!_options.version)
        _options.version = &ActivityHeartbeatService::packageVersion;
    _timer.setSingleShot(false);
    connect(&_timer, &QTimer::timeout, this, [this] {
        // Dropping the task does not cancel the run: a QCoro task starts at once and goes on by
        // itself. Failures of the push are caught in _runNow.
        auto run = runIfDue();
        Q_UNUSED(run)
    });
}

std::optional<QString> ActivityHeartbeatService::packageVersion()
{
#ifdef TARVELLON_VERSION
    return QStringLiteral(TARVELLON_VERSION);
#else
    return std::nullopt;
#endif
}

QString ActivityHeartbeatService::dateKey(const QDateTime &time)
{
    // The conversion to local time comes first, so the day changes at local midnight: 20:30 UTC in
    // a zone five hours ahead is 01:30 and gives the next day's key.
    const QDate d = time.toLocalTime().date();
    return QStringLiteral("%1-%2-%3")
        .arg(d.year(), 4, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.day(), 2, 10, QLatin1Char('0'));
}

QSettings &ActivityHeartbeatService::_prefs()
{
    // Opened on first use, so a run asked for before init also finds its preferences.
    if (!_preferences)
        _preferences = Preferences::open();
    return *_preferences;
}

QCoro::Task<ActivityHeartbeatService *> ActivityHeartbeatService::init()
{
    _preferences = Preferences::open();
    _timer.stop();
    _timer.start(_options.interval);
    auto first = runIfDue();
    Q_UNUSED(first)
    co_return this;
}

void ActivityHeartbeatService::onClose() { _timer.stop(); }

QCoro::Task<bool> ActivityHeartbeatService::runIfDue()
{
    std::function<QCoro::Task<bool>()> job = [this] { return _runNow(); };
    return _queue.run(std::move(job));
}

QCoro::Task<bool> ActivityHeartbeatService::_runNow()
{
    auto *cloud = Registry::find<CloudAccountService>();
    if (!cloud || !cloud->isLinked() || cloud->uid().value_or(QString()).isEmpty())
        co_return false;
    const QString uid = *cloud->uid();
    // Fixed before anything is awaited, so a push that runs past midnight is still stored under
    // the day it began.
    const QString day = dateKey(_options.clock());
    if (_prefs().value(QString::fromLatin1(kDatePreference)).toString() == day)
        co_return false;

    _isRunning = true;
    emit statusChanged();
    QString version = _options.version().value_or(QString());
    if (version.isEmpty())
        version = QStringLiteral("unknown");
    std::exception_ptr failure;
    try {
        auto pushing = _push(cloud, uid, day, version);
        co_await std::move(pushing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        _lastError = CloudErrors::textOf(failure);
        qWarning("Activity heartbeat failed: %s", qPrintable(*_lastError));
        _isRunning = false;
        emit statusChanged();
        co_return false;
    }
    // The day is stored only after both documents were written. A failed push leaves the old
    // value, and the next timer tick tries again on the same day.
    _prefs().setValue(QString::fromLatin1(kDatePreference), day);
    _prefs().sync();
    _lastSentAt = _options.clock();
    _lastError.reset();
    _isRunning = false;
    emit statusChanged();
    co_return true;
}

QCoro::Task<> ActivityHeartbeatService::_push(CloudAccountService *cloud, QString uid, QString day, QString version)
{
    const QDateTime now = _options.clock().toUTC();
    auto tokenTask = cloud->getIdToken(false);
    QString token = co_await std::move(tokenTask);
    const QString prefix = QStringLiteral("Activity heartbeat failed");

    const CloudDocumentWrite::Fields activity = {
        {QStringLiteral("uid"), uid},
        {QStringLiteral("date"), day},
        {QStringLiteral("lastSeenAt"), now},
        {QStringLiteral("appVersion"), version},
        {QStringLiteral("platform"), QStringLiteral("windows")},
    };
    // The document name joins the account and the day, so a repeat on the same day addresses the
    // same document instead of adding another.
    auto first = CloudDocumentWrite::patchWithRetry(_http, *cloud, {QStringLiteral("user_activity"), uid + QLatin1Char('_') + day},
                                                    token, activity, prefix);
    // The second write goes on with the token this one hands back, not with the one fetched at the
    // start.
    token = co_await std::move(first);

    const CloudDocumentWrite::Fields user = {
        {QStringLiteral("uid"), uid},
        {QStringLiteral("lastActiveAt"), now},
        {QStringLiteral("lastActiveDate"), day},
        {QStringLiteral("appVersion"), version},
    };
    auto second = CloudDocumentWrite::patchWithRetry(_http, *cloud, {QStringLiteral("users"), uid}, token, user, prefix);
    co_await std::move(second);
}
