// Records what the host logic asks of the window system and the engine.
#pragma once

#include "engine_api.h"
#include "host_window.h"
#include "window_system.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tarvellon::host::testing {

// Models a single window in memory; the window handles passed in are ignored. A test sets fields
// such as failCreate, theme or monitor to steer the host code, then reads the others to see what
// it did.
class FakeWindowSystem : public WindowSystem {
public:
    // The calls in the order they came. Queries are not listed, and neither is setDarkTitleBar,
    // which has its own counter.
    std::vector<std::string> calls;
    bool failCreate = false;
    Rect outer;
    Rect normalRect; // where a normal window goes back to, as a window manager keeps it
    WindowState state = WindowState::Normal;
    Rect monitor = Rect::fromXywh(0, 0, 1920, 1080);
    uint32_t currentStyle = kStyleOverlapped;
    bool visible = false;
    std::optional<uint32_t> theme;
    // Empty until setDarkTitleBar is first called, so "never set" differs from "set to light".
    std::optional<bool> darkTitleBar;
    int darkTitleBarCalls = 0;
    std::vector<int> quitCodes;
    int defaultCount = 0;
    Rect childRect;
    // Holds the child that was given a parent, not the parent.
    ChildHandle childParentOf = nullptr;
    int focusCount = 0;
    int destroyed = 0;
    std::function<void()> onPostQuit;
    std::function<void()> onDefault;
    // Only its address is used, as a window handle that is not null.
    char windowToken = 0;

    // The rectangle is stored before the owner is bound, so an owner that asks for it while being
    // bound gets the right one. A failed creation is still recorded, but binds nothing.
    WindowHandle createTopLevel(const std::u16string &, Rect r, HostWindow *owner) override
    {
        calls.push_back("createTopLevel");
        if (failCreate)
            return nullptr;
        outer = normalRect = r;
        owner->bindWindow(&windowToken);
        return &windowToken;
    }
    void destroyTopLevel(WindowHandle) override
    {
        calls.push_back("destroyTopLevel");
        ++destroyed;
    }
    MonitorHandle monitorFromPoint(int32_t, int32_t) override { return &monitor; }
    MonitorHandle monitorFromWindow(WindowHandle) override { return &monitor; }
    // The handle is the address of the monitor field, so a test that changes the field changes the
    // answer.
    Rect monitorRect(MonitorHandle m) override { return *static_cast<Rect *>(m); }
    Rect outerRect(WindowHandle) override { return outer; }
    // An outer size of 800 x 600 gives 784 x 562 while framed. The framed style may be several
    // bits, so all of them must be set; with one missing, the client area is the whole window.
    Rect clientRect(WindowHandle) override
    {
        // A frame of 8 pixels each side and a 30-pixel caption while framed.
        if ((currentStyle & kStyleOverlapped) == kStyleOverlapped)
            return Rect::fromXywh(0, 0, outer.width() - 16, outer.height() - 38);
        return Rect::fromXywh(0, 0, outer.width(), outer.height());
    }
    uint32_t style(WindowHandle) override { return currentStyle; }
    void setStyle(WindowHandle, uint32_t s) override
    {
        calls.push_back("setStyle");
        currentStyle = s;
    }
    // The call is always recorded, but the rectangle changes only in the normal state, so a
    // full-size window keeps its place and its stored normal rectangle.
    void setOuterRect(WindowHandle, Rect r, bool top) override
    {
        calls.push_back(top ? "setOuterRect top" : "setOuterRect");
        if (state == WindowState::Normal)
            outer = normalRect = r;
    }
    WindowState windowState(WindowHandle) override { return state; }
    // Any state but normal covers the whole monitor. normalRect is left alone, so going back to
    // normal restores the earlier place.
    void setWindowState(WindowHandle, WindowState s) override
    {
        calls.push_back("setWindowState " + std::to_string(int(s)));
        state = s;
        outer = s == WindowState::Normal ? normalRect : monitor;
    }
    // Returns whether the window was visible before the call, so the first call on a new window
    // gives false.
    bool showMaximized(WindowHandle) override
    {
        calls.push_back("showMaximized");
        const bool was = visible;
        visible = true;
        state = WindowState::Maximized;
        outer = monitor;
        return was;
    }
    void setChildParent(ChildHandle child, WindowHandle) override
    {
        calls.push_back("setChildParent");
        childParentOf = child;
    }
    void setChildRect(ChildHandle, Rect r) override
    {
        calls.push_back("setChildRect");
        childRect = r;
    }
    void focusChild(ChildHandle) override
    {
        calls.push_back("focusChild");
        ++focusCount;
    }
    std::optional<uint32_t> themeValue() override { return theme; }
    void setDarkTitleBar(WindowHandle, bool dark) override
    {
        darkTitleBar = dark;
        ++darkTitleBarCalls;
    }
    // The code is recorded before the hook runs, so the hook can already read it.
    void postQuit(int code) override
    {
        calls.push_back("postQuit " + std::to_string(code));
        quitCodes.push_back(code);
        if (onPostQuit)
            onPostQuit();
    }
    intptr_t defaultProcessing(WindowHandle, const HostEvent &event) override
    {
        calls.push_back(std::string("default ") + eventName(event.type));
        ++defaultCount;
        if (onDefault)
            onDefault();
        return 42;
    }
};

