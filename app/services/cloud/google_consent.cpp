/*
 * Runs Google's OAuth consent for a desktop program, with PKCE. run() opens a local listener,
 * sends the browser to the consent page and waits for the redirect; checkRedirect() takes the code
 * out of it and exchange() trades that for tokens. The state ties the redirect to this run, and
 * the verifier ties the code to it. The browser gets its closing page after the exchange, so the
 * page reflects the real outcome.
 */
#include "google_consent.h"

#include "config/cloud_config.h"
#include "http_client.h"
#include "json_body.h"
#include "loopback_redirect.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace GoogleConsent {

namespace {

// The 66 characters PKCE permits in a code verifier.
constexpr QByteArrayView kUnreserved = "0123456789-._~abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

const QByteArray kSuccessPage =
    "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Authorization successful.</title></head>\n"
    "<body><div style=\"text-align:center\"><h2>Application has successfully obtained access credentials</h2>"
    "<p>This window can be closed now.</p></div></body></html>\n";

// Carries the challenge but not the verifier, which first leaves the program in exchange().
QUrl consentUrl(const Options &options, const QString &redirectUri, const QString &challenge, const QString &state)
{
    QUrl url = CloudConfig::oauthAuthorizeUrl();
    QUrlQuery query;
    const QList<QPair<QString, QString>> fixed = {
        {QStringLiteral("client_id"), CloudConfig::oauthClientId()},
        {QStringLiteral("response_type"), QStringLiteral("code")},
        {QStringLiteral("redirect_uri"), redirectUri},
        {QStringLiteral("scope"), options.scopes.join(QLatin1Char(' '))},
        {QStringLiteral("code_challenge"), challenge},
        {QStringLiteral("code_challenge_method"), QStringLiteral("S256")},
        {QStringLiteral("state"), state},
    };
    // Encoded here because QUrlQuery expects prepared text: the scopes "openid email" become
    // "openid%20email". Extra parameters follow the fixed ones.
    for (const auto &[key, value] : fixed + options.extraParameters)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

// Detached: the flow waits for the redirect whatever the browser says.
QCoro::Task<> openDetached(BrowserOpener open, QUrl url, QString name)
{
    try {
        auto opening = open(url);
        const bool opened = co_await std::move(opening);
        if (!opened)
            qInfo("%s: could not open %s", qPrintable(name), url.toEncoded().constData());
    } catch (const std::exception &e) {
        qInfo("%s: failed to open browser: %s", qPrintable(name), e.what());
    }
}

// The error parameter is the browser's text: keep it short and printable.
QString shortCode(QString text)
{
    text.truncate(64);
    for (QChar &c : text)
        if (!c.isPrint())
            c = QLatin1Char('?');
    return text;
}

// Checks in a fixed order and writes the code last. The state is compared before the error
// parameter is read, so the text of a request that does not belong to this run never reaches the
// message.
void checkRedirect(const std::optional<LoopbackRedirect::Request> &request, const QString &state, QString *code)
{
    if (!request)
        throw ConsentError("Google sign-in timed out waiting for the browser.");
    if (request->method != "GET")
        throw ConsentError("The browser's answer to Google sign-in was not a GET request.");
    const QUrlQuery query(request->url);
    // A missing state reads as an empty text and fails here too.
    if (query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded) != state)
        throw ConsentError("The browser's answer to Google sign-in carried the wrong state.");
    if (query.hasQueryItem(QStringLiteral("error")))
        throw ConsentError(QStringLiteral("Google sign-in was refused: %1")
                               .arg(shortCode(query.queryItemValue(QStringLiteral("error"), QUrl::FullyDecoded)))
                               .toStdString());
    *code = query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code->isEmpty())
        throw ConsentError("Google sign-in returned no code.");
}

