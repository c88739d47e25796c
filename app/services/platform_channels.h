#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>
#include <stdexcept>

struct TarvellonEngineContext;

// A plugin's answer with an error envelope.
class PlatformChannelError : public std::runtime_error {
public:
    PlatformChannelError(const QString &code, const QString &message)
        : std::runtime_error(message.toStdString()), code(code), message(message)
    {
    }
    QString code;
    QString message;
};

// The app's side of the host's named message channels. Messages are JSON envelopes:
// {"method": ..., "args": {...}} answered by {"result": ...} or {"error": {"code", "message"}}.
class PlatformChannels {
public:
    static PlatformChannels &instance();

    void attach(const TarvellonEngineContext *ctx);
    void detach();
    bool hasChannels() const;

    // The raw reply, or none when the channel has no handler (or there are no channels at all).
    QCoro::Task<std::optional<QByteArray>> send(QString channel, QByteArray message);

    // The envelope's result; none when the plugin is missing; throws PlatformChannelError on an error reply.
    QCoro::Task<std::optional<QJsonValue>> invoke(QString channel, QString method, QJsonObject args = {});

    static constexpr const char *kWindowChannel = "tarvellon/window";
    static constexpr const char *kPrintChannel = "tarvellon/print";
    static constexpr const char *kUrlChannel = "tarvellon/url";
    static constexpr const char *kScreenChannel = "tarvellon/screen";

private:
    const TarvellonEngineContext *_ctx = nullptr;
};
