// The update check against the fake document database, and the installer download from the fake.
#include "controllers/update_controller.h"
#include "services/cloud/firebase_service.h"
#include "services/cloud/update_service.h"
#include "support/fake_cloud_server.h"
#include "support/test_env.h"
#include "utils/app_toast.h"

#include <QCryptographicHash>
#include <QProcess>
#include <QtTest>

using namespace std::chrono_literals;
using Route = FakeCloudServer::Route;

namespace {

// Larger than the client reads ahead (4 MiB), so it always arrives in several pieces.
const QByteArray kInstaller = [] {
    // 9 << 20 is 9 MiB, or 9437184 bytes. The buffer may start uninitialised because the loop
    // below writes every byte. The values repeat every 251 bytes, which divides no power-of-two
    // block size, so a dropped or doubled block changes the contents and shows in a comparison.
    QByteArray b(9 << 20, Qt::Uninitialized);
    for (qsizetype i = 0; i < b.size(); ++i)
        b[i] = char(i * 7 % 251);
    return b;
}();

// The digest worked out by sha256sum, not by the program.
QString sha256sumOf(const QByteArray &bytes)
{
    QProcess tool;
    tool.start(QStringLiteral("sha256sum"));
    tool.waitForStarted();
    tool.write(bytes);
    // sha256sum reads to the end of its input. Without closing the channel it would keep waiting,
    // and waitForFinished() would run into its timeout.
    tool.closeWriteChannel();
    tool.waitForFinished();
    // The output is 64 hex digits followed by a file name column, so only the first 64 characters
    // are kept.
    return QString::fromLatin1(tool.readAllStandardOutput().left(64));
}

// Builds the typed field map the fake database serves. An empty link or digest, notes given as
// nullopt, and forced left false each leave the field out altogether, so a test can see how the
// program handles an absent field and not just a blank one.
OrderedJson versionDocument(const QString &version, const QString &link, const QString &digest, bool forced = false,
                            std::optional<QString> notes = QStringLiteral("Faster GST reports.\n<b>Not bold</b>"))
{
    OrderedJson fields = OrderedJson::object();
    fields["version"] = {{"stringValue", version.toStdString()}};
    if (!link.isEmpty())
        fields["download_url"] = {{"stringValue", link.toStdString()}};
    if (notes)
        fields["release_notes"] = {{"stringValue", notes->toStdString()}};
    if (forced)
        fields["force_update"] = {{"booleanValue", true}};
    if (!digest.isEmpty())
        fields["installer_sha256"] = {{"stringValue", digest.toStdString()}};
    return fields;
}

} // namespace

