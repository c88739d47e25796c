/*
 * Runs appMain() on an engine and a view built for each test, then inspects what startup leaves
 * behind: the order of its steps, the registered services, the objects QML receives and the
 * current screen. The startup trace is copied line by line into _trace, which serves as the
 * evidence for what ran and what did not. One test skips appMain() and needs only the engine, to
 * check scaled lengths. Another makes the database unusable and expects startup to stop there. The
 * recorder has to be in place before appMain() is called, or the first steps would be missing from
 * the trace.
 */
#include "support/test_env.h"

#include "main.h"
#include "services/database_service.h"
#include "controllers/billing_controller.h"
#include "controllers/google_link_controller.h"
#include "controllers/purchase_controller.h"
#include "controllers/sidebar_controller.h"
#include "controllers/update_controller.h"
#include "services/cloud/activity_heartbeat_service.h"
#include "services/cloud/business_profile_sync_service.h"
#include "services/cloud/cloud_account_service.h"
#include "services/session_hooks.h"
#include "controllers/cloud_account_link.h"
#include "l10n/language_service.h"
#include "services/auth_service.h"
#include "utils/registry.h"
#include "utils/responsive_sizing.h"
#include "utils/startup_trace.h"
#include "views/app_services.h"
#include "views/my_app.h"
#include "views/navigator.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle("Material");
    }

    void init()
    {
        _env = std::make_unique<TestEnv>();
        _trace.clear();
        // The recorder captures this test object and writes to _trace, so cleanup() replaces it
        // with an empty one before the objects of the test are torn down.
        StartupTrace::setRecorder([this](const QString &line) { _trace << line; });
        _engine = std::make_unique<QQmlEngine>();
        // Lets the engine find the Tarvellon module among the compiled-in resources.
        _engine->addImportPath("qrc:/");
        _view = std::make_unique<QQuickView>(_engine.get(), nullptr);
        _view->resize(1280, 720);
    }

    void cleanup()
    {
        StartupTrace::setRecorder({});
        // The view uses the engine without owning it, so it has to go first. The environment
        // follows last, after everything that may still use its files.
        _view.reset();
        _engine.reset();
        _env.reset();
    }

    void stepsRunInOrderAndEachIsAwaited()
    {
        // The expected trace is strictly paired: begin perf, end perf, begin engine, end engine
        // and so on, 24 lines for 12 steps. A step that was started but not awaited would let the
        // next begin come before its end, and the exact comparison would fail.
        await(appMain({_engine.get(), _view.get()}));
        QStringList expected;
        for (const char *step : {"perf", "engine", "window", "sqlite", "language", "database", "controllers", "cloud",
                                 "sync", "services", "update", "frame"})
            expected << QStringLiteral("begin %1").arg(step) << QStringLiteral("end %1").arg(step);
        QCOMPARE(_trace, expected);
        QVERIFY(DatabaseService::instance().isConnected());
        // The cloud steps registered their services and the session's hooks; the update controller
        // waits for its first look-up.
        QVERIFY(Registry::find<CloudAccountService>());
        QVERIFY(Registry::find<BusinessProfileSyncService>());
        QVERIFY(Registry::find<ActivityHeartbeatService>()->timerActive());
        QVERIFY(CloudAccountLink::current());
        QVERIFY(Registry::find<CloudAccountEmailSource>());
        QVERIFY(Registry::find<BusinessProfileSyncScheduler>());
        // Asks only whether it is registered. find() would be the first look-up and would build
        // the controller.
        QVERIFY(Registry::isRegistered<UpdateController>());
        QVERIFY(_view->rootObject());
        QCOMPARE(_view->rootObject()->objectName(), QStringLiteral("appFrame"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("/splash"));
        QVERIFY(_view->rootObject()->findChild<QObject *>("splashView"));
    }

    void qmlSeesTheRegisteredInstances()
    {
        // Qt 6.4 builds a singleton from its default constructor when it has one and never asks create():
        // QML would then bind to an empty twin of the service the program uses.
        await(appMain({_engine.get(), _view.get()}));
        // Compares addresses, not contents, as a twin could hold equal values. The checks return
        // only from the lambda, so after one mismatch the remaining types are still compared.
        auto same = [this](const char *type, QObject *registered) {
            const int id = qmlTypeId("Tarvellon", 1, 0, type);
            QVERIFY2(id >= 0, type);
            QCOMPARE(_engine->singletonInstance<QObject *>(id), registered);
        };
        same("BillingController", Registry::find<BillingController>());
        same("PurchaseController", Registry::find<PurchaseController>());
        // Purchases must work on the same billing controller as the rest of the program, not on a
        // second one.
        QCOMPARE(Registry::find<PurchaseController>()->billing(), Registry::find<BillingController>());
        same("AuthService", Registry::find<AuthService>());
        same("SidebarController", Registry::find<SidebarController>());
        same("LanguageService", LanguageService::instance());
        same("MyApp", MyApp::instance());
        same("Navigator", Navigator::instance());
        same("GoogleLinkController", GoogleLinkController::instance());
        same("AppServices", AppServices::instance());
        same("Sizing", ResponsiveSizing::instance());
    }

    void scaledLengthsFollowAResize()
    {
        QQmlComponent component(_engine.get());
        component.setData("import QtQuick\nimport Tarvellon\nItem { width: Scaled.w(10); height: Scaled.h(10) }",
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        // The item is created once and then only the window size changes, so its bindings have to
        // follow. At 1280 x 800 a length of 10 stays 10. At 2560 x 1600 both factors are 2, giving
        // 20 for width and height.
        ResponsiveSizing::instance()->setWindowSize(1280, 800);
        QCOMPARE(item->property("width").toReal(), 10.0);
        ResponsiveSizing::instance()->setWindowSize(2560, 1600);
        QCOMPARE(item->property("width").toReal(), 20.0);
        QCOMPARE(item->property("height").toReal(), 20.0);
        // The sizing object is shared by the whole process, so the base size is put back for the
        // tests that follow.
        ResponsiveSizing::instance()->setWindowSize(1280, 800);
    }

    void namedRoutesReplaceTheStack()
    {
        await(appMain({_engine.get(), _view.get()}));
        Navigator::instance()->replaceAll("/home");
        QTRY_VERIFY(_view->rootObject()->findChild<QObject *>("screen:HomeView"));
        // A depth of 1 shows that the splash screen was replaced and not left underneath. The
        // wallet screen then makes it 2, and pop() leads back to /home.
        QCOMPARE(Navigator::instance()->depth(), 1);
        Navigator::instance()->pushScreen(Navigator::routeUrl("/wallet"), {}, "WalletView");
        QTRY_COMPARE(Navigator::instance()->depth(), 2);
        Navigator::instance()->pop();
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("/home"));
    }

    void databaseFailureEndsStartupBeforeTheFrame()
    {
        // "plain" is an ordinary file, so "plain/x.db" names a database inside something that is
        // not a folder. Opening it fails whatever rights the user running the tests has.
        QFile plain(_env->path("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        _env->useDatabase(_env->path("plain/x.db"));
        QVERIFY_THROWS_EXCEPTION(std::exception, await(appMain({_engine.get(), _view.get()})));
        QVERIFY(_trace.contains("begin database"));
        QVERIFY(!_trace.contains("begin controllers"));
        QVERIFY(!_trace.contains("begin frame"));
        QVERIFY(!_view->rootObject());
    }

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<QQmlEngine> _engine;
    std::unique_ptr<QQuickView> _view;
    QStringList _trace;
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
