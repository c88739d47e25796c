// The host's window logic against a recording window system and engine: no display needed.
#include "engine_window.h"
#include "fake_window_system.h"
#include "host_window.h"

#include <QTest>

#include <algorithm>

using namespace tarvellon::host;
using namespace tarvellon::host::testing;

namespace {
// The plugin callbacks take just a registrar and carry no user pointer, so they report through
// this global. Its order is the order in which they ran, and init() empties it before each test
// row so that nothing from an earlier row is counted.
std::vector<std::string> g_registered;
void regPrint(PluginRegistrar *) { g_registered.push_back("print"); }
void regScreen(PluginRegistrar *) { g_registered.push_back("screen"); }
void regUrl(PluginRegistrar *) { g_registered.push_back("url"); }
void regWindow(PluginRegistrar *) { g_registered.push_back("window"); }
// Filled by position: print, screen, URL, window. The tests expect registration in this same
// order, so moving an entry here changes what testPluginOrder sees.
const NativePlugins kPlugins{&regPrint, &regScreen, &regUrl, &regWindow};

// Position of the first recorded call equal to the whole text, or -1 when there is none. The match
// is exact: asking for "setOuterRect" does not find "setOuterRect top", which testFullScreenToggle
// relies on to tell the two apart.
ptrdiff_t indexOf(const std::vector<std::string> &calls, const std::string &what)
{
    auto it = std::find(calls.begin(), calls.end(), what);
    return it == calls.end() ? -1 : it - calls.begin();
}
} // namespace

