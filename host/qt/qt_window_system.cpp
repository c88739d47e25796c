#include "qt_window_system.h"

#include "embedder.h"
#include "font_folder_watcher.h"
#include "host_trace.h"
#include "host_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <limits>

namespace tarvellon::host {

// Qt's own "no maximum" for window sizes.
constexpr int kNoMaximum = (1 << 24) - 1;

// The top-level window: turns Qt's events into the host's messages.
class TopLevelWindow : public QWindow {
public:
    TopLevelWindow(QtWindowSystem *ws, HostWindow *owner) : _ws(ws), _owner(owner) {}

    intptr_t dispatch(const HostEvent &event)
    {
        _defaultRequested = false;
        return _owner ? _owner->HandleMessage(event) : 0;
    }

    void requestDefault() { _defaultRequested = true; }
    bool defaultRequested() const { return _defaultRequested; }
    void detachOwner() { _owner = nullptr; }
    bool fullScreenStyle() const { return flags().testFlag(Qt::FramelessWindowHint); }
    bool normalState() const { return windowStates() == Qt::WindowNoState; }

    void clearTrackingHints()
    {
        setMinimumSize(QSize(0, 0));
        setMaximumSize(QSize(kNoMaximum, kNoMaximum));
    }

    // The host pins the tracking size to the current outer size. X11 window managers honour a
    // maximum size even when maximising, so only the minimum reaches them, and only in the normal
    // state: maximising keeps working, and the window cannot be dragged smaller.
    // Coming back to the normal state, the window manager may report the state before the size it
    // gives back; pinning the maximised size then would keep the window from ever shrinking, so the
    // pin waits for a size the window did not have while maximised.
    void updateTracking(bool resized)
    {
        MinMaxInfo info;
        dispatch(HostEvent::getMinMaxInfo(&info));
        setProperty("tarvellonTrackingSize", QSize(info.maxTrackSize.width, info.maxTrackSize.height));
        if (!normalState() || fullScreenStyle() || info.minTrackSize.width <= 0) {
            _unpinnedSize = size();
            clearTrackingHints();
            return;
        }
        if (!resized && size() == _unpinnedSize)
            return; // the size of the state it left: the restored one is still to come
        _unpinnedSize = QSize();
        const QMargins m = frameMargins();
        setMinimumSize(QSize(info.minTrackSize.width - m.left() - m.right(),
                             info.minTrackSize.height - m.top() - m.bottom()));
        setMaximumSize(QSize(kNoMaximum, kNoMaximum));
    }

    void trackDpi(QScreen *screen)
    {
        QObject::disconnect(_dpiConnection);
        if (!screen)
            return;
        _dpiConnection = QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                          [this, screen] { dpiMaybeChanged(screen); });
    }

    void dpiMaybeChanged(QScreen *screen)
    {
        const int dpi = engine::monitorDpi(screen);
        if (_dpi > 0 && dpi != _dpi) {
            _dpi = dpi;
            // Qt scales for the screen itself: the device-independent frame the window has now is
            // the one a DPI change suggests, the same size, and the state stays as it is.
            const QRect outer = frameGeometry();
            dispatch(HostEvent::dpiChanged(Rect::fromXywh(outer.x(), outer.y(), outer.width(), outer.height())));
            updateTracking(false);
            return;
        }
        _dpi = dpi;
    }

    int _dpi = 0;
    QMargins _framedMargins; // the frame, remembered while full screen has none
    QSize _unpinnedSize;     // the size while maximised or full screen

protected:
    bool event(QEvent *e) override
    {
        if (!_owner)
            return QWindow::event(e);
        switch (e->type()) {
        case QEvent::Close:
            e->ignore(); // the host decides: default processing destroys the window
            dispatch(HostEvent::of(HostEvent::Type::Close));
            if (_defaultRequested)
                _ws->destroyAfterClose(this);
            return true;
        case QEvent::KeyPress: {
            const auto *key = static_cast<QKeyEvent *>(e);
            dispatch(HostEvent::keyDown(key->key() == Qt::Key_F11 ? kKeyF11 : 0));
            return _defaultRequested ? QWindow::event(e) : true;
        }
        case QEvent::Resize: {
            const bool r = QWindow::event(e);
            dispatch(HostEvent::of(HostEvent::Type::Size));
            updateTracking(true);
            return r;
        }
        case QEvent::WindowStateChange: {
            const bool r = QWindow::event(e);
            updateTracking(false);
            return r;
        }
        case QEvent::WindowActivate:
        case QEvent::FocusIn: {
            const bool r = QWindow::event(e);
            dispatch(HostEvent::of(HostEvent::Type::Activate));
            return r;
        }
        case QEvent::ThemeChange:
            dispatch(HostEvent::of(HostEvent::Type::ThemeChanged));
            return QWindow::event(e);
        default:
            return QWindow::event(e);
        }
    }

private:
    QtWindowSystem *_ws;
    HostWindow *_owner;
    bool _defaultRequested = false;
    QMetaObject::Connection _dpiConnection;
};

