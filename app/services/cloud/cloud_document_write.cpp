/*
 * Turns a list of named values into a Firestore PATCH. body() wraps each value in its typed JSON
 * form and url() names the same fields in the update mask; patch() feeds both from one list, so
 * mask and body cannot drift apart. patchWithRetry() adds token renewal through the account
 * service and converts a final failure into an exception.
 */
#include "cloud_document_write.h"

#include "cloud_account_service.h"
#include "cloud_errors.h"
#include "config/cloud_config.h"

#include <QUrlQuery>

namespace CloudDocumentWrite {

namespace {

// Wraps one value in an object whose single key names its kind.
OrderedJson typed(const Value &value)
{
    OrderedJson out = OrderedJson::object();
    if (const auto *text = std::get_if<QString>(&value)) {
        out["stringValue"] = JsonBody::str(*text);
    } else if (const auto *time = std::get_if<QDateTime>(&value)) {
        out["timestampValue"] = JsonBody::str(timestamp(*time));
    } else {
        // The remaining kind is TextMap. An alternative added to Value needs its own branch above,
        // or std::get throws here.
        OrderedJson fields = OrderedJson::object();
        for (const auto &[key, entry] : std::get<TextMap>(value)) {
            OrderedJson v = OrderedJson::object();
            v["stringValue"] = JsonBody::str(entry);
            fields[JsonBody::str(key)] = v;
        }
        OrderedJson map = OrderedJson::object();
        map["fields"] = fields;
        out["mapValue"] = map;
    }
    return out;
}

} // namespace

// The conversion to UTC has to come first, since the "Z" is merely appended: 05:35 at UTC+1
// becomes 04:35 with "Z".
QString timestamp(const QDateTime &time)
{
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

OrderedJson body(const Fields &fields)
{
    OrderedJson typedFields = OrderedJson::object();
    for (const auto &[name, value] : fields)
        typedFields[JsonBody::str(name)] = typed(value);
    OrderedJson out = OrderedJson::object();
    out["fields"] = typedFields;
    return out;
}

QUrl url(const QStringList &documentPath, const Fields &fields)
{
    QUrl u = CloudConfig::firestoreDocumentUrl(documentPath);
    QUrlQuery query;
    // Names are percent-encoded beforehand so that a "&" inside one cannot split the query: "a&b"
    // goes out as "a%26b".
    for (const auto &field : fields)
        query.addQueryItem(QStringLiteral("updateMask.fieldPaths"),
                           QString::fromLatin1(QUrl::toPercentEncoding(field.first)));
    u.setQuery(query);
    return u;
}

QCoro::Task<HttpResponse> patch(HttpClient &http, QStringList documentPath, QString idToken, Fields fields)
{
    HttpRequest request;
    request.method = "PATCH";
    request.url = url(documentPath, fields);
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + idToken.toUtf8()}};
    request.body = JsonBody::encode(body(fields));
    return http.send(std::move(request));
}

QCoro::Task<QString> patchWithRetry(HttpClient &http, CloudAccountService &cloud, QStringList documentPath,
                                    QString idToken, Fields fields, QString failurePrefix)
{
    // Holds the token used last. Returning it lets the caller go on with the renewed one after a
    // retry.
    QString token = idToken;
    auto first = patch(http, documentPath, token, fields);
    HttpResponse response = co_await std::move(first);
    if (response.status == 401) {
        auto forced = cloud.getIdToken(true);
        token = co_await std::move(forced);
        auto again = patch(http, documentPath, token, fields);
        response = co_await std::move(again);
    }
    if (response.isSuccess())
        co_return token;
    const OrderedJson reply = JsonBody::objectOf(response.body);
    const std::optional<QString> message = JsonBody::text(JsonBody::objectMember(reply, "error"), "message");
    // With the prefix "Save failed" and status 503, a reply without a message gives code
    // "firestore_503" and the text "Save failed (HTTP 503).".
    throw CloudApiException(QStringLiteral("firestore_%1").arg(response.status),
                            message ? failurePrefix + QStringLiteral(": ") + *message
                                    : QStringLiteral("%1 (HTTP %2).").arg(failurePrefix).arg(response.status),
                            response.status);
}

} // namespace CloudDocumentWrite
