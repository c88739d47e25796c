// Plugin 2: the screens and their DPI.
#pragma once

namespace tarvellon::host {
struct PluginRegistrar;
}

__attribute__((visibility("default"))) void TarvellonScreenPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar);
