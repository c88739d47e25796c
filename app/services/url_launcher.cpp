#include "url_launcher.h"

#include "platform_channels.h"

#include <QJsonObject>

QCoro::Task<bool> UrlLauncher::launch(QUrl url)
{
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https") &&
                           scheme != QLatin1String("mailto")))
        co_return false;
    // Built before the co_await: GCC 12 mis-compiles literals inside an awaited call in a try block.
    const QString channel = QString::fromLatin1(PlatformChannels::kUrlChannel);
    const QString method = QStringLiteral("launch");
    QJsonObject args;
    args.insert(QStringLiteral("url"), QString::fromLatin1(url.toEncoded()));
    std::optional<QJsonValue> result;
    try {
        result = co_await PlatformChannels::instance().invoke(channel, method, args);
    } catch (const PlatformChannelError &e) {
        qWarning("URL plugin: %s", qPrintable(e.message));
        co_return false;
    }
    co_return result && result->toBool();
}

QCoro::Task<bool> UrlLauncher::openFile(QString path)
{
    const QString channel = QString::fromLatin1(PlatformChannels::kUrlChannel);
    const QString method = QStringLiteral("openFile");
    QJsonObject args;
    args.insert(QStringLiteral("path"), path);
    std::optional<QJsonValue> result;
    try {
        result = co_await PlatformChannels::instance().invoke(channel, method, args);
    } catch (const PlatformChannelError &e) {
        qWarning("URL plugin: %s", qPrintable(e.message));
        co_return false;
    }
    co_return result && result->toBool();
}
