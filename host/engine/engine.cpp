#include "embedder.h"

#include "host_trace.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QScreen>
#include <QTimer>
#include <QtGui/private/qfontdatabase_p.h>

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tarvellon::engine {

using host::hostTrace;

// ---- channels -------------------------------------------------------------------------------------

void Messenger::setHandler(const QString &channel, Handler handler)
{
    if (handler)
        _handlers[channel] = std::move(handler);
    else
        _handlers.erase(channel);
}

bool Messenger::hasHandler(const QString &channel) const { return _handlers.count(channel) != 0; }

void Messenger::deliverFromApp(const QString &channel, const QByteArray &message, TarvellonReplyFn onReply,
                               void *replyUser)
{
    // Handled on a later turn of the loop: a plugin may close the window, which must not happen
    // while the app is still inside its send call.
    QPointer<Messenger> self(this);
    QTimer::singleShot(0, this, [self, channel, message, onReply, replyUser] {
        if (!self)
            return;
        auto it = self->_handlers.find(channel);
        if (it == self->_handlers.end()) {
            if (onReply)
                onReply(replyUser, nullptr, 0);
            return;
        }
        auto answered = std::make_shared<bool>(false);
        Handler handler = it->second; // a handler may replace itself while it runs
        handler(message, [onReply, replyUser, answered](std::optional<QByteArray> reply) {
            if (*answered || !onReply)
                return;
            *answered = true;
            if (reply)
                onReply(replyUser, reinterpret_cast<const uint8_t *>(reply->constData()), size_t(reply->size()));
            else
                onReply(replyUser, nullptr, 0);
        });
    });
}

void Messenger::setAppHandler(const QString &channel, TarvellonMessageHandler handler, void *handlerUser)
{
    if (handler)
        _appHandlers[channel] = AppHandler{handler, handlerUser};
    else
        _appHandlers.erase(channel);
}

void Messenger::send(const QString &channel, const QByteArray &message, Reply onReply)
{
    auto it = _appHandlers.find(channel);
    if (it == _appHandlers.end()) {
        if (onReply)
            onReply(std::nullopt);
        return;
    }
    const int64_t token = _nextToken++;
    if (onReply)
        _pendingAppReplies[token] = std::move(onReply);
    it->second.fn(it->second.user, reinterpret_cast<const uint8_t *>(message.constData()), size_t(message.size()),
                  token);
}

void Messenger::appReply(int64_t token, const QByteArray &reply)
{
    auto it = _pendingAppReplies.find(token);
    if (it == _pendingAppReplies.end())
        return; // unknown or already answered
    Reply r = std::move(it->second);
    _pendingAppReplies.erase(it);
    r(reply);
}

namespace {

// The context outlives every engine: the app keeps its pointer for the life of the process.
// Once the engine has stopped, its channels answer nothing.
struct ChannelHub {
    QPointer<Messenger> current;
};

ChannelHub g_hub;
TarvellonEngineContext g_context{};
QByteArray g_assetPath;
std::vector<std::string> g_args;
std::vector<const char *> g_argv;

void hubSend(void *user, const char *channel, const uint8_t *bytes, size_t len, TarvellonReplyFn onReply,
             void *replyUser)
{
    auto *hub = static_cast<ChannelHub *>(user);
    if (!hub->current || !channel) {
        if (onReply)
            onReply(replyUser, nullptr, 0);
        return;
    }
    hub->current->deliverFromApp(QString::fromUtf8(channel),
                                 QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(bytes ? len : 0)),
                                 onReply, replyUser);
}

void hubSetHandler(void *user, const char *channel, TarvellonMessageHandler handler, void *handlerUser)
{
    auto *hub = static_cast<ChannelHub *>(user);
    if (hub->current && channel)
        hub->current->setAppHandler(QString::fromUtf8(channel), handler, handlerUser);
}

void hubReply(void *user, int64_t token, const uint8_t *bytes, size_t len)
{
    auto *hub = static_cast<ChannelHub *>(user);
    if (hub->current)
        hub->current->appReply(token, QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(bytes ? len : 0)));
}

} // namespace

// ---- view -----------------------------------------------------------------------------------------

EngineView::EngineView(QQmlEngine *engine) : QQuickView(engine, nullptr) {}

void EngineView::keyPressEvent(QKeyEvent *event)
{
    QQuickView::keyPressEvent(event);
    if (!event->isAccepted())
        emit keyNotAccepted(event->key());
}

} // namespace tarvellon::engine

