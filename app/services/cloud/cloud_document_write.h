#pragma once

#include "http_client.h"
#include "json_body.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <variant>

class CloudAccountService;

// The one way the program writes to the maker's document database: a REST PATCH of named top-level
// fields of one document (created when missing), the update mask listing the fields in body order, so
// the document's other fields stay as they are.
namespace CloudDocumentWrite {

using TextMap = QList<QPair<QString, QString>>;
// A text, a point in time (sent in UTC), or a map of texts.
using Value = std::variant<QString, QDateTime, TextMap>;
using Fields = QList<QPair<QString, Value>>;

// {"fields": {name: {"stringValue": …} | {"timestampValue": …} | {"mapValue": {"fields": …}}}}
OrderedJson body(const Fields &fields);
// UTC, ISO-8601 with milliseconds and "Z": 2026-03-07T04:35:00.000Z.
QString timestamp(const QDateTime &time);
// The document's URL with one updateMask.fieldPaths per field, in order, and no other parameter.
QUrl url(const QStringList &documentPath, const Fields &fields);

// One PATCH with the bearer token, within the client's deadline; any status comes back.
QCoro::Task<HttpResponse> patch(HttpClient &http, QStringList documentPath, QString idToken, Fields fields);

// The write with its one retry: on 401 once more with a forced token refresh. Completes with the token
// that succeeded; any other final status fails with CloudApiException "firestore_<status>", whose
// message is "<failurePrefix>: <the reply's error.message>" or "<failurePrefix> (HTTP <status>).".
QCoro::Task<QString> patchWithRetry(HttpClient &http, CloudAccountService &cloud, QStringList documentPath,
                                    QString idToken, Fields fields, QString failurePrefix);

} // namespace CloudDocumentWrite