// Each test publishes a document, adjusts _options if it needs to, and then calls build(). The
// controller reaches the outside world through the callbacks in _options, which only record what
// they were asked, so no installer starts and no browser opens.
class UpdateCheckTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<FakeCloudServer> _fake;
    std::unique_ptr<ToastRecorder> _toasts;
    // Owned by the test: build() creates it and cleanup() deletes it. It stays null in tests that
    // talk to the service alone.
    UpdateController *_controller = nullptr;
    int _dialogs = 0;
    int _quits = 0;
    // Paths handed to openFile, recorded even when _openerStarts makes the callback report that
    // the start failed.
    QStringList _opened;
    QList<QUrl> _browsed;
    bool _openerStarts = true;
    // The progress read at each downloadChanged signal, in order, including signals that come from
    // something other than new bytes.
    QList<double> _progress;
    // Filled afresh by init(). A test has to change it before build(), which hands it to the
    // controller's constructor.
    UpdateController::Options _options;

    QString link(const QString &name) const { return _fake->baseUrl() + QStringLiteral("/files/") + name; }

    void publish(const OrderedJson &fields) { _fake->putDocument(QStringLiteral("app_config/windows_version"), fields); }

    // Builds the controller as the first look-up does: onInit starts the check, onReady the dialog timer.
    UpdateController *build()
    {
        _controller = new UpdateController(_options);
        // Connected before onInit(), so a change signalled during start-up is recorded as well.
        connect(_controller, &UpdateController::downloadChanged, this,
                [this] { _progress << _controller->downloadProgress(); });
        _controller->onInit();
        _controller->onReady();
        return _controller;
    }

    // Flattens each toast to "title | message | background | text colour | duration", so that one
    // list comparison checks the wording, the colours, the time and the number of toasts together.
    QStringList toastLines()
    {
        QStringList out;
        for (const ToastRecord &r : _toasts->records())
            out << QStringLiteral("%1 | %2 | %3 | %4 | %5")
                       .arg(r.title, r.message, r.backgroundColor.name(), r.textColor.name())
                       .arg(r.duration.count());
        return out;
    }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        // The environment is set up before resetProcessClient() below, so a client created after
        // that point starts with this test's fake server.
        _fake->configureEnvironment();
        ToastQueue::instance()->clear();
        ToastQueue::instance()->setSlideDuration(1ms);
        _toasts = std::make_unique<ToastRecorder>();
        _dialogs = _quits = 0;
        _opened.clear();
        _browsed.clear();
        _progress.clear();
        _openerStarts = true;
        // Drops whatever the previous test or row changed, such as the 300 ms stall limit or the
        // 100000 byte size limit in refusedDownloads().
        _options = {};
        // Every controller test runs as 1.1.7, so 1.2.0 counts as an update while 1.1.7 and 1.1.6
        // do not.
        _options.version = [] { return std::optional<QString>(QStringLiteral("1.1.7")); };
        _options.showDialog = [this] { ++_dialogs; };
        _options.quit = [this] { ++_quits; };
        // The path is taken by value because a coroutine copies its parameters into its own frame.
        // A reference could outlive the string it names.
        _options.openFile = [this](QString path) -> QCoro::Task<bool> {
            _opened << path;
            co_return _openerStarts;
        };
        _options.openBrowser = [this](QUrl url) -> QCoro::Task<bool> {
            _browsed << url;
            co_return true;
        };
        // Timing tests depend on this value: an answer delayed by 700 ms comes after the dialog
        // timer, and one with no added delay comes before it.
        _options.dialogDelay = 300ms;
        // refusedDownloads() waits 200 ms, longer than this, before it concludes that no quit was
        // scheduled.
        _options.quitDelay = 100ms;
        DesktopFirebaseService::resetProcessClient();
    }

    void cleanup()
    {
        // The controller goes first, while the toast recorder and the fake server it may still be
        // using exist. Deleting a null pointer does nothing, so tests without a controller pass
        // through here too.
        delete _controller;
        _controller = nullptr;
        _toasts.reset();
        ToastQueue::instance()->clear();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        _env.reset();
    }

    // Versions compare as three numbers. A piece that is not a number counts as 0, so 1.1.8-beta
    // becomes 1.1.0 and is below 1.1.7. Absent pieces are 0 as well, so "2" is 2.0.0 and beats
    // 1.9.9. Blanks and a plus sign are accepted, so " 1 . +3 . 0" is 1.3.0 and beats 1.2.0.
    void versionComparison_data()
    {
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("newer");
        QTest::newRow("minor") << "1.1.7" << "1.2.0" << true;
        QTest::newRow("patch below") << "1.1.9" << "1.2.0" << true;
        QTest::newRow("same") << "1.1.7" << "1.1.7" << false;
        QTest::newRow("older") << "1.1.7" << "1.1.6" << false;
        QTest::newRow("beta reads as 1.1.0") << "1.1.7" << "1.1.8-beta" << false;
        QTest::newRow("fourth piece ignored") << "1.1.7" << "1.1.7.5" << false;
        QTest::newRow("short version padded") << "1.9.9" << "2" << true;
        QTest::newRow("build suffix ignored") << "1.1.8" << "1.1.8+3" << false;
        QTest::newRow("empty installed is 0.0.0") << "" << "0.0.1" << true;
        QTest::newRow("spaces and signs") << "1.2.0" << " 1 . +3 . 0" << true;
    }
    void versionComparison()
    {
        QFETCH(QString, installed);
        QFETCH(QString, latest);
        QTEST(UpdateService::isNewer(installed, latest), "newer");
    }

    void versionDocumentIsReadWithoutSignIn()
    {
        // The version carries blanks that must be trimmed, and nullopt leaves the notes out so
        // that the default text is expected further down.
        publish(versionDocument(QStringLiteral("  1.2.0 "), link("setup.exe"), QStringLiteral("ABCDEF"), true, std::nullopt));
        DesktopFirebaseService service;
        await(service.initialize());
        const auto info = await(UpdateService::checkForUpdate(service, QStringLiteral("1.1.7")));
        QVERIFY(info);
        QCOMPARE(info->currentVersion, QStringLiteral("1.1.7"));
        QCOMPARE(info->latestVersion, QStringLiteral("1.2.0"));
        QCOMPARE(info->downloadUrl, link("setup.exe"));
        QCOMPARE(info->releaseNotes, QStringLiteral("Bug fixes and improvements."));
        QVERIFY(info->forceUpdate);
        QCOMPARE(info->installerSha256, QStringLiteral("ABCDEF"));
        // value(0) yields an empty record when no request arrived, so the comparisons below fail
        // cleanly where an index would go out of range.
        const auto get = _fake->requestsTo(Route::firestore).value(0);
        QCOMPARE(get.method, QByteArray("GET"));
        QCOMPARE(get.target, QByteArray("/v1/projects/tarvellon/databases/(default)/documents/app_config/windows_version"));
        // A null header value means the header was not sent at all, as opposed to sent empty.
        QVERIFY(get.header("Authorization").isNull());
    }

    // Two outcomes are kept apart. A field of the wrong type or an absent document makes the check
    // throw, while a document with no usable version is a normal answer meaning there is no
    // update.
    void badDocumentsFailTheCheck_data()
    {
        QTest::addColumn<QByteArray>("fields"); // empty: no document at all
        QTest::addColumn<bool>("fails");
        QTest::newRow("version as a number") << QByteArray(R"({"version":{"integerValue":"2"}})") << true;
        QTest::newRow("force_update as a text")
            << QByteArray(R"({"version":{"stringValue":"2.0.0"},"force_update":{"stringValue":"true"}})") << true;
        QTest::newRow("digest as a number")
            << QByteArray(R"({"version":{"stringValue":"2.0.0"},"installer_sha256":{"integerValue":"5"}})") << true;
        QTest::newRow("missing document") << QByteArray() << true;
        QTest::newRow("no version") << QByteArray(R"({"release_notes":{"stringValue":"x"}})") << false;
        QTest::newRow("blank version") << QByteArray(R"({"version":{"stringValue":"  "}})") << false;
    }
    void badDocumentsFailTheCheck()
    {
        QFETCH(QByteArray, fields);
        QFETCH(bool, fails);
        if (!fields.isEmpty())
            publish(OrderedJson::parse(fields.toStdString()));
        DesktopFirebaseService service;
        await(service.initialize());
        bool failed = false;
        std::optional<UpdateInfo> info;
        try {
            info = await(UpdateService::checkForUpdate(service, QStringLiteral("1.1.7")));
        } catch (const std::exception &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        // Holds for both outcomes: after a throw the assignment never happened, and without a
        // version the check itself returned an empty result.
        QVERIFY(!info);
    }

    void serviceMustBeInitialised()
    {
        DesktopFirebaseService service;
        QString why;
        try {
            // If nothing is thrown, why stays empty and the comparison below fails, so the test
            // cannot pass by accident.
            await(service.getDocument(QStringLiteral("app_config"), QStringLiteral("windows_version")));
        } catch (const std::logic_error &e) {
            why = QString::fromUtf8(e.what());
        }
        QCOMPARE(why, QStringLiteral("DesktopFirebaseService is not initialized. Call initialize() first."));
    }

    void dialogOpensOnlyWhenTheFirstCheckBeatsTheTimer_data()
    {
        QTest::addColumn<int>("answerAfterMs");
        QTest::addColumn<int>("dialogs");
        QTest::newRow("found before 2 s") << 0 << 1;
        QTest::newRow("found after 2 s: nothing by itself") << 700 << 0;
    }
    void dialogOpensOnlyWhenTheFirstCheckBeatsTheTimer()
    {
        QFETCH(int, answerAfterMs);
        publish(versionDocument(QStringLiteral("1.2.0"), link("setup.exe"), QString()));
        _fake->fault(Route::firestore, {.delay = std::chrono::milliseconds(answerAfterMs)});
        build();
        QTRY_VERIFY(!_controller->isChecking() && _controller->hasUpdate());
        // Waits past the 300 ms dialog timer before counting: 400 ms in the first row and 1100 ms
        // in the second.
        QTest::qWait(400 + answerAfterMs);
        QTEST(_dialogs, "dialogs");
        QCOMPARE(_controller->currentVersion(), QStringLiteral("1.1.7"));
        QCOMPARE(_controller->versionLine(), QStringLiteral("v1.1.7  →  v1.2.0"));
        // A later manual check opens it.
        await(_controller->runManualCheck());
        // The first row has one dialog from the timer and one from the manual check, which makes
        // 2. In the second row the timer opened none, so the manual check brings the count to 1.
        QCOMPARE(_dialogs, answerAfterMs ? 1 : 2);
    }

    void manualCheckWithoutARelease_data()
    {
        QTest::addColumn<QString>("version"); // empty: no document
        QTest::newRow("same version") << "1.1.7";
        QTest::newRow("older version") << "1.1.6";
        QTest::newRow("check fails") << "";
    }
    void manualCheckWithoutARelease()
    {
        QFETCH(QString, version);
        if (!version.isEmpty())
            publish(versionDocument(version, link("setup.exe"), QString()));
        build();
        // The first check has to end before the manual one, because a manual check made while
        // another is running returns without doing anything.
        await(_controller->waitFirstCheck());
        await(_controller->runManualCheck());
        QCOMPARE(_dialogs, 0);
        // All three rows expect this one toast, the failed check included. Comparing the whole
        // list also proves that no second toast was shown.
        QTRY_COMPARE(toastLines(), QStringList{"Up to Date | You are already on the latest version. | #16a34a | #ffffff | 3000"});
    }

    void manualCheckWhileCheckingDoesNothing()
    {
        publish(versionDocument(QStringLiteral("1.2.0"), link("setup.exe"), QString()));
        // The delayed answer keeps the first check running while the manual check is called.
        _fake->fault(Route::firestore, {.delay = 300ms});
        build();
        QVERIFY(_controller->isChecking());
        await(_controller->runManualCheck());
        QTRY_VERIFY(!_controller->isChecking());
        // A single request shows that the manual call was neither sent alongside the first check
        // nor queued behind it.
        QCOMPARE(_fake->requestsTo(Route::firestore).size(), 1);
        QCOMPARE(_dialogs, 0);
        QVERIFY(_toasts->records().isEmpty());
    }

    void installsAVerifiedInstaller_data()
    {
        QTest::addColumn<bool>("declareLength");
        QTest::newRow("with a length: progress as it arrives") << true;
        QTest::newRow("without a length: 0 until the end") << false;
    }
    void installsAVerifiedInstaller()
    {
        QFETCH(bool, declareLength);
        // Another user's file where a shared temporary folder would have put ours.
        QTemporaryDir shared; // stands in for a temporary folder every user can write to
        const QString planted = shared.filePath(QStringLiteral("zub_update_1.2.0.exe"));
        QFile plant(planted);
        QVERIFY(plant.open(QIODevice::WriteOnly));
        plant.write("not the installer");
        plant.close();
        // Qt takes the temporary folder from TMPDIR on Unix, so the download lands beside the
        // planted file of the same name.
        qputenv("TMPDIR", shared.path().toLocal8Bit());
        _fake->addFile(QStringLiteral("setup.exe"), kInstaller, declareLength);
        // sha256sum prints lower case, so publishing the digest in upper case shows that the
        // comparison ignores case.
        publish(versionDocument(QStringLiteral("1.2.0"), link("setup.exe"), sha256sumOf(kInstaller).toUpper()));
        build();
        await(_controller->waitFirstCheck());
        // Drops the signals from the check so that the list starts with the download.
        _progress.clear();
        await(_controller->runDownloadAndInstall());
        // Unset before the checks, because a failing QCOMPARE returns from the function and would
        // leave the variable set for later tests.
        qunsetenv("TMPDIR");

        QCOMPARE(_opened.size(), 1);
        const QFileInfo file(_opened[0]);
        QCOMPARE(file.fileName(), QStringLiteral("zub_update_1.2.0.exe"));
        QVERIFY(file.absoluteFilePath() != planted);
        QVERIFY(file.absolutePath().startsWith(shared.path() + QStringLiteral("/tarvellon-update-")));
        QVERIFY(plant.open(QIODevice::ReadOnly));
        QCOMPARE(plant.readAll(), QByteArray("not the installer"));
        QCOMPARE(file.absolutePath(), _controller->downloadFolder());
        QProcess stat;
        // stat prints the mode and the owner, and the first word is the mode. 700 means that only
        // the owner can list, enter or change the folder.
        stat.start(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a %U"), file.absolutePath()});
        QVERIFY(stat.waitForFinished());
        QCOMPARE(stat.readAllStandardOutput().split(' ').value(0), QByteArray("700"));
        QFile written(file.absoluteFilePath());
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), kInstaller);

        QCOMPARE(_progress.first(), 0.0);
        QCOMPARE(_progress.last(), 1.0);
        // A fraction needs a known total. With a declared length values between 0 and 1 must
        // appear, and without one the progress stays at 0 until it jumps to 1.
        const bool intermediate = std::any_of(_progress.cbegin(), _progress.cend(), [](double p) { return p > 0 && p < 1; });
        QCOMPARE(intermediate, declareLength);
        QVERIFY(_controller->isDownloading()); // until the program ends
        // Nothing has quit yet when the download task ends. The quit comes after quitDelay, which
        // is why the next line polls for it.
        QCOMPARE(_quits, 0);
        QTRY_COMPARE(_quits, 1);
        QVERIFY(_toasts->records().isEmpty());
        QDir(_controller->downloadFolder()).removeRecursively();
    }

    void refusedDownloads_data()
    {
        QTest::addColumn<int>("scenario");
        QTest::addColumn<bool>("opened");
        QTest::newRow("404") << 0 << false;
        QTest::newRow("digest differs") << 1 << false;
        QTest::newRow("no digest published") << 2 << false;
        QTest::newRow("start refused: the program stays") << 3 << true;
        QTest::newRow("stalled") << 4 << false;
        QTest::newRow("oversize") << 5 << false;
        QTest::newRow("closed mid-body") << 6 << false;
        QTest::newRow("not an http link") << 7 << false;
    }
    // Each scenario number changes one thing in an otherwise good download, and every row must end
    // the same way: no quit, no folder left, the download state cleared and one failure toast.
    void refusedDownloads()
    {
        QFETCH(int, scenario);
        QFETCH(bool, opened);
        _fake->addFile(QStringLiteral("setup.exe"), kInstaller);
        QString digest = sha256sumOf(kInstaller);
        QString url = link(scenario == 0 ? QStringLiteral("missing.exe") : QStringLiteral("setup.exe"));
        if (scenario == 1)
            digest = sha256sumOf("another file");
        // versionDocument() leaves out an empty digest, so the document has no installer_sha256
        // field.
        if (scenario == 2)
            digest.clear();
        // The one row in which the file passes its checks and reaches openFile, so _opened has an
        // entry although the update fails.
        if (scenario == 3)
            _openerStarts = false;
        if (scenario == 4) {
            _options.downloadLimits.stall = 300ms;
            _fake->fault(Route::download, {.delivery = FakeCloudServer::Delivery::noReply});
        }
        // Far below the 9437184 bytes that are served.
        if (scenario == 5)
            _options.downloadLimits.maxBytes = 100000;
        if (scenario == 6)
            _fake->fault(Route::download, {.delivery = FakeCloudServer::Delivery::closeMidBody});
        if (scenario == 7)
            url = QStringLiteral("file:///etc/passwd");
        publish(versionDocument(QStringLiteral("1.2.0"), url, digest));
        build();
        await(_controller->waitFirstCheck());
        // The update is offered in every row, even without a digest or with a file link, so the
        // refusal comes from the download step and not from the check.
        QVERIFY(_controller->hasUpdate());
        await(_controller->runDownloadAndInstall());

        QCOMPARE(!_opened.isEmpty(), opened);
        for (const QString &path : _opened)
            QVERIFY2(!QFileInfo::exists(QFileInfo(path).absolutePath()), "the private folder is gone");
        QVERIFY(!_controller->isDownloading());
        QVERIFY(_controller->downloadFolder().isEmpty());
        QTRY_COMPARE(toastLines(),
                     QStringList{"Download Failed | Could not download the update. Please try downloading manually. | #dc2626 | #ffffff | 4000"});
        QTest::qWait(200);
        QCOMPARE(_quits, 0);
    }

    void fileNameKeepsOnlySafeCharacters()
    {
        // The backslash, the colon and both slashes become underscores, while letters, digits and
        // dots stay. The two dots that remain cannot climb to a parent folder because no separator
        // is left around them.
        QCOMPARE(UpdateController::installerFileName(QStringLiteral("1.2\\0:beta/../x")),
                 QStringLiteral("zub_update_1.2_0_beta_.._x.exe"));
    }

    void downloadManuallyOpensTheLink()
    {
        publish(versionDocument(QStringLiteral("1.2.0"), link("setup.exe"), QString()));
        build();
        await(_controller->waitFirstCheck());
        _controller->openDownloadInBrowser();
        // Compared without waiting, so openBrowser has to be called before openDownloadInBrowser()
        // returns.
        QCOMPARE(_browsed, QList<QUrl>{QUrl(link("setup.exe"))});
    }
};

// Runs the tests on a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "update_check_test.moc"
