#pragma once

#include "services/cloud/google_consent.h"
#include "services/cloud/http_client.h"
#include "services/cloud/json_body.h"
#include "services/cloud/local_secret_store.h"

#include <QByteArray>
#include <QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class QNetworkAccessManager;

// Drive would need the user's consent and the operation may not ask for it.
class GoogleDriveAuthRequiredException : public std::runtime_error {
public:
    GoogleDriveAuthRequiredException() : std::runtime_error("Google Drive sign-in is required.") {}
};

// Drive answered with an error status; the text carries Drive's own message.
class GoogleDriveError : public std::runtime_error {
public:
    GoogleDriveError(int status, const QString &message);
    int status;
};

struct DriveCredentials {
    QString tokenType = QStringLiteral("Bearer");
    QString accessToken;
    QDateTime expiry; // UTC
    std::optional<QString> refreshToken;
    QStringList scopes;

    // The stored layout: {"accessToken":{"data","expiry","type"},"refreshToken","scopes"}.
    QByteArray toJson() const;
    // None for anything but that layout with an expiry in UTC ("…Z").
    static std::optional<DriveCredentials> fromJson(const QByteArray &text);
};

// A backup file as Drive lists it.
struct DriveBackupFile {
    QString id;
    QString name;
    std::optional<QDateTime> createdTime;
    qint64 size = 0;
    QHash<QString, QString> appProperties;

    // "auto" or "manual": the property when it is one of them, else by the name.
    QString backupType() const;
};

struct CaDriveShareResult {
    QString fileName;
    std::optional<QString> webViewLink;
};

// What an upload came to: the file is on Drive once it returns; removing the backups over the limit
// may still have failed, and that is reported apart so the backup is not made again for it.
struct DriveUploadResult {
    QString fileId;
    std::optional<QString> retentionError;
};

// The user's Google Drive: its authorisation in the secret store, consent in the browser when needed,
// backups in the application-data folder with their retention, and the workbook shared with the
// accountant. Each caller holds its own instance; all of them share the stored credentials.
//
// Limits: the consent waits 5 minutes for the browser, API calls 30 s, transfers give up after 60 s
// without a byte moving. A refresh token Google refuses (invalid_grant) counts as no credentials.
class GoogleDriveService {
public:
    static constexpr const char *kCredentialsKey = "google_drive_credentials_v2";
    static constexpr const char *kAppDataScope = "https://www.googleapis.com/auth/drive.appdata";
    static constexpr const char *kFileScope = "https://www.googleapis.com/auth/drive.file";
    static constexpr const char *kCaShareFolder = "Tarvellon CA Shares";
    static constexpr int kKeepAutomatic = 7;
    static constexpr int kKeepManual = 5;
    // Drive takes one multipart request up to this size; larger content goes up resumable.
    static constexpr qint64 kMultipartLimit = qint64(5) << 20;

    using Clock = std::function<QDateTime()>;

    struct Options {
        QNetworkAccessManager *network = nullptr;
        GoogleConsent::BrowserOpener openBrowser; // the URL plugin when none
        Clock clock;                              // the system's when none
        QString legacyCredentialsFile;            // the application-support folder's "drive_credentials.json"
        std::chrono::milliseconds consentWait{std::chrono::minutes(5)};
        std::chrono::milliseconds apiDeadline{std::chrono::seconds(30)};
        std::chrono::milliseconds transferStall{std::chrono::seconds(60)};
        qint64 resumableChunk = qint64(8) << 20; // a multiple of 256 KiB
        // Set: a consent still waiting for the browser is abandoned once this object is gone.
        QPointer<QObject> abandonConsentWith;
    };

    GoogleDriveService();
    explicit GoogleDriveService(Options options);
    ~GoogleDriveService();
    GoogleDriveService(const GoogleDriveService &) = delete;
    GoogleDriveService &operator=(const GoogleDriveService &) = delete;

    QCoro::Task<bool> isConnected();
    // Consent when needed, then a listing of one file to prove Drive answers.
    QCoro::Task<> connect();
    // Forgets the credentials here; nothing is revoked at Google.
    QCoro::Task<> disconnect();
    // Uploads the container as "zub_backup_<type>_<stamp>.zubbak", then keeps the newest 7 automatic
    // and 5 manual backups.
    QCoro::Task<DriveUploadResult> uploadBackup(QByteArray container, bool interactive, QString backupType);
    // Newest first.
    QCoro::Task<QList<DriveBackupFile>> listBackups();
    QCoro::Task<QByteArray> downloadBackup(QString fileId);
    QCoro::Task<CaDriveShareResult> uploadCaShareFile(QByteArray workbook, QString email, QString message,
                                                      QString fileName);

    // "zub_backup_<type>_<yyyyMMdd_HHmmss>.zubbak".
    static QString backupFileName(const QString &backupType, const QDateTime &localTime);
    // The files to delete to keep the newest 7 automatic and 5 manual, automatic first; `files` newest first.
    static QList<DriveBackupFile> overflow(const QList<DriveBackupFile> &files);

    class Session;

private:
    QCoro::Task<std::optional<DriveCredentials>> _loadSavedCredentials();
    QCoro::Task<> _saveCredentials(DriveCredentials credentials);
    QCoro::Task<std::unique_ptr<Session>> _getAuthenticatedClient(bool interactive, QStringList requiredScopes);
    QCoro::Task<QList<DriveBackupFile>> _listBackupFiles(Session &session);
    QCoro::Task<> _applyRetention(Session &session);
    QCoro::Task<QString> _ensureCaShareFolder(Session &session);

    Options _options;
    std::unique_ptr<HttpClient> _http;
    LocalSecretStore _secrets;
};
