/*
 * Signs in to Google Drive, uploads, lists, prunes and downloads backups in the app's own
 * appDataFolder, and shares a workbook with someone by e-mail. Operations on Drive get a Session
 * from _getAuthenticatedClient, which uses the stored credentials or, if interactive, runs the
 * browser consent. Session::call adds the access token and renews it when needed, json also
 * demands a success, and createFile builds both kinds of upload on them. A refused refresh token
 * travels as RefreshRefused and ends in a new consent or a GoogleDriveAuthRequiredException.
 * Sessions refer to the service's HttpClient, so the service must outlive them.
 */
#include "google_drive_service.h"

#include "config/cloud_config.h"
#include "services/backup/backup_container.h"
#include "services/backup/backup_json.h"
#include "services/url_launcher.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrlQuery>

#include <algorithm>

namespace {

const char *const kFolderMime = "application/vnd.google-apps.folder";
const char *const kWorkbookMime = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
const char *const kBackupMime = "application/octet-stream";

// Google refused the refresh token itself: the stored credentials are of no more use.
class RefreshRefused : public std::runtime_error {
public:
    RefreshRefused() : std::runtime_error("Google refused the stored Drive sign-in.") {}
};

QDateTime utcFromIso(const QString &text)
{
    // Without the Z, Qt would read the text as local time and the expiry would be off by the
    // zone's offset. So "2025-03-01T10:00:00.000Z" is accepted, and the same text without the Z
    // gives an invalid time.
    if (!text.endsWith(QLatin1Char('Z')))
        return {};
    QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!t.isValid() || t.timeSpec() != Qt::UTC)
        return {};
    return t;
}

// When a token given now runs out (UTC): after its "expires_in" seconds, or an hour when that is not a
// positive whole number.
QDateTime expiryAfter(const QDateTime &now, const std::optional<QString> &expiresIn)
{
    bool whole = false;
    qint64 lifetime = expiresIn.value_or(QString()).toLongLong(&whole);
    if (!whole || lifetime <= 0)
        lifetime = 3600;
    return now.toUTC().addSecs(lifetime);
}

QString driveMessage(const HttpResponse &response)
{
    const OrderedJson reply = JsonBody::objectOf(response.body);
    // Two shapes of error are understood: the Drive API's object with a "message" inside "error",
    // and the sign-in's plain string in "error". When neither fits, the empty result makes
    // GoogleDriveError name the HTTP status alone.
    const OrderedJson error = JsonBody::objectMember(reply, "error");
    if (auto m = JsonBody::text(error, "message"); m && !m->isEmpty())
        return *m;
    if (auto m = JsonBody::text(reply, "error"); m && !m->isEmpty())
        return *m;
    return {};
}

QUrl withQuery(QUrl url, const QList<QPair<QString, QString>> &items)
{
    QUrlQuery query;
    // QUrlQuery leaves some characters as they are, among them "+", which servers commonly read as
    // a space. Encoding each part first turns "a+b" into "a%2Bb", so user text such as the e-mail
    // message arrives unchanged.
    for (const auto &[key, value] : items)
        query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(key)),
                           QString::fromLatin1(QUrl::toPercentEncoding(value)));
    url.setQuery(query);
    return url;
}

// The id is encoded so that a slash or question mark in it stays part of the id and cannot change
// the path.
QString filePath(const QString &id) { return QStringLiteral("/drive/v3/files/") + QString::fromLatin1(QUrl::toPercentEncoding(id)); }

QByteArray jsonHeader() { return "application/json; charset=UTF-8"; }

// Drive's byte ranges: "bytes=0-1048575" → the next offset, 1048576; none when absent.
qint64 nextOffset(const QByteArray &range)
{
    const qsizetype dash = range.lastIndexOf('-');
    if (!range.startsWith("bytes=") || dash < 0)
        return 0;
    bool ok = false;
    const qint64 last = range.mid(dash + 1).toLongLong(&ok);
    // An unreadable number gives 0 as well, which makes createFile send the content again from its
    // first byte.
    return ok ? last + 1 : 0;
}

} // namespace

// The status is filled in before the message, so a "%1" inside Drive's own text is not taken for a
// placeholder.
GoogleDriveError::GoogleDriveError(int status, const QString &message)
    : std::runtime_error((message.isEmpty() ? QStringLiteral("Google Drive refused the request (HTTP %1).").arg(status)
                                            : QStringLiteral("Google Drive refused the request (HTTP %1): %2").arg(status).arg(message))
                             .toStdString()),
      status(status)
{
}

// ---- Credentials ----

