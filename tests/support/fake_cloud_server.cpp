/*
 * Runs a local HTTP or TLS server that plays the sign-in, document, function, wallet, Drive and
 * download services for the tests. Bytes arrive in readFrom, which cuts out requests, picks a
 * route and calls handle or download; a queued fault may then reshape the reply before send writes
 * it. State links the steps: a consent code buys an ID token, that buys a sign-in, and the
 * sign-in's token opens functions and document writes. Call listen or listenTls before
 * configureEnvironment, which publishes the port. TestBrowser follows the consent redirects as a
 * browser would.
 */
#include "fake_cloud_server.h"

#include <QCoroAbstractSocket>
#include <QCoroNetworkReply>
#include <QCoroSignal>
#include <QCryptographicHash>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace {

// Supplies the phrase for the status line; a status without an entry still gets a word, so the
// line stays well formed.
QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 402: return "Payment Required";
    case 412: return "Precondition Failed";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QString decoded(const QString &s) { return QUrl::fromPercentEncoding(s.toUtf8()); }

// OAuth errors carry a plain string under "error", whereas identityError nests an object there, so
// the two are not interchangeable.
FakeCloudServer::Reply googleError(int status, const char *error)
{
    OrderedJson body = OrderedJson::object();
    body["error"] = error;
    body["error_description"] = "The fake refused the request.";
    return FakeCloudServer::Reply::json(status, body);
}

// The status is repeated inside the body as "code", which is where clients of these services look
// for it.
FakeCloudServer::Reply identityError(int status, const char *message)
{
    OrderedJson inner = OrderedJson::object();
    inner["code"] = status;
    inner["message"] = message;
    OrderedJson body = OrderedJson::object();
    body["error"] = inner;
    return FakeCloudServer::Reply::json(status, body);
}

// The sign-in's three scopes, or Drive's.
bool isKnownScopeSet(const QString &scope)
{
    // Compared as a whole string, so the same three scopes in another order are refused.
    if (scope == QLatin1String("openid email profile"))
        return true;
    const QStringList scopes = scope.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The empty check matters because all_of is true for an empty list, which would let a missing
    // scope through.
    return !scopes.isEmpty() && std::all_of(scopes.cbegin(), scopes.cend(), [](const QString &s) {
        return s.startsWith(QLatin1String("https://www.googleapis.com/auth/drive."));
    });
}

// Gives an empty string for a missing header or another scheme. No issued token is empty, so such
// a request fails the later lookup.
QString bearerOf(const FakeCloudServer::Request &request)
{
    const QByteArray auth = request.header("Authorization");
    return auth.startsWith("Bearer ") ? QString::fromUtf8(auth.mid(7)) : QString();
}

} // namespace

// ---- Request and reply ----

