/*
 * Opens web and mail addresses, folders and files in the desktop's own programs. The channel
 * handler sends "openFile" to openLocalFile(), which starts the opener and replies later from the
 * event loop, and "launch" through isLaunchableUrl() to Qt, replying at once. A refused address or
 * file is answered with false, not with an error.
 */
#include "url_plugin.h"

#include "method_channel.h"
#include "test_switches.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include <memory>

#include <cstdio>

namespace tarvellon::plugins {

bool isLaunchableUrl(const QUrl &url)
{
    // The later checks need a scheme, and a relative address has none. Beyond that each scheme
    // needs its own part: "mailto:" without a recipient and "https:" without a host are refused.
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    // A local folder opens in the file manager (xdg-open, started and not waited for).
    if (scheme == QLatin1String("file"))
        return url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void openLocalFile(const QString &path, int waitMs, std::function<void(bool started)> done)
{
    const QFileInfo file(path);
    // A relative path would depend on the working directory. It is refused together with missing
    // files and folders, and done is then called before this function returns.
    if (path.isEmpty() || !file.isAbsolute() || !file.isFile()) {
        done(false);
        return;
    }
    // QDesktopServices::openUrl says true under X11 even for a file that is not there; the opener's
    // exit status says whether a program took the file.
    auto *process = new QProcess();
    // Shared by the copies of the answer function held by the two signal handlers and the timer,
    // so whichever comes first calls done and the others do nothing.
    auto answered = std::make_shared<bool>(false);
    auto answer = [answered, done](bool started) {
        if (*answered)
            return;
        *answered = true;
        done(started);
    };
    // A crash also arrives here, with CrashExit, and counts as false. The process has no parent,
    // so it must delete itself once it has finished.
    QObject::connect(process, &QProcess::finished, process, [process, answer](int code, QProcess::ExitStatus status) {
        answer(status == QProcess::NormalExit && code == 0);
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, answer](QProcess::ProcessError error) {
        // Only a failed start is handled, because finished is not emitted in that case; the other
        // paths leave the answer to finished or the timer.
        if (error == QProcess::FailedToStart) {
            answer(false);
            process->deleteLater();
        }
    });
    // Still running: the opener waits on the program it started. It is left to run on its own.
    QTimer::singleShot(waitMs, process, [answer] { answer(true); });
    // Started last, with the handlers already connected, so that an early failure is not missed.
    // The timer has the process as its context and falls away if the process is deleted first.
    process->start(QStringLiteral("xdg-open"), {file.absoluteFilePath()});
}

} // namespace tarvellon::plugins

void TarvellonUrlPluginRegisterWithRegistrar(tarvellon::host::PluginRegistrar *registrar)
{
    using namespace tarvellon::engine;
    if (!registrar || !registrar->messenger())
        return;
    setMethodHandler(*registrar->messenger(), QStringLiteral("tarvellon/url"),
                     [](const QString &method, const QJsonObject &args, MethodReply reply) {
                         if (method == QLatin1String("openFile")) {
                             // The reply is copied into the callback because it can be sent up to
                             // 10 seconds after this handler has returned.
                             tarvellon::plugins::openLocalFile(args.value(QStringLiteral("path")).toString(), 10000,
                                                               [reply](bool started) { reply(MethodResult::ok(started)); });
                             return;
                         }
                         if (method != QLatin1String("launch")) {
                             reply(MethodResult::notImplemented(method));
                             return;
                         }
                         // Strict parsing makes a malformed address invalid instead of repairing
                         // it, and isLaunchableUrl() then turns it down.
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
