// Plugin 4: the app's hold on its window: initialisation, closing, full screen, a close veto.
#pragma once

namespace tarvellon::host {
struct PluginRegistrar;
}

__attribute__((visibility("default"))) void TarvellonWindowPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar);