QByteArray DriveCredentials::toJson() const
{
    OrderedJson token = OrderedJson::object();
    token["data"] = JsonBody::str(accessToken);
    // UTC makes Qt end the text with Z, which utcFromIso insists on when fromJson reads it back.
    token["expiry"] = JsonBody::str(expiry.toUTC().toString(Qt::ISODateWithMs));
    token["type"] = JsonBody::str(tokenType);
    OrderedJson o = OrderedJson::object();
    o["accessToken"] = token;
    // A missing refresh token is written as null, not left out: fromJson rejects a text without
    // this member.
    o["refreshToken"] = refreshToken ? OrderedJson(JsonBody::str(*refreshToken)) : OrderedJson(nullptr);
    OrderedJson list = OrderedJson::array();
    for (const QString &s : scopes)
        list.push_back(JsonBody::str(s));
    o["scopes"] = list;
    return JsonBody::encode(o);
}

// Strict by design of its checks: a missing or wrongly typed member gives none instead of
// half-filled credentials, and the user then counts as not signed in. Members it does not know are
// ignored.
std::optional<DriveCredentials> DriveCredentials::fromJson(const QByteArray &text)
{
    // The last argument but one is the parser callback, and false turns exceptions off, so broken
    // JSON comes back as a discarded value.
    const OrderedJson o = OrderedJson::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (o.is_discarded() || !o.is_object())
        return std::nullopt;
    const auto token = o.find("accessToken");
    if (token == o.end() || !token->is_object())
        return std::nullopt;
    const auto type = JsonBody::text(*token, "type"), data = JsonBody::text(*token, "data"),
               expiry = JsonBody::text(*token, "expiry");
    if (!type || !data || !expiry)
        return std::nullopt;
    DriveCredentials c;
    c.tokenType = *type;
    c.accessToken = *data;
    c.expiry = utcFromIso(*expiry);
    if (!c.expiry.isValid())
        return std::nullopt;
    const auto refresh = o.find("refreshToken");
    if (refresh == o.end() || !(refresh->is_null() || refresh->is_string()))
        return std::nullopt;
    if (refresh->is_string())
        c.refreshToken = JsonBody::qstr(refresh->get<std::string>());
    const auto scopes = o.find("scopes");
    if (scopes == o.end() || !scopes->is_array())
        return std::nullopt;
    for (const auto &s : *scopes) {
        if (!s.is_string())
            return std::nullopt;
        c.scopes << JsonBody::qstr(s.get<std::string>());
    }
    return c;
}

QString DriveBackupFile::backupType() const
{
    // The property written at upload decides. A file without a usable one is judged by its name,
    // and anything not named as automatic counts as manual, which also settles the group whose
    // limit applies in overflow.
    const QString property = appProperties.value(QStringLiteral("backupType"));
    if (property == QLatin1String("auto") || property == QLatin1String("manual"))
        return property;
    return name.startsWith(QLatin1String("zub_backup_auto_")) ? QStringLiteral("auto") : QStringLiteral("manual");
}

// ---- An authorised client: one per operation ----

class GoogleDriveService::Session {
public:
    Session(HttpClient &http, DriveCredentials credentials, Clock clock, std::chrono::milliseconds stall)
        : _http(http), _credentials(std::move(credentials)), _clock(std::move(clock)), _stall(stall)
    {
    }

    // A token counts as expired a minute early, so that it does not run out on the way: one valid
    // until 12:00:00 is renewed from 11:59:00. An invalid expiry counts as expired.
    bool expired() const { return !_credentials.expiry.isValid() || _clock().toUTC().addSecs(60) >= _credentials.expiry; }

