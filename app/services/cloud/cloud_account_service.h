#pragma once

#include "controllers/shared_completion.h"
#include "google_consent.h"
#include "http_client.h"
#include "json_body.h"
#include "local_secret_store.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// The link to the user's Google account inside the maker's cloud project, and the ID tokens every
// online feature signs its calls with. Linking runs Google's consent in the browser and signs in at the
// identity service; the refresh token goes to the secret store, uid and e-mail to the preferences, the
// ID token stays in memory. One refresh runs at a time: callers that ask meanwhile share it, so a
// service that rotates refresh tokens never sees the same one used twice.
class CloudAccountService : public QObject, public Registrable {
    Q_OBJECT
    Q_PROPERTY(bool isLinked READ isLinked NOTIFY accountChanged)
    Q_PROPERTY(QString uid READ uidText NOTIFY accountChanged)
    Q_PROPERTY(QString email READ emailText NOTIFY accountChanged)

public:
    static constexpr const char *kRefreshTokenKey = "cloud_account_refresh_token_v1";
    static constexpr const char *kUidPreference = "cloud_account_uid";
    static constexpr const char *kEmailPreference = "cloud_account_email";

    using Clock = std::function<QDateTime()>;

    struct Options {
        QNetworkAccessManager *network = nullptr; // one of its own when none
        Clock clock;                              // local time; the system's when none
        GoogleConsent::BrowserOpener openBrowser; // the URL plugin when none
        std::chrono::milliseconds redirectWait{std::chrono::minutes(5)};
    };

    explicit CloudAccountService(QObject *parent = nullptr);
    explicit CloudAccountService(Options options, QObject *parent = nullptr);
    ~CloudAccountService() override;

    // Reads uid and e-mail from the preferences; touches neither the secret nor the network.
    QCoro::Task<CloudAccountService *> init();
    // Consent in the browser, then the identity service's sign-in. Fails with CloudAccountException or
    // the failing step's error; nothing is stored unless the sign-in succeeded.
    QCoro::Task<> linkWithGoogle();
    // A usable ID token: the cached one unless forced or stale, else a refresh (shared with any caller
    // already waiting for one).
    QCoro::Task<QString> getIdToken(bool forceRefresh = false);
    // POSTs the JSON body to a cloud function (`path` begins with "/") with the bearer ID token, once
    // more with a forced refresh after a 401. Completes with the reply object when it says ok: true;
    // fails with CloudApiException, CloudAccountException, HttpTimeoutError or HttpTransportError.
    QCoro::Task<OrderedJson> authorizedPost(QString path, OrderedJson body);
    // Forgets the account on this computer: the secret, the two preferences, the cached token.
    QCoro::Task<> unlink();
    // Forgets the cached ID token only: the account was deleted at the server, and nothing may use it.
    void dropCachedIdToken();

    bool isLinked() const { return _isLinked; }
    std::optional<QString> uid() const { return _uid; }
    std::optional<QString> email() const { return _email; }
    QString uidText() const { return _uid.value_or(QString()); }
    QString emailText() const { return _email.value_or(QString()); }
    // Until when the cached ID token is used; none while none is cached.
    std::optional<QDateTime> idTokenValidUntil() const { return _idTokenValidUntil; }

    HttpClient &http() { return _http; }

    // The identity service's error text: `error.message` when it is a text, else "unknown error".
    static QString identityErrorMessage(const OrderedJson &reply);

    // Registers the session's hooks (the sign-out link and the e-mail source) for the registered service.
    static void registerHooks(CloudAccountService *service);

signals:
    void accountChanged();

private:
    QCoro::Task<std::optional<QString>> _loopbackGoogleIdToken();
    QCoro::Task<> _refreshIdToken(std::shared_ptr<QString> out);
    QCoro::Task<HttpResponse> _postJson(QString path, QString idToken, QByteArray body);
    void _cacheIdToken(const QString &token, const std::optional<QString> &expiresIn);
    void _setAccount(std::optional<QString> uid, std::optional<QString> email);

    Options _options;
    HttpClient _http;
    LocalSecretStore _secrets;
    bool _isLinked = false;
    std::optional<QString> _uid;
    std::optional<QString> _email;
    std::optional<QString> _idToken;
    std::optional<QDateTime> _idTokenValidUntil;
    SharedCompletion _refresh;
    std::shared_ptr<QString> _refreshResult;
    // Bumped by linking and unlinking: a refresh that began for an earlier account stores nothing.
    quint64 _generation = 0;
};
