// The library's one C entry, called by the host once its view exists.
#include "main.h"
#include "l10n/language_service.h"
#include "services/platform_channels.h"
#include "tarvellon_app_abi.h"
#include "utils/process_time_zone.h"
#include "utils/screen_probe.h"

#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickView>

extern "C" Q_DECL_EXPORT int tarvellon_app_entry(const TarvellonEngineContext *ctx, int argc,
                                                 const char *const *argv)
{
    Q_UNUSED(argc);
    Q_UNUSED(argv); // the app reads no arguments
    if (!ctx || ctx->abi_version < 1 || !ctx->qml_engine || !ctx->view)
        return 1;
    pinLocalTimeZone();
    // Before any QML is loaded: the controls' style, and the qrc root for our module.
    QQuickStyle::setStyle(QStringLiteral("Material"));
    auto *engine = static_cast<QQmlEngine *>(ctx->qml_engine);
    auto *view = static_cast<QQuickView *>(ctx->view);
    engine->addImportPath(QStringLiteral("qrc:/"));
    // A language switch retranslates this engine's bindings.
    LanguageService::setQmlEngine(engine);
    PlatformChannels::instance().attach(ctx);
    ScreenProbe::startIfAsked(view);
    startApplication(StartupContext{engine, view});
    return 0;
}
