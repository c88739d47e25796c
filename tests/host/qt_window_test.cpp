// The Qt window system under the host logic, offscreen, on two screens of different DPI.
#include "host_window.h"
#include "qt_window_system.h"

#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace tarvellon::host;

namespace {
// Counts the DPI changes that reach the window logic.
class CountingWindow : public HostWindow {
public:
    using HostWindow::HostWindow;
    // Counted from construction on, so a DpiChanged event during Create or Show would show up here
    // too, and the expected total of 1 also proves that neither of them raises one.
    int dpiChanges = 0;
    intptr_t HandleMessage(const HostEvent &event) override
    {
        // The event is counted and then still passed to the base class, so the logic under test
        // reacts as it would without the counter.
        if (event.type == HostEvent::Type::DpiChanged)
            ++dpiChanges;
        return HostWindow::HandleMessage(event);
    }
};
} // namespace

// Qt Test runs all rows on this one object, so each row builds its own window system and window in
// create() and cleanup() takes them down again.
class QtWindowTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<QtWindowSystem> _ws;
    QtEngineApi _engine;
    std::unique_ptr<CountingWindow> _window;
    // A QPointer turns null by itself when the top-level deletes its child, which keeps the delete
    // in cleanup() from freeing it twice.
    QPointer<QWindow> _child; // owned by the top-level once embedded

    // Returns null once the platform window has been destroyed; the close test waits for exactly
    // that.
    QWindow *top() const { return _ws->topLevel(); }

    // Called by the tests rather than by init(), so that a test can change the environment
    // variables first.
    void create()
    {
        _ws = std::make_unique<QtWindowSystem>();
        _window = std::make_unique<CountingWindow>(*_ws, _engine);
        // The position and size are given unscaled. The sizes expected below follow from dpi / 90:
        // at 144 dpi the factor is 1.6, so 10 becomes 16 and 1280 x 720 becomes 2048 x 1152.
        QVERIFY(_window->Create(u"Tarvellon", 10, 10, 1280, 720));
        _child = new QWindow;
        _window->EmbedChild(_child.data());
    }