QByteArray FakeCloudServer::Request::header(const QByteArray &name) const
{
    // Header names are compared without regard to case, and the first match wins when a name is
    // repeated.
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

OrderedJson FakeCloudServer::Request::json() const
{
    // Parsing runs with exceptions off. Malformed input becomes a null value, so handlers test
    // is_object before they read a field.
    OrderedJson parsed = OrderedJson::parse(body.constBegin(), body.constEnd(), nullptr, false);
    return parsed.is_discarded() ? OrderedJson() : parsed;
}

QUrlQuery FakeCloudServer::Request::form() const { return QUrlQuery(QString::fromUtf8(body)); }

QStringList FakeCloudServer::Request::queryValues(const QString &key) const
{
    // Returns the values of a repeated key, as the update mask of a document write needs.
    return query.allQueryItemValues(key, QUrl::FullyDecoded);
}

FakeCloudServer::Reply FakeCloudServer::Reply::json(int status, const OrderedJson &body)
{
    Reply r;
    r.status = status;
    r.headers = {{"Content-Type", "application/json; charset=UTF-8"}};
    r.body = QByteArray::fromStdString(body.dump());
    return r;
}

// ---- Server ----

struct FakeCloudServer::Stream {
    // A stream has one source: an open file, or else the bytes in memory. Being shared, it lives
    // as long as its entry in _streams.
    QFile file;
    QByteArray memory;
    // Counts the bytes already handed to the socket; the stream is finished when it reaches the
    // size taken at the start.
    qint64 offset = 0;
    qint64 size = 0;
};

FakeCloudServer::FakeCloudServer(QObject *parent) : QObject(parent) {}

FakeCloudServer::~FakeCloudServer()
{
    // Aborting a socket fires its disconnected handler, which removes it from _buffers, so the
    // loop walks a copy of the keys.
    for (QTcpSocket *socket : _buffers.keys())
        socket->abort();
}

// Port 0 lets the system pick a free one, so test processes can run side by side. Read it from
// port() afterwards.
bool FakeCloudServer::listen()
{
    _server = new QTcpServer(this);
    connect(_server, &QTcpServer::pendingConnectionAvailable, this, &FakeCloudServer::accept);
    return _server->listen(QHostAddress::LocalHost, 0);
}

bool FakeCloudServer::listenTls(const QSslConfiguration &configuration)
{
    auto *server = new QSslServer(this);
    // The key and certificate have to be in place before the first client connects.
    server->setSslConfiguration(configuration);
    _server = server;
    // Switches baseUrl to https.
    _tls = true;
    connect(_server, &QTcpServer::pendingConnectionAvailable, this, &FakeCloudServer::accept);
    // A handshake the client gives up on is no error of the fake.
    connect(server, &QSslServer::errorOccurred, this, [](QSslSocket *, QAbstractSocket::SocketError) {});
    return _server->listen(QHostAddress::LocalHost, 0);
}

// Zero until a server exists, so URLs built before listening lead nowhere.
quint16 FakeCloudServer::port() const { return _server ? _server->serverPort() : 0; }

QString FakeCloudServer::baseUrl() const
{
    // The numeric loopback host is also the one named in the certificate from
    // selfSignedTlsConfiguration, so a client's host check can match it.
    return QStringLiteral("%1://127.0.0.1:%2").arg(_tls ? QStringLiteral("https") : QStringLiteral("http")).arg(port());
}

// Points the application's endpoints and credentials at this server. The values are copied now:
// call it after listening, and again if the key, client ID or client secret changes.
void FakeCloudServer::configureEnvironment() const
{
    const QByteArray base = baseUrl().toUtf8();
    qputenv("TARVELLON_OAUTH_AUTHORIZE_URL", base + "/o/oauth2/v2/auth");
    qputenv("TARVELLON_OAUTH_TOKEN_URL", base + "/token");
    qputenv("TARVELLON_IDENTITY_URL", base);
    qputenv("TARVELLON_SECURE_TOKEN_URL", base);
    qputenv("TARVELLON_FIRESTORE_URL", base);
    qputenv("TARVELLON_CLOUD_FUNCTIONS_URL", base);
    qputenv("TARVELLON_DRIVE_API_URL", base);
    qputenv("TARVELLON_WEB_API_KEY", apiKey.toUtf8());
    qputenv("TARVELLON_OAUTH_CLIENT_ID", clientId.toUtf8());
    qputenv("TARVELLON_OAUTH_CLIENT_SECRET", clientSecret.toUtf8());
}

// Has to list the same variables as configureEnvironment. One left out would stay set for the rest
// of the process and send later tests to a closed port.
void FakeCloudServer::clearEnvironment()
{
    for (const char *name : {"TARVELLON_OAUTH_AUTHORIZE_URL", "TARVELLON_OAUTH_TOKEN_URL", "TARVELLON_IDENTITY_URL",
                             "TARVELLON_SECURE_TOKEN_URL", "TARVELLON_FIRESTORE_URL", "TARVELLON_CLOUD_FUNCTIONS_URL",
                             "TARVELLON_DRIVE_API_URL", "TARVELLON_WEB_API_KEY", "TARVELLON_OAUTH_CLIENT_ID", "TARVELLON_OAUTH_CLIENT_SECRET"})
        qunsetenv(name);
}

// Faults are kept in order, and a request takes the first one that fits its route and method.
void FakeCloudServer::fault(Route route, Fault fault) { _faults.append({route, fault}); }

void FakeCloudServer::clearFaults() { _faults.clear(); }

// Without a declared length the end of the body is marked by closing the connection, so a client
// cannot know the size beforehand.
void FakeCloudServer::addFile(const QString &name, const QByteArray &bytes, bool declareLength)
{
    _files[name] = File{bytes, {}, declareLength};
}

// The file is opened when it is requested, not here, so the path has to exist by then; otherwise
// the download answers 500.
void FakeCloudServer::addDiskFile(const QString &name, const QString &path) { _files[name] = File{{}, path, true}; }

// Returns copies in the order in which the requests were answered.
QList<FakeCloudServer::Request> FakeCloudServer::requestsTo(Route route) const
{
    QList<Request> out;
    for (const Request &r : requests)
        if (r.route == route)
            out.append(r);
    return out;
}

// Gathers the key, the client secret, issued tokens and the codes and verifiers that clients
// presented. A value can appear twice, since an issued refresh token is also in _secrets.
QStringList FakeCloudServer::secrets() const
{
    QStringList all = _secrets;
    all << apiKey << clientSecret;
    if (!_refreshToken.isEmpty())
        all << _refreshToken;
    return all;
}

// Makes a token valid for refreshToken without going through a sign-in first.
void FakeCloudServer::setRefreshToken(const QString &token)
{
    _refreshToken = token;
    _secrets << token;
}

// Replaces the whole document. The path is relative to the documents root, as in "users/abc", and
// the fields use Firestore's typed form, such as {"name": {"stringValue": "x"}}.
void FakeCloudServer::putDocument(const QString &path, const OrderedJson &typedFields) { documents[path] = typedFields; }

QString FakeCloudServer::nextToken(const char *prefix)
{
    // The counter makes tokens unique within one server, and the hash depends only on counter and
    // prefix, so a repeated run issues the same tokens in the same order.
    const int n = ++_counter;
    const QByteArray tail = QCryptographicHash::hash(QByteArray::number(n) + prefix, QCryptographicHash::Sha1).toHex().left(16);
    const QString token = QStringLiteral("%1-%2-%3").arg(QString::fromLatin1(prefix)).arg(n).arg(QString::fromLatin1(tail));
    // Recorded here, so tokens made by this method show up in secrets() without further work by
    // the caller.
    _secrets << token;
    return token;
}

// Issuing a new token does not retire earlier ones; a client that still holds the previous one
// stays signed in.
QString FakeCloudServer::issueIdToken()
{
    const QString token = nextToken("fake-id-token");
    _validIdTokens.insert(token);
    return token;
}

void FakeCloudServer::accept()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket *socket = _server->nextPendingConnection()) {
        // The buffer comes first because readFrom ignores a socket without one.
        _buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // This is what keeps a large download going: the next slice is queued as earlier bytes
        // leave.
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { stream(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            _buffers.remove(socket);
            _streams.remove(socket);
            // The socket is still emitting its signal here, so it is deleted later and not at
            // once.
            socket->deleteLater();
        });
        // Data may have arrived before readyRead was connected. Without this call such a request
        // could wait for a signal that does not come again.
        if (socket->bytesAvailable() > 0)
            readFrom(socket);
    }
}

