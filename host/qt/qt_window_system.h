// The real window system under the host logic: one top-level QWindow per host window.
#pragma once

#include "engine_api.h"
#include "window_system.h"

#include <QObject>
#include <QPointer>
#include <QWindow>
#include <QDBusVariant>

#include <optional>

namespace tarvellon::host {

class FontFolderWatcher;
class TopLevelWindow;

// "Apps use light theme" as on Windows: a test override, else the desktop portal's colour scheme.
class ThemeSource : public QObject {
    Q_OBJECT
public:
    explicit ThemeSource(QObject *parent = nullptr);
    std::optional<uint32_t> value() const;
    // Maps the portal's color-scheme (0 none, 1 dark, 2 light) to the light-theme value.
    static std::optional<uint32_t> fromColorScheme(uint32_t scheme);
    void askPortal(); // asynchronous; only when there is a session bus

signals:
    void changed();

private slots:
    void portalSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value);

private:
    void setPortalValue(std::optional<uint32_t> value);
    std::optional<uint32_t> _portal;
};

class QtWindowSystem : public QObject, public WindowSystem {
    Q_OBJECT
public:
    QtWindowSystem();
    ~QtWindowSystem() override;

    WindowHandle createTopLevel(const std::u16string &title, Rect outer, HostWindow *owner) override;
    void destroyTopLevel(WindowHandle window) override;
    MonitorHandle monitorFromPoint(int32_t x, int32_t y) override;
    MonitorHandle monitorFromWindow(WindowHandle window) override;
    Rect monitorRect(MonitorHandle monitor) override;
    Rect outerRect(WindowHandle window) override;
    Rect clientRect(WindowHandle window) override;
    uint32_t style(WindowHandle window) override;
    void setStyle(WindowHandle window, uint32_t style) override;
    void setOuterRect(WindowHandle window, Rect outer, bool topOfZOrder) override;
    WindowState windowState(WindowHandle window) override;
    void setWindowState(WindowHandle window, WindowState state) override;
    bool showMaximized(WindowHandle window) override;
    void setChildParent(ChildHandle child, WindowHandle parent) override;
    void setChildRect(ChildHandle child, Rect rect) override;
    void focusChild(ChildHandle child) override;
    std::optional<uint32_t> themeValue() override;
    void setDarkTitleBar(WindowHandle window, bool dark) override;
    void postQuit(int code) override;
    intptr_t defaultProcessing(WindowHandle window, const HostEvent &event) override;

    QWindow *topLevel() const;
    void destroyAfterClose(TopLevelWindow *window);
    ThemeSource &themeSource() { return _theme; }
    // Fonts added to or removed from fontconfig's folders reach the window as a font change.
    void watchFonts();

private:
    QPointer<TopLevelWindow> _window;
    ThemeSource _theme;
    FontFolderWatcher *_fontWatcher = nullptr;
};

// Our engine under the host logic.
class QtEngineApi : public EngineApi {
public:
    std::unique_ptr<ViewControllerApi> createViewController(int32_t width, int32_t height,
                                                            const EngineProject &project) override;
    int monitorDpi(MonitorHandle monitor) override;
};

} // namespace tarvellon::host
