#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Where the online services live and the values this installation signs in with. Each comes from the
// environment variable named beside it, then from the installation settings file (key in quotes), then
// from the built-in default; the key and client values have no default and stay empty until configured.
namespace CloudConfig {

// "identity_url" / TARVELLON_IDENTITY_URL: the identity service, https://identitytoolkit.googleapis.com.
QUrl identitySignInUrl(); // …/v1/accounts:signInWithIdp?key=<web API key>
// "secure_token_url" / TARVELLON_SECURE_TOKEN_URL: https://securetoken.googleapis.com.
QUrl tokenRefreshUrl(); // …/v1/token?key=<web API key>
// "oauth_authorize_url" / TARVELLON_OAUTH_AUTHORIZE_URL: Google's consent page.
QUrl oauthAuthorizeUrl();
// "oauth_token_url" / TARVELLON_OAUTH_TOKEN_URL: Google's code exchange.
QUrl oauthTokenUrl();
// "drive_api_url" / TARVELLON_DRIVE_API_URL: Google Drive's API origin, https://www.googleapis.com; the
// path ("/drive/v3/files", "/upload/drive/v3/files") is appended as given.
QUrl driveApiUrl(const QString &path);
// "firestore_url" / TARVELLON_FIRESTORE_URL: the document database, https://firestore.googleapis.com;
// "cloud_project_id" / TARVELLON_CLOUD_PROJECT_ID: "tarvellon".
// The document's URL: …/v1/projects/<project>/databases/(default)/documents/<segment>/<segment>…, each
// segment percent-encoded, so a "/" or "?" inside one stays inside it.
QUrl firestoreDocumentUrl(const QStringList &documentPath);
// "cloud_functions_url" / TARVELLON_CLOUD_FUNCTIONS_URL: the maker's functions origin; the path is
// appended as given (it begins with "/").
QUrl cloudFunctionUrl(const QString &path);
// "topup_page_url" / TARVELLON_TOPUP_PAGE_URL: the maker's web top-up page.
QUrl topupPageUrl();
// The top-up page of one order: <page>/topup/?order=<id>, the id encoded as a query component (a
// blank as "+").
QUrl topupPageUrl(const QString &orderId);

// "support_email" / TARVELLON_SUPPORT_EMAIL: where users write about their wallet, support@tarvellon.in.
QString supportEmail();

// "web_api_key" / TARVELLON_WEB_API_KEY.
QString webApiKey();
// "oauth_client_id" / TARVELLON_OAUTH_CLIENT_ID and "oauth_client_secret" / TARVELLON_OAUTH_CLIENT_SECRET:
// the desktop OAuth client, shared by the Google sign-in and Google Drive.
QString oauthClientId();
QString oauthClientSecret();

// https anywhere, plain http only to this computer (127.0.0.0/8, ::1, "localhost").
bool isSecureOrLoopback(const QUrl &url);
bool isLoopbackHost(const QString &host);

} // namespace CloudConfig
