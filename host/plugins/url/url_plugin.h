// Plugin 3: opens web addresses in the user's browser and local folders in the file manager.
#pragma once

#include <functional>

class QString;
class QUrl;

namespace tarvellon::host {
struct PluginRegistrar;
}

__attribute__((visibility("default"))) void TarvellonUrlPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar);

namespace tarvellon::plugins {
// Only absolute http, https and mailto addresses and the file addresses of existing local folders are
// opened; anything else is refused.
__attribute__((visibility("default"))) bool isLaunchableUrl(const QUrl &url);

// Starts "xdg-open FILE" for an absolute path of a regular file and reports, within `wait`, whether it
// started the file's program: exit status 0, or still running when the wait ends (the program it
// opened holds it). A missing opener, another status or a file that is not there reports false.
__attribute__((visibility("default"))) void openLocalFile(const QString &path, int waitMs,
                                                          std::function<void(bool started)> done);
}