// Each test builds its own fakes and declares the window after them, so the window is destroyed
// while the objects it was built on still exist. Events go straight into HandleMessage(), and the
// tests then read back state and the recorded call lists. No event loop takes part: what a later
// frame would trigger is called by hand.
class HostWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { g_registered.clear(); }

    void testScaledRect_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        // 1280 * 96 / 90 = 1365.33, 720 * 96 / 90 = 768, 10 * 96 / 90 = 10.67
        QTest::newRow("96 dpi") << 96 << 10 << 10 << 1365 << 768;
        // The factor is 120 / 90. Fractions are cut off, not rounded: 1280 gives 1706.67 and
        // becomes 1706, 10 gives 13.33 and becomes 13, 720 gives exactly 960.
        QTest::newRow("120 dpi") << 120 << 13 << 13 << 1706 << 960;
        // The factor is exactly 1.6, so nothing is cut off: 1280 becomes 2048, 720 becomes 1152
        // and 10 becomes 16.
        QTest::newRow("144 dpi") << 144 << 16 << 16 << 2048 << 1152;
        QTest::newRow("90 dpi is one to one") << 90 << 10 << 10 << 1280 << 720;
    }
    void testScaledRect()
    {
        QFETCH(int, dpi);
        FakeWindowSystem ws;
        FakeEngine engine;
        // Set before Create(), which takes position and size in 90 dpi units and scales both by
        // the engine's value.
        engine.dpi = dpi;
        HostWindow window(ws, engine);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        QTEST(ws.outer.left, "x");
        QTEST(ws.outer.top, "y");
        QTEST(ws.outer.width(), "w");
        QTEST(ws.outer.height(), "h");
        QVERIFY(!ws.visible); // created hidden
    }

    void testShownOnlyAtFirstFrame()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        QCOMPARE(indexOf(ws.calls, "showMaximized"), ptrdiff_t(-1));
        QVERIFY(!ws.visible);
        // The redraw comes after the callback is set, so a frame is always pending.
        QVERIFY(indexOf(engine.calls, "setNextFrameCallback") < indexOf(engine.calls, "forceRedraw"));
        // The fake engine just stores the callback. Calling it here stands for the first frame
        // being ready, and the show must come from inside that call.
        QVERIFY(engine.nextFrame);
        engine.nextFrame();
        QCOMPARE(ws.calls.back(), std::string("showMaximized"));
        QVERIFY(ws.visible);
        // The view gets the client area: 1365 x 768 less the fake frame.
        QCOMPARE(engine.controllerSizeW, 1349);
        // The fake frame takes 16 across and 38 down: 1365 - 16 = 1349 and 768 - 38 = 730.
        QCOMPARE(engine.controllerSizeH, 730);
        // The child rectangle is relative to the client area, so it starts at 0,0 although the
        // window itself stands at 10,10 before scaling.
        QCOMPARE(ws.childRect, Rect::fromXywh(0, 0, 1349, 730));
        QVERIFY(ws.childParentOf == &engine.viewToken);
        // At least once: the test asks that the view has the focus, not how many steps gave it.
        QVERIFY(ws.focusCount >= 1);
    }

    void testPluginOrder()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        const std::vector<std::string> names{"TarvellonPrintPlugin", "TarvellonScreenPlugin", "TarvellonUrlPlugin",
                                             "TarvellonWindowPlugin"};
        // Two records are compared: the names under which registrars were asked from the engine,
        // and below it the order in which the callbacks really ran. A callback paired with the
        // wrong name would show up as a difference between them.
        QCOMPARE(engine.registrarNames, names);
        const std::vector<std::string> order{"print", "screen", "url", "window"};
        QCOMPARE(g_registered, order);
        // Registered before the view is embedded.
        QVERIFY(indexOf(engine.calls, "registrar TarvellonWindowPlugin") < indexOf(engine.calls, "setNextFrameCallback"));
        // Makes sure the embedding really took place, since -1 would mean that the view was not
        // put into the window at all.
        QVERIFY(indexOf(ws.calls, "setChildParent") >= 0);
    }

    void testCreateFails_data()
    {
        QTest::addColumn<bool>("failWindow");
        QTest::addColumn<bool>("refuseEngine");
        QTest::addColumn<bool>("noView");
        QTest::newRow("window not created") << true << false << false;
        QTest::newRow("engine refuses the view controller") << false << true << false;
        QTest::newRow("view controller without a view") << false << false << true;
    }
    // Create() must report each failure and leave nothing half started: no plugin registered, no
    // frame callback waiting, no visible window.
    void testCreateFails()
    {
        QFETCH(bool, failWindow);
        QFETCH(bool, refuseEngine);
        QFETCH(bool, noView);
        FakeWindowSystem ws;
        ws.failCreate = failWindow;
        // With 0 the apps use the dark theme, so a window that gets made must touch its title bar.
        // Without a value the count below would be 0 in every row and would tell nothing.
        ws.theme = 0;
        FakeEngine engine;
        engine.refuse = refuseEngine;
        engine.noView = noView;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(!window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // Plugins register on the engine of a complete view controller, so the rows where the
        // engine refuses or has no view must not reach them either.
        QVERIFY(g_registered.empty());
        QVERIFY(!engine.nextFrame);
        QVERIFY(!ws.visible);
        // A window that could not be made gets no theme and no engine.
        QCOMPARE(ws.darkTitleBarCalls, failWindow ? 0 : 1);
        // In the other two rows the window exists and the engine is asked, so this holds for the
        // first row alone.
        if (failWindow)
            QCOMPARE(indexOf(engine.calls, "createViewController"), ptrdiff_t(-1));
    }

    void testFullScreenToggle_data()
    {
        QTest::addColumn<bool>("maximised");
        QTest::newRow("from a normal window") << false;
        // Regression: F11 twice left a normal window of the maximised size that refused to shrink.
        QTest::newRow("from the maximised window the program runs in") << true;
    }
    void testFullScreenToggle()
    {
        QFETCH(bool, maximised);
        FakeWindowSystem ws;
        FakeEngine engine;
        // Given a size unlike the created window's 1365 x 768, so that filling the monitor cannot
        // be mistaken for keeping the old size.
        ws.monitor = Rect::fromXywh(0, 0, 2560, 1440);
        HostWindow window(ws, engine);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        const Rect normal = Rect::fromXywh(40, 50, 1000, 700);
        // Moved away from where Create() put it. Leaving full screen must bring back the rectangle
        // held at the moment of F11, not the one the window was created with.
        ws.setOuterRect(nullptr, normal, false);
        ws.currentStyle = kStyleOverlapped | 0x100; // other bits survive
        if (maximised)
            window.Show();
        // Taken after the optional Show(), so it is the state that the second F11 must return to
        // in either row.
        const WindowState before = ws.state;

        QCOMPARE(window.HandleMessage(HostEvent::keyDown(kKeyF11)), intptr_t(0));
        QVERIFY(window.isFullScreen());
        QCOMPARE(ws.state, WindowState::FullScreen);
        QCOMPARE(ws.outer, Rect::fromXywh(0, 0, 2560, 1440)); // the whole monitor, not its work area
        // Full screen removes the overlapped style bits and leaves the rest: kStyleOverlapped |
        // 0x100 becomes 0x100.
        QCOMPARE(ws.currentStyle, uint32_t(0x100));
        QCOMPARE(ws.calls.back(), std::string("setOuterRect top"));

        // Emptied so that the order checks below look at leaving full screen alone; entering it
        // recorded a "setOuterRect top" of its own.
        ws.calls.clear();
        window.HandleMessage(HostEvent::keyDown(kKeyF11));
        QVERIFY(!window.isFullScreen());
        QCOMPARE(ws.state, before);
        QCOMPARE(ws.currentStyle, uint32_t(kStyleOverlapped | 0x100));
        // Out of full screen before the rectangle, which a full-screen window would not take; only
        // entering full screen brings the window to the top.
        QVERIFY(indexOf(ws.calls, "setWindowState " + std::to_string(int(before))) < indexOf(ws.calls, "setOuterRect"));
        QCOMPARE(indexOf(ws.calls, "setOuterRect top"), ptrdiff_t(-1));
        // A maximised window fills the fake monitor, so 2560 x 1440 is right in that row. The
        // normal row must be back at 40,50 with 1000 x 700.
        QCOMPARE(ws.outer, maximised ? ws.monitor : normal);
        // Both presses were consumed; neither fell through to the window system's default
        // handling.
        QCOMPARE(ws.defaultCount, 0);

        // Un-maximised afterwards, the window goes back to its normal size.
        ws.setWindowState(nullptr, WindowState::Normal);
        // This matters most in the maximised row: the normal rectangle has to survive the round
        // trip underneath the maximised one, 1000 x 700 and not 2560 x 1440.
        QCOMPARE(ws.outer, normal);
    }

    void testOtherKeyGetsDefault()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        HostWindow window(ws, engine);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // The 42 is the fake's answer for default handling, as the call recorded next to it
        // confirms. It differs from the 0 of a handled event, so the result alone tells which way
        // an event went.
        QCOMPARE(window.HandleMessage(HostEvent::keyDown(0x41)), intptr_t(42));
        QCOMPARE(ws.calls.back(), std::string("default key-down"));
        QVERIFY(!window.isFullScreen());
    }

    void testTrackingSize()
    {
        // Minimum and maximum are both the rectangle's own size, which leaves no room for
        // resizing. The position, 13,13 here, plays no part.
        const MinMaxInfo info = HostWindow::trackingSizeFor(Rect::fromXywh(13, 13, 1706, 960));
        QCOMPARE(info.minTrackSize, (Size{1706, 960}));
        QCOMPARE(info.maxTrackSize, (Size{1706, 960}));
        FakeWindowSystem ws;
        FakeEngine engine;
        HostWindow window(ws, engine);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        MinMaxInfo out;
        // The answer is written through the pointer carried by the event, while the result is 0
        // for handled. The created size is expected after scaling: 1280 x 720 at 96 dpi gives 1365
        // x 768.
        QCOMPARE(window.HandleMessage(HostEvent::getMinMaxInfo(&out)), intptr_t(0));
        QCOMPARE(out.minTrackSize, (Size{1365, 768}));
        QCOMPARE(out.maxTrackSize, (Size{1365, 768}));
    }

    void testTheme_data()
    {
        QTest::addColumn<int>("value"); // -1: no value
        QTest::addColumn<int>("dark");  // -1: title bar left alone
        QTest::newRow("apps use dark theme") << 0 << 1;
        QTest::newRow("apps use light theme") << 1 << 0;
        QTest::newRow("any other value is light") << 2 << 0;
        QTest::newRow("no value keeps the default") << -1 << -1;
    }
    void testTheme()
    {
        QFETCH(int, value);
        QFETCH(int, dark);
        FakeWindowSystem ws;
        FakeEngine engine;
        // For -1 the fake's theme is left as constructed, which stands for a system that has no
        // such setting.
        if (value >= 0)
            ws.theme = uint32_t(value);
        HostWindow window(ws, engine);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // Creating the window reads the theme once and sets the title bar once, or leaves it alone
        // when there is no value.
        QCOMPARE(ws.darkTitleBarCalls, dark < 0 ? 0 : 1);
        if (dark >= 0)
            QCOMPARE(*ws.darkTitleBar, dark == 1);
        // Each change that is reported reads the value again.
        ws.theme = value == 0 ? 1u : 0u;
        // The value is switched to its opposite first: 0 turns into 1 (light), while 1, 2 and the
        // missing value turn into 0 (dark). The row without a value therefore gets its first title
        // bar colour here.
        window.HandleMessage(HostEvent::of(HostEvent::Type::ThemeChanged));
        QCOMPARE(*ws.darkTitleBar, value != 0);
    }

    void testDestroyAndQuit_data()
    {
        QTest::addColumn<bool>("quitWhenClosed");
        QTest::newRow("asked to quit") << true;
        QTest::newRow("not asked to quit") << false;
    }
    void testDestroyAndQuit()
    {
        QFETCH(bool, quitWhenClosed);
        FakeWindowSystem ws;
        FakeEngine engine;
        // On the heap so that the test can destroy the window partway through, with the fakes
        // still there to be checked afterwards.
        auto window = std::make_unique<EngineWindow>(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window->Create(u"Tarvellon", 10, 10, 1280, 720));
        window->SetQuitWhenClosed(quitWhenClosed);
        int aliveAtQuit = -1;
        // Samples the number of live view controllers at the very moment of the quit request. The
        // starting -1 tells "no quit was posted" from "none were alive".
        ws.onPostQuit = [&] { aliveAtQuit = engine.controllersAlive; };
        QCOMPARE(window->HandleMessage(HostEvent::of(HostEvent::Type::Destroy)), intptr_t(0));
        // The destroy event must also clear the handle, since the destructor would otherwise
        // destroy a window that no longer exists.
        QVERIFY(!window->window());
        QCOMPARE(engine.controllersAlive, 0);
        if (quitWhenClosed) {
            QCOMPARE(ws.quitCodes, std::vector<int>{0});
            QCOMPARE(aliveAtQuit, 0); // the app stopped before the quit
        } else {
            QVERIFY(ws.quitCodes.empty());
        }
        // The class stays registered while the object lives.
        QVERIFY(WindowClassRegistrar::instance().registered());
        window.reset();
        QVERIFY(!WindowClassRegistrar::instance().registered());
        QCOMPARE(ws.destroyed, 0); // the handle was already gone
    }

    void testCloseIsDefaultUnlessEngineTakesIt()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // A result that is present, even 0, means the engine took the event and its value is
        // returned. Being present is what counts, so 0 is not the same as no result.
        engine.handleResult = 0; // a plugin vetoes it
        QCOMPARE(window.HandleMessage(HostEvent::of(HostEvent::Type::Close)), intptr_t(0));
        QCOMPARE(ws.defaultCount, 0);
        QVERIFY(window.window());
        // With no result from the engine the same event goes on to the default handling and brings
        // back its 42.
        engine.handleResult.reset();
        QCOMPARE(window.HandleMessage(HostEvent::of(HostEvent::Type::Close)), intptr_t(42));
        QCOMPARE(ws.calls.back(), std::string("default close"));
    }

    void testHandledEventNeverReachesBase()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // Neither 0 nor 42, so a returned 7 can have come from the engine alone. It is asked
        // first: F11 does not toggle full screen and the font change reloads nothing.
        engine.handleResult = 7;
        QCOMPARE(window.HandleMessage(HostEvent::keyDown(kKeyF11)), intptr_t(7));
        QVERIFY(!window.isFullScreen());
        QCOMPARE(window.HandleMessage(HostEvent::of(HostEvent::Type::FontChange)), intptr_t(7));
        QCOMPARE(engine.fontReloads, 0);
    }

    void testFontChangeReloadsThenDefault()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        std::vector<std::string> seen;
        // Copies the engine's calls at the time the default handling runs. That the reload is
        // already the last entry proves the order, which comparing two separate call lists
        // afterwards could not.
        ws.onDefault = [&] { seen = engine.calls; };
        QCOMPARE(window.HandleMessage(HostEvent::of(HostEvent::Type::FontChange)), intptr_t(42));
        QCOMPARE(engine.fontReloads, 1);
        QCOMPARE(seen.back(), std::string("reloadSystemFonts"));
        QCOMPARE(ws.calls.back(), std::string("default font-change"));
    }

    void testDpiChangedMovesToSuggested()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        HostWindow window(ws, engine);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // The rectangle is applied exactly as suggested, with no further scaling by dpi.
        const Rect suggested = Rect::fromXywh(100, 80, 2048, 1152);
        QCOMPARE(window.HandleMessage(HostEvent::dpiChanged(suggested)), intptr_t(0));
        QCOMPARE(ws.outer, suggested);
        QCOMPARE(ws.calls.back(), std::string("setOuterRect")); // no Z change
    }

    void testSizeAndActivateFollowChild()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        // Written into the fake directly, as if the window system had resized the window. The
        // child must follow from the size event: 1366 - 16 = 1350 and 768 - 38 = 730.
        ws.outer = Rect::fromXywh(0, 0, 1366, 768);
        window.HandleMessage(HostEvent::of(HostEvent::Type::Size));
        QCOMPARE(ws.childRect, Rect::fromXywh(0, 0, 1350, 730));
        // Creating the window has already moved the focus, so the test compares with the count so
        // far.
        const int focus = ws.focusCount;
        window.HandleMessage(HostEvent::of(HostEvent::Type::Activate));
        QCOMPARE(ws.focusCount, focus + 1);
    }

    void testWindowClassRegistration()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        // The registrar is one object for the whole process and earlier tests have used it, so its
        // counter is compared with this starting value.
        const int before = WindowClassRegistrar::instance().registrations();
        {
            HostWindow a(ws, engine);
            HostWindow b(ws, engine);
            QVERIFY(a.Create(u"A", 10, 10, 100, 100));
            QVERIFY(b.Create(u"B", 10, 10, 100, 100));
            // Two windows share one registration.
            QCOMPARE(WindowClassRegistrar::instance().registrations(), before + 1);
            // Ends the window of one object while the other still has its own, so the class must
            // stay registered.
            a.HandleMessage(HostEvent::of(HostEvent::Type::Destroy));
            QVERIFY(WindowClassRegistrar::instance().registered());
        }
        QVERIFY(!WindowClassRegistrar::instance().registered());
        QCOMPARE(HostWindow::activeWindowCount(), 0);
        HostWindow c(ws, engine);
        QVERIFY(c.Create(u"C", 10, 10, 100, 100));
        // Once the last window object was gone the class was unregistered, so the next window
        // registers it anew: two registrations in this test.
        QCOMPARE(WindowClassRegistrar::instance().registrations(), before + 2);
    }

    void testCreateAgainDestroysFirst()
    {
        FakeWindowSystem ws;
        FakeEngine engine;
        EngineWindow window(EngineProject::forProgramDir("/opt/t"), ws, engine, kPlugins);
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        QVERIFY(window.Create(u"Tarvellon", 10, 10, 1280, 720));
        QCOMPARE(ws.destroyed, 1);
        // The second Create() has to release the first view controller as well as the first
        // window, or two would be alive here.
        QCOMPARE(engine.controllersAlive, 1);
    }
};

// No application object is created, which is enough because events are plain calls and callbacks
// are run by hand.
QTEST_APPLESS_MAIN(HostWindowTest)
#include "host_window_test.moc"