class FakeViewController;

// The code under test owns the controllers and may destroy them, so everything they record is kept
// here, where a test can still read it afterwards.
class FakeEngine : public EngineApi {
public:
    std::vector<std::string> calls;
    // "refuse" makes creation return null, while "noView" gives a controller whose view is null.
    // They stand for two different start failures.
    bool refuse = false;
    bool noView = false;
    int dpi = 96;
    std::vector<std::string> registrarNames;
    std::function<void()> nextFrame;
    // What each controller answers to an event; empty means the engine leaves the event to the
    // host.
    std::optional<intptr_t> handleResult;
    std::vector<HostEvent::Type> engineEvents;
    int fontReloads = 0;
    int controllersAlive = 0;
    int controllerSizeW = 0;
    int controllerSizeH = 0;
    EngineProject lastProject;
    char viewToken = 0;

    std::unique_ptr<ViewControllerApi> createViewController(int32_t w, int32_t h, const EngineProject &p) override;
    int monitorDpi(MonitorHandle) override { return dpi; }
};

// Keeps only a reference to its engine, so the engine must outlive it.
class FakeViewController : public ViewControllerApi {
public:
    explicit FakeViewController(FakeEngine &e) : _e(e) { ++_e.controllersAlive; }
    // The entry in the shared call list lets a test check when the controller went away relative
    // to other engine calls.
    ~FakeViewController() override
    {
        --_e.controllersAlive;
        _e.calls.push_back("controller destroyed");
    }
    bool hasEngine() const override { return true; }
    ChildHandle view() const override { return _e.noView ? nullptr : &_e.viewToken; }
    PluginRegistrar *registrarForPlugin(const char *name) override
    {
        _e.registrarNames.push_back(name);
        _e.calls.push_back(std::string("registrar ") + name);
        // Just a pointer that is not null, for code that passes it on. It must not be
        // dereferenced.
        return reinterpret_cast<PluginRegistrar *>(&_e.viewToken);
    }
    void setNextFrameCallback(std::function<void()> cb) override
    {
        _e.calls.push_back("setNextFrameCallback");
        // The callback is stored but not run; the test plays the first frame by calling nextFrame.
        _e.nextFrame = std::move(cb);
    }
    void forceRedraw() override { _e.calls.push_back("forceRedraw"); }
    std::optional<intptr_t> handleTopLevelEvent(const HostEvent &event) override
    {
        _e.engineEvents.push_back(event.type);
        return _e.handleResult;
    }
    void reloadSystemFonts() override
    {
        _e.calls.push_back("reloadSystemFonts");
        ++_e.fontReloads;
    }

private:
    FakeEngine &_e;
};

// Defined down here because it needs the complete FakeViewController, and inline because the
// header may be included in several source files.
inline std::unique_ptr<ViewControllerApi> FakeEngine::createViewController(int32_t w, int32_t h,
                                                                           const EngineProject &p)
{
    calls.push_back("createViewController");
    controllerSizeW = w;
    controllerSizeH = h;
    lastProject = p;
    // Size and project are recorded before the refusal, so a test can check them after a failed
    // start too.
    if (refuse)
        return nullptr;
    return std::make_unique<FakeViewController>(*this);
}

} // namespace tarvellon::host::testing
