// The activity heartbeat against the fake document database, with a pinned clock and a short tick.
#include "cloud_fixture.h"
#include "services/cloud/activity_heartbeat_service.h"

using Route = FakeCloudServer::Route;

namespace {

// Local time. The expected bodies hold 04:35 UTC for it, so these tests need the process to run at
// UTC+05:30.
const QDateTime kMorning(QDate(2026, 3, 7), QTime(10, 5));

} // namespace

// A test sets up its own link, faults or version and then calls makeService(), which is why init()
// makes no service. It either drives runIfDue() by hand or starts the timer with init(), then
// reads what the fake received and what the service kept.
class ActivityHeartbeatTest : public QObject {
    Q_OBJECT

private:
    CloudFixture _f;
    ActivityHeartbeatService *_beat = nullptr;
    std::optional<QString> _version = QStringLiteral("1.4.2");

    // The lambdas read _f.now and _version at each call, so a test can move the clock while the
    // service exists. The default interval of 30 minutes is far longer than a test, so no tick
    // adds a run of its own there.
    void makeService(std::chrono::milliseconds interval = std::chrono::minutes(30))
    {
        ActivityHeartbeatService::Options options;
        options.clock = [this] { return _f.now; };
        options.version = [this] { return _version; };
        options.interval = interval;
        _beat = Registry::put(new ActivityHeartbeatService(options));
    }

    // The documents written by the runs so far, as "path ?mask" lines.
    QStringList writtenPaths() const
    {
        QStringList out;
        // The marker "/documents/" is 11 characters long, so adding 11 to its position leaves the
        // path below the database root together with its query.
        for (const auto &w : _f.writes())
            out << QString::fromUtf8(w.target.mid(w.target.indexOf("/documents/") + 11));
        return out;
    }

private slots:
    void initTestCase() { initTestProcess(); }

    void init()
    {
        _f.setUp(kMorning);
        _version = QStringLiteral("1.4.2");
    }

    void cleanup()
    {
        _beat = nullptr;
        _f.tearDown();
    }

