/*
 * Checks for a newer release and carries an accepted one through download, verification, installer
 * start and program exit. onInit starts the first check, and its result lands in _updateInfo,
 * which the dialog, the browser link and the installation all read. The timer in onReady and the
 * manual check both open the dialog through _showUpdateDialog. Methods called from QML start a
 * coroutine and drop its task, so errors are caught inside and end in the log or a toast. Results
 * come back after a suspension, when the controller may already have been destroyed.
 */
#include "update_controller.h"

#include "l10n/app_translations.h"
#include "services/cloud/activity_heartbeat_service.h"
#include "services/cloud/firebase_service.h"
#include "services/cloud/update_service.h"
#include "services/url_launcher.h"
#include "utils/app_close.h"
#include "utils/app_toast.h"
#include "views/navigator.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

UpdateController::UpdateController(QObject *parent) : UpdateController(Options{}, parent) {}

// _http is built from _options.network, not from the parameter, which has been moved from by then.
// This relies on _options being declared before _http in the class.
UpdateController::UpdateController(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _http(_options.network)
{
    // Fills in just the hooks the caller left empty. The network pointer is captured by value, so
    // the lambda doesn't depend on this object.
    if (!_options.firebase)
        _options.firebase = [network = _options.network] { return getFirebaseService(network); };
    if (!_options.version)
        _options.version = &ActivityHeartbeatService::packageVersion;
    if (!_options.openFile)
        _options.openFile = [](QString path) { return UrlLauncher::openFile(std::move(path)); };
    if (!_options.openBrowser)
        _options.openBrowser = [](QUrl url) { return UrlLauncher::launch(std::move(url)); };
    if (!_options.showDialog)
        _options.showDialog = [] {
            Navigator::instance()->showDialog(Navigator::screenUrl(QStringLiteral("update/UpdateDialog.qml")));
        };
    if (!_options.quit)
        _options.quit = &AppClose::closeOrderly;
}

// Defined here because destroying the unique_ptr needs the full FirebaseService type, which the
// header merely forward-declares.
UpdateController::~UpdateController() = default;

void UpdateController::onInit() { _firstCheck = SharedCompletion::start(_loadVersionAndCheck()); }

void UpdateController::onReady()
{
    // With this as context, the timer is dropped if the controller is destroyed first. A release
    // found after the delay opens no dialog from here, though updateInfoChanged still reports it.
    QTimer::singleShot(_options.dialogDelay, this, [this] {
        if (_updateInfo)
            _showUpdateDialog();
    });
}

QCoro::Task<> UpdateController::waitFirstCheck()
{
    if (_firstCheck.isValid()) {
        auto waiting = _firstCheck.wait();
        co_await std::move(waiting);
    }
}

QVariant UpdateController::updateInfoForQml() const
{
    // Without a release QML gets an invalid QVariant, which it sees as undefined.
    return _updateInfo ? QVariant::fromValue(*_updateInfo) : QVariant();
}

QString UpdateController::versionLine() const
{
    if (!_updateInfo)
        return {};
    return QStringLiteral("v%1  →  v%2").arg(_updateInfo->currentVersion, _updateInfo->latestVersion);
}

void UpdateController::setDialogVisible(bool visible)
{
    if (visible == _dialogVisible)
        return;
    _dialogVisible = visible;
    emit dialogVisibleChanged();
}

QString UpdateController::installerFileName(const QString &version)
{
    // Path separators are replaced too, so a published version cannot lead the file out of its
    // folder: "1.2.0/beta" gives "zub_update_1.2.0_beta.exe".
    static const QRegularExpression other(QStringLiteral("[^A-Za-z0-9._-]"));
    QString safe = version;
    return QStringLiteral("zub_update_") + safe.replace(other, QStringLiteral("_")) + QStringLiteral(".exe");
}

void UpdateController::_setChecking(bool checking)
{
    if (checking == _isChecking)
        return;
    _isChecking = checking;
    emit checkingChanged();
}

void UpdateController::_setDownload(bool downloading, double progress)
{
    // An exact comparison of the doubles is enough, as it merely suppresses signals that would
    // report the same state twice.
    if (downloading == _isDownloading && progress == _downloadProgress)
        return;
    _isDownloading = downloading;
    _downloadProgress = progress;
    emit downloadChanged();
}

void UpdateController::_showUpdateDialog()
{
    // The timer and a manual check can both ask for the dialog. The second request is dropped once
    // setDialogVisible(true) has been called.
    if (!_updateInfo || _dialogVisible)
        return;
    _options.showDialog();
}

QCoro::Task<> UpdateController::_loadVersionAndCheck()
{
    const QString version = _options.version().value_or(QString());
    if (version != _currentVersion) {
        _currentVersion = version;
        emit currentVersionChanged();
    }
    // If creating the service throws, _firebaseService stays null and _runCheck reports that
    // itself. If initialize() throws, the service is kept and the check still goes ahead with it.
    try {
        _firebaseService = _options.firebase();
        auto initializing = _firebaseService->initialize();
        co_await std::move(initializing);
    } catch (const std::exception &e) {
        qInfo("Update check: %s", e.what());
    }
    auto checking = _runCheck();
    co_await std::move(checking);
}

QCoro::Task<> UpdateController::_runCheck()
{
    // Set before the first suspension, so a manual check requested meanwhile sees it and returns.
    _setChecking(true);
    QPointer<UpdateController> self(this);
    try {
        if (!_firebaseService)
            throw std::runtime_error("the version document cannot be read yet");
        auto checking = UpdateService::checkForUpdate(*_firebaseService, _currentVersion);
        std::optional<UpdateInfo> found = co_await std::move(checking);
        // A successful check that finds nothing clears an earlier release, while a failed one
        // leaves it in place. An equal result sends no signal.
        if (self && found != _updateInfo) {
            _updateInfo = std::move(found);
            emit updateInfoChanged();
        }
    } catch (const std::exception &e) {
        qInfo("Update check: %s", e.what());
    }
    if (self)
        _setChecking(false);
}

void UpdateController::checkForUpdate()
{
    // A QCoro task starts running at once and continues after its handle is dropped.
    auto running = runManualCheck();
    Q_UNUSED(running)
}

QCoro::Task<> UpdateController::runManualCheck()
{
    if (_isChecking)
        co_return;
    auto checking = _runCheck();
    co_await std::move(checking);
    if (_updateInfo) {
        _showUpdateDialog();
        co_return;
    }
    AppToast::showSnackbar(QStringLiteral("Up to Date"), AppTranslations::tr("You are already on the latest version."),
                           {.backgroundColor = QColor(0x16, 0xA3, 0x4A), .colorText = QColor(Qt::white),
                            .duration = std::chrono::seconds(3)});
}

void UpdateController::openDownloadInBrowser()
{
    if (!_updateInfo || _updateInfo->downloadUrl.isEmpty())
        return;
    // Strict parsing rejects a malformed link instead of repairing it.
    const QUrl url(_updateInfo->downloadUrl, QUrl::StrictMode);
    if (!url.isValid())
        return;
    auto opening = _options.openBrowser(url);
    Q_UNUSED(opening)
}

void UpdateController::downloadAndInstall()
{
    auto running = runDownloadAndInstall();
    Q_UNUSED(running)
}

QCoro::Task<> UpdateController::runDownloadAndInstall()
{
    if (!_updateInfo || _isDownloading)
        co_return;
    // A copy, because a check finishing during the download may replace or clear _updateInfo.
    // Version, link and hash thus stay those of one release.
    const UpdateInfo release = *_updateInfo;
    _setDownload(true, 0);

    // A folder of our own (0700): nobody else can plant or swap the file between the check and the start.
    auto folder = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("tarvellon-update-XXXXXX")));
    // An empty path stands for a folder that could not be created. It becomes an exception inside
    // the try, so it takes the same failure route as the rest.
    const QString path = folder->isValid() ? folder->filePath(installerFileName(release.latestVersion)) : QString();
    const QUrl link(release.downloadUrl, QUrl::StrictMode);
    // toHex() gives lower-case digits, so the published hash is trimmed and lower-cased to compare
    // equal: " AB12 " becomes "ab12".
    const QByteArray expected = release.installerSha256.trimmed().toLower().toLatin1();
    QPointer<UpdateController> self(this);
    std::exception_ptr failure;
    try {
        if (path.isEmpty())
            throw std::runtime_error("no private temporary folder");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw std::runtime_error("the installer file could not be created");
        // The callback may run after the controller is gone, hence the weak pointer. With an
        // unknown total the progress stays at 0; 30 of 120 bytes gives 0.25, shown as 25 percent.
        HttpClient::Progress progress = [self](qint64 received, qint64 total) {
            if (self && total > 0)
                self->_setDownload(true, std::min(1.0, double(received) / double(total)));
        };
        auto downloading = _http.download(link, &file, progress, _options.downloadLimits);
        const HttpDownload result = co_await std::move(downloading);
        if (result.status < 200 || result.status > 299)
            throw std::runtime_error("the server answered " + std::to_string(result.status));
        // close() returns no result, so a failed write of the buffered rest has to be noticed
        // here.
        if (!file.flush())
            throw std::runtime_error("the installer could not be written");
        file.close();
        if (self)
            _setDownload(true, 1);
        if (expected.isEmpty())
            throw std::runtime_error("no SHA-256 of the installer was published");
        if (result.sha256.toHex() != expected)
            throw std::runtime_error("the installer's SHA-256 does not match the published one");
        // Reached after the hash has matched and the file is closed; Windows does not start a
        // program that is still open for writing.
        auto opening = _options.openFile(path);
        const bool started = co_await std::move(opening);
        if (!started)
            throw std::runtime_error("the installer did not start");
    } catch (const std::exception &e) {
        qWarning("Update download failed: %s", e.what());
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        // The QFile lived inside the try block and is closed by now, so the folder can be deleted
        // with the partial download in it.
        folder.reset();
        // Just the flag falls; the progress keeps its last value until the next attempt sets it to
        // 0.
        _setDownload(false, _downloadProgress);
        AppToast::showSnackbar(QStringLiteral("Download Failed"),
                               AppTranslations::tr("Could not download the update. Please try downloading manually."),
                               {.backgroundColor = QColor(0xDC, 0x26, 0x26), .colorText = QColor(Qt::white),
                                .duration = std::chrono::seconds(4)});
        co_return;
    }
    // The installer runs from here after we are gone.
    folder->setAutoRemove(false);
    _downloadFolder = folder->path();
    // _isDownloading stays true after a successful start, so no second installation can begin
    // during the delay before quitting.
    QTimer::singleShot(_options.quitDelay, this, [this] { _options.quit(); });
}
