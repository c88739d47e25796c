// The base of the host's main window: DPI-scaled creation, the child view, theme, F11 and quit.
#pragma once

#include "engine_api.h"
#include "geometry.h"
#include "host_event.h"
#include "window_system.h"

#include <cstdint>
#include <string>

namespace tarvellon::host {

// The window class is registered once per process and given back when the last window object goes.
class WindowClassRegistrar {
public:
    static WindowClassRegistrar &instance();
    void ensureRegistered();
    void unregisterIfUnused(int activeWindows);
    bool registered() const { return _registered; }
    int registrations() const { return _registrations; }

private:
    bool _registered = false;
    int _registrations = 0; // how often it was registered, for tests
};

inline constexpr const char16_t *kWindowClassName = u"TARVELLON_HOST_WINDOW";

class HostWindow {
public:
    HostWindow(WindowSystem &windowSystem, EngineApi &engineApi);
    virtual ~HostWindow();
    HostWindow(const HostWindow &) = delete;
    HostWindow &operator=(const HostWindow &) = delete;

    virtual intptr_t HandleMessage(const HostEvent &event);

    bool Create(const std::u16string &title, int32_t x, int32_t y, int32_t width, int32_t height);
    bool Show();
    void Destroy();
    void SetQuitWhenClosed(bool quitWhenClosed) { _quitWhenClosed = quitWhenClosed; }
    void EmbedChild(ChildHandle content);
    Rect ClientArea();

    WindowHandle window() const { return _window; }
    ChildHandle childContent() const { return _childContent; }
    bool isFullScreen() const { return _fullScreen; }

    // Bound by the window system as soon as the window exists, before its first message.
    void bindWindow(WindowHandle window) { _window = window; }

    static int activeWindowCount();
    // Scales the logical request by DPI / 90 with truncation, as the window is created.
    static Rect scaledRect(int32_t x, int32_t y, int32_t width, int32_t height, int dpi);
    // Both tracking sizes equal the current outer size.
    static MinMaxInfo trackingSizeFor(Rect outer);

protected:
    virtual bool OnCreate();
    virtual void OnDestroy();

    void ApplySystemTheme();
    WindowSystem &windowSystem() { return _ws; }
    EngineApi &engineApi() { return _engine; }

private:
    void toggleFullScreen();

    WindowSystem &_ws;
    EngineApi &_engine;
    bool _quitWhenClosed = false;
    WindowHandle _window = nullptr;
    ChildHandle _childContent = nullptr;
    bool _fullScreen = false;
    Rect _savedRect;
    uint32_t _savedStyle = 0;
    WindowState _savedState = WindowState::Normal;
};

} // namespace tarvellon::host
