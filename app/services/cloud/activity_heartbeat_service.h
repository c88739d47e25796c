#pragma once

#include "http_client.h"
#include "utils/registry.h"
#include "utils/serial_queue.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSettings>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class CloudAccountService;
class QNetworkAccessManager;

// Records, at most once per local calendar day, that the program was used with the linked account: an
// activity document for the account and day, and the last-activity fields of its user document. Runs
// at start and on every tick of a half-hourly timer, queued behind one another; no screen shows it.
class ActivityHeartbeatService : public QObject, public Registrable {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY statusChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY statusChanged)
    Q_PROPERTY(QDateTime lastSentAt READ lastSentAtValue NOTIFY statusChanged)

public:
    static constexpr const char *kDatePreference = "activity_heartbeat_date_v1";
    using Clock = std::function<QDateTime()>;
    using VersionProvider = std::function<std::optional<QString>()>;

    struct Options {
        QNetworkAccessManager *network = nullptr;
        Clock clock;                     // local time
        VersionProvider version;         // the program's version; "unknown" when it gives none
        std::chrono::milliseconds interval{std::chrono::minutes(30)};
    };
    explicit ActivityHeartbeatService(QObject *parent = nullptr);
    explicit ActivityHeartbeatService(Options options, QObject *parent = nullptr);

    // Starts the timer (replacing an earlier one) and one run at once, without waiting for it.
    QCoro::Task<ActivityHeartbeatService *> init();
    // Queues a run; true when a heartbeat was sent.
    QCoro::Task<bool> runIfDue();
    void onClose() override;

    // The local date as yyyy-MM-dd.
    static QString dateKey(const QDateTime &time);
    // The version this build carries (the project's version).
    static std::optional<QString> packageVersion();

    bool isRunning() const { return _isRunning; }
    std::optional<QString> lastError() const { return _lastError; }
    std::optional<QDateTime> lastSentAt() const { return _lastSentAt; }
    QString lastErrorText() const { return _lastError.value_or(QString()); }
    QDateTime lastSentAtValue() const { return _lastSentAt.value_or(QDateTime()); }
    bool timerActive() const { return _timer.isActive(); }

    HttpClient &http() { return _http; }
    // Pauses the runs: the ones asked for before go on, later ones wait until the hold is released. The
    // account deletion holds them so that nothing writes to the deleted account.
    SerialQueue::Hold holdRuns() { return _queue.hold(); }

signals:
    void statusChanged();

private:
    QCoro::Task<bool> _runNow();
    QCoro::Task<> _push(CloudAccountService *cloud, QString uid, QString day, QString version);
    QSettings &_prefs();

    Options _options;
    HttpClient _http;
    SerialQueue _queue;
    QTimer _timer;
    std::unique_ptr<QSettings> _preferences;
    bool _isRunning = false;
    std::optional<QString> _lastError;
    std::optional<QDateTime> _lastSentAt;
};
