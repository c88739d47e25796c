#include "qt_window_system.h"

#include "embedder.h"
#include "host_trace.h"
#include "host_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStandardPaths>

#include <cmath>
#include <cstdlib>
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

    void clearTrackingHints()
    {
        setMinimumSize(QSize(0, 0));
        setMaximumSize(QSize(kNoMaximum, kNoMaximum));
    }

    // The host pins the tracking size to the current outer size. X11 window managers honour a
    // maximum size even when maximising, so only the minimum reaches them, and only in the normal
    // state: maximising keeps working, and the window cannot be dragged smaller.
    void updateTracking()
    {
        MinMaxInfo info;
        dispatch(HostEvent::getMinMaxInfo(&info));
        setProperty("tarvellonTrackingSize", QSize(info.maxTrackSize.width, info.maxTrackSize.height));
        if (windowStates() == Qt::WindowNoState && !fullScreenStyle() && info.minTrackSize.width > 0) {
            const QMargins m = frameMargins();
            setMinimumSize(QSize(info.minTrackSize.width - m.left() - m.right(),
                                 info.minTrackSize.height - m.top() - m.bottom()));
            setMaximumSize(QSize(kNoMaximum, kNoMaximum));
        } else {
            clearTrackingHints();
        }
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
            const QRect outer = frameGeometry();
            const Rect suggested =
                Rect::fromXywh(outer.x(), outer.y(), int32_t(std::trunc(double(outer.width()) * dpi / _dpi)),
                               int32_t(std::trunc(double(outer.height()) * dpi / _dpi)));
            _dpi = dpi;
            clearTrackingHints();
            dispatch(HostEvent::dpiChanged(suggested));
            return;
        }
        _dpi = dpi;
    }

    int _dpi = 0;
    QMargins _framedMargins; // the frame, remembered while full screen has none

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
            updateTracking();
            return r;
        }
        case QEvent::WindowStateChange: {
            const bool r = QWindow::event(e);
            updateTracking();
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
    bus.connect(service, path, iface, QStringLiteral("SettingChanged"), this,
                SLOT(portalSettingChanged(QString, QString, QDBusVariant)));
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
    window->setGeometry(QRect(int(outer.left / dpr), int(outer.top / dpr), int(outer.width() / dpr),
                              int(outer.height() / dpr)));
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
    w->clearTrackingHints();
    if (w->windowStates() != Qt::WindowNoState)
        w->setWindowStates(Qt::WindowNoState);
    QMargins m;
    if (!w->fullScreenStyle()) {
        // Right after the frame comes back, the window system may not report it yet.
        m = w->frameMargins();
        if (m.isNull())
            m = w->_framedMargins;
    }
    w->setGeometry(QRect(outer.left + m.left(), outer.top + m.top(), outer.width() - m.left() - m.right(),
                         outer.height() - m.top() - m.bottom()));
    if (topOfZOrder)
        w->raise();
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

void QtWindowSystem::setDarkTitleBar(WindowHandle window, bool dark)
{
    top(window)->setProperty("tarvellonDarkTitleBar", dark);
    hostTrace(dark ? "title bar dark" : "title bar light");
}

void QtWindowSystem::postQuit(int code)
{
    // Like a posted quit message: the loop ends once it is back in control.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [code] { QCoreApplication::exit(code); },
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
    _fontWatcher = new QFileSystemWatcher(this);
    const QString home = QDir::homePath();
    for (const QString &dir : {home + QStringLiteral("/.local/share/fonts"), home + QStringLiteral("/.fonts")}) {
        if (QDir(dir).exists())
            _fontWatcher->addPath(dir);
    }
    connect(_fontWatcher, &QFileSystemWatcher::directoryChanged, this, [this] {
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
