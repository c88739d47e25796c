// Our UI engine over Qt Quick: the app library, its QML engine and view, named message channels
// and the plugin registrars.
#pragma once

#include "engine_api.h"
#include "engine_project.h"
#include "host_event.h"
#include "tarvellon_app_abi.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QQuickView>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QQmlEngine;
class QScreen;

#if defined(TARVELLON_ENGINE_BUILD)
#define TARVELLON_ENGINE_EXPORT Q_DECL_EXPORT
#else
#define TARVELLON_ENGINE_EXPORT Q_DECL_IMPORT
#endif

namespace tarvellon::engine {

// Named channels between the app and the plugins. Everything runs on the UI thread.
class TARVELLON_ENGINE_EXPORT Messenger : public QObject {
    Q_OBJECT
public:
    using Reply = std::function<void(std::optional<QByteArray>)>; // none: nobody answers on that channel
    using Handler = std::function<void(const QByteArray &message, Reply reply)>;

    // Messages the app sends on the channel reach the handler; an empty handler removes it.
    void setHandler(const QString &channel, Handler handler);
    bool hasHandler(const QString &channel) const;
    // To the app's handler on the channel.
    void send(const QString &channel, const QByteArray &message, Reply onReply);

    // The app's side, through the context.
    void deliverFromApp(const QString &channel, const QByteArray &message, TarvellonReplyFn onReply, void *replyUser);
    void setAppHandler(const QString &channel, TarvellonMessageHandler handler, void *handlerUser);
    void appReply(int64_t token, const QByteArray &reply);

private:
    struct AppHandler {
        TarvellonMessageHandler fn = nullptr;
        void *user = nullptr;
    };
    std::map<QString, Handler> _handlers;
    std::map<QString, AppHandler> _appHandlers;
    std::map<int64_t, Reply> _pendingAppReplies;
    int64_t _nextToken = 1;
};

using TopLevelDelegate = std::function<std::optional<intptr_t>(const host::HostEvent &event)>;

// The view that reports key presses nothing in it took (F11 reaches the host that way).
class TARVELLON_ENGINE_EXPORT EngineView : public QQuickView {
    Q_OBJECT
public:
    explicit EngineView(QQmlEngine *engine);

signals:
    void keyNotAccepted(int qtKey);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class Engine;

} // namespace tarvellon::engine

namespace tarvellon::host {

struct TARVELLON_ENGINE_EXPORT PluginRegistrar {
    engine::Engine *engine = nullptr;
    QString name;

    engine::Messenger *messenger() const;
    QQuickView *view() const;
    QWindow *topLevelWindow() const; // the window the view is embedded in; null before that
    void addTopLevelEventDelegate(engine::TopLevelDelegate delegate);
};

} // namespace tarvellon::host

namespace tarvellon::engine {

class TARVELLON_ENGINE_EXPORT Engine {
public:
    // Loads the app library and makes the QML engine; none on any failure, with the loader's reason
    // in *error when asked.
    static std::unique_ptr<Engine> start(const host::EngineProject &project, std::string *error = nullptr);
    ~Engine();

    bool running() const { return _running; }
    QQmlEngine *qmlEngine() const { return _qmlEngine; }
    Messenger &messenger() { return *_messenger; }
    EngineView *view() const { return _view; }

    host::PluginRegistrar *registrarForPlugin(const char *name);
    std::optional<intptr_t> handleTopLevelEvent(const host::HostEvent &event);
    void reloadSystemFonts();

    void attachView(EngineView *view) { _view = view; }
    void addTopLevelEventDelegate(TopLevelDelegate delegate) { _delegates.push_back(std::move(delegate)); }
    // Calls the app's entry with the context; a failing entry ends the event loop with its code and
    // gives false.
    bool runEntry();

private:
    Engine() = default;

    host::EngineProject _project;
    TarvellonAppEntryFn _entry = nullptr;
    QQmlEngine *_qmlEngine = nullptr;
    QPointer<EngineView> _view;
    std::unique_ptr<Messenger> _messenger;
    std::vector<std::unique_ptr<host::PluginRegistrar>> _registrars;
    std::vector<TopLevelDelegate> _delegates;
    bool _running = false;
};

class TARVELLON_ENGINE_EXPORT ViewController : public host::ViewControllerApi {
public:
    // Writes "Failed to create view controller." and gives none when the engine or view cannot be made.
    static std::unique_ptr<ViewController> create(int width, int height, const host::EngineProject &project);
    ~ViewController() override;

    bool hasEngine() const override { return _engine != nullptr; }
    host::ChildHandle view() const override { return static_cast<QWindow *>(_view); }
    host::PluginRegistrar *registrarForPlugin(const char *name) override;
    void setNextFrameCallback(std::function<void()> callback) override;
    void forceRedraw() override;
    std::optional<intptr_t> handleTopLevelEvent(const host::HostEvent &event) override;
    void reloadSystemFonts() override;

    Engine *engine() const { return _engine.get(); }
    EngineView *engineView() const { return _view; }

private:
    ViewController() = default;
    void startApp();
    void firstFrame();

    enum class AppState { NotStarted, Started, Failed };

    std::unique_ptr<Engine> _engine;
    EngineView *_view = nullptr;
    std::function<void()> _nextFrame;
    QMetaObject::Connection _frameConnection;
    bool _frameScheduled = false;
    // Only a frame drawn after a successful entry counts: a failing app never shows its window.
    AppState _app = AppState::NotStarted;
};

// The DPI of a screen in physical dots per inch; TARVELLON_HOST_DPI overrides it.
TARVELLON_ENGINE_EXPORT int monitorDpi(QScreen *screen);

// The background the view shows before the app draws: the splash's.
inline constexpr QRgb kSplashBackground = 0xFFF8F6F1;

} // namespace tarvellon::engine
