/*
 * Carries JSON requests to the host through the send callback of the attached context and brings
 * each reply back as a coroutine result. invoke wraps the method and its arguments in an envelope
 * and passes it to send, which waits in a ReplyAwaitable until the host calls onReply. Every
 * request reads the one stored context pointer, so nothing is sent before attach or after detach;
 * callers then get none.
 */
#include "platform_channels.h"

#include "tarvellon_app_abi.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QPointer>

#include <coroutine>

PlatformChannels &PlatformChannels::instance()
{
    static PlatformChannels channels;
    return channels;
}

void PlatformChannels::attach(const TarvellonEngineContext *ctx) { _ctx = ctx; }

void PlatformChannels::detach() { _ctx = nullptr; }

bool PlatformChannels::hasChannels() const { return _ctx && _ctx->send; }

namespace {
// Resumes the awaiting coroutine with the reply, which the host may deliver now or later.
struct ReplyAwaitable {
    const TarvellonEngineContext *ctx;
    QByteArray channel;
    QByteArray message;
    std::optional<QByteArray> reply;
    std::coroutine_handle<> handle;
    bool done = false;
    // Tells onReply whether the coroutine is parked and needs a resume, or is still inside
    // await_suspend.
    bool suspended = false;

    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<> h)
    {
        handle = h;
        // The host receives pointers into this object and its address as user data. They hold
        // until the reply because the awaitable lives in the frame of the suspended send
        // coroutine.
        ctx->send(ctx->channel_user, channel.constData(), reinterpret_cast<const uint8_t *>(message.constData()),
                  size_t(message.size()), &ReplyAwaitable::onReply, this);
        if (done)
            return false; // answered synchronously: do not suspend
        suspended = true;
        return true;
    }
    std::optional<QByteArray> await_resume() { return std::move(reply); }

    static void onReply(void *user, const uint8_t *bytes, size_t len)
    {
        auto *self = static_cast<ReplyAwaitable *>(user);
        // Null bytes leave the reply as none, while a non-null pointer with length 0 gives an
        // empty reply.
        if (bytes)
            self->reply = QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len));
        self->done = true;
        if (self->suspended) {
            auto h = self->handle;
            // Queued, so the coroutine continues from the application object's event loop and not
            // inside the host's callback.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [h] { h.resume(); }, Qt::QueuedConnection);
        }
    }
};
} // namespace

QCoro::Task<std::optional<QByteArray>> PlatformChannels::send(QString channel, QByteArray message)
{
    if (!hasChannels())
        co_return std::nullopt;
    ReplyAwaitable op{_ctx, channel.toUtf8(), message, std::nullopt, {}};
    co_return co_await op;
}

QCoro::Task<std::optional<QJsonValue>> PlatformChannels::invoke(QString channel, QString method, QJsonObject args)
{
    const QJsonObject request{{QStringLiteral("method"), method}, {QStringLiteral("args"), args}};
    const QByteArray body = QJsonDocument(request).toJson(QJsonDocument::Compact);
    auto sending = send(channel, body);
    const auto reply = co_await std::move(sending);
    if (!reply)
        co_return std::nullopt;
    // A reply that is not a JSON object becomes an empty envelope: no error is thrown and the
    // result is an undefined value, not none.
    const QJsonObject envelope = QJsonDocument::fromJson(*reply).object();
    if (envelope.contains(QStringLiteral("error"))) {
        const QJsonObject err = envelope.value(QStringLiteral("error")).toObject();
        throw PlatformChannelError(err.value(QStringLiteral("code")).toString(),
                                   err.value(QStringLiteral("message")).toString());
    }
    co_return envelope.value(QStringLiteral("result"));
}