// Trades the one-time code for tokens. The redirect URI must be the one sent in the consent URL,
// and Google checks the verifier against the challenge given there.
QCoro::Task<Tokens> exchange(HttpClient &http, QString code, QString verifier, QString redirectUri)
{
    const HttpRequest request = tokenRequest({
        {QStringLiteral("code"), code},
        {QStringLiteral("code_verifier"), verifier},
        {QStringLiteral("grant_type"), QStringLiteral("authorization_code")},
        {QStringLiteral("redirect_uri"), redirectUri},
    });
    auto sending = http.send(request);
    const HttpResponse response = co_await std::move(sending);
    if (response.status != 200)
        throw ConsentError(QStringLiteral("Google refused the sign-in code (HTTP %1).").arg(response.status).toStdString());
    const OrderedJson reply = JsonBody::objectOf(response.body);
    Tokens tokens;
    tokens.accessToken = JsonBody::text(reply, "access_token").value_or(QString());
    tokens.scope = JsonBody::text(reply, "scope").value_or(QString());
    // The access token must not be empty, whereas the scope merely has to be present. The ID and
    // refresh tokens stay optional, and the caller decides whether it needs them.
    if (tokens.accessToken.isEmpty() || !JsonBody::text(reply, "scope"))
        throw ConsentError("Google's answer to the sign-in code was incomplete.");
    tokens.idToken = JsonBody::text(reply, "id_token");
    tokens.refreshToken = JsonBody::text(reply, "refresh_token");
    tokens.expiresIn = JsonBody::textForm(reply, "expires_in");
    co_return tokens;
}

} // namespace

// Puts the client's id and secret in front of the given grant fields, so callers supply just what
// their grant type adds.
HttpRequest tokenRequest(const QList<QPair<QString, QString>> &grant)
{
    HttpRequest request;
    request.method = "POST";
    request.url = CloudConfig::oauthTokenUrl();
    request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=utf-8"}};
    QList<QPair<QString, QString>> fields{
        {QStringLiteral("client_id"), CloudConfig::oauthClientId()},
        {QStringLiteral("client_secret"), CloudConfig::oauthClientSecret()},
    };
    fields += grant;
    request.body = HttpClient::formBody(fields);
    return request;
}

QString makeState()
{
    // Six 32-bit words are 24 random bytes, which base64 turns into 32 characters without padding.
    quint32 words[6];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(words), sizeof words)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Draws 128 characters, the longest verifier PKCE allows, from the system's random source.
QString makeCodeVerifier()
{
    QString verifier;
    verifier.reserve(128);
    for (int i = 0; i < 128; ++i)
        verifier += QLatin1Char(kUnreserved[QRandomGenerator::system()->bounded(int(kUnreserved.size()))]);
    return verifier;
}

// The S256 form: the 32-byte hash becomes 43 URL-safe characters. The padding must be left off, or
// the comparison at Google fails.
QString codeChallenge(const QString &verifier)
{
    return QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Must listen before it asks for the redirect URI, and have both before the browser opens, so the
// redirect finds a listener. Failures leave as exceptions after the listener has been closed.
QCoro::Task<Tokens> run(HttpClient &http, Options options)
{
    LoopbackRedirect listener;
    if (!listener.listen())
        throw ConsentError("Google sign-in could not listen for the browser on this computer.");
    const QString redirectUri = listener.redirectUri();
    const QString state = makeState();
    const QString verifier = makeCodeVerifier();
    const QUrl url = consentUrl(options, redirectUri, codeChallenge(verifier), state);
    if (options.openBrowser)
        openDetached(options.openBrowser, url, options.diagnosticName);

    // Remembered now because after the wait a null abandonWith could mean either that none was
    // given or that the object has been destroyed.
    const bool abandonable = !options.abandonWith.isNull();
    // The listener is the connection's context object, so the connection ends with it and the
    // lambda never uses a dead reference.
    if (abandonable)
        QObject::connect(options.abandonWith.data(), &QObject::destroyed, &listener, [&listener] {
            listener.close();
            emit listener.decided();
        });
    auto waiting = listener.firstRequest(options.redirectWait);
    const std::optional<LoopbackRedirect::Request> request = co_await std::move(waiting);
    // Comes before checkRedirect(), which would report a cancelled wait without a request as a
    // timeout.
    if (abandonable && options.abandonWith.isNull()) {
        listener.close();
        throw ConsentError("Google sign-in was cancelled.");
    }
    // The failure is kept rather than thrown on at once, so the waiting browser is answered before
    // the error leaves.
    std::exception_ptr failure;
    Tokens tokens;
    try {
        QString code;
        checkRedirect(request, state, &code);
        auto exchanging = exchange(http, code, verifier, redirectUri);
        tokens = co_await std::move(exchanging);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        listener.respond(500, {}, {});
        listener.close();
        std::rethrow_exception(failure);
    }
    listener.respond(200, "text/html; charset=UTF-8", kSuccessPage);
    listener.close();
    co_return tokens;
}

} // namespace GoogleConsent
