// The settings controller's Drive operations against the fake's Drive, when the controller goes while
// one of them waits for the network: the operation ends without touching it (the sanitizer run catches
// any write to the destroyed controller) and shows nothing.
#include "billing_fixture.h"
#include "support/fake_drive_backups.h"

#include "controllers/settings_controller.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace BillingFixture;

class SettingsDriveTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<FakeCloudServer> _fake;
    TestBrowser _browser;
    GoogleDriveService::Options _drive;

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        _fake->configureEnvironment();
        _drive = registerFakeDriveBackups(_browser, *_env);
    }

    void cleanup()
    {
        Registry::clear();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        _env.reset();
    }

    // Connecting waits on the Drive probe after the sign-in; restoring on the list of backups and
    // backing up on the upload, both with Drive connected first.
    void controllerGoesWhileAnOperationWaits_data()
    {
        QTest::addColumn<bool>("connectFirst");
        QTest::addColumn<QString>("operation");
        QTest::newRow("connect") << false << u"connectDrive"_s;
        QTest::newRow("restore") << true << u"restoreFromDrive"_s;
        QTest::newRow("backup") << true << u"backupToDrive"_s;
    }
    void controllerGoesWhileAnOperationWaits()
    {
        QFETCH(bool, connectFirst);
        QFETCH(QString, operation);
        if (connectFirst) {
            GoogleDriveService first(_drive);
            await(first.connect());
            await(Registry::find<DriveAutoBackupService>()->saveBackupPassword(u"drive pw"_s));
        }
        Toasts toasts;
        const qsizetype before = _fake->requestsTo(FakeCloudServer::Route::drive).size();
        _fake->fault(FakeCloudServer::Route::drive, {.delay = 1500ms, .times = -1});
        auto *settings = new SettingsController(db());
        settings->setDriveOptions(_drive);
        auto refreshing = settings->refreshDriveState();
        await(std::move(refreshing));
        QCOMPARE(settings->isDriveConnected(), connectFirst);
        QVERIFY(QMetaObject::invokeMethod(settings, operation.toLatin1().constData()));
        QTRY_VERIFY_WITH_TIMEOUT(_fake->requestsTo(FakeCloudServer::Route::drive).size() > before, 10000);
        delete settings;
        // Past the reply and whatever the operation would do after it.
        QTest::qWait(2500);
        QCOMPARE(toasts.take(), QStringList());
    }
};

QTEST_MAIN(SettingsDriveTest)
#include "settings_drive_test.moc"
