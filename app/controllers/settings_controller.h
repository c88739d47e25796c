#pragma once

#include "services/backup/backup_service.h"
#include "services/backup/google_drive_service.h"
#include "utils/alive_guard.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

// The backups a user makes by hand: the encrypted export to a file and the restore from one, with its
// preview; Google Drive's connection, its backups and their restore, the automatic backup's switch,
// frequency and password; and the change of the linked Google account. The screen asks for the file
// and the export's password in its own dialogs and hands them over; questions in the middle of a Drive
// operation go out as promptRequested(kind) and come back through answerPrompt. Every outcome is a
// toast. One export, one restore and one Drive connection at a time.
class SettingsController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isExporting READ isExporting NOTIFY stateChanged)
    Q_PROPERTY(bool isRestoring READ isRestoring NOTIFY stateChanged)
    // The backup waiting for "Proceed to Restore", shown as the preview's lines.
    Q_PROPERTY(bool hasPendingRestore READ hasPendingRestore NOTIFY previewChanged)
    Q_PROPERTY(QString previewCompany READ previewCompany NOTIFY previewChanged)
    Q_PROPERTY(QStringList previewDetails READ previewDetails NOTIFY previewChanged)
    Q_PROPERTY(QStringList previewCounts READ previewCounts NOTIFY previewChanged)
    // The end of the business details card's subtitle: where the profile stands in the Google account.
    Q_PROPERTY(QString businessDetailsStatus READ businessDetailsStatus NOTIFY profileSyncChanged)
    Q_PROPERTY(bool isConnectingDrive READ isConnectingDrive NOTIFY stateChanged)
    Q_PROPERTY(bool isBackingUpToDrive READ isBackingUpToDrive NOTIFY stateChanged)
    Q_PROPERTY(bool isRestoringFromDrive READ isRestoringFromDrive NOTIFY stateChanged)
    Q_PROPERTY(bool isDriveConnected READ isDriveConnected NOTIFY stateChanged)
    Q_PROPERTY(bool isChangingGoogleAccount READ isChangingGoogleAccount NOTIFY stateChanged)
    // The Drive cards' texts and state, following the automatic backup service.
    Q_PROPERTY(bool driveReady READ driveReady NOTIFY driveChanged)
    Q_PROPERTY(bool driveRunning READ driveRunning NOTIFY driveChanged)
    Q_PROPERTY(bool autoBackupEnabled READ autoBackupEnabled NOTIFY driveChanged)
    Q_PROPERTY(QString backupFrequency READ backupFrequency NOTIFY driveChanged)
    Q_PROPERTY(QString backupFrequencyLabel READ backupFrequencyLabel NOTIFY driveChanged)
    Q_PROPERTY(QString driveStatusTitle READ driveStatusTitle NOTIFY driveChanged)
    Q_PROPERTY(QString driveStatusSubtitle READ driveStatusSubtitle NOTIFY driveChanged)
    Q_PROPERTY(QString autoBackupSubtitle READ autoBackupSubtitle NOTIFY driveChanged)
    Q_PROPERTY(QString frequencySubtitle READ frequencySubtitle NOTIFY driveChanged)
    // The Google account card's line.
    Q_PROPERTY(QString googleAccountSubtitle READ googleAccountSubtitle NOTIFY accountChanged)
    // The open question ("" for none) and, for "chooseDriveBackup", its rows {title, subtitle, auto}.
    Q_PROPERTY(QString promptKind READ promptKind NOTIFY promptChanged)
    Q_PROPERTY(QVariantList driveBackups READ driveBackups NOTIFY promptChanged)