// Gathers bytes until a whole request is there and answers it, then looks for the next one on the
// same connection. An incomplete header or body stays in the buffer until more data arrives.
void FakeCloudServer::readFrom(QTcpSocket *socket)
{
    // A socket that has disconnected has no entry, and the lookup below would create one again.
    if (!_buffers.contains(socket))
        return;
    QByteArray &buffer = _buffers[socket];
    buffer += socket->readAll();
    while (true) {
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        // Splitting at the line feed leaves a carriage return on the lines, which trimmed()
        // removes.
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        Request request;
        const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
        request.method = first.value(0);
        request.target = first.value(1);
        // Stays 0 without a Content-Length header, so such a request is taken to have no body.
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            // Skips lines without a colon or with nothing before it.
            if (colon <= 0)
                continue;
            request.headers.append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
            if (line.left(colon).trimmed().compare("Content-Length", Qt::CaseInsensitive) == 0)
                length = line.mid(colon + 1).trimmed().toLongLong();
        }
        // The 4 is the blank line's "\r\n\r\n". With the header ending at 100 and a length of 20,
        // the request is complete at 124 bytes.
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        // Removed before the request is handled, so what remains starts with the next request.
        buffer.remove(0, end + 4 + length);

        const qsizetype q = request.target.indexOf('?');
        // The path is decoded for routing, while target keeps the raw form that firestore needs to
        // tell an encoded slash from a real one.
        request.path = decoded(QString::fromUtf8(request.target.left(q < 0 ? request.target.size() : q)));
        if (q >= 0)
            request.query = QUrlQuery(QString::fromUtf8(request.target.mid(q + 1)));
        const QString &p = request.path;
        // A path that matches none of the patterns counts as a function call, so new function
        // names need no entry here.
        request.route = p == QLatin1String("/o/oauth2/v2/auth")        ? Route::consent
                        : p == QLatin1String("/token")                 ? Route::codeExchange
                        : p == QLatin1String("/v1/accounts:signInWithIdp") ? Route::signIn
                        : p == QLatin1String("/v1/token")              ? Route::refresh
                        : p.startsWith(QLatin1String("/v1/projects/")) ? Route::firestore
                        : p.startsWith(QLatin1String("/files/"))       ? Route::download
                        : p.startsWith(QLatin1String("/drive/v3/")) || p.startsWith(QLatin1String("/upload/drive/v3/"))
                            ? Route::drive
                                                                       : Route::functions;

        bool streaming = false;
        // The handler runs before a fault is applied, so its effects stay: a message whose reply
        // is dropped has still been charged, and a failed sign-in has still issued tokens.
        Reply reply = request.route == Route::download ? download(request, socket, &streaming) : handle(request);
        requests.append(request);
        if (applyFault(request, &reply))
            streaming = false;
        const bool close = request.header("Connection").compare("close", Qt::CaseInsensitive) == 0;
        // A streamed download has already written its own header, so a call to send would put a
        // second reply on the connection.
        if (streaming)
            continue;
        // The socket is the timer's context, so a delayed reply is dropped if the client goes away
        // first. The reply is captured by value because the local one is gone by then.
        if (reply.delay.count() > 0)
            QTimer::singleShot(reply.delay, socket, [this, socket, reply, close] { send(socket, reply, close); });
        else
            send(socket, reply, close);
    }
}

// Applies at most one fault to a request and returns whether it did. A fault without a method fits
// any method on its route.
bool FakeCloudServer::applyFault(const Request &request, Reply *reply)
{
    for (qsizetype i = 0; i < _faults.size(); ++i) {
        if (_faults[i].first != request.route ||
            (!_faults[i].second.method.isEmpty() && _faults[i].second.method != request.method))
            continue;
        Fault &f = _faults[i].second;
        // A status of zero leaves the handler's own status in place.
        if (f.status)
            reply->status = f.status;
        // Of the body faults the HTML page wins, then the array, then the given body. The last is
        // tested for null, not for empty, so an empty but non-null body does replace the content.
        if (f.notJson) {
            reply->body = "<html><body>Bad gateway</body></html>";
            reply->headers = {{"Content-Type", "text/html"}};
        } else if (f.jsonArray) {
            reply->body = "[1,2,3]";
            reply->headers = {{"Content-Type", "application/json"}};
        } else if (!f.body.isNull()) {
            reply->body = f.body;
        }
        // Trickling needs something to trickle, so an empty reply gets 64 filler bytes.
        if (reply->body.isEmpty() && f.delivery == Delivery::trickle)
            reply->body = QByteArray(64, 'x');
        reply->delivery = f.delivery;
        reply->delay = f.delay;
        // A count of 2 serves two requests and is then removed; a count of 0 stays until
        // clearFaults. Removal comes last because f refers into the list.
        if (f.times > 0 && --f.times == 0)
            _faults.removeAt(i);
        return true;
    }
    return false;
}

void FakeCloudServer::send(QTcpSocket *socket, const Reply &reply, bool close)
{
    // The connection stays open and silent, so the client runs into its own timeout.
    if (reply.delivery == Delivery::noReply)
        return;
    if (reply.delivery == Delivery::dropConnection) {
        // Later: the reading loop still holds this socket's buffer.
        QTimer::singleShot(0, socket, [socket] { socket->abort(); });
        return;
    }
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonOf(reply.status) + "\r\n";
    for (const auto &[name, value] : reply.headers)
        head += name + ": " + value + "\r\n";
    // Without a length the client reads until the connection closes, which is why noLength also
    // announces the close below and hangs up after the body.
    if (reply.delivery != Delivery::noLength)
        head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (close || reply.delivery == Delivery::noLength)
        head += "Connection: close\r\n";
    head += "\r\n";
    switch (reply.delivery) {
    case Delivery::normal:
        socket->write(head + reply.body);
        if (close)
            socket->disconnectFromHost();
        return;
    case Delivery::noLength:
        socket->write(head + reply.body);
        socket->disconnectFromHost();
        return;
    case Delivery::closeMidBody:
        // The header promises the full size but half is sent: of 10 bytes the client gets 5 and
        // then the close, which it has to treat as a broken transfer.
        socket->write(head + reply.body.left(reply.body.size() / 2));
        socket->flush();
        socket->disconnectFromHost();
        return;
    case Delivery::trickle: {
        socket->write(head);
        // The timer belongs to the socket and dies with it. The count of sent bytes is shared
        // because it has to survive from one tick to the next.
        auto *timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        const QByteArray body = reply.body;
        connect(timer, &QTimer::timeout, socket, [socket, timer, sent, body] {
            if (*sent >= body.size()) {
                timer->stop();
                return;
            }
            // One byte goes out per tick, so the transfer makes steady progress but takes as many
            // intervals as the body has bytes.
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(trickleInterval);
        return;
    }
    case Delivery::noReply:
    case Delivery::dropConnection:
        return; // answered above
    }
}

// Downloads do not come this way: readFrom sends them to download, which needs the socket for
// streaming.
FakeCloudServer::Reply FakeCloudServer::handle(Request &request)
{
    switch (request.route) {
    case Route::consent: return consentPage(request);
    case Route::codeExchange: return codeExchange(request);
    case Route::signIn: return signInWithIdp(request);
    case Route::refresh: return refreshToken(request);
    case Route::firestore: return firestore(request);
    case Route::drive: return drive(request);
    default: return functions(request);
    }
}

// ---- Google's consent page and code exchange ----

FakeCloudServer::Reply FakeCloudServer::consentPage(const Request &request)
{
    // Plays the consent page without a user: the request is checked, and the answer chosen in
    // consent is sent back as a redirect.
    const auto q = [&](const char *key) { return request.query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded); };
    const QString redirect = q("redirect_uri");
    const QUrl redirectUrl(redirect);
    // The redirect has to be plain http to the loopback host with an explicit port and no path. A
    // SHA-256 challenge has 32 bytes, or 256 bits, which is 43 characters of unpadded base64url.
    const bool ok = request.method == "GET" && q("client_id") == clientId && q("response_type") == QLatin1String("code") &&
                    redirectUrl.scheme() == QLatin1String("http") && redirectUrl.host() == QLatin1String("127.0.0.1") &&
                    redirectUrl.port() > 0 && redirectUrl.path().isEmpty() &&
                    isKnownScopeSet(q("scope")) && q("code_challenge_method") == QLatin1String("S256") &&
                    q("code_challenge").size() == 43 && !q("state").isEmpty();
    // A bad request gets an error page and no redirect, so the application's listener hears
    // nothing.
    if (!ok) {
        Reply r;
        r.status = 400;
        r.headers = {{"Content-Type", "text/html"}};
        r.body = "<html><body>Error 400: invalid_request</body></html>";
        return r;
    }
    QUrlQuery back;
    switch (consent) {
    case Consent::grant: {
        const QString code = nextToken("fake-auth-code");
        // Keeps what codeExchange has to compare later: the challenge, the redirect address, the
        // scopes and whether offline access was asked for.
        _codes.insert(code, Grant{q("code_challenge"), redirect, false, q("scope").split(QLatin1Char(' ')),
                                  q("access_type") == QLatin1String("offline")});
        // QUrlQuery takes its items as already encoded, so a state containing "&" or "+" would be
        // misread without this step.
        back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(q("state"))));
        back.addQueryItem(QStringLiteral("code"), QString::fromLatin1(QUrl::toPercentEncoding(code)));
        back.addQueryItem(QStringLiteral("scope"), QStringLiteral("email%20profile%20openid"));
        break;
    }
    case Consent::refuse:
        back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(q("state"))));
        break;
    case Consent::wrongState:
        back.addQueryItem(QStringLiteral("state"), QStringLiteral("not-the-state"));
        // This code is not stored in _codes, so exchanging it despite the wrong state fails as
        // well.
        back.addQueryItem(QStringLiteral("code"), nextToken("fake-auth-code"));
        break;
    case Consent::noCode:
        back.addQueryItem(QStringLiteral("state"), QString::fromLatin1(QUrl::toPercentEncoding(q("state"))));
        break;
    }
    Reply r;
    r.status = 302;
    // The redirect address has no path, as checked above, so "/?" completes it before the query.
    r.headers = {{"Location", (redirect + QStringLiteral("/?") + back.toString(QUrl::FullyEncoded)).toUtf8()}};
    return r;
}

