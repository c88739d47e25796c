// The JSON envelope on a channel: {"method","args"} answered by {"result"} or {"error":{code,message}}.
#pragma once

#include "embedder.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

namespace tarvellon::engine {

struct MethodResult {
    QJsonValue result;
    QString errorCode; // empty: success
    QString errorMessage;

    static MethodResult ok(const QJsonValue &v) { return {v, {}, {}}; }
    static MethodResult error(const QString &code, const QString &message) { return {{}, code, message}; }
    static MethodResult notImplemented(const QString &method)
    {
        return error(QStringLiteral("not_implemented"), QStringLiteral("Unknown method: ") + method);
    }
    TARVELLON_ENGINE_EXPORT QByteArray encode() const;
};

using MethodReply = std::function<void(const MethodResult &)>;
using MethodHandler = std::function<void(const QString &method, const QJsonObject &args, MethodReply reply)>;

// A request that is not a JSON object with a method name is answered with "bad_request".
TARVELLON_ENGINE_EXPORT void setMethodHandler(Messenger &messenger, const QString &channel, MethodHandler handler);

} // namespace tarvellon::engine
