/*
 * Links the app and its window over the "tarvellon/window" channel, in both directions. App calls
 * reach the method handler, which closes the window, reports full screen or sets the veto flag; a
 * close event reaches the delegate, which sends closeRequested while that flag is set. Both
 * lambdas share one WindowPluginState and hold raw registrar and messenger pointers, so those must
 * outlive them.
 */
#include "window_plugin.h"

#include "method_channel.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {
struct WindowPluginState {
    bool preventClose = false;
};
} // namespace

void TarvellonWindowPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar)
{
    using namespace tarvellon::engine;
    using tarvellon::host::HostEvent;
    if (!registrar || !registrar->messenger())
        return;
    auto state = std::make_shared<WindowPluginState>();
    Messenger *messenger = registrar->messenger();

    // While the app asks for it, a close request goes to the app instead of closing the window.
    registrar->addTopLevelEventDelegate([state, messenger](const HostEvent &event) -> std::optional<intptr_t> {
        if (event.type != HostEvent::Type::Close || !state->preventClose)
            return std::nullopt;
        const QJsonObject request{{QStringLiteral("method"), QStringLiteral("closeRequested")},
                                  {QStringLiteral("args"), QJsonObject{}}};
        messenger->send(QStringLiteral("tarvellon/window"), QJsonDocument(request).toJson(QJsonDocument::Compact),
                        nullptr);
        // Zero is still an answer, unlike the nullopt above, which leaves the event unanswered
        // here.
        return intptr_t(0);
    });

    setMethodHandler(*messenger, QStringLiteral("tarvellon/window"),
                     [registrar, state](const QString &method, const QJsonObject &args, MethodReply reply) {
                         QWindow *top = registrar->topLevelWindow();
                         if (method == QLatin1String("ensureInitialized")) {
                             reply(MethodResult::ok(true));
                         } else if (method == QLatin1String("close")) {
                             // Without a window the reply is false and nothing is scheduled.
                             reply(MethodResult::ok(top != nullptr));
                             if (top) {
                                 // Closed on a later turn, once the reply has reached the app. The close
                                 // veto is the app's own rule, so an explicit close bypasses it.
                                 QPointer<QWindow> target(top);
                                 QTimer::singleShot(0, top, [target, state] {
                                     // Cleared first: close() raises a Close event, which the
                                     // delegate above would otherwise turn into another
                                     // closeRequested. The veto then stays off until the app sets
                                     // it again.
                                     state->preventClose = false;
                                     if (target)
                                         target->close();
                                 });
                             }
                         } else if (method == QLatin1String("isFullScreen")) {
                             reply(MethodResult::ok(top && top->windowStates().testFlag(Qt::WindowFullScreen)));
                         } else if (method == QLatin1String("setPreventClose")) {
                             // A missing or non-boolean "prevent" reads as false and so lifts the
                             // veto; the reply carries the value kept.
                             state->preventClose = args.value(QStringLiteral("prevent")).toBool();
                             reply(MethodResult::ok(state->preventClose));
                         } else {
                             reply(MethodResult::notImplemented(method));
                         }
                     });
}