    // The refresh-token grant. Refreshed tokens stay in this session's memory only.
    QCoro::Task<> refresh()
    {
        // Having nothing to renew with is treated like a refusal, since a new consent is the
        // remedy in both cases.
        if (!_credentials.refreshToken)
            throw RefreshRefused();
        const HttpRequest request = GoogleConsent::tokenRequest({
            {QStringLiteral("refresh_token"), *_credentials.refreshToken},
            {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        });
        auto sending = _http.send(request);
        const HttpResponse response = co_await std::move(sending);
        const OrderedJson reply = JsonBody::objectOf(response.body);
        // Looked at before the status, because Google sends this answer with an HTTP error too. It
        // must stay apart from other failures: those may pass, while this one means the user has
        // to sign in again.
        if (JsonBody::text(reply, "error") == QStringLiteral("invalid_grant"))
            throw RefreshRefused();
        if (response.status != 200)
            throw GoogleDriveError(response.status, QStringLiteral("the sign-in could not be renewed"));
        const auto token = JsonBody::text(reply, "access_token");
        if (!token || token->isEmpty())
            throw GoogleDriveError(response.status, QStringLiteral("the renewed sign-in came without a token"));
        // The stored refresh token is kept as it is; the reply replaces the access token, its
        // expiry and, when given, its type.
        _credentials.accessToken = *token;
        _credentials.expiry = expiryAfter(_clock(), JsonBody::textForm(reply, "expires_in"));
        if (auto type = JsonBody::text(reply, "token_type"))
            _credentials.tokenType = *type;
    }

    // One call with the access token; an expired token is renewed first, and a 401 once more.
    QCoro::Task<HttpResponse> call(HttpRequest request, bool transfer = false)
    {
        // Transfers get the configured stall limit and may receive as much as the largest
        // container; other calls keep the defaults of HttpRequest.
        if (transfer) {
            request.stall = _stall;
            request.maxResponseBytes = BackupContainer::kMaxBytes;
        }
        for (int attempt = 0;; ++attempt) {
            // The second round renews even a token that looks valid, because Drive has just
            // answered 401 to it. If that round ends in 401 too, the response goes back to the
            // caller.
            if (expired() || attempt > 0) {
                try {
                    auto renewing = refresh();
                    co_await std::move(renewing);
                } catch (const RefreshRefused &) {
                    throw GoogleDriveAuthRequiredException();
                }
            }
            // A copy is sent so that the original keeps its body for a second round and does not
            // gather two Authorization headers.
            HttpRequest sent = request;
            sent.headers.append({"Authorization", (_credentials.tokenType + QLatin1Char(' ') + _credentials.accessToken).toUtf8()});
            auto sending = _http.send(std::move(sent));
            HttpResponse response = co_await std::move(sending);
            if (response.status == 401 && attempt == 0)
                continue;
            co_return response;
        }
    }

    // A call whose answer must be a success; its JSON object.
    QCoro::Task<OrderedJson> json(HttpRequest request, bool transfer = false)
    {
        auto calling = call(std::move(request), transfer);
        const HttpResponse response = co_await std::move(calling);
        if (!response.isSuccess())
            throw GoogleDriveError(response.status, driveMessage(response));
        co_return JsonBody::objectOf(response.body);
    }

    HttpClient &http() { return _http; }
    std::chrono::milliseconds stall() const { return _stall; }

private:
    HttpClient &_http;
    DriveCredentials _credentials;
    Clock _clock;
    std::chrono::milliseconds _stall;
};

namespace {

HttpRequest listRequest(const QList<QPair<QString, QString>> &query)
{
    HttpRequest r;
    r.url = withQuery(CloudConfig::driveApiUrl(QStringLiteral("/drive/v3/files")), query);
    return r;
}

QByteArray multipartBody(const QByteArray &boundary, const OrderedJson &metadata, const QByteArray &mime,
                         const QByteArray &content)
{
    QByteArray body;
    // The 512 extra bytes leave room for the part headers and metadata, so the content is usually
    // copied once; longer metadata just makes the buffer grow.
    body.reserve(content.size() + 512);
    // The metadata has to be the first part and the content the second; Drive tells them apart by
    // this order.
    body += "--" + boundary + "\r\nContent-Type: " + jsonHeader() + "\r\n\r\n" + JsonBody::encode(metadata) + "\r\n";
    body += "--" + boundary + "\r\nContent-Type: " + mime + "\r\n\r\n";
    body += content;
    // The two hyphens after the boundary mark the end of the whole body.
    body += "\r\n--" + boundary + "--\r\n";
    return body;
}

QByteArray newBoundary()
{
    // Four 32-bit words are 16 random bytes, or 32 hex digits. Binary content is not searched for
    // the boundary, so it has to be one that will practically not occur there.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return "tarvellon_" + QByteArray(reinterpret_cast<const char *>(words), sizeof words).toHex();
}

// One file created with its content: a single multipart request up to the limit, a resumable upload
// above it, which picks up where Drive says it stands after a dropped connection or a 5xx.
QCoro::Task<OrderedJson> createFile(GoogleDriveService::Session &session, OrderedJson metadata, QByteArray mime,
                                    QByteArray content, QString fields, qint64 chunk)
{
    const QUrl upload = CloudConfig::driveApiUrl(QStringLiteral("/upload/drive/v3/files"));
    // Content of exactly the limit still goes in one request. On this path createFile does not try
    // again after a dropped connection; session.call covers the 401.
    if (content.size() <= GoogleDriveService::kMultipartLimit) {
        const QByteArray boundary = newBoundary();
        HttpRequest r;
        r.method = "POST";
        QList<QPair<QString, QString>> query{{QStringLiteral("uploadType"), QStringLiteral("multipart")}};
        if (!fields.isEmpty())
            query.append({QStringLiteral("fields"), fields});
        r.url = withQuery(upload, query);
        r.headers = {{"Content-Type", "multipart/related; boundary=" + boundary}};
        r.body = multipartBody(boundary, metadata, mime, content);
        auto creating = session.json(std::move(r), true);
        co_return co_await std::move(creating);
    }

    HttpRequest start;
    start.method = "POST";
    QList<QPair<QString, QString>> query{{QStringLiteral("uploadType"), QStringLiteral("resumable")}};
    if (!fields.isEmpty())
        query.append({QStringLiteral("fields"), fields});
    start.url = withQuery(upload, query);
    // The content's type and full size are announced here, while the body holds just the metadata;
    // the bytes follow in the PUT requests below.
    start.headers = {{"Content-Type", jsonHeader()},
                     {"X-Upload-Content-Type", mime},
                     {"X-Upload-Content-Length", QByteArray::number(content.size())}};
    start.body = JsonBody::encode(metadata);
    // Uses call, not json, because what matters in this answer is the Location header.
    auto starting = session.call(std::move(start));
    const HttpResponse opened = co_await std::move(starting);
    if (!opened.isSuccess())
        throw GoogleDriveError(opened.status, driveMessage(opened));
    const QUrl where = upload.resolved(QUrl::fromEncoded(opened.header("Location")));
    // The session address carries its own authority: it gets no token, and it must be Drive's.
    if (where.host() != upload.host() || where.port() != upload.port() || where.scheme() != upload.scheme())
        throw GoogleDriveError(opened.status, QStringLiteral("the upload address is not Google Drive's"));

    const qint64 total = content.size();
    // The next byte to send. A value of -1 means it is unknown how much Drive has stored, and the
    // next request then asks instead of sending.
    qint64 offset = 0;
    int retries = 0;
    while (true) {
        HttpRequest put;
        put.method = "PUT";
        put.url = where;
        put.stall = session.stall();
        bool askStatus = offset < 0;
        if (askStatus) {
            put.headers = {{"Content-Range", "bytes */" + QByteArray::number(total)}};
        } else {
            // With a chunk of 1048576 and a total of 2500000, the ranges are 0-1048575,
            // 1048576-2097151 and 2097152-2499999; the last carries the remaining 402848 bytes.
            const qint64 n = std::min(chunk, total - offset);
            put.body = content.mid(offset, n);
            put.headers = {{"Content-Type", mime},
                           {"Content-Range", "bytes " + QByteArray::number(offset) + '-' + QByteArray::number(offset + n - 1) +
                                                 '/' + QByteArray::number(total)}};
        }
        std::optional<HttpResponse> answer;
        std::exception_ptr broken;
        try {
            auto sending = session.http().send(std::move(put));
            answer = co_await std::move(sending);
        } catch (const HttpTransportError &) {
            // Dropped connections and timeouts leave it open how much arrived, so they lead to the
            // status question. Other exceptions leave the coroutine at once.
            broken = std::current_exception();
        } catch (const HttpTimeoutError &) {
            broken = std::current_exception();
        }
        if (broken || (answer && answer->status >= 500)) {
            // The count covers the whole upload and is not reset by progress: five interruptions
            // are bridged and the sixth is reported.
            if (++retries > 5) {
                if (broken)
                    std::rethrow_exception(broken);
                throw GoogleDriveError(answer->status, driveMessage(*answer));
            }
            offset = -1; // ask Drive how much it holds
            continue;
        }
        if (answer->status == 308) {
            // Drive may have kept less than was sent, so its range, not the size of the last
            // chunk, sets where to go on.
            offset = nextOffset(answer->header("Range"));
            // Without this stop the next chunk would get a negative length.
            if (offset > total)
                throw GoogleDriveError(308, QStringLiteral("Drive holds more than was sent"));
            continue;
        }
        if (!answer->isSuccess())
            throw GoogleDriveError(answer->status, driveMessage(*answer));
        // Reached after the last chunk, or after a status question when the file was completed but
        // Drive's answer got lost; both replies describe the created file.
        co_return JsonBody::objectOf(answer->body);
    }
}

} // namespace

// ---- The service ----

GoogleDriveService::GoogleDriveService() : GoogleDriveService(Options{}) {}

GoogleDriveService::GoogleDriveService(Options options) : _options(std::move(options))
{
    if (!_options.clock)
        _options.clock = [] { return QDateTime::currentDateTime(); };
    if (!_options.openBrowser)
        _options.openBrowser = [](QUrl url) { return UrlLauncher::launch(std::move(url)); };
    // Settled here because loading, saving and disconnecting all use this path for credentials
    // kept in a file.
    if (_options.legacyCredentialsFile.isEmpty())
        _options.legacyCredentialsFile =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/drive_credentials.json");
    _http = std::make_unique<HttpClient>(_options.network);
    _http->setDeadline(_options.apiDeadline);
}

GoogleDriveService::~GoogleDriveService() = default;

QString GoogleDriveService::backupFileName(const QString &backupType, const QDateTime &localTime)
{
    // An "auto" backup made on 1 March 2025 at 09:05:07 is named
    // zub_backup_auto_20250301_090507.zubbak. The search in _listBackupFiles and the fallback in
    // DriveBackupFile::backupType rely on this form, so they have to change together.
    return QStringLiteral("zub_backup_%1_%2.zubbak").arg(backupType, localTime.toString(QStringLiteral("yyyyMMdd_HHmmss")));
}

// Expects the newest files first, as _listBackupFiles returns them, and gives back what lies
// beyond the limits. The two types are counted apart, so frequent automatic backups do not push
// out manual ones. A group within its limit adds nothing.
QList<DriveBackupFile> GoogleDriveService::overflow(const QList<DriveBackupFile> &files)
{
    QList<DriveBackupFile> automatic, manual;
    for (const DriveBackupFile &f : files)
        (f.backupType() == QLatin1String("auto") ? automatic : manual).append(f);
    return automatic.mid(kKeepAutomatic) + manual.mid(kKeepManual);
}

QCoro::Task<std::optional<DriveCredentials>> GoogleDriveService::_loadSavedCredentials()
{
    std::optional<QString> stored;
    try {
        auto reading = _secrets.read(QString::fromLatin1(kCredentialsKey));
        stored = co_await std::move(reading);
    } catch (...) {
        // A store that cannot be read counts as not signed in, and the file is not consulted
        // either.
        co_return std::nullopt;
    }
    // Any text in the store settles the matter: if it cannot be parsed the result is none, without
    // a look at the older file.
    if (stored && !stored->isEmpty())
        co_return DriveCredentials::fromJson(stored->toUtf8());

    QFile legacy(_options.legacyCredentialsFile);
    if (!legacy.exists() || !legacy.open(QIODevice::ReadOnly))
        co_return std::nullopt;
    // Reads at most 1 MiB (1048576 bytes); a file cut off there would fail to parse and count as
    // no credentials.
    const std::optional<DriveCredentials> moved = DriveCredentials::fromJson(legacy.read(qint64(1) << 20));
    // Closed before _saveCredentials removes it, since Windows does not delete a file that is
    // open.
    legacy.close();
    if (!moved)
        co_return std::nullopt;
    try {
        auto saving = _saveCredentials(*moved);
        co_await std::move(saving);
    } catch (...) {
        // Kept where it was; the next load tries the move again.
    }
    co_return moved;
}

QCoro::Task<> GoogleDriveService::_saveCredentials(DriveCredentials credentials)
{
    // The store is written first and the file removed after that, so a failed write leaves the
    // file as the remaining copy.
    auto writing = _secrets.write(QString::fromLatin1(kCredentialsKey), QString::fromUtf8(credentials.toJson()));
    co_await std::move(writing);
    if (QFile::exists(_options.legacyCredentialsFile))
        QFile::remove(_options.legacyCredentialsFile);
}

QCoro::Task<std::unique_ptr<GoogleDriveService::Session>> GoogleDriveService::_getAuthenticatedClient(bool interactive,
                                                                                                  QStringList requiredScopes)
{
    if (requiredScopes.isEmpty())
        requiredScopes = {QString::fromLatin1(kAppDataScope)};
    auto loading = _loadSavedCredentials();
    const std::optional<DriveCredentials> saved = co_await std::move(loading);
    // Stored credentials serve only if they can be renewed and cover every scope asked for. A
    // sign-in that is good for backups may therefore still lead to a consent when a workbook is to
    // be shared.
    if (saved && saved->refreshToken &&
        std::all_of(requiredScopes.cbegin(), requiredScopes.cend(), [&](const QString &s) { return saved->scopes.contains(s); })) {
        auto session = std::make_unique<Session>(*_http, *saved, _options.clock, _options.transferStall);
        bool refused = false;
        // A token that has not expired is not tested here; if Google has withdrawn it, the first
        // call finds out.
        if (session->expired()) {
            try {
                auto renewing = session->refresh();
                co_await std::move(renewing);
            } catch (const RefreshRefused &) {
                // The consent below awaits, which a handler may not do, so the refusal is carried
                // out in a flag. Other errors, such as a lost connection, pass to the caller and
                // do not open a browser.
                refused = true;
            }
        }
        if (!refused)
            co_return session;
    }
    // Scheduled backups end here when the stored sign-in is of no use.
    if (!interactive)
        throw GoogleDriveAuthRequiredException();

    GoogleConsent::Options consent;
    // Both scopes are requested whatever the caller needs, so one consent can serve backups and
    // sharing alike.
    consent.scopes = {QString::fromLatin1(kAppDataScope), QString::fromLatin1(kFileScope)};
    consent.openBrowser = _options.openBrowser;
    consent.diagnosticName = QStringLiteral("Google Drive sign-in");
    consent.redirectWait = _options.consentWait;
    consent.abandonWith = _options.abandonConsentWith;
    // Offline access brings the refresh token; asking again brings one even after an earlier grant.
    consent.extraParameters = {{QStringLiteral("access_type"), QStringLiteral("offline")},
                               {QStringLiteral("prompt"), QStringLiteral("consent")}};
    auto flow = GoogleConsent::run(*_http, consent);
    const GoogleConsent::Tokens tokens = co_await std::move(flow);
    DriveCredentials fresh;
    fresh.accessToken = tokens.accessToken;
    fresh.expiry = expiryAfter(_options.clock(), tokens.expiresIn);
    fresh.refreshToken = tokens.refreshToken;
    // The scopes Google reports as granted are stored, not the ones requested, so the test above
    // works on what the user really allowed.
    fresh.scopes = tokens.scope.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto saving = _saveCredentials(fresh);
    co_await std::move(saving);
    co_return std::make_unique<Session>(*_http, fresh, _options.clock, _options.transferStall);
}

QCoro::Task<bool> GoogleDriveService::isConnected()
{
    // Looks at the stored credentials alone, without asking Google: true means they could be read,
    // not that they are still accepted. Credentials in the older file are moved to the store on
    // the way.
    auto loading = _loadSavedCredentials();
    const std::optional<DriveCredentials> saved = co_await std::move(loading);
    co_return saved.has_value();
}

QCoro::Task<> GoogleDriveService::connect()
{
    auto getting = _getAuthenticatedClient(true, {});
    const std::unique_ptr<Session> session = co_await std::move(getting);
    // Asks for a single file id just to prove that Drive accepts the sign-in; the answer's content
    // is not used.
    auto probing = session->json(listRequest({{QStringLiteral("fields"), QStringLiteral("files(id)")},
                                              {QStringLiteral("pageSize"), QStringLiteral("1")},
                                              {QStringLiteral("spaces"), QStringLiteral("appDataFolder")}}));
    co_await std::move(probing);
}

QCoro::Task<> GoogleDriveService::disconnect()
{
    auto removing = _secrets.remove(QString::fromLatin1(kCredentialsKey));
    co_await std::move(removing);
    // The older file has to go as well, or the next load would move it back into the store and the
    // user would be signed in again. That is why a failure to delete it is reported.
    if (QFile::exists(_options.legacyCredentialsFile) && !QFile::remove(_options.legacyCredentialsFile))
        throw std::runtime_error("Cannot delete " + _options.legacyCredentialsFile.toStdString());
}

QCoro::Task<DriveUploadResult> GoogleDriveService::uploadBackup(QByteArray container, bool interactive, QString backupType)
{
    // Checked before the sign-in, so nobody is sent through a consent for a container that is too
    // large.
    if (container.size() > BackupContainer::kMaxBytes)
        throw std::runtime_error("The backup is larger than 2 GiB.");
    auto getting = _getAuthenticatedClient(interactive, {});
    const std::unique_ptr<Session> session = co_await std::move(getting);
    // One reading, so the time in the file name and the one in createdAt agree.
    const QDateTime now = _options.clock();
    OrderedJson metadata = OrderedJson::object();
    metadata["name"] = JsonBody::str(backupFileName(backupType, now));
    // Files in this folder do not appear in the user's Drive and can be reached by this app alone.
    metadata["parents"] = OrderedJson::array({"appDataFolder"});
    metadata["appProperties"] = {{"backupType", JsonBody::str(backupType)},
                                 {"createdAt", JsonBody::str(BackupContainer::timestamp(now))},
                                 {"format", "zubbak"}};
    auto creating = createFile(*session, metadata, kBackupMime, std::move(container), QStringLiteral("id"),
                               _options.resumableChunk);
    const OrderedJson created = co_await std::move(creating);
    DriveUploadResult result;
    // A reply without an id gives an empty one and not an error, as Drive has already reported
    // success.
    result.fileId = JsonBody::text(created, "id").value_or(QString());
    // The new backup is on Drive by now, so trouble with the old ones is returned beside the
    // result. Thrown, it would make the caller record the whole backup as failed.
    try {
        auto keeping = _applyRetention(*session);
        co_await std::move(keeping);
    } catch (const std::exception &e) {
        result.retentionError = QString::fromUtf8(e.what());
    }
    co_return result;
}

QCoro::Task<QList<DriveBackupFile>> GoogleDriveService::_listBackupFiles(Session &session)
{
    auto listing = session.json(listRequest({
        {QStringLiteral("q"), QStringLiteral("name contains 'zub_backup_' and name contains '.zubbak' and trashed = false")},
        {QStringLiteral("spaces"), QStringLiteral("appDataFolder")},
        {QStringLiteral("orderBy"), QStringLiteral("createdTime desc")},
        {QStringLiteral("fields"), QStringLiteral("files(id,name,createdTime,size,appProperties)")},
        {QStringLiteral("pageSize"), QStringLiteral("1000")},
    }));
    const OrderedJson reply = co_await std::move(listing);
    QList<DriveBackupFile> files;
    const auto list = reply.find("files");
    if (list != reply.end() && list->is_array()) {
        for (const OrderedJson &f : *list) {
            if (!f.is_object())
                continue;
            DriveBackupFile file;
            file.id = JsonBody::text(f, "id").value_or(QString());
            file.name = JsonBody::text(f, "name").value_or(QString());
            if (auto created = JsonBody::text(f, "createdTime")) {
                const QDateTime t = QDateTime::fromString(*created, Qt::ISODateWithMs);
                if (t.isValid())
                    file.createdTime = t;
            }
            // Drive sends the size as a JSON string. Taking the quotes off lets a string and a
            // number read alike, and a missing size becomes 0.
            file.size = JsonBody::textForm(f, "size").value_or(QString()).remove(QLatin1Char('"')).toLongLong();
            // Needs a name of its own: items() just refers to the object, so a temporary would be
            // gone before the loop used it.
            const OrderedJson props = JsonBody::objectMember(f, "appProperties");
            for (const auto &[key, value] : props.items())
                if (value.is_string())
                    file.appProperties.insert(JsonBody::qstr(key), JsonBody::qstr(value.get<std::string>()));
            files.append(file);
        }
    }
    const QDateTime epoch = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
    // overflow depends on this order, newest first. A file without a readable time counts as 1970,
    // so it sorts last and is the first to be pruned; equal times keep the order Drive gave.
    std::stable_sort(files.begin(), files.end(), [&](const DriveBackupFile &a, const DriveBackupFile &b) {
        return a.createdTime.value_or(epoch) > b.createdTime.value_or(epoch);
    });
    co_return files;
}

QCoro::Task<> GoogleDriveService::_applyRetention(Session &session)
{
    auto listing = _listBackupFiles(session);
    const QList<DriveBackupFile> files = co_await std::move(listing);
    for (const DriveBackupFile &file : overflow(files)) {
        // An empty id would make the path that of the file collection instead of one file.
        if (file.id.isEmpty())
            continue;
        HttpRequest r;
        // Drive deletes for good this way, without the trash.
        r.method = "DELETE";
        r.url = CloudConfig::driveApiUrl(filePath(file.id));
        auto deleting = session.call(std::move(r));
        const HttpResponse response = co_await std::move(deleting);
        // The first failure stops the pruning. What is left is still over the limit at the next
        // upload and is tried again then.
        if (!response.isSuccess())
            throw GoogleDriveError(response.status, driveMessage(response));
    }
}

QCoro::Task<QList<DriveBackupFile>> GoogleDriveService::listBackups()
{
    // Interactive, so listing may open the browser for a sign-in.
    auto getting = _getAuthenticatedClient(true, {});
    const std::unique_ptr<Session> session = co_await std::move(getting);
    auto listing = _listBackupFiles(*session);
    co_return co_await std::move(listing);
}

QCoro::Task<QByteArray> GoogleDriveService::downloadBackup(QString fileId)
{
    if (fileId.isEmpty())
        throw std::invalid_argument("A Drive file id is required.");
    auto getting = _getAuthenticatedClient(true, {});
    const std::unique_ptr<Session> session = co_await std::move(getting);
    HttpRequest r;
    // With alt=media Drive answers with the file's content; without it, with its metadata.
    r.url = withQuery(CloudConfig::driveApiUrl(filePath(fileId)), {{QStringLiteral("alt"), QStringLiteral("media")}});
    auto fetching = session->call(std::move(r), true);
    HttpResponse response = co_await std::move(fetching);
    if (!response.isSuccess())
        throw GoogleDriveError(response.status, driveMessage(response));
    // A container is text, so a body that is not UTF-8 is turned away before it reaches the
    // reader.
    if (!Utf8::isValid(std::string_view(response.body.constData(), size_t(response.body.size()))))
        throw std::runtime_error("The downloaded backup is not valid UTF-8 text.");
    // A member of a local is not moved by itself in co_return; the explicit move spares a copy of
    // what may be a very large body.
    co_return std::move(response.body);
}

QCoro::Task<QString> GoogleDriveService::_ensureCaShareFolder(Session &session)
{
    auto finding = session.json(listRequest({
        {QStringLiteral("q"), QStringLiteral("name = '%1' and mimeType = '%2' and trashed = false")
                                  .arg(QString::fromLatin1(kCaShareFolder), QString::fromLatin1(kFolderMime))},
        {QStringLiteral("fields"), QStringLiteral("files(id)")},
        {QStringLiteral("pageSize"), QStringLiteral("1")},
    }));
    const OrderedJson found = co_await std::move(finding);
    const auto files = found.find("files");
    // The first match is used. A folder the user has renamed or put in the trash no longer
    // matches, and a new one is made below.
    if (files != found.end() && files->is_array() && !files->empty())
        if (auto id = JsonBody::text(files->front(), "id"); id && !id->isEmpty())
            co_return *id;

    HttpRequest r;
    r.method = "POST";
    r.url = withQuery(CloudConfig::driveApiUrl(QStringLiteral("/drive/v3/files")), {{QStringLiteral("fields"), QStringLiteral("id")}});
    r.headers = {{"Content-Type", jsonHeader()}};
    OrderedJson metadata = OrderedJson::object();
    metadata["name"] = kCaShareFolder;
    metadata["mimeType"] = kFolderMime;
    r.body = JsonBody::encode(metadata);
    auto creating = session.json(std::move(r));
    const OrderedJson created = co_await std::move(creating);
    const auto id = JsonBody::text(created, "id");
    if (!id || id->isEmpty())
        throw std::logic_error("Bad state: Google Drive did not return a folder ID.");
    co_return *id;
}

QCoro::Task<CaDriveShareResult> GoogleDriveService::uploadCaShareFile(QByteArray workbook, QString email, QString message,
                                                                      QString fileName)
{
    // Asks for the file scope instead of the default one, because this file goes into the user's
    // visible Drive and not into the app's folder.
    auto getting = _getAuthenticatedClient(true, {QString::fromLatin1(kFileScope)});
    const std::unique_ptr<Session> session = co_await std::move(getting);
    auto folding = _ensureCaShareFolder(*session);
    const QString folder = co_await std::move(folding);

    OrderedJson metadata = OrderedJson::object();
    metadata["name"] = JsonBody::str(fileName);
    metadata["parents"] = OrderedJson::array({JsonBody::str(folder)});
    metadata["mimeType"] = kWorkbookMime;
    auto creating = createFile(*session, metadata, kWorkbookMime, std::move(workbook), QStringLiteral("id,name,webViewLink"),
                               _options.resumableChunk);
    const OrderedJson created = co_await std::move(creating);
    const auto id = JsonBody::text(created, "id");
    // The permission below is addressed by this id, so unlike a backup upload this cannot go on
    // without it.
    if (!id || id->isEmpty())
        throw std::logic_error("Bad state: Google Drive did not return a file ID.");

    HttpRequest r;
    r.method = "POST";
    r.url = withQuery(CloudConfig::driveApiUrl(filePath(*id) + QStringLiteral("/permissions")),
                      {{QStringLiteral("emailMessage"), message},
                       {QStringLiteral("sendNotificationEmail"), QStringLiteral("true")},
                       {QStringLiteral("fields"), QStringLiteral("id")}});
    r.headers = {{"Content-Type", jsonHeader()}};
    OrderedJson permission = OrderedJson::object();
    permission["type"] = "user";
    // The recipient may read the workbook but not change it.
    permission["role"] = "reader";
    permission["emailAddress"] = JsonBody::str(email);
    r.body = JsonBody::encode(permission);
    // The workbook is already in the folder at this point, so a refused permission is reported to
    // the caller while the file stays there.
    auto granting = session->json(std::move(r));
    co_await std::move(granting);

    CaDriveShareResult result;
    // Drive's own name for the file comes first, the requested one if the reply has none; the link
    // stays empty when Drive sends none.
    result.fileName = JsonBody::text(created, "name").value_or(fileName);
    result.webViewLink = JsonBody::text(created, "webViewLink");
    co_return result;
}
