/*
 * Turns channel messages into method calls and their outcomes back into compact JSON: the wrapper
 * set on the Messenger parses each request, passes method and args to the handler, and encodes the
 * result it replies with.
 */
#include "method_channel.h"

#include <QJsonDocument>

namespace tarvellon::engine {

QByteArray MethodResult::encode() const
{
    QJsonObject envelope;
    // Only errorCode picks the branch; a message without a code is not sent.
    if (errorCode.isEmpty())
        envelope.insert(QStringLiteral("result"), result);
    else
        envelope.insert(QStringLiteral("error"),
                        QJsonObject{{QStringLiteral("code"), errorCode}, {QStringLiteral("message"), errorMessage}});
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

void setMethodHandler(Messenger &messenger, const QString &channel, MethodHandler handler)
{
    messenger.setHandler(channel, [handler](const QByteArray &message, Messenger::Reply reply) {
        QJsonParseError err{};
        const QJsonDocument doc = QJsonDocument::fromJson(message, &err);
        const QJsonObject request = doc.object();
        const QString method = request.value(QStringLiteral("method")).toString();
        if (err.error != QJsonParseError::NoError || !doc.isObject() || method.isEmpty()) {
            reply(MethodResult::error(QStringLiteral("bad_request"), QStringLiteral("Not a method call")).encode());
            return;
        }
        // Missing or non-object args arrive as an empty object. The reply is captured by value, so
        // the handler may answer after returning.
        handler(method, request.value(QStringLiteral("args")).toObject(),
                [reply](const MethodResult &r) { reply(r.encode()); });
    });
}

} // namespace tarvellon::engine