private slots:
    // Runs before each data row and fixes the DPI, so the expected pixel sizes do not depend on
    // the screen.
    void init() { qputenv("TARVELLON_HOST_DPI", "144"); }
    void cleanup()
    {
        // The child goes first, while its parent may still exist; then the window, which holds a
        // reference to the window system, and the window system last.
        delete _child.data();
        _window.reset();
        _ws.reset();
        qunsetenv("TARVELLON_HOST_DPI");
        // Without this a theme value would leak into the next row, and the row that expects no
        // value at all would fail.
        qunsetenv("TARVELLON_APPS_USE_LIGHT_THEME");
    }

    void testCreatedHiddenAndScaled()
    {
        create();
        QCOMPARE(top()->title(), QStringLiteral("Tarvellon"));
        QVERIFY(!top()->isVisible());
        QCOMPARE(top()->framePosition(), QPoint(16, 16)); // the origin is the frame's, as on Windows
        QCOMPARE(top()->size(), QSize(2048, 1152));
        QCOMPARE(_child->parent(), top());
        QCOMPARE(_child->geometry(), QRect(0, 0, 2048, 1152));
    }

    void testChildCoversClientArea()
    {
        create();
        // Show() returns whether the window was visible before, and it also maximises it, as the
        // next check shows.
        QVERIFY(!_window->Show()); // was hidden
        QTRY_VERIFY(top()->windowStates() & Qt::WindowMaximized);
        QTRY_COMPARE(_child->geometry(), QRect(QPoint(0, 0), top()->size()));
        top()->setWindowStates(Qt::WindowNoState);
        top()->resize(900, 600);
        QTRY_COMPARE(_child->geometry(), QRect(0, 0, 900, 600));
    }

    void testF11TogglesFullScreen_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("from a normal window") << false;
        QTest::newRow("from the maximised window") << true;
    }
    void testF11TogglesFullScreen()
    {
        QFETCH(bool, maximised);
        create();
        _window->Show();
        if (!maximised) {
            top()->setWindowStates(Qt::WindowNoState);
            // A known geometry, waited for before the toggle, gives the last check of this test
            // something exact to compare the restored window with.
            top()->setGeometry(40, 50, 700, 500);
            QTRY_COMPARE(top()->geometry(), QRect(40, 50, 700, 500));
        }
        const Qt::WindowStates before = top()->windowStates();
        const Qt::WindowFlags flags = top()->flags();
        QTest::keyClick(top(), Qt::Key_F11);
        // Checked without waiting: the toggle has to take effect while the key press is handled.
        // Just the geometry, which follows through later events, gets a QTRY.
        QVERIFY(_window->isFullScreen());
        QCOMPARE(top()->windowStates(), Qt::WindowFullScreen); // the window manager's own full screen
        QVERIFY(top()->flags().testFlag(Qt::FramelessWindowHint));
        QTRY_COMPARE(top()->geometry(), top()->screen()->geometry()); // the whole screen
        QTRY_COMPARE(_child->geometry(), QRect(QPoint(0, 0), top()->screen()->geometry().size()));
        QTest::keyClick(top(), Qt::Key_F11);
        QVERIFY(!_window->isFullScreen());
        QCOMPARE(top()->windowStates(), before);
        QCOMPARE(top()->flags(), flags);
        if (!maximised)
            QTRY_COMPARE(top()->geometry(), QRect(40, 50, 700, 500));
    }

    // Qt scales for each screen itself: moving to a screen of twice the DPI keeps the window's
    // device-independent size and its state (it used to double the size and un-maximise).
    void testDpiChangeKeepsSizeAndState_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("normal window") << false;
        QTest::newRow("maximised window") << true;
    }
    void testDpiChangeKeepsSizeAndState()
    {
        QFETCH(bool, maximised);
        // Drops the override from init(); with a fixed DPI the move between screens could not show
        // up as a change.
        qunsetenv("TARVELLON_HOST_DPI");
        const QList<QScreen *> screens = QGuiApplication::screens();
        QCOMPARE(screens.size(), 2);
        create();
        QCOMPARE(top()->screen(), screens.at(0));
        if (maximised) {
            _window->Show();
            QTRY_VERIFY(top()->windowStates() & Qt::WindowMaximized);
        } else {
            // Shown through Qt directly, because _window->Show() would maximise it.
            top()->show();
        }
        const QSize size = top()->size();
        // 1280 * 96 / 90 is 1365.3, cut to 1365, and 720 * 96 / 90 is 768. The maximised row
        // compares the size with itself, so it checks nothing here.
        QCOMPARE(size, maximised ? size : QSize(1365, 768)); // 1280 x 720 at 96 dpi
        top()->setScreen(screens.at(1));
        QCOMPARE(_window->dpiChanges, 1);
        // A fixed wait, not a QTRY: the values should stay as they are, and a QTRY would pass at
        // once, before a late resize could arrive.
        QTest::qWait(50);
        QCOMPARE(top()->windowStates().testFlag(Qt::WindowMaximized), maximised);
        if (!maximised)
            QCOMPARE(top()->size(), QSize(1365, 768));
        QCOMPARE(_engine.monitorDpi(screens.at(1)), 2 * _engine.monitorDpi(screens.at(0)));
    }

    void testTrackingSizeInNormalState()
    {
        create();
        _window->Show();
        top()->setWindowStates(Qt::WindowNoState);
        top()->resize(800, 560);
        // The property holds the size with the frame, while the minimum size below is that of the
        // client area; both follow the resize to 800 x 560.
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
        // An invalid QVariant stands for a property that was never set. The later "2" gives false,
        // so a value other than 0 and 1 counts as light here.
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
        // Changing an environment variable notifies nobody, so the event is sent by hand;
        // sendEvent delivers it before returning, and the property can be compared straight away.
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
        // The result uses the same scale as the override variable, 0 for dark and 1 for light, and
        // is empty when there is no preference.
        const std::optional<uint32_t> v = ThemeSource::fromColorScheme(scheme);
        QCOMPARE(v.has_value(), value >= 0);
        if (v)
            QCOMPARE(int(*v), value);
    }

    void testCloseQuitsOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("quitWhenClosed");
        QTest::addColumn<int>("appCode"); // 0: the app asks for nothing
        // 5 comes from the test's own timeout and means that nothing ended the loop; other codes
        // come from QCoreApplication::exit, which also ends a local QEventLoop.
        QTest::addColumn<int>("loopCode");
        // Once the application has been told to quit, no further loop runs: "asked" goes last.
        QTest::newRow("not asked") << false << 0 << 5;
        QTest::newRow("asked") << true << 0 << 0;
        // As after a failed start: the app ends with its code when its window closes.
        QTest::newRow("the app's exit code as the window closes wins") << true << 3 << 3;
    }
    void testCloseQuitsOnlyWhenAsked()
    {
        QFETCH(bool, quitWhenClosed);
        QFETCH(int, appCode);
        // A quit of an earlier row leaves every later loop ending at once; only the application's
        // own loop clears that, and it runs the quits still posted on the way.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        create();
        _window->SetQuitWhenClosed(quitWhenClosed);
        _window->Show();
        struct AppExit : QObject {
            int code = 0;
            bool eventFilter(QObject *, QEvent *e) override
            {
                // The filter sees the close before the window does and lets it through. The exit
                // is posted, not called, so it runs after the close has been handled; in the last
                // row the loop must still return 3.
                if (e->type() == QEvent::Close && code)
                    QTimer::singleShot(0, QCoreApplication::instance(), [c = code] { QCoreApplication::exit(c); });
                return false;
            }
        } appExit;
        appExit.code = appCode;
        top()->installEventFilter(&appExit);
        QEventLoop loop;
        // Closing from a timer makes it happen inside loop.exec(), where a quit can be seen as the
        // loop's return code.
        QTimer::singleShot(50, top(), [this] { top()->close(); });
        QTimer::singleShot(1500, &loop, [&loop] { loop.exit(5); });
        QTEST(loop.exec(), "loopCode");
        QVERIFY(!_window->window());
        // The window logic lets go of its window at once, but the platform window may need another
        // turn of the event loop to disappear.
        QTRY_VERIFY(!top()); // the platform window is gone
    }
};

int main(int argc, char **argv)
{
    // Two offscreen screens: the second of twice the pixel density.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screens.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // The second screen lies directly to the right of the first. Both have 96 logical dpi, so its
    // dpr of 2 is what doubles the DPI.
    f.write(R"({"screens": [
        {"name": "first", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
        {"name": "second", "x": 1920, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 2}]})");
    f.close();
    // Has to be set before QGuiApplication is constructed, since that is when the platform plugin
    // is chosen and the screens are read.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QGuiApplication app(argc, argv);
    // Declared after the application, so it is destroyed first and no window outlives the
    // application.
    QtWindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "qt_window_test.moc"
