#include "support/test_env.h"

#include "main.h"
#include "services/database_service.h"
#include "utils/startup_trace.h"
#include "views/navigator.h"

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
        StartupTrace::setRecorder([this](const QString &line) { _trace << line; });
        _engine = std::make_unique<QQmlEngine>();
        _engine->addImportPath("qrc:/");
        _view = std::make_unique<QQuickView>(_engine.get(), nullptr);
        _view->resize(1280, 720);
    }

    void cleanup()
    {
        StartupTrace::setRecorder({});
        _view.reset();
        _engine.reset();
        _env.reset();
    }

    void stepsRunInOrderAndEachIsAwaited()
    {
        await(appMain({_engine.get(), _view.get()}));
        QStringList expected;
        for (const char *step : {"perf", "engine", "window", "sqlite", "language", "database", "controllers", "cloud",
                                 "sync", "services", "update", "frame"})
            expected << QStringLiteral("begin %1").arg(step) << QStringLiteral("end %1").arg(step);
        QCOMPARE(_trace, expected);
        QVERIFY(DatabaseService::instance().isConnected());
        QVERIFY(_view->rootObject());
        QCOMPARE(_view->rootObject()->objectName(), QStringLiteral("appFrame"));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("/splash"));
        QVERIFY(_view->rootObject()->findChild<QObject *>("splashView"));
    }

    void namedRoutesReplaceTheStack()
    {
        await(appMain({_engine.get(), _view.get()}));
        Navigator::instance()->replaceAll("/home");
        QTRY_VERIFY(_view->rootObject()->findChild<QObject *>("placeholder:/home"));
        QCOMPARE(Navigator::instance()->depth(), 1);
        Navigator::instance()->pushScreen(Navigator::routeUrl("/wallet"), {}, "WalletView");
        QTRY_COMPARE(Navigator::instance()->depth(), 2);
        Navigator::instance()->pop();
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("/home"));
    }

    void databaseFailureEndsStartupBeforeTheFrame()
    {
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
