// The seam between the host's window logic and the real window system.
#pragma once

#include "geometry.h"
#include "host_event.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvellon::host {

class HostWindow;

using WindowHandle = void *;  // the top-level window; null when there is none
using ChildHandle = void *;   // the engine's view
using MonitorHandle = void *; // a screen

// How the window system shows a top-level window.
enum class WindowState { Normal, Maximized, Minimized, FullScreen };

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    // A hidden top-level window whose messages go to owner->HandleMessage. Null on failure.
    virtual WindowHandle createTopLevel(const std::u16string &title, Rect outer, HostWindow *owner) = 0;
    virtual void destroyTopLevel(WindowHandle window) = 0;

    virtual MonitorHandle monitorFromPoint(int32_t x, int32_t y) = 0; // nearest
    virtual MonitorHandle monitorFromWindow(WindowHandle window) = 0; // nearest
    virtual Rect monitorRect(MonitorHandle monitor) = 0;             // the whole monitor area

    virtual Rect outerRect(WindowHandle window) = 0;
    virtual Rect clientRect(WindowHandle window) = 0; // origin at (0, 0)
    virtual uint32_t style(WindowHandle window) = 0;
    virtual void setStyle(WindowHandle window, uint32_t style) = 0;
    // Only a normal window takes a rectangle: the window system places maximised and full-screen ones.
    virtual void setOuterRect(WindowHandle window, Rect outer, bool topOfZOrder) = 0;
    virtual WindowState windowState(WindowHandle window) = 0;
    virtual void setWindowState(WindowHandle window, WindowState state) = 0;
    virtual bool showMaximized(WindowHandle window) = 0; // true when it was visible before

    virtual void setChildParent(ChildHandle child, WindowHandle parent) = 0;
    virtual void setChildRect(ChildHandle child, Rect rect) = 0;
    virtual void focusChild(ChildHandle child) = 0;

    // The user's "apps use light theme" value: 0 dark, anything else light; none when unknown.
    virtual std::optional<uint32_t> themeValue() = 0;
    virtual void setDarkTitleBar(WindowHandle window, bool dark) = 0;

    virtual void postQuit(int code) = 0;
    virtual intptr_t defaultProcessing(WindowHandle window, const HostEvent &event) = 0;
};

} // namespace tarvellon::host
