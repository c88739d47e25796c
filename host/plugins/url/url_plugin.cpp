#include "url_plugin.h"

#include "method_channel.h"
#include "test_switches.h"

#include <QDesktopServices>
#include <QUrl>

#include <cstdio>

namespace tarvellon::plugins {

bool isLaunchableUrl(const QUrl &url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

} // namespace tarvellon::plugins

void TarvellonUrlPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar)
{
    using namespace tarvellon::engine;
    if (!registrar || !registrar->messenger())
        return;
    setMethodHandler(*registrar->messenger(), QStringLiteral("tarvellon/url"),
                     [](const QString &method, const QJsonObject &args, MethodReply reply) {
                         if (method != QLatin1String("launch")) {
                             reply(MethodResult::notImplemented(method));
                             return;
                         }
                         const QUrl url(args.value(QStringLiteral("url")).toString(), QUrl::StrictMode);
                         if (!tarvellon::plugins::isLaunchableUrl(url)) {
                             reply(MethodResult::ok(false));
                             return;
                         }
                         // Tests record the address instead of starting a browser.
                         if (const char *out = tarvellon::plugins::testSwitch("TARVELLON_URL_LAUNCH_LOG")) {
                             if (FILE *f = std::fopen(out, "a")) {
                                 std::fprintf(f, "%s\n", url.toEncoded().constData());
                                 std::fclose(f);
                             }
                             reply(MethodResult::ok(true));
                             return;
                         }
                         reply(MethodResult::ok(QDesktopServices::openUrl(url)));
                     });
}
