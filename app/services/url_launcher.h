#pragma once

#include <QCoroTask>
#include <QUrl>

// Opens web and mail addresses, and local folders in the file manager, through the URL plugin.
class UrlLauncher {
public:
    // False when the address is not http(s), mailto or the file address of an existing folder, the
    // plugin is missing, refuses it or fails; the caller then prints its own "could not open" line.
    static QCoro::Task<bool> launch(QUrl url);

    // Opens a local file with its default program; true only when the opener reported a start.
    static QCoro::Task<bool> openFile(QString path);
};
