// The Qt window system under the host logic, offscreen.
#include "host_window.h"
#include "qt_window_system.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>

using namespace tarvellon::host;

class QtWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QtWindowSystem> _ws;
    QtEngineApi _engine;
    std::unique_ptr<HostWindow> _window;
    QPointer<QWindow> _child; // owned by the top-level once embedded

    QWindow *top() const { return _ws->topLevel(); }

    void create()
    {
        _ws = std::make_unique<QtWindowSystem>();
        _window = std::make_unique<HostWindow>(*_ws, _engine);
        QVERIFY(_window->Create(u"Tarvellon", 10, 10, 1280, 720));
        _child = new QWindow;
        _window->EmbedChild(_child.data());
    }

private slots:
    void init() { qputenv("TARVELLON_HOST_DPI", "144"); }
    void cleanup()
    {
        delete _child.data();
        _window.reset();
        _ws.reset();
        qunsetenv("TARVELLON_HOST_DPI");
        qunsetenv("TARVELLON_APPS_USE_LIGHT_THEME");
    }

    void testCreatedHiddenAndScaled()
    {
        create();
        QCOMPARE(top()->title(), QStringLiteral("Tarvellon"));
        QVERIFY(!top()->isVisible());
        QCOMPARE(top()->geometry(), QRect(16, 16, 2048, 1152));
        QCOMPARE(_child->parent(), top());
        QCOMPARE(_child->geometry(), QRect(0, 0, 2048, 1152));
    }

    void testChildCoversClientArea()
    {
        create();
        QVERIFY(!_window->Show()); // was hidden
        QTRY_VERIFY(top()->windowStates() & Qt::WindowMaximized);
        QTRY_COMPARE(_child->geometry(), QRect(QPoint(0, 0), top()->size()));
        top()->setWindowStates(Qt::WindowNoState);
        top()->resize(900, 600);
        QTRY_COMPARE(_child->geometry(), QRect(0, 0, 900, 600));
    }

    void testF11TogglesFullScreen()
    {
        create();
        _window->Show();
        top()->setWindowStates(Qt::WindowNoState);
        top()->setGeometry(40, 50, 700, 500);
        QTRY_COMPARE(top()->geometry(), QRect(40, 50, 700, 500));
        const Qt::WindowFlags flags = top()->flags();
        QTest::keyClick(top(), Qt::Key_F11);
        QVERIFY(_window->isFullScreen());
        QVERIFY(top()->flags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(top()->geometry(), top()->screen()->geometry()); // the whole screen
        QTRY_COMPARE(_child->geometry(), QRect(QPoint(0, 0), top()->screen()->geometry().size()));
        QTest::keyClick(top(), Qt::Key_F11);
        QVERIFY(!_window->isFullScreen());
        QCOMPARE(top()->flags(), flags);
        QTRY_COMPARE(top()->geometry(), QRect(40, 50, 700, 500));
    }

    void testTrackingSizeInNormalState()
    {
        create();
        _window->Show();
        top()->setWindowStates(Qt::WindowNoState);
        top()->resize(800, 560);
        QTRY_COMPARE(top()->property("tarvellonTrackingSize").toSize(), top()->frameGeometry().size());
        QCOMPARE(top()->minimumSize(), top()->size());
        _window->Show();
        QTRY_VERIFY(top()->windowStates() & Qt::WindowMaximized);
        QCOMPARE(top()->minimumSize(), QSize(0, 0)); // no pin while maximised
    }

    void testThemeFollowsOverride_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QVariant>("dark");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QVariant>("darkAfter");
        QTest::newRow("dark then light") << QByteArray("0") << QVariant(true) << QByteArray("1") << QVariant(false);
        QTest::newRow("light then dark") << QByteArray("1") << QVariant(false) << QByteArray("0") << QVariant(true);
        QTest::newRow("no value leaves it alone") << QByteArray() << QVariant() << QByteArray("2") << QVariant(false);
    }
    void testThemeFollowsOverride()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        if (!first.isEmpty())
            qputenv("TARVELLON_APPS_USE_LIGHT_THEME", first);
        create();
        QTEST(top()->property("tarvellonDarkTitleBar"), "dark");
        qputenv("TARVELLON_APPS_USE_LIGHT_THEME", second);
        QEvent change(QEvent::ThemeChange);
        QCoreApplication::sendEvent(top(), &change);
        QTEST(top()->property("tarvellonDarkTitleBar"), "darkAfter");
    }

    void testThemePortalMapping_data()
    {
        QTest::addColumn<uint>("scheme");
        QTest::addColumn<int>("value"); // -1: none
        QTest::newRow("prefer dark") << 1u << 0;
        QTest::newRow("prefer light") << 2u << 1;
        QTest::newRow("no preference") << 0u << -1;
    }
    void testThemePortalMapping()
    {
        QFETCH(uint, scheme);
        QFETCH(int, value);
        const std::optional<uint32_t> v = ThemeSource::fromColorScheme(scheme);
        QCOMPARE(v.has_value(), value >= 0);
        if (v)
            QCOMPARE(int(*v), value);
    }

    void testCloseQuitsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("quitWhenClosed");
        QTest::addColumn<int>("loopCode");
        // Once the application has been told to quit, no further loop runs: "asked" goes last.
        QTest::newRow("not asked") << false << 5;
        QTest::newRow("asked") << true << 0;
    }
    void testCloseQuitsOnlyWhenAsked()
    {
        QFETCH(bool, quitWhenClosed);
        create();
        _window->SetQuitWhenClosed(quitWhenClosed);
        _window->Show();
        QEventLoop loop;
        QTimer::singleShot(50, top(), [this] { top()->close(); });
        QTimer::singleShot(1500, &loop, [&loop] { loop.exit(5); });
        QTEST(loop.exec(), "loopCode");
        QVERIFY(!_window->window());
        QTRY_VERIFY(!top()); // the platform window is gone
    }
};

QTEST_MAIN(QtWindowTest)
#include "qt_window_test.moc"
