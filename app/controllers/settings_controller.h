#pragma once

#include "services/backup/backup_service.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

// The backups a user makes by hand: the encrypted export to a file and the restore from one, with its
// preview. The screen asks for the file and the password in its own dialogs and hands them over; every
// outcome is a toast. One export and one restore at a time.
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

private:
    void setExporting(bool on);
    void setRestoring(bool on);
    QCoro::Task<> reloadAfterRestore();

    BackupService _backups;
    std::shared_ptr<const DecryptedBackup> _pending;
    bool _isExporting = false;
    bool _isRestoring = false;
    std::function<QDateTime()> _now;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
