#pragma once

#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

// Sends WhatsApp payment reminders for the overdue invoices on its own, at most once per India
// Standard Time day, when the user has switched automatic reminders on at the server. The first run
// comes 45 s after start, then one every 6 hours; the server charges each reminder and refuses a
// second one for an invoice on the same day.
class ReminderSchedulerService : public QObject, public Registrable {
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)

public:
    static constexpr const char *kLastRunPreference = "last_auto_reminder_date";
    static constexpr const char *kOrigin = "auto";

    using Clock = std::function<QDateTime()>;
    struct Options {
        Clock clock; // the current instant
        std::chrono::milliseconds firstDelay{std::chrono::seconds(45)};
        std::chrono::milliseconds interval{std::chrono::hours(6)};
    };

    explicit ReminderSchedulerService(QObject *parent = nullptr);
    explicit ReminderSchedulerService(Options options, QObject *parent = nullptr);

    // Starts the first wait and the periodic timer; completes at once.
    QCoro::Task<ReminderSchedulerService *> init();
    // One run when one is due; never fails.
    QCoro::Task<> runIfDue();
    // Stops the periodic timer (the first run still comes).
    void onClose() override;

    // The India day of an instant as "yyyyMMdd": UTC plus 5 h 30 min.
    static QString istDayStamp(const QDateTime &instant);

    bool isRunning() const { return _running; }
    bool timerActive() const { return _timer.isActive(); }

signals:
    void runningChanged();
    // A run that got as far as sending ended; the summary it showed, empty when it showed none.
    void runEnded(const QString &summary);

private:
    QCoro::Task<> _run(QString today);
    void _setRunning(bool running);

    Options _options;
    QTimer _first;
    QTimer _timer;
    bool _running = false;
};