FakeCloudServer::Reply FakeCloudServer::codeExchange(const Request &request)
{
    // The content type is matched by its beginning, so a charset parameter after it is accepted.
    if (request.method != "POST" || !request.header("Content-Type").startsWith("application/x-www-form-urlencoded"))
        return googleError(400, "invalid_request");
    const QUrlQuery form = request.form();
    const auto f = [&](const char *key) { return form.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded); };
    // A refresh request carries no code or verifier, so it leaves before these are read.
    if (f("grant_type") == QLatin1String("refresh_token"))
        return driveRefresh(form);
    // Noted before the checks, so secrets() also covers the values of a refused exchange.
    _secrets << f("code_verifier") << f("code");
    if (f("client_id") != clientId || f("client_secret") != clientSecret)
        return googleError(401, "invalid_client");
    auto grant = _codes.find(f("code"));
    // A code works once and only with the redirect address it was issued for; unknown, used and
    // mismatched codes get the same answer.
    if (f("grant_type") != QLatin1String("authorization_code") || grant == _codes.end() || grant->used ||
        grant->redirectUri != f("redirect_uri"))
        return googleError(400, "invalid_grant");
    // Repeats the client's PKCE step: the challenge from the consent request has to equal the
    // unpadded base64url SHA-256 of the verifier sent now.
    const QString challenge = QString::fromLatin1(QCryptographicHash::hash(f("code_verifier").toLatin1(), QCryptographicHash::Sha256)
                                                      .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
    if (challenge != grant->challenge)
        return googleError(400, "invalid_grant");
    // Set after the checks, so an attempt with a wrong verifier does not use up the code.
    grant->used = true;
    OrderedJson body = OrderedJson::object();
    // A grant without the openid scope is taken as one for Drive. For these a test can set
    // driveGrantedScopes, as when a user ticks fewer boxes than were asked for.
    const bool forDrive = !grant->scopes.contains(QStringLiteral("openid"));
    const QStringList granted = forDrive && !driveGrantedScopes.isEmpty() ? driveGrantedScopes : grant->scopes;
    body["access_token"] = (forDrive ? issueGoogleAccessToken(granted) : nextToken("fake-google-access")).toStdString();
    body["expires_in"] = 3599;
    body["scope"] = forDrive ? granted.join(QLatin1Char(' ')).toStdString()
                             : "openid https://www.googleapis.com/auth/userinfo.email https://www.googleapis.com/auth/userinfo.profile";
    body["token_type"] = "Bearer";
    // A refresh token is handed out only if the consent request asked for offline access.
    if (grant->offline)
        body["refresh_token"] = issueGoogleRefreshToken(granted).toStdString();
    if (exchangeIncludesIdToken) {
        const QString googleId = nextToken("fake-google-id");
        // Remembered so that signInWithIdp accepts this token; a made-up one is refused there.
        _googleIdTokens.insert(googleId);
        body["id_token"] = googleId.toStdString();
    }
    return Reply::json(200, body);
}

// ---- The identity service ----

FakeCloudServer::Reply FakeCloudServer::signInWithIdp(const Request &request)
{
    // The key is checked before the body, so a wrong key hides other mistakes in the request.
    if (request.query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded) != apiKey)
        return identityError(400, "API key not valid. Please pass a valid API key.");
    const OrderedJson body = request.json();
    const std::string postBody = body.is_object() && body.contains("postBody") && body["postBody"].is_string()
                                     ? body["postBody"].get<std::string>() : std::string();
    const QString prefix = QStringLiteral("id_token=");
    const QString suffix = QStringLiteral("&providerId=google.com");
    const QString pb = QString::fromStdString(postBody);
    // Takes what stands between prefix and suffix: "id_token=abc&providerId=google.com" has 34
    // characters, less 9 and 22 leaves "abc". Another order or extra parameters give an empty
    // string, which is refused.
    const QString googleId = pb.startsWith(prefix) && pb.endsWith(suffix) ? pb.mid(prefix.size(), pb.size() - prefix.size() - suffix.size()) : QString();
    if (!_googleIdTokens.contains(googleId))
        return identityError(400, "INVALID_IDP_RESPONSE : the Google ID token is not valid");
    OrderedJson reply = OrderedJson::object();
    reply["federatedId"] = "https://accounts.google.com/1234567890";
    reply["providerId"] = "google.com";
    if (signInIncludesEmail)
        reply["email"] = email.toStdString();
    reply["localId"] = uid.toStdString();
    reply["idToken"] = issueIdToken().toStdString();
    // An incomplete sign-in lacks the refresh token and leaves the previously issued one in force.
    if (!signInIncomplete) {
        _refreshToken = nextToken("fake-refresh-token");
        reply["refreshToken"] = _refreshToken.toStdString();
    }
    // A null setting omits the field. Otherwise the value goes out as the test gave it, so text,
    // numbers and odd types can be tried.
    if (!signInExpiresIn.is_null())
        reply["expiresIn"] = signInExpiresIn;
    return Reply::json(200, reply);
}