// ---- registrar ------------------------------------------------------------------------------------

namespace tarvellon::host {

engine::Messenger *PluginRegistrar::messenger() const { return engine ? &engine->messenger() : nullptr; }

QQuickView *PluginRegistrar::view() const { return engine ? engine->view() : nullptr; }

QWindow *PluginRegistrar::topLevelWindow() const
{
    QQuickView *v = view();
    return v ? v->parent() : nullptr;
}

void PluginRegistrar::addTopLevelEventDelegate(engine::TopLevelDelegate delegate)
{
    if (engine)
        engine->addTopLevelEventDelegate(std::move(delegate));
}

} // namespace tarvellon::host

namespace tarvellon::engine {

// ---- engine ---------------------------------------------------------------------------------------

std::unique_ptr<Engine> Engine::start(const host::EngineProject &project, std::string *error)
{
    auto fail = [error](const char *step) -> std::unique_ptr<Engine> {
        const char *reason = dlerror();
        if (error)
            *error = reason ? reason : step;
        hostTrace(std::string("engine start failed: ") + step);
        return nullptr;
    };
    // Never unloaded: QML types and static objects live in it.
    void *library = dlopen(project.appLibraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail("app library not loaded");
    const char *entryName = project.entryPointName.empty() ? TARVELLON_APP_ENTRY_SYMBOL : project.entryPointName.c_str();
    dlerror();
    auto entry = reinterpret_cast<TarvellonAppEntryFn>(dlsym(library, entryName));
    if (!entry)
        return fail("entry not found");

    std::unique_ptr<Engine> engine(new Engine);
    engine->_project = project;
    engine->_entry = entry;
    engine->_messenger = std::make_unique<Messenger>();
    engine->_qmlEngine = new QQmlEngine;
    const QString assets = QString::fromStdString(project.assetsPath);
    if (QDir(assets).exists())
        engine->_qmlEngine->addImportPath(assets);
    engine->_running = true;
    return engine;
}

Engine::~Engine()
{
    _running = false;
    if (g_hub.current == _messenger.get())
        g_hub.current = nullptr;
    _registrars.clear();
    _delegates.clear();
    delete _qmlEngine; // the view goes first, in ~ViewController
}

host::PluginRegistrar *Engine::registrarForPlugin(const char *name)
{
    if (!_running) {
        std::fprintf(stderr, "Cannot get plugin registrar on an engine that isn't running; call Run first.\n");
        return nullptr;
    }
    auto registrar = std::make_unique<host::PluginRegistrar>();
    registrar->engine = this;
    registrar->name = QString::fromUtf8(name ? name : "");
    _registrars.push_back(std::move(registrar));
    return _registrars.back().get();
}

std::optional<intptr_t> Engine::handleTopLevelEvent(const host::HostEvent &event)
{
    for (const TopLevelDelegate &delegate : _delegates) {
        if (std::optional<intptr_t> result = delegate(event))
            return result;
    }
    if (event.type == host::HostEvent::Type::Close && _view) {
        // The app's view closes with its window, so the app's own close handling runs (after a
        // failed start it sets the exit code); a view that refuses the close keeps the window open.
        QCloseEvent close;
        QCoreApplication::sendEvent(_view, &close);
        if (!close.isAccepted())
            return intptr_t(0);
    }
    return std::nullopt;
}

void Engine::reloadSystemFonts()
{
    // fontconfig keeps the folders as it first read them: read them again. Then Qt forgets its list of
    // fonts, builds it anew on the next lookup and announces fontDatabaseChanged; Qt Quick lays its
    // text out again at the next frame, which the update asks for. Qt 6.4 has no public call for
    // this; the private one keeps the application's own fonts.
    FcInitReinitialize();
    QFontDatabasePrivate::instance()->invalidate();
    if (_view)
        _view->update();
    hostTrace("system fonts reloaded");
}

bool Engine::runEntry()
{
    if (!_running || !_view)
        return false;
    g_args = _project.entryPointArguments;
    g_argv.clear();
    for (const std::string &a : g_args)
        g_argv.push_back(a.c_str());
    g_assetPath = QByteArray::fromStdString(_project.assetsPath);

    g_hub.current = _messenger.get();
    g_context.abi_version = TARVELLON_ABI_VERSION;
    g_context.qml_engine = _qmlEngine;
    g_context.view = static_cast<QQuickView *>(_view.data());
    g_context.asset_path = g_assetPath.constData();
    g_context.channel_user = &g_hub;
    g_context.send = &hubSend;
    g_context.set_handler = &hubSetHandler;
    g_context.reply = &hubReply;

    hostTrace("app entry");
    const int rc = _entry(&g_context, int(g_argv.size()), g_argv.data());
    if (rc != 0) {
        std::fprintf(stderr, "The application could not start (entry returned %d).\n", rc);
        hostTrace("app entry failed");
        QCoreApplication::exit(rc);
        return false;
    }
    return true;
}

// ---- view controller ------------------------------------------------------------------------------

std::unique_ptr<ViewController> ViewController::create(int width, int height, const host::EngineProject &project)
{
    std::string reason;
    std::unique_ptr<Engine> engine = Engine::start(project, &reason);
    if (!engine) {
        std::fprintf(stderr, "Failed to create view controller.\n%s\n", reason.c_str());
        std::fflush(stderr);
        return nullptr;
    }
    std::unique_ptr<ViewController> controller(new ViewController);
    controller->_view = new EngineView(engine->qmlEngine());
    controller->_view->setColor(QColor::fromRgba(kSplashBackground));
    controller->_view->setResizeMode(QQuickView::SizeRootObjectToView);
    controller->_view->resize(width, height);
    controller->_view->create();
    engine->attachView(controller->_view);
    controller->_engine = std::move(engine);

    // After the host has registered the plugins and embedded the view, and once the loop runs, so
    // the app's first channel message finds its handler. The view is the timer's context: the
    // controller that owns it is still there when it fires.
    ViewController *self = controller.get();
    QTimer::singleShot(0, controller->_view, [self] { self->startApp(); });
    return controller;
}

void ViewController::startApp()
{
    if (!_engine->runEntry()) {
        _app = AppState::Failed;
        QObject::disconnect(_frameConnection);
        _nextFrame = nullptr;
        return;
    }
    _app = AppState::Started;
    if (_nextFrame)
        forceRedraw(); // a frame the app has drawn into
}

ViewController::~ViewController()
{
    QObject::disconnect(_frameConnection);
    _nextFrame = nullptr;
    delete _view; // the app's items go with the view, then the QML engine with the engine
    _view = nullptr;
    _engine.reset();
}

host::PluginRegistrar *ViewController::registrarForPlugin(const char *name)
{
    if (!_engine) {
        std::fprintf(stderr, "Cannot get plugin registrar on an engine that isn't running; call Run first.\n");
        return nullptr;
    }
    return _engine->registrarForPlugin(name);
}

void ViewController::setNextFrameCallback(std::function<void()> callback)
{
    _nextFrame = std::move(callback);
}

void ViewController::firstFrame()
{
    if (_app != AppState::Started)
        return; // frames before the entry has run show nothing of the app
    QObject::disconnect(_frameConnection);
    if (!_nextFrame)
        return;
    std::function<void()> callback = std::move(_nextFrame);
    _nextFrame = nullptr;
    callback();
}

void ViewController::forceRedraw()
{
    if (!_view || _app == AppState::Failed)
        return;
    if (_nextFrame && !_frameConnection)
        _frameConnection = QObject::connect(_view, &QQuickWindow::frameSwapped, _view, [this] { firstFrame(); },
                                            Qt::QueuedConnection);
    _view->update();
    if (!_view->isExposed() && !_frameScheduled) {
        // A view inside a hidden window is never exposed and draws nothing by itself: render that
        // frame offscreen.
        _frameScheduled = true;
        QTimer::singleShot(0, _view, [this] {
            _frameScheduled = false;
            if (!_nextFrame || !_view || _app != AppState::Started)
                return; // startApp asks again once the entry has run
            if (!_view->isExposed())
                (void)_view->grabWindow();
            firstFrame();
        });
    }
}

std::optional<intptr_t> ViewController::handleTopLevelEvent(const host::HostEvent &event)
{
    return _engine ? _engine->handleTopLevelEvent(event) : std::nullopt;
}

void ViewController::reloadSystemFonts()
{
    if (_engine)
        _engine->reloadSystemFonts();
}

int monitorDpi(QScreen *screen)
{
    if (const char *env = std::getenv("TARVELLON_HOST_DPI")) {
        char *end = nullptr;
        const long v = std::strtol(env, &end, 10);
        if (end != env && v > 0 && v < 10000)
            return int(v);
    }
    if (!screen)
        return 96;
    return int(std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

} // namespace tarvellon::engine
