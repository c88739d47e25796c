// The automatic Drive backup on an injected clock, uploading real containers of a test database to the
// fake's Drive: the due times of the three frequencies, the start-up check, the pause after a failure,
// the clock set back, a missed backup after sleep, and the switch without a password.
#include "services/backup/drive_auto_backup_service.h"
#include "services/database_service.h"
#include "support/fake_cloud_server.h"
#include "support/test_env.h"
#include "utils/preferences.h"

#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

} // namespace

class DriveAutoBackupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<FakeCloudServer> _fake;
    std::unique_ptr<DriveAutoBackupService> _service;
    LocalSecretStore _secrets;
    QDateTime _now;

    void makeService(std::chrono::milliseconds startupDelay = std::chrono::minutes(3))
    {
        DriveAutoBackupService::Options o;
        o.clock = [this] { return _now; };
        o.drive.openBrowser = [](QUrl) -> QCoro::Task<bool> { co_return false; };
        o.drive.legacyCredentialsFile = _env->path(u"drive_credentials.json"_s);
        o.startupDelay = startupDelay;
        _service = std::make_unique<DriveAutoBackupService>(o);
        await(_service->init());
        await(_service->refreshState());
    }
    void connectDrive()
    {
        const QStringList scopes{QString::fromLatin1(GoogleDriveService::kAppDataScope)};
        DriveCredentials c;
        c.accessToken = _fake->issueGoogleAccessToken(scopes);
        c.expiry = QDateTime::currentDateTimeUtc().addYears(5);
        c.refreshToken = _fake->issueGoogleRefreshToken(scopes);
        c.scopes = scopes;
        await(_secrets.write(QString::fromLatin1(GoogleDriveService::kCredentialsKey), QString::fromUtf8(c.toJson())));
    }
    void switchOn(DriveBackupFrequency f = DriveBackupFrequency::daily)
    {
        auto prefs = Preferences::open();
        prefs->setValue(u"drive_auto_backup_enabled"_s, true);
        prefs->setValue(u"drive_auto_backup_frequency"_s, DriveBackupFrequencies::value(f));
        prefs->sync();
    }
    void setPref(const QString &key, const QVariant &value)
    {
        auto prefs = Preferences::open();
        prefs->setValue(key, value);
        prefs->sync();
    }
    int uploads() const { return int(_fake->driveFiles.size()); }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _env->useDatabase(_env->databasePath());
        await(DatabaseService::instance().connect());
        Preferences::open()->clear();
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        _fake->configureEnvironment();
        for (const char *key : {GoogleDriveService::kCredentialsKey, DriveAutoBackupService::kPasswordKey})
            await(_secrets.remove(QString::fromLatin1(key)));
        _now = at(2026, 1, 14, 10, 0);
    }

    void cleanup()
    {
        _service.reset();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        TestEnv::closeDatabase();
        _env.reset();
    }

    // The due time after a last success, worked out by hand.
    void nextDue_data()
    {
        QTest::addColumn<QDateTime>("success");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<QDateTime>("due");
        QTest::newRow("monthly from 31 January: 28 February") << at(2026, 1, 31, 15) << 2 << at(2026, 2, 28);
        QTest::newRow("monthly from 31 January in a leap year: 29 February") << at(2028, 1, 31, 15) << 2 << at(2028, 2, 29);
        QTest::newRow("monthly from 30 April: 30 May") << at(2026, 4, 30, 8) << 2 << at(2026, 5, 30);
        QTest::newRow("monthly from 31 December: 31 January") << at(2026, 12, 31, 23) << 2 << at(2027, 1, 31);
        QTest::newRow("monthly from 28 February: 28 March") << at(2026, 2, 28, 1) << 2 << at(2026, 3, 28);
        QTest::newRow("daily at 23:50: ten minutes later") << at(2026, 1, 14, 23, 50) << 0 << at(2026, 1, 15);
        QTest::newRow("weekly from a Wednesday: the next Wednesday") << at(2026, 1, 14, 9) << 1 << at(2026, 1, 21);
    }

    void nextDue()
    {
        QFETCH(QDateTime, success);
        QFETCH(int, frequency);
        QFETCH(QDateTime, due);
        QCOMPARE(DriveAutoBackupService::nextDueAfter(success, DriveBackupFrequency(frequency), success), due);
    }

    // With the switch on and ready and no success ever, the start-up check runs one backup; the status
    // and the times are stored.
    void startupCheckRunsTheFirstBackup()
    {
        connectDrive();
        await(_secrets.write(QString::fromLatin1(DriveAutoBackupService::kPasswordKey), u"drive pw"_s));
        switchOn();
        makeService(std::chrono::milliseconds(50));
        QVERIFY(_service->ready());
        QCOMPARE(_service->nextBackupAt(), std::optional<QDateTime>(_now));
        QTRY_COMPARE_WITH_TIMEOUT(uploads(), 1, 20000);
        QTRY_VERIFY(!_service->running());
        QCOMPARE(_service->status(), u"Daily Google Drive backup completed."_s);
        QCOMPARE(_service->lastSuccessAt(), std::optional<QDateTime>(_now));
        QCOMPARE(Preferences::open()->value(u"drive_auto_backup_last_status"_s).toString(),
                 u"Daily Google Drive backup completed."_s);
        QCOMPARE(_fake->driveFiles.first().name, u"zub_backup_auto_20260114_100000.zubbak"_s);
        // Tomorrow at midnight comes next.
        QTRY_COMPARE(_service->nextBackupAt(), std::optional<QDateTime>(at(2026, 1, 15)));
    }

    // Timer ticks over a day: before midnight nothing, the first tick after it (or after the computer
    // slept through it) runs the backup once.
    void ticksAndSleep()
    {
        connectDrive();
        await(_secrets.write(QString::fromLatin1(DriveAutoBackupService::kPasswordKey), u"pw"_s));
        switchOn();
        setPref(u"drive_auto_backup_last_success_at"_s, u"2026-01-14T23:50:00.000"_s);
        setPref(u"drive_auto_backup_last_attempt_at"_s, u"2026-01-14T23:49:00.000"_s);
        _now = at(2026, 1, 14, 23, 55);
        makeService();
        QVERIFY(!await(_service->runIfDue(u"timer"_s)));
        QCOMPARE(uploads(), 0);
        _now = at(2026, 1, 17, 8, 0); // asleep for two days
        QVERIFY(await(_service->runIfDue(u"timer"_s)));
        QVERIFY(!await(_service->runIfDue(u"timer"_s)));
        QCOMPARE(uploads(), 1);
    }

    // A failure at 10:00 makes the ticks until 12:00 wait; a change of frequency does not.
    void pauseAfterFailure()
    {
        connectDrive();
        await(_secrets.write(QString::fromLatin1(DriveAutoBackupService::kPasswordKey), u"pw"_s));
        switchOn();
        makeService();
        FakeCloudServer::Fault fault;
        fault.status = 500;
        fault.method = "POST";
        _fake->fault(FakeCloudServer::Route::drive, fault);
        QVERIFY(!await(_service->runIfDue(u"timer"_s)));
        QCOMPARE(_service->status(), u"Daily Google Drive backup failed."_s);
        QVERIFY(!_service->lastSuccessAt());
        const qsizetype afterFailure = _fake->requests.size();
        _now = at(2026, 1, 14, 11, 59);
        QVERIFY(!await(_service->runIfDue(u"timer"_s)));
        QVERIFY(!await(_service->runIfDue(u"startup"_s)));
        QCOMPARE(_fake->requests.size(), afterFailure);
        _now = at(2026, 1, 14, 10, 30);
        await(_service->setFrequency(DriveBackupFrequency::weekly));
        QTRY_COMPARE_WITH_TIMEOUT(uploads(), 1, 20000);
        QTRY_COMPARE(_service->status(), u"Weekly Google Drive backup completed."_s);
    }

    // A manual backup at 09:00 on a daily schedule moves the next automatic one to the next midnight;
    // a second start while one runs returns at once.
    void manualMovesTheSchedule()
    {
        connectDrive();
        await(_secrets.write(QString::fromLatin1(DriveAutoBackupService::kPasswordKey), u"pw"_s));
        switchOn();
        _now = at(2026, 1, 14, 9, 0);
        makeService();
        auto first = _service->backupNow(true, u"manual"_s);
        QVERIFY(_service->running());
        QVERIFY(!await(_service->backupNow(true, u"manual"_s)));
        QVERIFY(await(std::move(first)));
        QCOMPARE(uploads(), 1);
        QCOMPARE(_service->status(), u"Google Drive backup completed."_s);
        QCOMPARE(_service->nextBackupAt(), std::optional<QDateTime>(at(2026, 1, 15)));
        QVERIFY(!await(_service->runIfDue(u"timer"_s)));
    }

    // Stored states as the service reads them back.
    void storedState_data()
    {
        QTest::addColumn<QString>("frequencyText");
        QTest::addColumn<QString>("lastSuccess");
        QTest::addColumn<bool>("password");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<bool>("hasNext");
        QTest::newRow("an unknown frequency reads as daily") << u"hourly"_s << QString() << true << u"daily"_s << true << true;
        QTest::newRow("a success after now (clock set back) is none")
            << u"weekly"_s << u"2027-05-01T10:00:00.000"_s << true << u"weekly"_s << true << true;
        QTest::newRow("no password: on but not ready, no next time") << u"daily"_s << QString() << false << u"daily"_s << false << false;
    }

    void storedState()
    {
        QFETCH(QString, frequencyText);
        QFETCH(QString, lastSuccess);
        QFETCH(bool, password);
        QFETCH(QString, frequency);
        QFETCH(bool, ready);
        QFETCH(bool, hasNext);
        connectDrive();
        if (password)
            await(_secrets.write(QString::fromLatin1(DriveAutoBackupService::kPasswordKey), u"pw"_s));
        switchOn();
        setPref(u"drive_auto_backup_frequency"_s, frequencyText);
        if (!lastSuccess.isEmpty())
            setPref(u"drive_auto_backup_last_success_at"_s, lastSuccess);
        makeService();
        QVERIFY(_service->enabled());
        QCOMPARE(_service->frequencyValue(), frequency);
        QCOMPARE(_service->ready(), ready);
        QVERIFY(!_service->lastSuccessAt());
        QCOMPARE(_service->nextBackupAt().has_value(), hasNext);
        if (hasNext)
            QCOMPARE(*_service->nextBackupAt(), _now);
    }

    // Switching on without a password fails and leaves it off; clearing the password keeps the switch
    // but the service is no longer ready; a backup without a password records nothing.
    void password()
    {
        connectDrive();
        makeService();
        QString failure;
        try {
            await(_service->setAutoBackupEnabled(true));
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        QCOMPARE(failure, u"Bad state: Backup password is not configured."_s);
        QVERIFY(!_service->enabled());
        QVERIFY(!Preferences::open()->contains(u"drive_auto_backup_enabled"_s));
        try {
            await(_service->backupNow(true, u"manual"_s));
        } catch (const std::exception &e) {
            failure = QString::fromUtf8(e.what());
        }
        QVERIFY(!Preferences::open()->contains(u"drive_auto_backup_last_attempt_at"_s));
        QVERIFY(!_service->running());

        await(_service->saveBackupPassword(u"pw"_s));
        _fake->fault(FakeCloudServer::Route::drive, {.status = 500, .times = -1}); // the run the switch starts fails
        await(_service->setAutoBackupEnabled(true));
        QVERIFY(_service->enabled() && _service->ready());
        QTRY_VERIFY(!_service->running());
        await(_service->clearBackupPassword());
        QVERIFY(_service->enabled());
        QVERIFY(!_service->ready());
        QVERIFY(!_service->nextBackupAt());
    }

    // A run cut off by the end of the process leaves its started status; within 2 hours the start-up
    // check after a restart waits.
    void interruptedRun()
    {
        connectDrive();
        await(_secrets.write(QString::fromLatin1(DriveAutoBackupService::kPasswordKey), u"pw"_s));
        switchOn();
        setPref(u"drive_auto_backup_last_attempt_at"_s, u"2026-01-14T09:30:00.000"_s);
        setPref(u"drive_auto_backup_last_status"_s, u"Running daily Google Drive backup..."_s);
        makeService();
        QCOMPARE(_service->status(), u"Running daily Google Drive backup..."_s);
        QVERIFY(!await(_service->runIfDue(u"startup"_s)));
        QCOMPARE(uploads(), 0);
    }
};

QTEST_GUILESS_MAIN(DriveAutoBackupTest)
#include "drive_auto_backup_test.moc"
