/*
 * Answers the app's question about which screens are connected, with position, size, DPI, scale
 * and a primary flag for each. The registration function installs one handler on the screen
 * channel; it keeps no state and asks Qt afresh on each call, so a screen plugged in later shows
 * up in the next reply.
 */
#include "screen_plugin.h"

#include "method_channel.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>

void TarvellonScreenPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar)
{
    using namespace tarvellon::engine;
    if (!registrar || !registrar->messenger())
        return;
    setMethodHandler(*registrar->messenger(), QStringLiteral("tarvellon/screen"),
                     [](const QString &method, const QJsonObject &, MethodReply reply) {
                         if (method != QLatin1String("screens")) {
                             reply(MethodResult::notImplemented(method));
                             return;
                         }
                         QJsonArray screens;
                         const QScreen *primary = QGuiApplication::primaryScreen();
                         for (QScreen *s : QGuiApplication::screens()) {
                             // Qt gives the geometry in device-independent pixels, so the scale is
                             // sent along: a width of 1280 at scale 1.5 stands for 1920 physical
                             // pixels.
                             const QRect g = s->geometry();
                             screens.append(QJsonObject{{QStringLiteral("x"), g.x()},
                                                        {QStringLiteral("y"), g.y()},
                                                        {QStringLiteral("width"), g.width()},
                                                        {QStringLiteral("height"), g.height()},
                                                        {QStringLiteral("dpi"), monitorDpi(s)},
                                                        {QStringLiteral("scale"), s->devicePixelRatio()},
                                                        {QStringLiteral("primary"), s == primary}});
                         }
                         reply(MethodResult::ok(screens));
                     });
}