    void dayKey_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("key");
        QTest::newRow("zero-padded") << QDateTime(QDate(2026, 3, 7), QTime(9, 0)) << "2026-03-07";
        // At UTC+05:30, 02:00 on 7 March is 20:30 UTC on 6 March, so a key taken from the UTC date
        // would read 2026-03-06.
        QTest::newRow("local date, not UTC") << QDateTime(QDate(2026, 3, 7), QTime(2, 0)) << "2026-03-07";
        QTest::newRow("UTC time read locally")
            << QDateTime(QDate(2026, 3, 6), QTime(20, 0), Qt::UTC) << "2026-03-07";
        QTest::newRow("four-digit year") << QDateTime(QDate(999, 1, 2), QTime(12, 0)) << "0999-01-02";
    }
    void dayKey()
    {
        QFETCH(QDateTime, time);
        QTEST(ActivityHeartbeatService::dateKey(time), "key");
    }

    void startUpSendsTodaysHeartbeatOnce()
    {
        _f.link();
        _f.fake->putDocument(QStringLiteral("users/uid-Owner-42"),
                             OrderedJson::parse(R"({"business":{"mapValue":{"fields":{"city":{"stringValue":"Pune"}}}}})"));
        makeService();
        await(_beat->init());
        QVERIFY(_beat->timerActive());
        QTRY_VERIFY(_beat->lastSentAt().has_value());

        // The day's own document is written first and the user document second. Each mask names
        // just the fields in its body, which is what lets the stored "business" field survive the
        // second write.
        QCOMPARE(writtenPaths(),
                 (QStringList{"user_activity/uid-Owner-42_2026-03-07?updateMask.fieldPaths=uid&updateMask.fieldPaths=date"
                              "&updateMask.fieldPaths=lastSeenAt&updateMask.fieldPaths=appVersion&updateMask.fieldPaths=platform",
                              "users/uid-Owner-42?updateMask.fieldPaths=uid&updateMask.fieldPaths=lastActiveAt"
                              "&updateMask.fieldPaths=lastActiveDate&updateMask.fieldPaths=appVersion"}));
        const auto writes = _f.writes();
        QCOMPARE(writes[0].body,
                 QByteArray(R"({"fields":{"uid":{"stringValue":"uid-Owner-42"},"date":{"stringValue":"2026-03-07"},)"
                            R"("lastSeenAt":{"timestampValue":"2026-03-07T04:35:00.000Z"},"appVersion":{"stringValue":"1.4.2"},)"
                            R"("platform":{"stringValue":"windows"}}})"));
        QCOMPARE(writes[1].body,
                 QByteArray(R"({"fields":{"uid":{"stringValue":"uid-Owner-42"},)"
                            R"("lastActiveAt":{"timestampValue":"2026-03-07T04:35:00.000Z"},)"
                            R"("lastActiveDate":{"stringValue":"2026-03-07"},"appVersion":{"stringValue":"1.4.2"}}})"));
        // The profile sync's fields of the user document are kept.
        QCOMPARE(memberNames(_f.fake->documents.value(QStringLiteral("users/uid-Owner-42"))),
                 (QStringList{"business", "uid", "lastActiveAt", "lastActiveDate", "appVersion"}));
        // The saved day is what makes a later run skip: at 10:35 the key is still 2026-03-07, so
        // runIfDue() answers false and the count stays at two writes.
        QCOMPARE(Preferences::open()->value(QStringLiteral("activity_heartbeat_date_v1")).toString(), QStringLiteral("2026-03-07"));
        QCOMPARE(_beat->lastError(), std::nullopt);

        // Later the same day: nothing.
        _f.now = kMorning.addSecs(1800);
        QVERIFY(!await(_beat->runIfDue()));
        QCOMPARE(_f.writes().size(), 2);
    }

    void linkingWhileRunningSendsAtTheNextTick()
    {
        makeService(std::chrono::milliseconds(150));
        await(_beat->init());
        QTest::qWait(400); // ticks while unlinked send nothing
        QVERIFY(_f.fake->requests.isEmpty());
        _f.link();
        // Nothing calls the service after the link is made, so only the timer can have caused this
        // send.
        QTRY_VERIFY(_beat->lastSentAt().has_value());
        QCOMPARE(_f.writes().size(), 2);
    }

    void aFailureIsRetriedAtTheNextTick()
    {
        _f.link();
        makeService();
        _f.fake->fault(Route::firestore, {.status = 503, .notJson = true});
        QVERIFY(!await(_beat->runIfDue()));
        QCOMPARE(_beat->lastErrorText(), QStringLiteral("Activity heartbeat failed (HTTP 503)."));
        QVERIFY(!_beat->isRunning());
        QVERIFY(_f.log->contains(QStringLiteral("Activity heartbeat failed: ")));
        // A failed run must not save the day; with it saved, the run half an hour later would
        // count the day as done and send nothing.
        QVERIFY(!Preferences::open()->contains(QStringLiteral("activity_heartbeat_date_v1")));
        _f.now = kMorning.addSecs(1800);
        QVERIFY(await(_beat->runIfDue()));
        QCOMPARE(_beat->lastError(), std::nullopt);
    }

    void userDocumentFailureWritesBothAgain()
    {
        _f.link();
        makeService();
        // The activity document goes through (a fault that changes nothing); the user document is refused once.
        _f.fake->fault(Route::firestore, {.times = 1});
        // Faults are used up in the order they were added, one request each, so this one meets the
        // second write.
        _f.fake->fault(Route::firestore, {.status = 403, .body = R"({"error":{"message":"Denied."}})"});
        QVERIFY(!await(_beat->runIfDue()));
        QCOMPARE(_beat->lastErrorText(), QStringLiteral("Activity heartbeat failed: Denied."));
        QVERIFY(await(_beat->runIfDue()));
        // Two writes from the failed run and two from the repeat. The day counts as sent only when
        // both documents are in, so the repeat writes the activity document again instead of
        // resuming at the user document.
        QCOMPARE(_f.writes().size(), 4);
    }

    void unauthorizedFirstWritePassesTheRefreshedToken()
    {
        _f.link();
        makeService();
        _f.fake->fault(Route::firestore, {.status = 401, .body = R"({"error":{"message":"expired"}})"});
        QVERIFY(await(_beat->runIfDue()));
        const auto writes = _f.writes();
        // The refused activity write, its retry with a fresh token, and the user document. Equal
        // headers on the last two show that the second document uses the new token and does not
        // start with the refused one.
        QCOMPARE(writes.size(), 3);
        QVERIFY(writes[0].header("Authorization") != writes[1].header("Authorization"));
        QCOMPARE(writes[2].header("Authorization"), writes[1].header("Authorization"));
    }

    void acrossMidnightSendsTheNewDay()
    {
        _f.link();
        makeService();
        _f.now = QDateTime(QDate(2026, 3, 7), QTime(23, 50));
        QVERIFY(await(_beat->runIfDue()));
        // Only twenty minutes pass, yet the local date changes; what makes a run due is the day
        // key, not the time since the last send.
        _f.now = QDateTime(QDate(2026, 3, 8), QTime(0, 10));
        QVERIFY(await(_beat->runIfDue()));
        QCOMPARE(writtenPaths().value(2).section(QLatin1Char('?'), 0, 0), QStringLiteral("user_activity/uid-Owner-42_2026-03-08"));
        QCOMPARE(Preferences::open()->value(QStringLiteral("activity_heartbeat_date_v1")).toString(), QStringLiteral("2026-03-08"));
    }

    void unreadableVersionIsUnknown()
    {
        _f.link();
        _version.reset();
        makeService();
        QVERIFY(await(_beat->runIfDue()));
        QVERIFY(_f.writes().value(0).body.contains(R"("appVersion":{"stringValue":"unknown"})"));
    }

    void notLinkedSendsNothing()
    {
        makeService();
        // Without a link the run answers false but leaves lastError() empty: being unlinked is a
        // normal state, not a failure to report.
        QVERIFY(!await(_beat->runIfDue()));
        QVERIFY(_f.fake->requests.isEmpty());
        QCOMPARE(_beat->lastError(), std::nullopt);
    }

    void closeStopsTheTimer()
    {
        makeService(std::chrono::milliseconds(100));
        await(_beat->init());
        QVERIFY(_beat->timerActive());
        _beat->onClose();
        QVERIFY(!_beat->timerActive());
    }
};

QTEST_GUILESS_MAIN(ActivityHeartbeatTest)
#include "activity_heartbeat_test.moc"