FakeCloudServer::Reply FakeCloudServer::refreshToken(const Request &request)
{
    if (request.query.queryItemValue(QStringLiteral("key"), QUrl::FullyDecoded) != apiKey)
        return identityError(400, "API key not valid. Please pass a valid API key.");
    const QUrlQuery form = request.form();
    if (form.queryItemValue(QStringLiteral("grant_type")) != QLatin1String("refresh_token"))
        return identityError(400, "INVALID_GRANT_TYPE");
    const QString presented = form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded);
    // Before a sign-in the stored token is empty, so without the first test an empty token would
    // match it.
    if (presented.isEmpty() || presented != _refreshToken)
        return identityError(400, "TOKEN_EXPIRED");
    // With rotation on, the token just presented stops working, and the client has to keep the one
    // in this reply.
    if (rotateRefreshTokens)
        _refreshToken = nextToken("fake-refresh-token");
    OrderedJson reply = OrderedJson::object();
    // Not registered as valid. The bearer checks accept the ID token, so a client that sends this
    // value instead is refused.
    reply["access_token"] = "unused";
    if (!refreshExpiresIn.is_null())
        reply["expires_in"] = refreshExpiresIn;
    reply["token_type"] = "Bearer";
    reply["refresh_token"] = _refreshToken.toStdString();
    if (refreshIncludesIdToken)
        reply["id_token"] = issueIdToken().toStdString();
    reply["user_id"] = uid.toStdString();
    return Reply::json(200, reply);
}

// ---- The document database ----

FakeCloudServer::Reply FakeCloudServer::firestore(const Request &request)
{
    // The stored path keeps each segment as sent, so "a%2Fb" stays one segment.
    const QByteArray rawRoot = "/v1/projects/tarvellon/databases/(default)/documents/";
    // Works on the raw target, not on the decoded path, and cuts off the query.
    const qsizetype q = request.target.indexOf('?');
    const QByteArray rawPath = request.target.left(q < 0 ? request.target.size() : q);
    if (!rawPath.startsWith(rawRoot))
        return identityError(404, "Unknown database.");
    const QString path = QString::fromUtf8(rawPath.mid(rawRoot.size()));

    if (request.method == "GET") {
        // Reading needs no token here; the bearer is checked for writes further down.
        auto it = documents.find(path);
        if (it == documents.end())
            return identityError(404, "Document not found.");
        OrderedJson doc = OrderedJson::object();
        doc["name"] = ("projects/tarvellon/databases/(default)/documents/" + path).toStdString();
        doc["fields"] = *it;
        doc["createTime"] = "2024-01-01T00:00:00.000000Z";
        doc["updateTime"] = "2024-01-01T00:00:00.000000Z";
        return Reply::json(200, doc);
    }
    if (request.method != "PATCH")
        return identityError(400, "Unsupported method.");
    // Comes before the body is looked at, so a stale token answers 401 even with a malformed body.
    if (!_validIdTokens.contains(bearerOf(request))) {
        Reply r = identityError(401, "Request had invalid authentication credentials.");
        r.headers.append(qMakePair(QByteArray("WWW-Authenticate"), QByteArray("Bearer realm=\"https://accounts.google.com/\"")));
        return r;
    }
    const OrderedJson body = request.json();
    if (!body.is_object() || !body.contains("fields") || !body["fields"].is_object())
        return identityError(400, "Invalid JSON payload.");
    // The lookup creates a missing document, so a write to a new path succeeds. It has to follow
    // the checks, or a refused write would leave an empty document behind.
    OrderedJson &stored = documents[path];
    if (!stored.is_object())
        stored = OrderedJson::object();
    // The mask decides. With a mask of a and b and a body holding a and c, a is stored, b is
    // deleted because the body lacks it, and c is ignored. Without a mask nothing changes.
    for (const QString &field : request.queryValues(QStringLiteral("updateMask.fieldPaths"))) {
        const std::string key = field.toStdString();
        if (body["fields"].contains(key))
            stored[key] = body["fields"][key];
        else
            stored.erase(key);
    }
    OrderedJson doc = OrderedJson::object();
    doc["name"] = ("projects/tarvellon/databases/(default)/documents/" + path).toStdString();
    doc["fields"] = stored;
    return Reply::json(200, doc);
}

// ---- The cloud functions ----

FakeCloudServer::Reply FakeCloudServer::functions(const Request &request)
{
    // Checked before the test's own handler, so functionHandler sees only signed-in POST requests.
    if (request.method != "POST" || !_validIdTokens.contains(bearerOf(request))) {
        OrderedJson error = OrderedJson::object();
        error["code"] = "unauthenticated";
        error["message"] = "Sign in again.";
        OrderedJson body = OrderedJson::object();
        body["ok"] = false;
        body["error"] = error;
        return Reply::json(401, body);
    }
    // A handler set by the test takes over completely; the wallet routes are then out of reach.
    if (functionHandler)
        return functionHandler(request);
    bool handled = false;
    Reply wallet = walletRoute(request, &handled);
    if (handled)
        return wallet;
    // A function that the wallet does not know succeeds and echoes its path, so a test can see
    // which one was called.
    OrderedJson body = OrderedJson::object();
    body["ok"] = true;
    body["path"] = request.path.toStdString();
    return Reply::json(200, body);
}

// ---- The messaging wallet ----

