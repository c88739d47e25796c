#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>

class HttpClient;
struct HttpRequest;

// Google's OAuth consent for installed applications (RFC 8252) with PKCE (RFC 7636): the consent page
// opens in the user's browser, which comes back to a one-off listener on 127.0.0.1, and the code is
// exchanged for tokens. The browser is answered only after the exchange, so its page says how it went.
namespace GoogleConsent {

// Opens the address in the browser; false when the system could not.
using BrowserOpener = std::function<QCoro::Task<bool>(QUrl)>;

struct Options {
    QStringList scopes;
    BrowserOpener openBrowser;
    std::chrono::milliseconds redirectWait{std::chrono::minutes(5)};
    // Added to the consent page's query after the fixed parameters (Drive asks for offline access).
    QList<QPair<QString, QString>> extraParameters;
    // Begins the diagnostic lines about the browser ("… could not open <address>").
    QString diagnosticName = QStringLiteral("Google sign-in");
    // Set: once this object is gone the flow is abandoned, its listener closed at once ("cancelled").
    QPointer<QObject> abandonWith;
};

struct Tokens {
    QString accessToken;
    QString scope;
    std::optional<QString> idToken;
    std::optional<QString> refreshToken;
    std::optional<QString> expiresIn; // text form
};

// The flow failed: consent refused, a wrong or missing state or code, no redirect in time, or the
// exchange refused. The message names the step, never a code, token or secret.
class ConsentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// 24 random bytes, base64url without padding.
QString makeState();
// 128 characters from the 66 unreserved characters.
QString makeCodeVerifier();
// base64url(SHA-256(verifier)) without padding.
QString codeChallenge(const QString &verifier);

// A form POST to the token endpoint with the configured client's id and secret, then the grant's own
// fields (a code exchange or a refresh).
HttpRequest tokenRequest(const QList<QPair<QString, QString>> &grant);

// Runs the whole flow with the configured desktop client.
QCoro::Task<Tokens> run(HttpClient &http, Options options);

} // namespace GoogleConsent
