#pragma once

#include "http_client.h"
#include "json_body.h"

#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>

class QNetworkAccessManager;

// Read-only access to public documents of the maker's document database, without signing in; the update
// check reads its version document through it.
class FirebaseService {
public:
    virtual ~FirebaseService() = default;
    virtual QCoro::Task<> initialize() = 0;
    // The document's fields as plain values (texts, booleans, numbers; other kinds keep their typed
    // form) behind the key "__id__" with the document id; none when the document has no fields. A
    // missing document, another status or a transport failure fails.
    virtual QCoro::Task<std::optional<OrderedJson>> getDocument(QString collection, QString documentId) = 0;
};

// The REST form: a GET of the document's URL, without an Authorization header.
class DesktopFirebaseService : public FirebaseService {
public:
    explicit DesktopFirebaseService(QNetworkAccessManager *network = nullptr);
    QCoro::Task<> initialize() override;
    QCoro::Task<std::optional<OrderedJson>> getDocument(QString collection, QString documentId) override;

    bool isInitialized() const { return _initialized; }
    // Forgets the process-wide client (tests).
    static void resetProcessClient();

private:
    bool _initialized = false;
    HttpClient _http;
};

// A new service, not initialised yet.
std::unique_ptr<FirebaseService> getFirebaseService(QNetworkAccessManager *network = nullptr);
