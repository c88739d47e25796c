// Plugin 3: opens web addresses in the user's browser.
#pragma once

class QUrl;

namespace tarvellon::host {
struct PluginRegistrar;
}

__attribute__((visibility("default"))) void TarvellonUrlPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar);

namespace tarvellon::plugins {
// Only absolute http, https and mailto addresses are opened; anything else is refused.
__attribute__((visibility("default"))) bool isLaunchableUrl(const QUrl &url);
}