namespace {

// Details are left out when null, so clients can tell an error without details from one with empty
// details.
FakeCloudServer::Reply functionError(int status, const char *code, const QString &message,
                                     const OrderedJson &details = OrderedJson())
{
    OrderedJson error = OrderedJson::object();
    error["code"] = code;
    error["message"] = message.toStdString();
    if (!details.is_null())
        error["details"] = details;
    OrderedJson body = OrderedJson::object();
    body["ok"] = false;
    body["error"] = error;
    return FakeCloudServer::Reply::json(status, body);
}

// Puts the fields beside "ok" and not in an object of their own: {"a": 1} becomes {"ok": true,
// "a": 1}.
FakeCloudServer::Reply okReply(OrderedJson body)
{
    OrderedJson out = OrderedJson::object();
    out["ok"] = true;
    for (auto &[k, v] : body.items())
        out[k] = v;
    return FakeCloudServer::Reply::json(200, out);
}

QList<OrderedJson> limited(const QList<OrderedJson> &entries, const OrderedJson &body)
{
    // A missing or non-integer limit means 50, and a negative one gives an empty list. New entries
    // are put in front, so the limit keeps the newest.
    const qint64 limit = body.is_object() && body.contains("limit") && body["limit"].is_number_integer()
                             ? body["limit"].get<qint64>() : 50;
    return entries.mid(0, qsizetype(std::max<qint64>(0, limit)));
}

} // namespace

// Built from the wallet's present state, so a settings change that ends here returns the new
// values.
FakeCloudServer::Reply FakeCloudServer::walletStatusReply()
{
    OrderedJson r = OrderedJson::object();
    r["balancePaise"] = wallet.balancePaise;
    r["status"] = wallet.state.toStdString();
    r["services"] = {{"whatsapp", wallet.whatsappOn}, {"autoReminders", wallet.autoReminders}};
    r["senderName"] = wallet.senderName.toStdString();
    r["prices"] = {{"whatsappPaise", wallet.pricePaise}};
    r["platformServiceEnabled"] = {{"whatsapp", wallet.whatsappOffered}};
    r["minTopupPaise"] = wallet.minTopupPaise;
    r["gatewayFeeBps"] = wallet.gatewayFeeBps;
    r["gatewayFeeFixedPaise"] = wallet.gatewayFeeFixedPaise;
    r["maxTopupPaise"] = wallet.maxTopupPaise;
    return okReply(r);
}

void FakeCloudServer::addLedger(const char *type, qint64 amount, OrderedJson ref)
{
    OrderedJson e = OrderedJson::object();
    e["type"] = type;
    e["amountPaise"] = amount;
    // Takes the balance as it stands, so callers have to change it before they add the entry.
    // Amounts are positive for debits too; the type tells the direction.
    e["balanceAfterPaise"] = wallet.balancePaise;
    e["createdAtMs"] = _ledgerClock;
    // Moving on by a minute gives entries distinct, rising times that do not depend on the real
    // clock.
    _ledgerClock += 60000;
    e["ref"] = ref.is_null() ? OrderedJson::object() : ref;
    ledger.prepend(e);
}

// Tells through handled whether the path belongs to the wallet; a false value makes functions use
// its general answer.
FakeCloudServer::Reply FakeCloudServer::walletRoute(const Request &request, bool *handled)
{
    *handled = true;
    const OrderedJson body = request.json();
    const QString &p = request.path;
    // After deletion the other wallet calls answer 404, but deleting again still works, so a
    // client may repeat a request whose reply was lost.
    if (wallet.deleted && p != QLatin1String("/deleteAccount"))
        return functionError(404, "not_found", QStringLiteral("This account does not exist."));
    if (p == QLatin1String("/walletStatus"))
        return walletStatusReply();
    if (p == QLatin1String("/updateMessagingSettings")) {
        if (!body.is_object() || !body.contains("services") || !body["services"].is_object())
            return functionError(400, "invalid_argument", QStringLiteral("services is required."));
        for (const auto &[k, v] : body["services"].items()) {
            // Text such as "true" is refused; a switch with an unknown name and a proper value is
            // accepted and ignored.
            if (!v.is_boolean())
                return functionError(400, "invalid_argument", QStringLiteral("A switch is true or false."));
            if (k == "whatsapp")
                wallet.whatsappOn = v.get<bool>();
            else if (k == "autoReminders")
                wallet.autoReminders = v.get<bool>();
        }
        return walletStatusReply();
    }
    if (p == QLatin1String("/walletLedger") || p == QLatin1String("/messageHistory")) {
        OrderedJson entries = OrderedJson::array();
        for (const OrderedJson &e : limited(p == QLatin1String("/walletLedger") ? ledger : history, body))
            entries.push_back(e);
        return okReply({{"entries", entries}});
    }
    if (p == QLatin1String("/createWalletTopupOrder")) {
        // A missing, fractional or textual amount becomes nullopt and is refused below along with
        // amounts outside the limits.
        const auto amount = body.is_object() && body.contains("amountPaise") && body["amountPaise"].is_number_integer()
                                ? std::optional<qint64>(body["amountPaise"].get<qint64>()) : std::nullopt;
        if (wallet.state == QLatin1String("frozen"))
            return functionError(403, "wallet_frozen", QStringLiteral("This wallet is frozen. Contact support."));
        if (!amount || *amount < wallet.minTopupPaise || *amount > wallet.maxTopupPaise)
            return functionError(400, "invalid_amount", QStringLiteral("The amount is outside the top-up limits."));
        const QString id = QStringLiteral("order_%1").arg(_orders.size() + 1);
        // Adding 9999 rounds the percentage up: 10001 paise at 250 basis points is 250.025, which
        // becomes 251. The cap at one less than the amount means that at least 1 paisa is
        // credited.
        const qint64 fee = std::min<qint64>((*amount * wallet.gatewayFeeBps + 9999) / 10000 + wallet.gatewayFeeFixedPaise,
                                            *amount - 1);
        // Creating an order leaves the balance alone; payTopup credits it later.
        _orders.insert(id, Order{*amount, fee, false});
        OrderedJson r = OrderedJson::object();
        r["orderId"] = id.toStdString();
        r["amountPaise"] = *amount;
        r["feePaise"] = fee;
        r["creditPaise"] = *amount - fee;
        r["checkoutUrl"] = (wallet.checkoutBase + id).toStdString();
        r["expiresInSeconds"] = 900;
        return okReply(r);
    }
    if (p == QLatin1String("/sendInvoiceMessage"))
        return sendMessage(body);
    if (p == QLatin1String("/deleteAccount")) {
        // The word has to match exactly, including its capitals.
        if (!body.is_object() || body.value("confirm", std::string()) != "DELETE")
            return functionError(400, "invalid_argument", QStringLiteral("Type DELETE to confirm."));
        wallet.deleted = true;
        // The user's document goes with the account, so a later read of it answers 404.
        documents.remove(QStringLiteral("users/") + uid);
        return okReply(OrderedJson::object());
    }
    *handled = false;
    return {};
}