public:
    explicit SettingsController(DatabaseService &db, QObject *parent = nullptr);
    ~SettingsController() override;

    // The registered controller, registered by the first call.
    static SettingsController *instance();
    static SettingsController *create(class QQmlEngine *, class QJSEngine *);

    bool isExporting() const { return _isExporting; }
    bool isRestoring() const { return _isRestoring; }
    bool hasPendingRestore() const { return bool(_pending); }
    QString previewCompany() const;
    QStringList previewDetails() const;
    QStringList previewCounts() const;
    QString businessDetailsStatus() const;
    void onInit() override;

    bool isConnectingDrive() const { return _isConnectingDrive; }
    bool isBackingUpToDrive() const { return _isBackingUpToDrive; }
    bool isRestoringFromDrive() const { return _isRestoringFromDrive; }
    bool isDriveConnected() const { return _isDriveConnected; }
    bool isChangingGoogleAccount() const { return _isChangingGoogleAccount; }
    bool driveReady() const;
    bool driveRunning() const;
    bool autoBackupEnabled() const;
    QString backupFrequency() const;
    QString backupFrequencyLabel() const;
    QString driveStatusTitle() const;
    QString driveStatusSubtitle() const;
    QString autoBackupSubtitle() const;
    QString frequencySubtitle() const;
    QString googleAccountSubtitle() const;
    QString promptKind() const { return _promptKind; }
    QVariantList driveBackups() const { return _driveBackupRows; }

    // The answer to the open question: {password, confirmation} for a password, true or false for a
    // confirmation, a row's index for the backup list; anything else (undefined) is a cancel.
    Q_INVOKABLE void answerPrompt(const QVariant &answer);

    Q_INVOKABLE void connectDrive(bool enableAutoBackup = true);
    QCoro::Task<> connectDriveTask(bool enableAutoBackup);
    Q_INVOKABLE void disconnectDrive();
    QCoro::Task<> disconnectDriveTask();
    Q_INVOKABLE void backupToDrive();
    QCoro::Task<> backupToDriveTask();
    Q_INVOKABLE void restoreFromDrive();
    QCoro::Task<> restoreFromDriveTask();
    Q_INVOKABLE void toggleAutoBackup(bool enabled);
    QCoro::Task<> toggleAutoBackupTask(bool enabled);
    // "daily", "weekly" or "monthly".
    Q_INVOKABLE void setBackupFrequency(const QString &frequency);
    QCoro::Task<> setBackupFrequencyTask(QString frequency);
    Q_INVOKABLE void changeDriveBackupPassword();
    QCoro::Task<> changeDriveBackupPasswordTask();
    Q_INVOKABLE void changeGoogleAccount();
    QCoro::Task<> changeGoogleAccountTask();
    QCoro::Task<> refreshDriveState();

    // The Drive client of the controller's own operations; tests point it at their fake.
    void setDriveOptions(GoogleDriveService::Options options);
    // The text users see for a failure: a backup's refusal translated, anything else as it is.
    static QString failureText(std::exception_ptr error);
    // "Auto" or "Manual".
    static QString backupTypeLabel(const DriveBackupFile &file);

    // "zub_backup_<milliseconds since the epoch>.zubbak".
    Q_INVOKABLE QString suggestedBackupName() const;
    // That name in the documents folder, for the save dialog.
    Q_INVOKABLE QUrl suggestedBackupFile() const;
    // "dd/MM/yyyy HH:mm" in local time; "Never" for none.
    Q_INVOKABLE QString formatDateTime(const QDateTime &time) const;

    // The export of a password typed twice into the file. A blank password is a cancel; a second export
    // while one runs is ignored.
    Q_INVOKABLE void exportDatabase(const QString &password, const QString &confirmation, const QUrl &file);
    QCoro::Task<std::optional<QString>> exportTo(QString password, QString confirmation, QString path);

    // Opens the file with the password; on success the preview is pending (previewReady).
    Q_INVOKABLE void openBackup(const QUrl &file, const QString &password);
    QCoro::Task<bool> open(QString path, QString password);
    Q_INVOKABLE void confirmRestore();
    QCoro::Task<> restorePending();
    Q_INVOKABLE void cancelRestore();

    // Only the restore; the controller's own reload follows it. For tests that pin the clock.
    void setClock(std::function<QDateTime()> now) { _now = std::move(now); }

signals:
    void stateChanged();
    void previewChanged();
    void profileSyncChanged();
    void previewReady();
    void exportFinished(const QString &path);
    void restoreFinished(bool restored);
    void driveChanged();
    void accountChanged();
    void promptChanged();
    void promptRequested(const QString &kind);
    void promptAnswered(const QVariant &answer);
    // A Drive operation started from the screen has ended, whatever its outcome.
    void driveOperationFinished();

private:
    void setExporting(bool on);
    void setRestoring(bool on);
    QCoro::Task<> reloadAfterRestore();
    void setFlag(bool &flag, bool on);
    void finishRestore(bool restored);
    QCoro::Task<QVariant> ask(QString kind);
    // A new password typed twice; none when cancelled, blank or the two differ (that one said so).
    QCoro::Task<std::optional<QString>> askNewPassword(QString kind);
    QCoro::Task<bool> ensureDriveBackupPassword();

    // How a Drive operation shows itself: the flag it holds while it runs (none for none), the title of
    // its failure's toast, and whether the Drive state is read again after it.
    struct DriveOperation {
        bool *busy = nullptr;
        const char *failureTitle = "Error";
        bool refresh = true;
    };
    // The frame of every Drive operation around its steps: the flag, a failure as a toast, the state
    // read again and driveOperationFinished, none of it once the controller is gone (the steps await
    // through _alive). Steps that hand the operation on (to the restore's preview) return false, and
    // its flag stays set for the one that ends it.
    QCoro::Task<> driveOperation(DriveOperation how, std::function<QCoro::Task<bool>()> steps);

    BackupService _backups;
    std::shared_ptr<const DecryptedBackup> _pending;
    bool _pendingFromDrive = false;
    bool _isExporting = false;
    bool _isRestoring = false;
    bool _isConnectingDrive = false;
    bool _isBackingUpToDrive = false;
    bool _isRestoringFromDrive = false;
    bool _isDriveConnected = false;
    bool _isChangingGoogleAccount = false;
    QString _promptKind;
    QVariantList _driveBackupRows;
    // Shared with the operations under way, so replacing it never pulls it from under one.
    std::shared_ptr<GoogleDriveService> _drive;
    std::function<QDateTime()> _now;
    // Last, so it is the first to go.
    AliveGuard _alive;
};
