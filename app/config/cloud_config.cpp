/*
 * Builds the address of each online service from a configured base and a fixed or given path, and
 * tells which addresses may be used without https. Lookups all pass through setting(), and nothing
 * is cached, so a changed variable or settings file shows at the next call. base() serves the
 * addresses that get a path appended, and withKey() adds the web API key for the two identity
 * calls. Text put into a path or query is percent-encoded first.
 */
#include "cloud_config.h"

#include "installation_settings.h"

#include <QHostAddress>
#include <QUrlQuery>

namespace CloudConfig {

namespace {

// A result that is blank after trimming falls back to the built-in default. A variable that is set
// but holds only blanks therefore gives the default and not the file's value, because
// InstallationSettings::value() stops at any variable that is set.
QString setting(const char *key, const char *env, const char *fallback)
{
    const QString v = InstallationSettings::value(QString::fromLatin1(key), env).trimmed();
    return v.isEmpty() ? QString::fromLatin1(fallback) : v;
}

// A configured base without its trailing slashes, so paths append cleanly.
QString base(const char *key, const char *env, const char *fallback)
{
    QString b = setting(key, env, fallback);
    while (b.endsWith(QLatin1Char('/')))
        b.chop(1);
    return b;
}

QUrl withKey(const QString &url)
{
    QUrl u(url);
    QUrlQuery q;
    // Encoded before it goes in, so a "&" or "%" in the key stays part of the value.
    q.addQueryItem(QStringLiteral("key"), QString::fromLatin1(QUrl::toPercentEncoding(webApiKey())));
    u.setQuery(q);
    return u;
}

} // namespace

QUrl identitySignInUrl()
{
    return withKey(base("identity_url", "TARVELLON_IDENTITY_URL", "https://identitytoolkit.googleapis.com") +
                   QStringLiteral("/v1/accounts:signInWithIdp"));
}

QUrl tokenRefreshUrl()
{
    return withKey(base("secure_token_url", "TARVELLON_SECURE_TOKEN_URL", "https://securetoken.googleapis.com") +
                   QStringLiteral("/v1/token"));
}

QUrl oauthAuthorizeUrl()
{
    return QUrl(setting("oauth_authorize_url", "TARVELLON_OAUTH_AUTHORIZE_URL",
                        "https://accounts.google.com/o/oauth2/v2/auth"));
}

QUrl oauthTokenUrl()
{
    return QUrl(setting("oauth_token_url", "TARVELLON_OAUTH_TOKEN_URL", "https://oauth2.googleapis.com/token"));
}

QUrl driveApiUrl(const QString &path)
{
    return QUrl(base("drive_api_url", "TARVELLON_DRIVE_API_URL", "https://www.googleapis.com") + path);
}

QUrl firestoreDocumentUrl(const QStringList &documentPath)
{
    QByteArray url = base("firestore_url", "TARVELLON_FIRESTORE_URL", "https://firestore.googleapis.com").toUtf8();
    url += "/v1/projects/";
    url += QUrl::toPercentEncoding(setting("cloud_project_id", "TARVELLON_CLOUD_PROJECT_ID", "tarvellon"));
    url += "/databases/(default)/documents";
    for (const QString &segment : documentPath) {
        url += '/';
        url += QUrl::toPercentEncoding(segment);
    }
    // The bytes are already encoded, and strict parsing does not repair them: a stray character in
    // the configured base gives an invalid URL.
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

QUrl cloudFunctionUrl(const QString &path)
{
    return QUrl(base("cloud_functions_url", "TARVELLON_CLOUD_FUNCTIONS_URL",
                     "https://asia-south1-tarvellon.cloudfunctions.net") +
                path);
}

QUrl topupPageUrl()
{
    return QUrl(setting("topup_page_url", "TARVELLON_TOPUP_PAGE_URL", "https://tarvellon.web.app"));
}

QUrl topupPageUrl(const QString &orderId)
{
    QByteArray url = base("topup_page_url", "TARVELLON_TOPUP_PAGE_URL", "https://tarvellon.web.app").toUtf8();
    url += "/topup/?order=";
    // A "+" in the id is "%2B" by now, so only blanks become "+": "A 1+2" gives "A+1%2B2".
    url += QUrl::toPercentEncoding(orderId).replace("%20", "+");
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

QString supportEmail() { return setting("support_email", "TARVELLON_SUPPORT_EMAIL", "support@tarvellon.in"); }

QString webApiKey() { return setting("web_api_key", "TARVELLON_WEB_API_KEY", ""); }
QString oauthClientId() { return setting("oauth_client_id", "TARVELLON_OAUTH_CLIENT_ID", ""); }
QString oauthClientSecret() { return setting("oauth_client_secret", "TARVELLON_OAUTH_CLIENT_SECRET", ""); }

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

bool isSecureOrLoopback(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("https") || (scheme == QLatin1String("http") && isLoopbackHost(url.host()));
}

} // namespace CloudConfig
