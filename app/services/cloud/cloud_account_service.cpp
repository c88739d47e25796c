/*
 * Carries a Google account from sign-in to signed calls. Linking trades Google's ID token for a
 * session at the identity service, and getIdToken later hands out that session's ID token or
 * renews it from the stored refresh token. authorizedPost builds on getIdToken and turns replies
 * into either a JSON object or an exception. The steps suspend at network and secret-store calls,
 * so account changes can overlap a running refresh; _generation is the shared counter by which a
 * refresh notices this. init must run before the getters show an account saved by an earlier run.
 */
#include "cloud_account_service.h"

#include "cloud_errors.h"
#include "config/cloud_config.h"
#include "controllers/cloud_account_link.h"
#include "services/session_hooks.h"
#include "services/url_launcher.h"
#include "utils/preferences.h"

#include <QNetworkAccessManager>

namespace {

// Lets code that knows just the CloudAccountLink interface unlink the account. The service is held
// as a plain pointer and not owned, so it must outlive the hook.
class AccountLinkHook : public CloudAccountLink {
public:
    explicit AccountLinkHook(CloudAccountService *service) : _service(service) {}
    QCoro::Task<> unlink() override { return _service->unlink(); }

private:
    CloudAccountService *_service;
};

// Asks the service at each call, so a relink shows up without registering again. The same lifetime
// rule holds as for AccountLinkHook.
class AccountEmailHook : public CloudAccountEmailSource {
public:
    explicit AccountEmailHook(CloudAccountService *service) : _service(service) {}
    std::optional<QString> email() const override { return _service->email(); }

private:
    CloudAccountService *_service;
};

// A preference that was never written comes back as an invalid QVariant, whose text is empty, so
// missing and empty values both end as none.
std::optional<QString> nonEmpty(const QVariant &value)
{
    const QString text = value.toString();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

CloudAccountService::CloudAccountService(QObject *parent) : CloudAccountService(Options{}, parent) {}

// _http is built from _options.network because the options parameter has already been moved from.
// This relies on _options being declared before _http in the class, as members are initialised in
// declaration order.
CloudAccountService::CloudAccountService(Options options, QObject *parent)
    : QObject(parent), _options(std::move(options)), _http(_options.network)
{
    // After this the clock is always callable; _cacheIdToken and getIdToken call it without a
    // check.
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTime(); };
    if (!_options.openBrowser)
        _options.openBrowser = [](QUrl url) { return UrlLauncher::launch(std::move(url)); };
}

CloudAccountService::~CloudAccountService() = default;

void CloudAccountService::registerHooks(CloudAccountService *service)
{
    Registry::put<CloudAccountLink>(new AccountLinkHook(service));
    Registry::put<CloudAccountEmailSource>(new AccountEmailHook(service));
}

QCoro::Task<CloudAccountService *> CloudAccountService::init()
{
    auto prefs = Preferences::open();
    const std::optional<QString> uid = nonEmpty(prefs->value(QString::fromLatin1(kUidPreference)));
    const std::optional<QString> email = nonEmpty(prefs->value(QString::fromLatin1(kEmailPreference)));
    _setAccount(uid, email);
    co_return this;
}

// Single place where uid, e-mail and the linked flag change. The signal goes out after all three
// are set, so a slot that reads the getters sees one consistent account, and setting the same
// values again stays silent.
void CloudAccountService::_setAccount(std::optional<QString> uid, std::optional<QString> email)
{
    const bool linked = uid && !uid->isEmpty();
    if (uid == _uid && email == _email && linked == _isLinked)
        return;
    _uid = std::move(uid);
    _email = std::move(email);
    _isLinked = linked;
    emit accountChanged();
}

QString CloudAccountService::identityErrorMessage(const OrderedJson &reply)
{
    return JsonBody::text(JsonBody::objectMember(reply, "error"), "message").value_or(QStringLiteral("unknown error"));
}

// Sets the time up to which getIdToken reuses the token, ahead of its real expiry so that a call
// signed with it still has time to arrive. "3600" gives 3300 seconds of use, "600" gives 300. A
// zero or negative lifetime yields a time that is not in the future, so the next call refreshes.
void CloudAccountService::_cacheIdToken(const QString &token, const std::optional<QString> &expiresIn)
{
    bool whole = false;
    qint64 lifetime = expiresIn ? expiresIn->toLongLong(&whole) : 0;
    // A missing lifetime, or one that is not a whole number, counts as one hour.
    if (!whole)
        lifetime = 3600;
    // Taking off a flat 300 seconds would leave a short-lived token little or no use, so up to 600
    // seconds half the lifetime is kept instead: 200 becomes 100.
    const qint64 usable = lifetime > 600 ? lifetime - 300 : lifetime / 2;
    _idToken = token;
    _idTokenValidUntil = _options.clock().addSecs(usable);
}

// Runs the browser consent and keeps just the ID token of its result; Google's access token is
// dropped here. The result may be none, which linkWithGoogle checks.
QCoro::Task<std::optional<QString>> CloudAccountService::_loopbackGoogleIdToken()
{
    GoogleConsent::Options consent;
    // The openid scope is what makes Google add an ID token to its answer.
    consent.scopes = {QStringLiteral("openid"), QStringLiteral("email"), QStringLiteral("profile")};
    consent.openBrowser = _options.openBrowser;
    consent.redirectWait = _options.redirectWait;
    auto flow = GoogleConsent::run(_http, consent);
    const GoogleConsent::Tokens tokens = co_await std::move(flow);
    co_return tokens.idToken;
}

QCoro::Task<> CloudAccountService::linkWithGoogle()
{
    auto consent = _loopbackGoogleIdToken();
    const std::optional<QString> googleToken = co_await std::move(consent);
    if (!googleToken || googleToken->isEmpty())
        throw CloudAccountException(QStringLiteral("Google did not return a sign-in token. Please try again."));

    OrderedJson body = OrderedJson::object();
    // postBody is itself a form-encoded text inside the JSON. The ID token is a JWT, base64url
    // parts joined by dots, so it goes in without escaping.
    body["postBody"] = JsonBody::str(QStringLiteral("id_token=") + *googleToken + QStringLiteral("&providerId=google.com"));
    body["requestUri"] = "http://127.0.0.1";
    body["returnSecureToken"] = true;
    body["returnIdpCredential"] = true;
    HttpRequest request;
    request.method = "POST";
    request.url = CloudConfig::identitySignInUrl();
    request.headers = {{"Content-Type", "application/json"}};
    request.body = JsonBody::encode(body);
    auto sending = _http.send(request);
    const HttpResponse response = co_await std::move(sending);
    const OrderedJson reply = JsonBody::objectOf(response.body);
    if (response.status != 200)
        throw CloudAccountException(QStringLiteral("Google sign-in failed: ") + identityErrorMessage(reply));

    // All three values are demanded before anything is stored, so an incomplete reply leaves the
    // earlier account as it was.
    const std::optional<QString> localId = JsonBody::text(reply, "localId");
    const std::optional<QString> refreshToken = JsonBody::text(reply, "refreshToken");
    const std::optional<QString> idToken = JsonBody::text(reply, "idToken");
    if (!localId || !refreshToken || !idToken)
        throw CloudAccountException(QStringLiteral("Google sign-in returned an incomplete session. Please try again."));

    // Raised before the first write suspends: a refresh still running for the previous account
    // then fails its generation check instead of putting its own token over the new one.
    ++_generation;
    auto storing = _secrets.write(QString::fromLatin1(kRefreshTokenKey), *refreshToken);
    co_await std::move(storing);
    const std::optional<QString> email = JsonBody::text(reply, "email");
    {
        // The block closes the preferences before _setAccount tells listeners about the account.
        auto prefs = Preferences::open();
        prefs->setValue(QString::fromLatin1(kUidPreference), *localId);
        if (email)
            prefs->setValue(QString::fromLatin1(kEmailPreference), *email);
        prefs->sync();
    }
    _setAccount(localId, email);
    _cacheIdToken(*idToken, JsonBody::textForm(reply, "expiresIn"));
}

// A call that finds a refresh running joins it, even a forced one. Otherwise it starts a new
// refresh with a fresh result slot, which _refreshIdToken fills as its last step.
QCoro::Task<QString> CloudAccountService::getIdToken(bool forceRefresh)
{
    // The comparison is strict, so a token whose time is exactly reached is no longer used.
    if (!forceRefresh && _idToken && _idTokenValidUntil && _options.clock() < *_idTokenValidUntil)
        co_return QString(*_idToken); // a copy: QCoro moves from an lvalue it is handed
    if (!_refresh.isValid() || _refresh.isFinished()) {
        _refreshResult = std::make_shared<QString>();
        _refresh = SharedCompletion::start(_refreshIdToken(_refreshResult));
    }
    // Local copies, because another call may replace both members while this one is suspended; it
    // must read the result of the refresh it waited for.
    const SharedCompletion refresh = _refresh;
    const std::shared_ptr<QString> result = _refreshResult;
    auto waiting = refresh.wait();
    co_await std::move(waiting);
    co_return QString(*result); // every caller reads the shared result: hand QCoro a copy
}

// Renews the ID token from the stored refresh token. It writes to out once all checks have passed
// and leaves by exception otherwise.
QCoro::Task<> CloudAccountService::_refreshIdToken(std::shared_ptr<QString> out)
{
    // Must be read before the first suspension; taken later, it could already hold the number of a
    // newer account and the comparison below would prove nothing.
    const quint64 generation = _generation;
    auto reading = _secrets.read(QString::fromLatin1(kRefreshTokenKey));
    const std::optional<QString> stored = co_await std::move(reading);
    if (!stored || stored->isEmpty())
        throw CloudAccountException(QStringLiteral("Sign in with Google first."));

    HttpRequest request;
    request.method = "POST";
    request.url = CloudConfig::tokenRefreshUrl();
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded"}};
    // The value sits in a form body, where characters such as "+" and "&" have a meaning of their
    // own: "a/b+c" is sent as "a%2Fb%2Bc".
    request.body = "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(*stored);
    auto sending = _http.send(request);
    const HttpResponse response = co_await std::move(sending);
    const OrderedJson reply = JsonBody::objectOf(response.body);
    if (response.status != 200)
        throw CloudAccountException(QStringLiteral("Your Google session expired. Sign in again in Settings. (") +
                                    identityErrorMessage(reply) + QStringLiteral(")"));
    // This endpoint's reply is read with underscore names, id_token and expires_in, unlike the
    // idToken and expiresIn of the sign-in reply.
    const std::optional<QString> idToken = JsonBody::text(reply, "id_token");
    if (!idToken)
        throw CloudAccountException(QStringLiteral("Could not refresh the Google session. Sign in again in Settings."));
    // Unlinked or relinked meanwhile: this answer belongs to an account that is gone.
    if (generation != _generation)
        throw CloudAccountException(QStringLiteral("Sign in with Google first."));

    const std::optional<QString> rotated = JsonBody::text(reply, "refresh_token");
    // The secret store is written just when the service sent a different refresh token. This has
    // to come after the generation check, or an old account's token could replace the current one.
    if (rotated && !rotated->isEmpty() && *rotated != *stored) {
        auto storing = _secrets.write(QString::fromLatin1(kRefreshTokenKey), *rotated);
        co_await std::move(storing);
    }
    _cacheIdToken(*idToken, JsonBody::textForm(reply, "expires_in"));
    *out = *idToken;
}

// No coroutine itself: it builds the request and hands on the client's task. The status is not
// judged here, which lets authorizedPost react to a 401.
QCoro::Task<HttpResponse> CloudAccountService::_postJson(QString path, QString idToken, QByteArray body)
{
    HttpRequest request;
    request.method = "POST";
    request.url = CloudConfig::cloudFunctionUrl(path);
    request.headers = {{"Content-Type", "application/json"}, {"Authorization", "Bearer " + idToken.toUtf8()}};
    request.body = std::move(body);
    return _http.send(std::move(request));
}

// Checks its arguments, posts with the cached token, retries once after a 401 and then judges the
// reply. Bad arguments raise std::invalid_argument, which is not one of the cloud errors.
QCoro::Task<OrderedJson> CloudAccountService::authorizedPost(QString path, OrderedJson body)
{
    // "/sync" passes, while "sync" and "//sync" fail; in URL syntax a leading "//" introduces a
    // host name, not a path.
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QLatin1String("//")))
        throw std::invalid_argument("A cloud function path begins with a single \"/\".");
    if (!body.is_object())
        throw std::invalid_argument("A cloud function body is a JSON object.");
    // Encoded once, so the retry sends the same bytes as the first try.
    const QByteArray bytes = JsonBody::encode(body);

    auto first = getIdToken(false);
    const QString token = co_await std::move(first);
    auto posting = _postJson(path, token, bytes);
    HttpResponse response = co_await std::move(posting);
    // A second 401 is not retried but reported below like any other failure. If the forced refresh
    // fails, its exception leaves from here.
    if (response.status == 401) {
        auto forced = getIdToken(true);
        const QString fresh = co_await std::move(forced);
        auto again = _postJson(path, fresh, bytes);
        response = co_await std::move(again);
    }

    const OrderedJson reply = JsonBody::objectOf(response.body);
    // Success needs both a success status and a JSON boolean true: {"ok": 1} or {"ok": "true"}
    // counts as a failure even with status 200.
    const auto ok = reply.find("ok");
    if (response.isSuccess() && ok != reply.end() && ok->is_boolean() && ok->get<bool>())
        co_return reply;
    // Without a usable code or message the exception carries the fallback texts, and details are
    // passed on just when they are an object. The HTTP status is always included.
    const OrderedJson error = JsonBody::objectMember(reply, "error");
    const auto details = error.find("details");
    throw CloudApiException(
        JsonBody::textForm(error, "code").value_or(QStringLiteral("request_failed")),
        JsonBody::textForm(error, "message")
            .value_or(QStringLiteral("The request failed. Check your internet connection and try again.")),
        response.status,
        details != error.end() && details->is_object() ? std::optional<OrderedJson>(*details) : std::nullopt);
}

QCoro::Task<> CloudAccountService::unlink()
{
    // Raised before the removal suspends, so a refresh whose answer arrives meanwhile is turned
    // away at its check and does not write the secret back.
    ++_generation;
    auto removing = _secrets.remove(QString::fromLatin1(kRefreshTokenKey));
    co_await std::move(removing);
    {
        auto prefs = Preferences::open();
        prefs->remove(QString::fromLatin1(kUidPreference));
        prefs->remove(QString::fromLatin1(kEmailPreference));
        prefs->sync();
    }
    _setAccount(std::nullopt, std::nullopt);
    _idToken.reset();
    _idTokenValidUntil.reset();
}

// Leaves uid, e-mail and the stored refresh token alone and emits no signal. Callers waiting on a
// refresh that has yet to reach its generation check get a CloudAccountException.
void CloudAccountService::dropCachedIdToken()
{
    ++_generation; // a refresh on its way stores nothing either
    _idToken.reset();
    _idTokenValidUntil.reset();
}
