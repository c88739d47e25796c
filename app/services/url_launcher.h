#pragma once

#include <QCoroTask>
#include <QUrl>

// Opens web and mail addresses through the URL plugin.
class UrlLauncher {
public:
    // False when the address is not http(s) or mailto, the plugin is missing, refuses it or fails;
    // the caller then prints its own "could not open" line.
    static QCoro::Task<bool> launch(QUrl url);
};
