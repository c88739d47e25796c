#pragma once

#include "backup_service.h"
#include "google_drive_service.h"
#include "utils/alive_guard.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

enum class DriveBackupFrequency { daily, weekly, monthly };

namespace DriveBackupFrequencies {
// "daily", "weekly", "monthly": what the preference stores.
QString value(DriveBackupFrequency f);
// "Daily", "Weekly", "Monthly": English, as the status texts carry it.
QString label(DriveBackupFrequency f);
// Daily for anything but the three values.
DriveBackupFrequency fromValue(const QString &text);
} // namespace DriveBackupFrequencies

// Encrypted backups of the whole database to Google Drive: on a daily, weekly or monthly schedule while
// the program runs, and on demand from Settings. The password lives in the secret store, the switch,
// the frequency and the last results in the preferences, so they outlive the process; a backup cut off
// by the end of the process leaves its started status and an attempt without a success behind.
//
// The schedule: a check 3 minutes after start and every 30 minutes; a backup is due at local midnight a
// day, a week or a calendar month after the day of the last success (now when there was none). For 2
// hours after a failed attempt the timer and the start-up check wait. A time after now (the clock set
// back) counts as none. A check after the computer slept runs the missed backup once.
class DriveAutoBackupService : public QObject, public Registrable {
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    // The stored status in English, and as shown.
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY stateChanged)
    Q_PROPERTY(QString frequency READ frequencyValue NOTIFY stateChanged)
    Q_PROPERTY(QString frequencyLabel READ frequencyLabel NOTIFY stateChanged)
    Q_PROPERTY(QDateTime lastSuccessAt READ lastSuccessTime NOTIFY stateChanged)
    Q_PROPERTY(QDateTime lastAttemptAt READ lastAttemptTime NOTIFY stateChanged)
    Q_PROPERTY(QDateTime nextBackupAt READ nextBackupTime NOTIFY stateChanged)
    // The last backup reached Drive, but older ones over the limit could not be removed.
    Q_PROPERTY(bool cleanupFailed READ cleanupFailed NOTIFY stateChanged)

public:
    static constexpr const char *kPasswordKey = "drive_backup_password_v1";
    static constexpr const char *kEnabledPreference = "drive_auto_backup_enabled";
    static constexpr const char *kFrequencyPreference = "drive_auto_backup_frequency";
    static constexpr const char *kLastAttemptPreference = "drive_auto_backup_last_attempt_at";
    static constexpr const char *kLastSuccessPreference = "drive_auto_backup_last_success_at";
    static constexpr const char *kLastStatusPreference = "drive_auto_backup_last_status";
    static constexpr const char *kCleanupFailedPreference = "drive_auto_backup_cleanup_failed";

    using Clock = std::function<QDateTime()>;

    struct Options {
        Clock clock; // local time; the system's when none
        GoogleDriveService::Options drive;
        BackupService::RandomSource random;
        std::chrono::milliseconds period{std::chrono::minutes(30)};
        std::chrono::milliseconds startupDelay{std::chrono::minutes(3)};
        std::chrono::seconds failurePause{std::chrono::hours(2)};
    };

    DriveAutoBackupService();
    explicit DriveAutoBackupService(Options options);
    ~DriveAutoBackupService() override;

    // Reads the preferences and starts the timers; whether a password and Drive credentials are stored
    // (ready) follows when the keyring answers.
    QCoro::Task<DriveAutoBackupService *> init();
    void onClose() override;

    QCoro::Task<> refreshState();
    QCoro::Task<bool> hasBackupPassword();
    QCoro::Task<> saveBackupPassword(QString password);
    QCoro::Task<> clearBackupPassword();
    // Fails with "Bad state: Backup password is not configured." when switching on without a password.
    QCoro::Task<> setAutoBackupEnabled(bool on);
    QCoro::Task<> setFrequency(DriveBackupFrequency frequency);
    // True when it ran a backup that succeeded; never fails.
    QCoro::Task<bool> runIfDue(QString reason);
    // False, at once, while another backup runs; true when this one ran and succeeded. Fails with the
    // backup's error.
    QCoro::Task<bool> backupNow(bool interactive, QString backupType);

    // When the backup after that last success falls due (now when there was none).
    static QDateTime nextDueAfter(const std::optional<QDateTime> &lastSuccess, DriveBackupFrequency frequency,
                                  const QDateTime &now);

    bool enabled() const { return _enabled; }
    bool ready() const { return _ready; }
    bool running() const { return _running; }
    QString status() const { return _status; }
    QString statusText() const;
    DriveBackupFrequency frequency() const { return _frequency; }
    QString frequencyValue() const { return DriveBackupFrequencies::value(_frequency); }
    QString frequencyLabel() const;
    std::optional<QDateTime> lastSuccessAt() const { return _lastSuccessAt; }
    std::optional<QDateTime> lastAttemptAt() const { return _lastAttemptAt; }
    std::optional<QDateTime> nextBackupAt() const { return _nextBackupAt; }
    QDateTime lastSuccessTime() const { return _lastSuccessAt.value_or(QDateTime()); }
    QDateTime lastAttemptTime() const { return _lastAttemptAt.value_or(QDateTime()); }
    QDateTime nextBackupTime() const { return _nextBackupAt.value_or(QDateTime()); }
    bool cleanupFailed() const { return _cleanupFailed; }

signals:
    void stateChanged();

private:
    bool failedRecently(const QDateTime &now) const;
    void startTimers();
    QCoro::Task<std::optional<QString>> readPassword();

    Options _options;
    // Shared with a backup under way: it outlives the service when the program ends during one.
    std::shared_ptr<BackupService> _backups;
    std::shared_ptr<GoogleDriveService> _drive;
    LocalSecretStore _secrets;
    bool _initialized = false;
    QTimer _periodic;
    QTimer _startup;

    bool _enabled = false;
    bool _ready = false;
    bool _running = false;
    QString _status = QStringLiteral("Not configured");
    DriveBackupFrequency _frequency = DriveBackupFrequency::daily;
    std::optional<QDateTime> _lastSuccessAt;
    std::optional<QDateTime> _lastAttemptAt;
    std::optional<QDateTime> _nextBackupAt;
    bool _cleanupFailed = false;
    AliveGuard _alive;
};