FakeCloudServer::Reply FakeCloudServer::sendMessage(const OrderedJson &body)
{
    // Missing fields, non-text values and parents that are not objects give an empty string, so
    // the checks below need only one test.
    const auto text = [&](const OrderedJson &o, const char *key) {
        return o.is_object() && o.contains(key) && o[key].is_string() ? QString::fromStdString(o[key].get<std::string>()) : QString();
    };
    const QString messageId = text(body, "messageId");
    if (messageId.isEmpty() || text(body, "channel") != QLatin1String("whatsapp") || !body.contains("invoice") ||
        text(body.value("recipient", OrderedJson::object()), "phone").isEmpty())
        return functionError(400, "invalid_argument", QStringLiteral("The message request is incomplete."));
    // The message ID makes sending repeatable. A second request with the same ID gets the stored
    // reply marked as replayed, with no further charge, even if the wallet has been frozen since.
    if (auto it = _sentReplies.find(messageId); it != _sentReplies.end()) {
        OrderedJson replay = *it;
        replay["replayed"] = true;
        return okReply(replay);
    }
    // These refusals are not stored under the message ID, so the same message can be sent again
    // once the cause is gone.
    if (!wallet.configured)
        return functionError(412, "service_unconfigured", QStringLiteral("WhatsApp is not set up yet."));
    if (!wallet.whatsappOffered)
        return functionError(403, "service_inactive", QStringLiteral("WhatsApp messages are not offered yet."));
    if (!wallet.whatsappOn)
        return functionError(403, "service_disabled", QStringLiteral("Turn on WhatsApp messages in Settings."));
    if (wallet.state == QLatin1String("frozen"))
        return functionError(403, "wallet_frozen", QStringLiteral("This wallet is frozen. Contact support."));
    const OrderedJson invoice = body["invoice"];
    // Reminders are limited per invoice and day. The day is a wallet setting, so a test moves to
    // the next one by changing it.
    const QString remindKey = wallet.day + QLatin1Char('|') + text(invoice, "localId");
    const bool reminder = text(body, "kind") == QLatin1String("due_reminder");
    OrderedJson reply = OrderedJson::object();
    // A second reminder on the same day costs nothing. It is caught before the balance check, so
    // it gets this answer even from an empty wallet.
    if (reminder && _remindedToday.contains(remindKey)) {
        reply["status"] = "duplicate";
        reply["messageId"] = messageId.toStdString();
        reply["pricePaise"] = 0;
        reply["balancePaise"] = wallet.balancePaise;
        _sentReplies.insert(messageId, reply);
        return okReply(reply);
    }
    // A balance equal to the price is enough: 100 paise at a price of 100 sends the message and
    // leaves 0.
    if (wallet.balancePaise < wallet.pricePaise)
        return functionError(402, "insufficient_balance", QStringLiteral("Your wallet balance is too low."),
                             {{"pricePaise", wallet.pricePaise}, {"balancePaise", wallet.balancePaise}});
    // Takes the next scripted outcome, or "sent" when none is left. Requests refused above do not
    // use one up.
    const QString outcome = wallet.outcomes.isEmpty() ? QStringLiteral("sent") : wallet.outcomes.takeFirst();
    // The charge comes first and a refund follows as a second step. From 1000 at a price of 100
    // the ledger shows a debit to 900 and a refund to 1000, while "failed" keeps the charge.
    wallet.balancePaise -= wallet.pricePaise;
    ++chargedSends;
    addLedger("debit", wallet.pricePaise, {{"channel", "whatsapp"}});
    if (reminder)
        _remindedToday.insert(remindKey);
    reply["status"] = outcome.toStdString();
    reply["messageId"] = messageId.toStdString();
    reply["pricePaise"] = wallet.pricePaise;
    if (outcome == QLatin1String("refunded") || outcome == QLatin1String("failed")) {
        reply["error"] = wallet.providerError.toStdString();
        if (outcome == QLatin1String("refunded")) {
            wallet.balancePaise += wallet.pricePaise;
            addLedger("refund", wallet.pricePaise, {{"channel", "whatsapp"}});
            reply["refunded"] = true;
        }
    }
    // Set after a possible refund, so the client sees the final balance.
    reply["balancePaise"] = wallet.balancePaise;
    OrderedJson entry = OrderedJson::object();
    entry["status"] = outcome.toStdString();
    entry["channel"] = "whatsapp";
    entry["kind"] = text(body, "kind").toStdString();
    entry["invoice"] = {{"number", text(invoice, "number").toStdString()}, {"customerName", text(invoice, "customerName").toStdString()}};
    entry["recipient"] = {{"phone", text(body["recipient"], "phone").toStdString()}};
    if (reply.contains("error"))
        entry["providerError"] = reply["error"];
    entry["createdAtMs"] = _ledgerClock;
    history.prepend(entry);
    // Stored whatever the outcome, so repeating a failed message replays the failure; a new
    // attempt needs a new ID.
    _sentReplies.insert(messageId, reply);
    return okReply(reply);
}

// Plays the payment that completes an order. It credits the amount less the fee, so 10000 with a
// fee of 250 adds 9750. An unknown or already paid order returns false and changes nothing.
bool FakeCloudServer::payTopup(const QString &orderId)
{
    auto it = _orders.find(orderId);
    if (it == _orders.end() || it->paid)
        return false;
    it->paid = true;
    wallet.balancePaise += it->amountPaise - it->feePaise;
    addLedger("credit", it->amountPaise - it->feePaise, {{"orderId", orderId.toStdString()}});
    return true;
}

QStringList FakeCloudServer::topupOrders() const { return _orders.keys(); }

// ---- Downloads ----