namespace {
TopLevelWindow *top(WindowHandle window) { return static_cast<TopLevelWindow *>(window); }
QWindow *child(ChildHandle c) { return static_cast<QWindow *>(c); }
Rect toRect(const QRect &r) { return Rect::fromXywh(r.x(), r.y(), r.width(), r.height()); }
} // namespace

// ---- theme ----------------------------------------------------------------------------------------

ThemeSource::ThemeSource(QObject *parent) : QObject(parent) {}

std::optional<uint32_t> ThemeSource::fromColorScheme(uint32_t scheme)
{
    switch (scheme) {
    case 1: return 0u; // prefer dark
    case 2: return 1u; // prefer light
    default: return std::nullopt;
    }
}

std::optional<uint32_t> ThemeSource::value() const
{
    if (const char *env = std::getenv("TARVELLON_APPS_USE_LIGHT_THEME"); env && *env) {
        char *end = nullptr;
        const unsigned long v = std::strtoul(env, &end, 10);
        if (end != env && *end == '\0' && v <= std::numeric_limits<uint32_t>::max())
            return uint32_t(v);
        return std::nullopt;
    }
    return _portal;
}

void ThemeSource::setPortalValue(std::optional<uint32_t> value)
{
    hostTrace(value ? "portal theme " + std::to_string(*value) : std::string("portal theme none"));
    if (value == _portal)
        return;
    _portal = value;
    emit changed();
}

void ThemeSource::askPortal()
{
    // Connecting to a session bus that does not exist could start one: ask only when it is there.
    const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
    const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString iface = QStringLiteral("org.freedesktop.portal.Settings");
    // Qt D-Bus finds the slot's argument types by name: unregistered, QDBusVariant makes the connect
    // fail, and the theme would never follow a change.
    qRegisterMetaType<QDBusVariant>();
    const bool watching = bus.connect(service, path, iface, QStringLiteral("SettingChanged"), this,
                                      SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
    hostTrace(watching ? "portal watched" : "portal not watched");
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, iface, QStringLiteral("Read"));
    call << QStringLiteral("org.freedesktop.appearance") << QStringLiteral("color-scheme");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 500), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isError())
            return;
        // Read wraps the value in one more variant.
        QVariant v = reply.value().variant();
        if (v.canConvert<QDBusVariant>())
            v = v.value<QDBusVariant>().variant();
        bool ok = false;
        const uint scheme = v.toUInt(&ok);
        if (ok)
            setPortalValue(fromColorScheme(scheme));
    });
}

