/*
 * Creates, shows, resizes and tears down the top-level window, and keeps one embedded child
 * filling its client area. All real window work goes through the WindowSystem, which sends
 * messages back to HandleMessage(). Create() and Destroy() call the OnCreate() and OnDestroy()
 * hooks, where a derived class builds and releases its content. A count shared by all window
 * objects decides when the window class is given back.
 */
#include "host_window.h"

#include "host_trace.h"

#include <cmath>

namespace tarvellon::host {

namespace {
int g_activeWindowCount = 0;
}

const char *eventName(HostEvent::Type type)
{
    switch (type) {
    case HostEvent::Type::Destroy: return "destroy";
    case HostEvent::Type::Close: return "close";
    case HostEvent::Type::DpiChanged: return "dpi-changed";
    case HostEvent::Type::Size: return "size";
    case HostEvent::Type::Activate: return "activate";
    case HostEvent::Type::ThemeChanged: return "theme-changed";
    case HostEvent::Type::GetMinMaxInfo: return "get-min-max-info";
    case HostEvent::Type::KeyDown: return "key-down";
    case HostEvent::Type::FontChange: return "font-change";
    case HostEvent::Type::Other: return "other";
    }
    return "other";
}

WindowClassRegistrar &WindowClassRegistrar::instance()
{
    static WindowClassRegistrar registrar;
    return registrar;
}

void WindowClassRegistrar::ensureRegistered()
{
    if (!_registered) {
        _registered = true;
        ++_registrations;
    }
}

void WindowClassRegistrar::unregisterIfUnused(int activeWindows)
{
    // A live window object counts itself, so Destroy() on one passes at least 1 and the class
    // stays registered for the next Create().
    if (activeWindows == 0)
        _registered = false;
}

HostWindow::HostWindow(WindowSystem &windowSystem, EngineApi &engineApi) : _ws(windowSystem), _engine(engineApi)
{
    ++g_activeWindowCount;
}

HostWindow::~HostWindow()
{
    // Lowered before Destroy(), so that the last window's teardown passes 0 and gives the class
    // back. The other way round it would pass 1 and the class would stay registered.
    --g_activeWindowCount;
    Destroy();
}

int HostWindow::activeWindowCount() { return g_activeWindowCount; }

Rect HostWindow::scaledRect(int32_t x, int32_t y, int32_t width, int32_t height, int dpi)
{
    const double factor = dpi / 90.0;
    // Each value is scaled and truncated toward zero on its own. At factor 1.5, x 11 becomes 16
    // and width 101 becomes 151, so the right edge is 167, not the 168 that scaling 112 would
    // give.
    auto scale = [factor](int32_t v) { return int32_t(std::trunc(v * factor)); };
    return Rect::fromXywh(scale(x), scale(y), scale(width), scale(height));
}

MinMaxInfo HostWindow::trackingSizeFor(Rect outer)
{
    const Size size{outer.width(), outer.height()};
    return MinMaxInfo{size, size};
}

bool HostWindow::Create(const std::u16string &title, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // A second Create() on the same object replaces the window; on a fresh object there is no
    // window to destroy.
    Destroy();
    WindowClassRegistrar::instance().ensureRegistered();

    const MonitorHandle monitor = _ws.monitorFromPoint(x, y);
    const int dpi = _engine.monitorDpi(monitor);
    const Rect rect = scaledRect(x, y, width, height, dpi);
    hostTrace("window create " + std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
              std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + " dpi " + std::to_string(dpi));

    const WindowHandle window = _ws.createTopLevel(title, rect, this);
    if (!window)
        return false;
    _window = window;

    ApplySystemTheme();
    // When the hook fails, the window is not destroyed here: the handle stays set until Destroy(),
    // another Create() or the destructor.
    return OnCreate();
}

bool HostWindow::Show()
{
    if (!_window)
        return false;
    // The result tells whether the window was visible before, so a successful first showing
    // returns false, the same value as having no window at all.
    const bool wasVisible = _ws.showMaximized(_window);
    hostTrace("shown maximised");
    return wasVisible;
}

void HostWindow::Destroy()
{
    // The content goes first, while its parent window still exists.
    OnDestroy();
    if (_window) {
        const WindowHandle window = _window;
        // Cleared before the call because destroying the window can send a Destroy message back
        // into HandleMessage(), which calls Destroy() again. That inner call finds no handle and
        // does not destroy the window twice.
        _window = nullptr;
        _ws.destroyTopLevel(window);
    }
    WindowClassRegistrar::instance().unregisterIfUnused(g_activeWindowCount);
}

void HostWindow::EmbedChild(ChildHandle content)
{
    _childContent = content;
    _ws.setChildParent(content, _window);
    // Size messages reach the child only once it is stored, so it is fitted here to whatever size
    // the window has by now.
    _ws.setChildRect(content, ClientArea());
    _ws.focusChild(content);
}

Rect HostWindow::ClientArea()
{
    return _window ? _ws.clientRect(_window) : Rect{};
}

bool HostWindow::OnCreate() { return true; }

void HostWindow::OnDestroy() {}

void HostWindow::ApplySystemTheme()
{
    if (!_window)
        return;
    const std::optional<uint32_t> light = _ws.themeValue();
    // With no known preference the title bar keeps its present look; otherwise 0 makes it dark and
    // any other value light.
    if (!light)
        return;
    _ws.setDarkTitleBar(_window, *light == 0);
}

void HostWindow::toggleFullScreen()
{
    if (!_window)
        return;
    if (!_fullScreen) {
        _savedStyle = _ws.style(_window);
        _savedRect = _ws.outerRect(_window);
        // The program runs maximised: leaving full screen must give that back, not a normal window
        // of the maximised size.
        _savedState = _ws.windowState(_window);
        // The window system may report full screen although this class did not ask for it. Saving
        // that state would make the next F11 restore full screen instead of leaving it.
        if (_savedState == WindowState::FullScreen)
            _savedState = WindowState::Normal;
        const Rect monitor = _ws.monitorRect(_ws.monitorFromWindow(_window));
        // Clears just the two frame bits and keeps the rest: 0x3 becomes 0x0, and 0x13 would
        // become 0x10. The untouched style is in _savedStyle for the way back.
        _ws.setStyle(_window, _savedStyle & ~uint32_t(kStyleCaption | kStyleThickFrame));
        _ws.setWindowState(_window, WindowState::FullScreen);
        _ws.setOuterRect(_window, monitor, true);
        _fullScreen = true;
    } else {
        // The state first: a full-screen window takes no rectangle.
        _ws.setWindowState(_window, _savedState);
        _ws.setStyle(_window, _savedStyle);
        _ws.setOuterRect(_window, _savedRect, false);
        _fullScreen = false;
    }
}

intptr_t HostWindow::HandleMessage(const HostEvent &event)
{
    switch (event.type) {
    case HostEvent::Type::Destroy:
        // The window is going away already, so the handle is dropped first. Destroy() then still
        // runs OnDestroy() but does not ask the window system to destroy the window again.
        _window = nullptr;
        Destroy();
        // main() sets this only after Create() has succeeded, so a window lost during a failed
        // start posts no quit.
        if (_quitWhenClosed)
            _ws.postQuit(0);
        return 0;
    case HostEvent::Type::DpiChanged:
        if (_window)
            _ws.setOuterRect(_window, event.suggested, false);
        return 0;
    case HostEvent::Type::Size:
        if (_childContent && _window)
            _ws.setChildRect(_childContent, ClientArea());
        return 0;
    case HostEvent::Type::Activate:
        if (_childContent)
            _ws.focusChild(_childContent);
        return 0;
    case HostEvent::Type::ThemeChanged:
        ApplySystemTheme();
        return 0;
    case HostEvent::Type::GetMinMaxInfo:
        // An outer size of 1280x720 becomes both the smallest and the largest size, which leaves
        // no range for resizing by dragging.
        if (event.minMax && _window)
            *event.minMax = trackingSizeFor(_ws.outerRect(_window));
        return 0;
    case HostEvent::Type::KeyDown:
        if (event.key == kKeyF11) {
            toggleFullScreen();
            return 0;
        }
        break;
    default:
        break;
    }
    return _ws.defaultProcessing(_window, event);
}

} // namespace tarvellon::host
