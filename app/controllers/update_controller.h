#pragma once

#include "controllers/shared_completion.h"
#include "models/update_info.h"
#include "services/cloud/http_client.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QObject>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class FirebaseService;
class QNetworkAccessManager;

// Tells the user about a newer release and installs it on request. Built on first look-up (the home
// screen's): the first check starts at once and the dialog opens two seconds later if that check has
// found a release by then. The installer is downloaded into a private temporary folder, verified
// against the published SHA-256 and started; the program closes only once the start was reported.
class UpdateController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The update controller is looked up through AppServices.")
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY checkingChanged)
    Q_PROPERTY(bool isDownloading READ isDownloading NOTIFY downloadChanged)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadChanged)
    Q_PROPERTY(int downloadPercent READ downloadPercent NOTIFY downloadChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion NOTIFY currentVersionChanged)
    Q_PROPERTY(QVariant updateInfo READ updateInfoForQml NOTIFY updateInfoChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateInfoChanged)
    Q_PROPERTY(bool isForced READ isForced NOTIFY updateInfoChanged)
    Q_PROPERTY(QString versionLine READ versionLine NOTIFY updateInfoChanged)
    Q_PROPERTY(QString releaseNotes READ releaseNotes NOTIFY updateInfoChanged)
    Q_PROPERTY(bool dialogVisible READ dialogVisible WRITE setDialogVisible NOTIFY dialogVisibleChanged)

public:
    struct Options {
        QNetworkAccessManager *network = nullptr;
        std::function<std::unique_ptr<FirebaseService>()> firebase; // getFirebaseService
        std::function<std::optional<QString>()> version;            // the build's version
        std::function<QCoro::Task<bool>(QString)> openFile;         // the URL plugin's file opener
        std::function<QCoro::Task<bool>(QUrl)> openBrowser;         // the URL plugin's browser
        std::function<void()> showDialog;                           // the frame's update dialog
        std::function<void()> quit;                                 // the orderly close
        std::chrono::milliseconds dialogDelay{2000};
        std::chrono::milliseconds quitDelay{800};
        HttpDownloadLimits downloadLimits;
    };

    explicit UpdateController(QObject *parent = nullptr);
    explicit UpdateController(Options options, QObject *parent = nullptr);
    ~UpdateController() override;

    void onInit() override;
    void onReady() override;

    // The Settings tile: a check, then the dialog or the "Up to Date" toast. Nothing while one runs.
    Q_INVOKABLE void checkForUpdate();
    // "Install Update".
    Q_INVOKABLE void downloadAndInstall();
    // "Download Manually": the link in the browser.
    Q_INVOKABLE void openDownloadInBrowser();

    // The awaitable forms of the three (tests).
    QCoro::Task<> runManualCheck();
    QCoro::Task<> runDownloadAndInstall();
    // Completes when the first check has ended.
    QCoro::Task<> waitFirstCheck();

    bool isChecking() const { return _isChecking; }
    bool isDownloading() const { return _isDownloading; }
    double downloadProgress() const { return _downloadProgress; }
    int downloadPercent() const { return int(_downloadProgress * 100); }
    QString currentVersion() const { return _currentVersion; }
    const std::optional<UpdateInfo> &updateInfo() const { return _updateInfo; }
    QVariant updateInfoForQml() const;
    bool hasUpdate() const { return _updateInfo.has_value(); }
    bool isForced() const { return _updateInfo && _updateInfo->forceUpdate; }
    // "v1.1.7  →  v1.2.0"
    QString versionLine() const;
    QString releaseNotes() const { return _updateInfo ? _updateInfo->releaseNotes : QString(); }
    bool dialogVisible() const { return _dialogVisible; }
    void setDialogVisible(bool visible);
    // The private folder of the last download, empty when none is kept.
    QString downloadFolder() const { return _downloadFolder; }

    // "zub_update_<version>.exe", every character of the version other than letters, digits, ".", "-"
    // and "_" replaced by "_".
    static QString installerFileName(const QString &version);

signals:
    void checkingChanged();
    void downloadChanged();
    void currentVersionChanged();
    void updateInfoChanged();
    void dialogVisibleChanged();

private:
    QCoro::Task<> _loadVersionAndCheck();
    QCoro::Task<> _runCheck();
    void _showUpdateDialog();
    void _setChecking(bool checking);
    void _setDownload(bool downloading, double progress);

    Options _options;
    HttpClient _http;
    std::unique_ptr<FirebaseService> _firebaseService;
    bool _isChecking = false;
    bool _isDownloading = false;
    double _downloadProgress = 0;
    QString _currentVersion;
    std::optional<UpdateInfo> _updateInfo;
    bool _dialogVisible = false;
    QString _downloadFolder;
    SharedCompletion _firstCheck;
};