void ThemeSource::portalSettingChanged(const QString &ns, const QString &key, const QDBusVariant &value)
{
    if (ns != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme"))
        return;
    bool ok = false;
    const uint scheme = value.variant().toUInt(&ok);
    if (ok)
        setPortalValue(fromColorScheme(scheme));
}

// ---- window system --------------------------------------------------------------------------------

QtWindowSystem::QtWindowSystem()
{
    connect(&_theme, &ThemeSource::changed, this, [this] {
        if (_window)
            _window->dispatch(HostEvent::of(HostEvent::Type::ThemeChanged));
    });
}

QtWindowSystem::~QtWindowSystem()
{
    if (_window) {
        _window->detachOwner();
        delete _window.data();
    }
}

QWindow *QtWindowSystem::topLevel() const { return _window; }

WindowHandle QtWindowSystem::createTopLevel(const std::u16string &title, Rect outer, HostWindow *owner)
{
    auto *window = new TopLevelWindow(this, owner);
    window->setFlags(Qt::Window);
    window->setTitle(QString::fromStdU16String(title));
    QScreen *screen = static_cast<QScreen *>(monitorFromPoint(outer.left, outer.top));
    if (screen)
        window->setScreen(screen);
    const qreal dpr = screen ? screen->devicePixelRatio() : 1.0;
    // The origin is the frame's, as on Windows: placed by the client's corner, the title bar would
    // start above the screen. The frame's size is not known before the window manager adds it.
    window->resize(int(outer.width() / dpr), int(outer.height() / dpr));
    window->setFramePosition(QPoint(int(outer.left / dpr), int(outer.top / dpr)));
    owner->bindWindow(window); // before the first message, as at creation on Windows
    window->create();
    if (!window->handle()) {
        window->detachOwner();
        delete window;
        return nullptr;
    }
    _window = window;
    window->_dpi = engine::monitorDpi(window->screen());
    window->trackDpi(window->screen());
    connect(window, &QWindow::screenChanged, window, [window](QScreen *s) {
        window->trackDpi(s);
        window->dpiMaybeChanged(s);
    });
    _theme.askPortal();
    watchFonts();
    hostTrace("window created hidden");
    return window;
}

void QtWindowSystem::destroyTopLevel(WindowHandle window)
{
    if (!window)
        return;
    TopLevelWindow *w = top(window);
    w->detachOwner();
    w->hide();
    w->destroy();
    w->deleteLater();
}

void QtWindowSystem::destroyAfterClose(TopLevelWindow *window)
{
    window->hide();
    window->destroy();
    hostTrace("window destroyed");
    window->dispatch(HostEvent::of(HostEvent::Type::Destroy));
    window->detachOwner();
    window->deleteLater();
}

MonitorHandle QtWindowSystem::monitorFromPoint(int32_t x, int32_t y)
{
    const QPoint p(x, y);
    if (QScreen *s = QGuiApplication::screenAt(p))
        return s;
    QScreen *nearest = nullptr;
    qint64 best = std::numeric_limits<qint64>::max();
    for (QScreen *s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        const qint64 dx = p.x() < g.left() ? g.left() - p.x() : (p.x() > g.right() ? p.x() - g.right() : 0);
        const qint64 dy = p.y() < g.top() ? g.top() - p.y() : (p.y() > g.bottom() ? p.y() - g.bottom() : 0);
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            nearest = s;
        }
    }
    return nearest ? nearest : QGuiApplication::primaryScreen();
}

