#include "url_launcher.h"

#include "platform_channels.h"

#include <QFileInfo>
#include <QJsonObject>

namespace {

// The plugin's true/false answer; false when it is missing or answers with an error.
QCoro::Task<bool> ask(QString method, QJsonObject args)
{
    // Built before the co_await: GCC 12 mis-compiles literals inside an awaited call in a try block.
    const QString channel = QString::fromLatin1(PlatformChannels::kUrlChannel);
    std::optional<QJsonValue> result;
    try {
        result = co_await PlatformChannels::instance().invoke(channel, method, args);
    } catch (const PlatformChannelError &e) {
        qWarning("URL plugin: %s", qPrintable(e.message));
        co_return false;
    }
    co_return result && result->toBool();
}

} // namespace

QCoro::Task<bool> UrlLauncher::launch(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    // A file address only for a folder that is there (the bulk PDFs' output); the file manager is
    // started and not waited for.
    const bool folder = scheme == QLatin1String("file") && url.isLocalFile() && QFileInfo(url.toLocalFile()).isDir();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto") && !folder))
        co_return false;
    QJsonObject args;
    args.insert(QStringLiteral("url"), QString::fromLatin1(url.toEncoded()));
    auto asking = ask(QStringLiteral("launch"), args);
    co_return co_await std::move(asking);
}

QCoro::Task<bool> UrlLauncher::openFile(QString path)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), path);
    return ask(QStringLiteral("openFile"), args);
}
