/*
 * Drives the splash controller and the QML frame against a fake workspace and checks when and
 * where the splash navigates: home, the setup wizard, or a retry. Fresh fakes come from init for
 * each test; a test then stores a profile if it needs one, sets how the load will end, and opens
 * the frame last, because showing the frame starts the checks. Results are read from the
 * navigator, the fakes' counters and the recorded toasts.
 */
#include "support/test_env.h"

#include "controllers/splash_controller.h"
#include "controllers/workspace.h"
#include "services/auth_service.h"
#include "services/database_service.h"
#include "session/fake_workspace.h"
#include "session/fakes.h"
#include "support/app_window.h"

#include <QQuickStyle>
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

#include <QElapsedTimer>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

namespace {

// Call it before the frame opens, because the splash chooses its destination by the stored
// profile. The company name is the one that destinationFollowsTheProfile later expects in the
// scheduled sync.
void storeProfile()
{
    await(DatabaseService::instance().rawQuery(
        u"INSERT INTO company_profiles (company_name, gstin, state_code) VALUES ('Sharma Traders', '', '07')"_s));
}

} // namespace

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Qt Quick Controls takes its style when the first controls load, so this has to come
        // before a test opens a frame.
        QQuickStyle::setStyle(u"Material"_s);
        ToastQueue::instance()->setSlideDuration(10ms);
    }

    // The fakes are registered under their interface types, so code that asks for the interface
    // gets the fake. All of this has to be in place before a test opens the frame.
    void init()
    {
        _env = std::make_unique<TestEnv>();
        Registry::put(new AuthService(nullptr));
        _source = Registry::put<WorkspaceSource>(new FakeWorkspace());
        _sync = Registry::put<BusinessProfileSyncScheduler>(new FakeProfileSync());
        // The timings are static and outlive a test, so a shortened cap would leak into the next
        // one. The empty value gives the 300 ms and 3 s that the first test measures.
        SplashController::setTimings({});
        ToastQueue::instance()->clear();
        _toasts = std::make_unique<ToastRecorder>();
    }

    // The window goes first, since its screens may still use registered services. Objects waiting
    // for deleteLater are then destroyed before the registry is emptied.
    void cleanup()
    {
        _frame.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Registry::clear();
        _toasts.reset();
        _env.reset();
    }

    // The minimum of 300 ms and the 3 s cap, which starts after it.
    void workspaceOpensAfterTheWaits_data()
    {
        QTest::addColumn<int>("loadMs");
        QTest::addColumn<int>("earliest");
        QTest::addColumn<int>("latest");
        // The lower bounds leave some room for timer rounding: 300 - 10 = 290 ms here, and 300 +
        // 3000 - 20 = 3280 ms for the capped load.
        QTest::newRow("load of 50 ms: the 300 ms minimum") << 50 << 290 << 1200;
        QTest::newRow("load held 10 s: the cap after the minimum") << 10000 << 3280 << 4600;
    }

    void workspaceOpensAfterTheWaits()
    {
        QFETCH(int, loadMs);
        QFETCH(int, earliest);
        QFETCH(int, latest);
        storeProfile();
        fake()->finishLoadAfter(std::chrono::milliseconds(loadMs));

        QElapsedTimer sinceChecks;
        qint64 openedAfter = -1;
        // Opened without being shown, so both signals are connected before the checks begin and
        // the clock cannot miss its start.
        _frame.open({1280, 800}, false);
        auto *controller = Registry::find<SplashController>();
        QVERIFY(controller);
        QCOMPARE(controller->status(), u"Starting..."_s);
        connect(controller, &SplashController::checksStarted, this, [&] { sinceChecks.start(); });
        connect(Navigator::instance(), &Navigator::currentChanged, this, [&] {
            // The sign test keeps the first arrival at home; a later change signal would otherwise
            // overwrite the measured time.
            if (Navigator::instance()->currentName() == u"/home"_s && openedAfter < 0)
                openedAfter = sinceChecks.elapsed();
        });
        _frame.view()->show();
        QTRY_VERIFY_WITH_TIMEOUT(openedAfter >= 0, 8000);
        QVERIFY2(openedAfter >= earliest && openedAfter <= latest, qPrintable(QString::number(openedAfter)));
        QCOMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(fake()->profileLoads, 1);
        QVERIFY(Registry::find<AuthService>()->currentUser());
    }

    void destinationFollowsTheProfile_data()
    {
        QTest::addColumn<bool>("withProfile");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("syncs");
        QTest::newRow("empty database: the wizard, first run") << false << u"AccountSetupView"_s << 0;
        QTest::newRow("stored profile: home, one sync") << true << u"/home"_s << 1;
    }

    void destinationFollowsTheProfile()
    {
        QFETCH(bool, withProfile);
        QFETCH(QString, screen);
        QFETCH(int, syncs);
        if (withProfile)
            storeProfile();
        fake()->finishLoadAfter(0ms);
        _frame.open({1280, 800});
        QTRY_COMPARE(Navigator::instance()->currentName(), screen);
        QCOMPARE(Navigator::instance()->depth(), 1);
        QCOMPARE(sync()->calls.size(), syncs);
        if (syncs)
            QCOMPARE(sync()->calls.first()->companyName, u"Sharma Traders"_s);
        if (!withProfile) {
            QTRY_VERIFY(_frame.find<QObject>(u"accountSetupView"_s));
            QCOMPARE(_frame.find<QObject>(u"accountSetupView"_s)->property("firstRun").toBool(), true);
            // No way back to the splash.
            Navigator::instance()->pop();
            QCOMPARE(Navigator::instance()->currentName(), screen);
        }
        // The route is gone, and its controller with it.
        QTRY_VERIFY(!Registry::find<SplashController>());
    }

    void aRebuildDuringTheVisitRunsTheChecksOnce()
    {
        storeProfile();
        fake()->finishLoadAfter(200ms);
        _frame.open({1280, 800});
        auto *controller = Registry::find<SplashController>();
        QVERIFY(controller);
        // With the 48 px margin, 720 leaves 672 and still stacks, while 1280 does not, so the
        // layout switches on the way down and back. The four waits add about 120 ms, less than the
        // 300 ms minimum, so the splash is still there.
        for (int width : {650, 560, 720, 1280}) {
            _frame.view()->resize(width, 800);
            QTest::qWait(30);
            QCOMPARE(Registry::find<SplashController>(), controller);
        }
        QCOMPARE(controller->checkRuns(), 1);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        // Gives a second load, if one had been started, time to show up in the counter.
        QTest::qWait(50);
        QCOMPARE(fake()->profileLoads, 1);
    }

    // A failed first load still opens the workspace, which then says so; the lists keep what loaded.
    void aFailedFirstLoadOpensTheWorkspaceAndSaysSo_data()
    {
        QTest::addColumn<int>("failAfterMs");
        QTest::addColumn<int>("capMs");
        QTest::newRow("fails before the cap") << 50 << 3000;
        // The cap runs out at 300 + 100 = 400 ms, so home is already open when the load fails at
        // 500 ms.
        QTest::newRow("fails after the cap") << 500 << 100;
    }

    void aFailedFirstLoadOpensTheWorkspaceAndSaysSo()
    {
        QFETCH(int, failAfterMs);
        QFETCH(int, capMs);
        SplashController::setTimings({300ms, std::chrono::milliseconds(capMs)});
        storeProfile();
        fake()->finishLoadAfter(std::chrono::milliseconds(failAfterMs), u"disk I/O error"_s);
        _frame.open({1280, 800});
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        QTRY_COMPARE(_toasts->messages(), QStringList{u"Some data could not be loaded: disk I/O error"_s});
        QCOMPARE(_toasts->records().first().title, u"Error"_s);
    }

    void aFailedOpeningOffersRetry()
    {
        storeProfile();
        fake()->finishLoadAfter(0ms);
        // One failure is queued, so the first profile load fails and the retry succeeds. The
        // counter includes the failed load, hence the 2 at the end.
        fake()->failProfileLoads = 1;
        _frame.open({1280, 800});
        auto *status = _frame.find(u"splashView.status"_s);
        auto *retry = _frame.find(u"splashView.retry"_s);
        QVERIFY(status && retry);
        QTRY_COMPARE(status->property("text").toString(),
                     u"Could not open your workspace: no such table: company_profiles"_s);
        QVERIFY(retry->isVisible());
        QVERIFY(retry->isEnabled());
        QCOMPARE(Navigator::instance()->currentName(), u"/splash"_s);

        // Holds the second load long enough for the disabled button and the loading text to be
        // observed.
        fake()->profileDelay = 300ms;
        QVERIFY(_frame.click(retry));
        QTRY_VERIFY(!retry->isEnabled());
        QCOMPARE(status->property("text").toString(), u"Loading workspace..."_s);
        QTRY_COMPARE(Navigator::instance()->currentName(), u"/home"_s);
        QCOMPARE(fake()->profileLoads, 2);
    }

    void contentStacksBelow700_data()
    {
        QTest::addColumn<int>("windowWidth");
        QTest::addColumn<bool>("stacked");
        // The content is the window less 48 px of margin.
        QTest::newRow("content 699: stacked") << 747 << true;
        QTest::newRow("content 700: side by side") << 748 << false;
    }

    void contentStacksBelow700()
    {
        QFETCH(int, windowWidth);
        QFETCH(bool, stacked);
        fake(); // the load never ends here, so the splash stays
        // A cap of 60 s outlasts the test, so it cannot open the workspace while the layout is
        // being checked.
        SplashController::setTimings({300ms, 60s});
        _frame.open({windowWidth, 900});
        auto *splash = _frame.find(u"splashView"_s);
        QVERIFY(splash);
        QTRY_COMPARE(splash->property("contentWidth").toInt(), windowWidth - 48);
        auto *brand = _frame.find(u"splashView.brand"_s);
        auto *loader = _frame.find(u"splashView.loader"_s);
        // Stacked means that the loader starts below the brand and is indented from it; side by
        // side means that it starts right of the brand and is the narrower of the two.
        const auto laidOut = [&] {
            const QPointF b = brand->mapToScene({0, 0});
            const QPointF l = loader->mapToScene({0, 0});
            return stacked ? l.y() >= b.y() + brand->height() && l.x() > b.x()
                           : l.x() >= b.x() + brand->width() && brand->width() > loader->width();
        };
        QTRY_VERIFY(loader->width() > 0 && laidOut());
    }

private:
    // The casts hold because init registers exactly these fake types under the interfaces.
    FakeWorkspace *fake() const { return static_cast<FakeWorkspace *>(_source); }
    FakeProfileSync *sync() const { return static_cast<FakeProfileSync *>(_sync); }

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<ToastRecorder> _toasts;
    AppWindow _frame;
    WorkspaceSource *_source = nullptr;
    BusinessProfileSyncScheduler *_sync = nullptr;
};

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