MonitorHandle QtWindowSystem::monitorFromWindow(WindowHandle window)
{
    QScreen *s = window ? top(window)->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

Rect QtWindowSystem::monitorRect(MonitorHandle monitor)
{
    auto *s = static_cast<QScreen *>(monitor);
    return s ? toRect(s->geometry()) : Rect{};
}

Rect QtWindowSystem::outerRect(WindowHandle window) { return toRect(top(window)->frameGeometry()); }

Rect QtWindowSystem::clientRect(WindowHandle window)
{
    const QSize s = top(window)->size();
    return Rect::fromXywh(0, 0, s.width(), s.height());
}

uint32_t QtWindowSystem::style(WindowHandle window)
{
    return top(window)->flags().testFlag(Qt::FramelessWindowHint) ? 0u : uint32_t(kStyleOverlapped);
}

void QtWindowSystem::setStyle(WindowHandle window, uint32_t style)
{
    TopLevelWindow *w = top(window);
    const bool framed = (style & kStyleOverlapped) == kStyleOverlapped;
    if (!framed && !w->fullScreenStyle())
        w->_framedMargins = w->frameMargins();
    w->clearTrackingHints();
    w->setFlag(Qt::FramelessWindowHint, !framed);
}

void QtWindowSystem::setOuterRect(WindowHandle window, Rect outer, bool topOfZOrder)
{
    TopLevelWindow *w = top(window);
    if (topOfZOrder)
        w->raise();
    if (!w->normalState())
        return; // the window manager places maximised and full-screen windows
    w->clearTrackingHints();
    QMargins m;
    if (!w->fullScreenStyle()) {
        // Right after the frame comes back, the window system may not report it yet.
        m = w->frameMargins();
        if (m.isNull())
            m = w->_framedMargins;
    }
    w->setGeometry(QRect(outer.left + m.left(), outer.top + m.top(), outer.width() - m.left() - m.right(),
                         outer.height() - m.top() - m.bottom()));
}

WindowState QtWindowSystem::windowState(WindowHandle window)
{
    const Qt::WindowStates states = top(window)->windowStates();
    if (states & Qt::WindowFullScreen)
        return WindowState::FullScreen;
    if (states & Qt::WindowMinimized)
        return WindowState::Minimized;
    if (states & Qt::WindowMaximized)
        return WindowState::Maximized;
    return WindowState::Normal;
}

void QtWindowSystem::setWindowState(WindowHandle window, WindowState state)
{
    TopLevelWindow *w = top(window);
    w->clearTrackingHints();
    switch (state) {
    case WindowState::Normal: w->setWindowStates(Qt::WindowNoState); break;
    case WindowState::Maximized: w->setWindowStates(Qt::WindowMaximized); break;
    case WindowState::Minimized: w->setWindowStates(Qt::WindowMinimized); break;
    // The window manager's own full screen (_NET_WM_STATE_FULLSCREEN) stacks it above docks and panels.
    case WindowState::FullScreen: w->setWindowStates(Qt::WindowFullScreen); break;
    }
}

bool QtWindowSystem::showMaximized(WindowHandle window)
{
    TopLevelWindow *w = top(window);
    const bool wasVisible = w->isVisible();
    w->clearTrackingHints();
    w->showMaximized();
    return wasVisible;
}

void QtWindowSystem::setChildParent(ChildHandle c, WindowHandle parent)
{
    QWindow *view = child(c);
    view->setParent(top(parent));
    view->setVisible(true); // shown with its parent
    if (auto *ev = qobject_cast<engine::EngineView *>(view)) {
        // A key the view did not take reaches the top-level as if pressed there.
        QPointer<TopLevelWindow> target(top(parent));
        connect(ev, &engine::EngineView::keyNotAccepted, this, [target](int key) {
            if (target && key == Qt::Key_F11)
                target->dispatch(HostEvent::keyDown(kKeyF11));
        });
    }
}

void QtWindowSystem::setChildRect(ChildHandle c, Rect rect)
{
    child(c)->setGeometry(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

void QtWindowSystem::focusChild(ChildHandle c) { child(c)->requestActivate(); }

std::optional<uint32_t> QtWindowSystem::themeValue() { return _theme.value(); }

namespace {

// GTK's window managers and decorations draw a dark title bar for a window that asks for it.
void setX11ThemeVariant(QWindow *window, bool dark)
{
    // The offscreen platform may answer as X11 too, without a connection of its own.
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb") || !window->handle())
        return;
    xcb_connection_t *c = x11->connection();
    if (!c)
        return;
    auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    };
    const xcb_atom_t variant = atom("_GTK_THEME_VARIANT");
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    if (variant == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    const char *value = dark ? "dark" : "light";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()), variant, utf8, 8,
                        uint32_t(std::strlen(value)), value);
    xcb_flush(c);
}

} // namespace

void QtWindowSystem::setDarkTitleBar(WindowHandle window, bool dark)
{
    top(window)->setProperty("tarvellonDarkTitleBar", dark);
    setX11ThemeVariant(top(window), dark);
    hostTrace(dark ? "title bar dark" : "title bar light");
}

void QtWindowSystem::postQuit(int code)
{
    // Like a posted quit message, the first quit asked for should end the loop; with Qt the last
    // exit() of a pass wins. So the host's quit waits one more pass: an exit the app asked for as its
    // window closed (posted in that same pass) ends the loop first and keeps its code.
    QCoreApplication *app = QCoreApplication::instance();
    QMetaObject::invokeMethod(
        app,
        [app, code] {
            QMetaObject::invokeMethod(app, [code] { QCoreApplication::exit(code); }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

intptr_t QtWindowSystem::defaultProcessing(WindowHandle window, const HostEvent &)
{
    if (window)
        top(window)->requestDefault();
    return 0;
}

void QtWindowSystem::watchFonts()
{
    if (_fontWatcher)
        return;
    _fontWatcher = new FontFolderWatcher({}, 500, this);
    connect(_fontWatcher, &FontFolderWatcher::fontsChanged, this, [this] {
        hostTrace("fonts changed");
        if (_window)
            _window->dispatch(HostEvent::of(HostEvent::Type::FontChange));
    });
}

// ---- engine ---------------------------------------------------------------------------------------

std::unique_ptr<ViewControllerApi> QtEngineApi::createViewController(int32_t width, int32_t height,
                                                                     const EngineProject &project)
{
    return engine::ViewController::create(width, height, project);
}

int QtEngineApi::monitorDpi(MonitorHandle monitor) { return engine::monitorDpi(static_cast<QScreen *>(monitor)); }

} // namespace tarvellon::host
