/*
 * Reads single Firestore documents over REST without a token. getDocument() fetches the typed
 * fields and plain() unwraps each one, giving a flat object. initialize() opens nothing; it sets a
 * flag in the instance and one for the whole process, and a read needs either of them.
 */
#include "firebase_service.h"

#include "config/cloud_config.h"

namespace {

// Shared by all instances: once one has been initialised, others can read without their own
// initialize().
bool processClientReady = false;

// A stored value as a plain one where the kind has one; the typed object otherwise, so a caller that
// expects a text or a boolean sees another type.
OrderedJson plain(const OrderedJson &typed)
{
    // A typed value is an object with exactly one key, its kind. Anything else is handed back
    // unchanged.
    if (!typed.is_object() || typed.size() != 1)
        return typed;
    const std::string kind = typed.begin().key();
    const OrderedJson &value = typed.begin().value();
    if (kind == "stringValue" && value.is_string())
        return value;
    if (kind == "booleanValue" && value.is_boolean())
        return value;
    if (kind == "doubleValue" && value.is_number())
        return value;
    if (kind == "nullValue")
        return nullptr;
    // Integers arrive as text, so {"integerValue": "42"} becomes the number 42. Text that does not
    // fit 64 bits keeps its typed form.
    if (kind == "integerValue" && value.is_string()) {
        bool ok = false;
        const qlonglong n = QString::fromStdString(value.get<std::string>()).toLongLong(&ok);
        if (ok)
            return n;
    }
    return typed;
}

} // namespace

DesktopFirebaseService::DesktopFirebaseService(QNetworkAccessManager *network) : _http(network) {}

void DesktopFirebaseService::resetProcessClient() { processClientReady = false; }

QCoro::Task<> DesktopFirebaseService::initialize()
{
    if (_initialized)
        co_return;
    // The client of the REST form is the configured address: nothing to open, no credentials.
    processClientReady = true;
    _initialized = true;
}

QCoro::Task<std::optional<OrderedJson>> DesktopFirebaseService::getDocument(QString collection, QString documentId)
{
    // resetProcessClient() clears just the process flag, so an instance that was initialised
    // itself still passes.
    if (!_initialized && !processClientReady)
        throw std::logic_error("DesktopFirebaseService is not initialized. Call initialize() first.");
    HttpRequest request;
    request.url = CloudConfig::firestoreDocumentUrl({collection, documentId});
    auto sending = _http.send(request);
    const HttpResponse response = co_await std::move(sending);
    // A missing document is an error, while an existing one without fields gives none below;
    // callers can tell the two apart.
    if (response.status == 404)
        throw std::runtime_error("The document does not exist.");
    if (!response.isSuccess())
        throw std::runtime_error(QStringLiteral("The document could not be read (HTTP %1).").arg(response.status).toStdString());
    const OrderedJson reply = JsonBody::objectOf(response.body);
    const OrderedJson fields = JsonBody::objectMember(reply, "fields");
    if (fields.empty())
        co_return std::nullopt;
    OrderedJson document = OrderedJson::object();
    // Set before the fields so that it comes first in the ordered object. A stored field of the
    // same name would replace it.
    document["__id__"] = JsonBody::str(documentId);
    for (const auto &[key, value] : fields.items())
        document[key] = plain(value);
    co_return document;
}

std::unique_ptr<FirebaseService> getFirebaseService(QNetworkAccessManager *network)
{
    return std::make_unique<DesktopFirebaseService>(network);
}