FakeCloudServer::Reply FakeCloudServer::download(const Request &request, QTcpSocket *socket, bool *streaming)
{
    const QString name = request.path.mid(QStringLiteral("/files/").size());
    auto it = _files.find(name);
    Reply r;
    if (it == _files.end()) {
        r.status = 404;
        r.body = "Not Found";
        return r;
    }
    r.headers = {{"Content-Type", "application/octet-stream"}};
    // A waiting download fault forces the reply to be built in memory, since applyFault cannot
    // change bytes that have already gone out.
    const bool faulted = std::any_of(_faults.cbegin(), _faults.cend(), [](const auto &f) { return f.first == Route::download; });
    // Files in memory below 8 MiB go out as one ordinary reply. Larger ones and files on disk are
    // streamed.
    if (faulted || (it->diskPath.isEmpty() && it->bytes.size() < (qint64(8) << 20))) {
        r.body = it->bytes;
        if (!it->declareLength)
            r.delivery = Delivery::noLength;
        return r;
    }
    // Large files go out a slice at a time as the socket drains, as a real server's would.
    auto s = std::make_shared<Stream>();
    if (!it->diskPath.isEmpty()) {
        s->file.setFileName(it->diskPath);
        // Nothing has been written yet, so a failed open can still be answered as an ordinary 500
        // reply.
        if (!s->file.open(QIODevice::ReadOnly)) {
            r.status = 500;
            return r;
        }
        // Taken once, so it agrees with the length announced in the header.
        s->size = s->file.size();
    } else {
        s->memory = it->bytes;
        s->size = it->bytes.size();
    }
    *streaming = true;
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n";
    if (it->declareLength)
        head += "Content-Length: " + QByteArray::number(s->size) + "\r\n";
    else
        head += "Connection: close\r\n";
    head += "\r\n";
    // Kept on the socket because the later calls of stream come from bytesWritten and know nothing
    // else about the request.
    socket->setProperty("closeAfterStream", !it->declareLength);
    socket->write(head);
    // Registered before the first call, because stream finds its state by socket.
    _streams.insert(socket, s);
    stream(socket);
    return r;
}

// Called once by download and then whenever bytes leave the socket. Sockets without a stream,
// which is the case for ordinary replies, return at once.
void FakeCloudServer::stream(QTcpSocket *socket)
{
    auto it = _streams.find(socket);
    if (it == _streams.end())
        return;
    Stream &s = **it;
    constexpr qint64 slice = qint64(1) << 20;
    // Adds slices only while less than 1 MiB is waiting, so just under 2 MiB is queued at most,
    // however large the file is.
    while (socket->bytesToWrite() < slice && s.offset < s.size) {
        const qint64 n = std::min(slice, s.size - s.offset);
        const QByteArray chunk = s.file.isOpen() ? s.file.read(n) : s.memory.mid(s.offset, n);
        // An empty read leaves the offset unchanged, so the loop would not end without this.
        if (chunk.isEmpty())
            break;
        socket->write(chunk);
        s.offset += chunk.size();
    }
    if (s.offset >= s.size) {
        // Erasing the entry can destroy the stream, so s must not be used after this line.
        _streams.erase(it);
        if (socket->property("closeAfterStream").toBool())
            socket->disconnectFromHost();
    }
}

// ---- The browser ----

std::function<QCoro::Task<bool>(QUrl)> TestBrowser::opener()
{
    // The returned function refers to this browser, so the browser has to outlive its use.
    return [this](QUrl url) { return open(std::move(url)); };
}

QCoro::Task<bool> TestBrowser::open(QUrl url)
{
    // Recorded even when opening is set to fail, so a test can check which address was asked for.
    openedUrl = url;
    if (fails)
        co_return false;
    auto following = follow(url);
    // Returns after the redirects have been followed, so the application's listener has been
    // called by the time its opener reports success.
    co_await std::move(following);
    co_return true;
}

// Takes the address by value because the coroutine goes on after its caller's argument may be
// gone.
QCoro::Task<> TestBrowser::follow(QUrl url)
{
    const QUrl redirect(QUrlQuery(url).queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
    // Opens a connection to the application's listener that sends nothing, as browsers do ahead of
    // a request. It is kept in _idle so that it stays open during the real one.
    if (preconnect && redirect.port() > 0) {
        auto idle = std::make_unique<QTcpSocket>();
        idle->connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
        auto connecting = qCoro(idle.get()).waitForConnected(5000);
        co_await std::move(connecting);
        _idle.push_back(std::move(idle));
    }
    if (!floodListener.isEmpty() && redirect.port() > 0) {
        auto flood = std::make_unique<QTcpSocket>();
        flood->connectToHost(QHostAddress::LocalHost, quint16(redirect.port()));
        auto connecting = qCoro(flood.get()).waitForConnected(5000);
        co_await std::move(connecting);
        // Sends the test's bytes from a second connection before the redirect arrives and leaves
        // that connection open.
        flood->write(floodListener);
        _idle.push_back(std::move(flood));
    }
    QNetworkAccessManager nam;
    QUrl next = url;
    // Five requests at most, so a redirect loop ends.
    for (int hop = 0; hop < 5 && next.isValid(); ++hop) {
        visited.append(next);
        QNetworkRequest request(next);
        // Redirects are followed by hand so that visited lists each address in turn.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(nam.get(request));
        auto waiting = qCoro(reply.get()).waitForFinished(std::chrono::seconds(30));
        co_await std::move(waiting);
        // Overwritten at each hop, so afterwards these hold the last response, which is the page
        // the user would see.
        finalStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        finalContentType = reply->rawHeader("content-type");
        finalBody = reply->readAll();
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (finalStatus < 300 || finalStatus > 399 || location.isEmpty())
            break;
        // The location may be relative, so it is resolved against the present address.
        next = next.resolved(location);
    }
}

// Creates a key and a certificate with the openssl command, writing key.pem and cert.pem into the
// folder. If the command is missing or fails, the result is an empty configuration, which callers
// can test for.
QSslConfiguration selfSignedTlsConfiguration(const QString &folder)
{
    const QString key = folder + QStringLiteral("/key.pem");
    const QString cert = folder + QStringLiteral("/cert.pem");
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"),
                   QStringLiteral("-nodes"), QStringLiteral("-keyout"), key, QStringLiteral("-out"), cert,
                   QStringLiteral("-days"), QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    // A command that cannot be started also makes the wait return false.
    if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
        return {};
    QFile keyFile(key), certFile(cert);
    if (!keyFile.open(QIODevice::ReadOnly) || !certFile.open(QIODevice::ReadOnly))
        return {};
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    // The key was written without a passphrase, through -nodes, so it can be read without asking
    // for one.
    config.setPrivateKey(QSslKey(keyFile.readAll(), QSsl::Rsa));
    config.setLocalCertificate(QSslCertificate(certFile.readAll()));
    return config;
}
