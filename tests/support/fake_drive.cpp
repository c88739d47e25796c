// Google Drive v3 of the fake: the files the program keeps there, behind bearer access tokens with
// their scopes, and the token endpoint's refresh grant.
#include "fake_cloud_server.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// This name plays two parts: the value of a list's spaces parameter, and the parent that marks a
// file as app data. It also decides the scope needed: a file with this parent asks for
// drive.appdata, any other file for drive.file, and neither scope stands in for the other.
const QString kAppData = QStringLiteral("appDataFolder");
const QString kAppDataScope = QStringLiteral("https://www.googleapis.com/auth/drive.appdata");
const QString kFileScope = QStringLiteral("https://www.googleapis.com/auth/drive.file");

// The HTTP status is repeated inside the body as code, and the machine-readable reason sits in the
// single entry of the errors array, so a client can tell apart two errors with the same status.
FakeCloudServer::Reply driveError(int status, const char *reason, const QString &message)
{
    OrderedJson inner = OrderedJson::object();
    inner["code"] = status;
    inner["message"] = message.toStdString();
    inner["errors"] = OrderedJson::array({{{"domain", "global"}, {"reason", reason}, {"message", message.toStdString()}}});
    OrderedJson body = OrderedJson::object();
    body["error"] = inner;
    return FakeCloudServer::Reply::json(status, body);
}

// Reads a string member without throwing. The contains test has to come before o[key], because
// indexing a const object with a missing key is undefined. A missing or non-string member gives a
// null QString, and driveFileJson later leaves out a name that is null.
QString text(const OrderedJson &o, const char *key)
{
    return o.is_object() && o.contains(key) && o[key].is_string() ? QString::fromStdString(o[key].get<std::string>()) : QString();
}

// Drive's query language, as far as the program speaks it: conditions joined by "and".
bool matches(const FakeCloudServer::DriveFile &f, const QString &q)
{
    // No query means no filter at all, so trashed files are matched too unless the query says
    // "trashed = false".
    if (q.trimmed().isEmpty())
        return true;
    // The anchors make the pattern cover a whole condition. Group 3 is a quoted value in which a
    // backslash escapes the next character, and group 4 is a bare true or false.
    static const QRegularExpression condition(
        QStringLiteral(R"(^\s*(name|mimeType|trashed)\s+(contains|=)\s+(?:'((?:[^'\\]|\\.)*)'|(true|false))\s*$)"));
    for (const QString &part : q.split(QStringLiteral(" and "))) {
        const QRegularExpressionMatch m = condition.match(part);
        if (!m.hasMatch())
            return false; // an unknown query finds nothing, so the test sees it
        const QString field = m.captured(1), op = m.captured(2);
        // The captured text still holds its escapes: name = 'Ann\'s' captures Ann\'s, which must
        // become Ann's before it is compared with the stored name.
        const QString value = m.captured(3).replace(QStringLiteral("\\'"), QStringLiteral("'"));
        if (field == QLatin1String("trashed")) {
            if (f.trashed != (m.captured(4) == QLatin1String("true")))
                return false;
            continue;
        }
        // Both operators are case-sensitive: "contains" looks for a substring, "=" needs the whole
        // text to be equal.
        const QString &have = field == QLatin1String("name") ? f.name : f.mimeType;
        if (op == QLatin1String("contains") ? !have.contains(value) : have != value)
            return false;
    }
    return true;
}

// The fields a list asks for: "files(id,name)" → {id, name}; "id,name,webViewLink" as they are.
QStringList fieldList(QString fields)
{
    // The wrapper is removed only when it encloses the whole string. "files(id,name)" has 14
    // characters, so mid(6, 7) skips "files(" and stops before the closing bracket, leaving
    // "id,name".
    fields = fields.trimmed();
    if (fields.startsWith(QLatin1String("files(")) && fields.endsWith(QLatin1Char(')')))
        fields = fields.mid(6, fields.size() - 7);
    QStringList out;
    for (const QString &f : fields.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << f.trimmed();
    return out;
}

} // namespace

// The token works for as long as it is a key of this map: drive() looks it up on each request and
// takes the scopes from its entry, so clearing the map turns later calls into 401.
QString FakeCloudServer::issueGoogleAccessToken(const QStringList &scopes)
{
    const QString token = nextToken("fake-drive-access");
    _googleAccessTokens.insert(token, scopes);
    return token;
}

// The scopes stored here are passed on unchanged to each access token that driveRefresh issues for
// this refresh token.
QString FakeCloudServer::issueGoogleRefreshToken(const QStringList &scopes)
{
    const QString token = nextToken("fake-drive-refresh");
    _googleRefreshTokens.insert(token, scopes);
    return token;
}

// An id given by the caller is kept as it is and not checked for duplicates; driveFile would
// return the first match. Generated ids share their counter with upload sessions, so numbers can
// skip: if the first session takes 1, the next file is drive-file-2.
QString FakeCloudServer::addDriveFile(DriveFile file)
{
    if (file.id.isEmpty())
        file.id = QStringLiteral("drive-file-%1").arg(++_driveCounter);
    driveFiles.append(file);
    return file.id;
}

// The pointer leads into driveFiles, so use it before the list is next changed: an append may move
// the elements and a removal may shift them.
const FakeCloudServer::DriveFile *FakeCloudServer::driveFile(const QString &id) const
{
    for (const DriveFile &f : driveFiles)
        if (f.id == id)
            return &f;
    return nullptr;
}

// The client is checked before the token, so wrong credentials give 401 invalid_client even with a
// good refresh token. The refresh token stays in its map and can be used again; the reply carries
// no new one.
FakeCloudServer::Reply FakeCloudServer::driveRefresh(const QUrlQuery &form)
{
    const auto f = [&](const char *key) { return form.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded); };
    if (f("client_id") != clientId || f("client_secret") != clientSecret) {
        OrderedJson body = {{"error", "invalid_client"}, {"error_description", "Unauthorized"}};
        return Reply::json(401, body);
    }
    const auto it = _googleRefreshTokens.constFind(f("refresh_token"));
    if (it == _googleRefreshTokens.constEnd()) {
        OrderedJson body = {{"error", "invalid_grant"}, {"error_description", "Token has been expired or revoked."}};
        return Reply::json(400, body);
    }
    OrderedJson body = OrderedJson::object();
    // Issuing inserts into the access token map, not the one "it" points into, so the iterator is
    // still valid for the scope line below.
    body["access_token"] = issueGoogleAccessToken(*it).toStdString();
    body["expires_in"] = 3599;
    body["scope"] = it->join(QLatin1Char(' ')).toStdString();
    body["token_type"] = "Bearer";
    return Reply::json(200, body);
}

// Builds the file's resource with the requested fields in the requested order. Unknown field names
// are skipped, and so are a null name, an empty createdTime and an empty appProperties, so a
// caller must expect a requested field to be absent.
OrderedJson FakeCloudServer::driveFileJson(const DriveFile &file, const QString &fields) const
{
    QStringList wanted = fieldList(fields);
    // An empty list, which "files()" also gives, falls back to these three fields.
    if (wanted.isEmpty())
        wanted = {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("mimeType")};
    OrderedJson o = OrderedJson::object();
    for (const QString &field : wanted) {
        if (field == QLatin1String("id"))
            o["id"] = file.id.toStdString();
        else if (field == QLatin1String("name") && !file.name.isNull())
            o["name"] = file.name.toStdString();
        else if (field == QLatin1String("mimeType"))
            o["mimeType"] = file.mimeType.toStdString();
        else if (field == QLatin1String("createdTime") && !file.createdTime.isEmpty())
            o["createdTime"] = file.createdTime.toStdString();
        else if (field == QLatin1String("size"))
            o["size"] = QByteArray::number(file.content.size()).toStdString(); // Drive sends it as text
        else if (field == QLatin1String("webViewLink"))
            o["webViewLink"] = ("https://drive.example/file/d/" + file.id + "/view").toStdString();
        else if (field == QLatin1String("appProperties") && !file.appProperties.isEmpty()) {
            OrderedJson props = OrderedJson::object();
            for (auto p = file.appProperties.cbegin(); p != file.appProperties.cend(); ++p)
                props[p.key().toStdString()] = p.value().toStdString();
            o["appProperties"] = props;
        }
    }
    return o;
}

// Takes what it can use from the metadata: parents and properties that are not strings are dropped
// without an error. The callers judge the request and its scopes; this method only stores.
QString FakeCloudServer::createDriveFile(const OrderedJson &metadata, const QByteArray &content)
{
    DriveFile f;
    f.name = text(metadata, "name");
    f.mimeType = text(metadata, "mimeType");
    if (f.mimeType.isEmpty())
        f.mimeType = QStringLiteral("application/octet-stream");
    if (metadata.contains("parents") && metadata["parents"].is_array())
        for (const auto &p : metadata["parents"])
            if (p.is_string())
                f.parents << QString::fromStdString(p.get<std::string>());
    if (metadata.contains("appProperties") && metadata["appProperties"].is_object())
        for (const auto &[k, v] : metadata["appProperties"].items())
            if (v.is_string())
                f.appProperties.insert(QString::fromStdString(k), QString::fromStdString(v.get<std::string>()));
    f.content = content;
    // The clock moves on after each creation so that no two files made here share a time and
    // newest-first order is definite. With the default clock the first file gets 09:00:00.000 and
    // the second 09:00:01.000.
    f.createdTime = driveClock.toString(Qt::ISODateWithMs);
    driveClock = driveClock.addSecs(1);
    return addDriveFile(f);
}

// The order of the checks decides which error a test sees: token (401), path and file (404), scope
// (403), then method (405). An unknown file is therefore 404 even when the token lacks the scope.
FakeCloudServer::Reply FakeCloudServer::drive(const Request &request)
{
    // The session address of a resumable upload is its own authority.
    if (request.method == "PUT" && request.path == QLatin1String("/upload/drive/v3/files"))
        return driveUploadChunk(request);

    const QString bearer = request.header("Authorization").startsWith("Bearer ")
                               ? QString::fromUtf8(request.header("Authorization").mid(7)) : QString();
    const auto token = _googleAccessTokens.constFind(bearer);
    if (token == _googleAccessTokens.constEnd())
        return driveError(401, "authError", QStringLiteral("Request had invalid authentication credentials."));
    // This refers into the token map, which is fine because nothing called from here on adds or
    // removes access tokens.
    const QStringList &scopes = *token;
    const QString &p = request.path;

    if (p == QLatin1String("/drive/v3/files") && request.method == "GET")
        return driveList(request, scopes);
    if ((p == QLatin1String("/drive/v3/files") || p == QLatin1String("/upload/drive/v3/files")) && request.method == "POST")
        return driveCreate(request, scopes);

    // The id is a single path segment; the second group is filled only for the permissions address
    // of a file.
    static const QRegularExpression onFile(QStringLiteral("^/drive/v3/files/([^/]+)(/permissions)?$"));
    const QRegularExpressionMatch m = onFile.match(p);
    if (!m.hasMatch())
        return driveError(404, "notFound", QStringLiteral("Not Found"));
    const QString id = m.captured(1);
    auto file = std::find_if(driveFiles.begin(), driveFiles.end(), [&](const DriveFile &f) { return f.id == id; });
    if (file == driveFiles.end())
        return driveError(404, "notFound", QStringLiteral("File not found: %1.").arg(id));
    // The scope depends on where the file lives, not on what is being done to it: reading,
    // deleting and sharing all pass this one check.
    const bool inAppData = file->parents.contains(kAppData);
    if (!scopes.contains(inAppData ? kAppDataScope : kFileScope))
        return driveError(403, "insufficientPermissions", QStringLiteral("Insufficient Permission"));

    if (!m.captured(2).isEmpty()) {
        if (request.method != "POST")
            return driveError(405, "methodNotAllowed", QStringLiteral("Method not allowed"));
        // The two query values are stored beside the posted permission so a test can inspect them;
        // a parameter that was not sent is stored as an empty string. The id below is the count
        // after the append, so the first is permission-1.
        OrderedJson permission = request.json();
        permission["emailMessage"] = request.query.queryItemValue(QStringLiteral("emailMessage"), QUrl::FullyDecoded).toStdString();
        permission["sendNotificationEmail"] =
            request.query.queryItemValue(QStringLiteral("sendNotificationEmail"), QUrl::FullyDecoded).toStdString();
        file->permissions.append(permission);
        return Reply::json(200, {{"id", QStringLiteral("permission-%1").arg(file->permissions.size()).toStdString()}});
    }
    if (request.method == "DELETE") {
        // Erasing invalidates "file", so this branch must return without touching it again.
        driveFiles.erase(file);
        Reply r;
        r.status = 204;
        return r;
    }
    // Only alt=media yields the stored bytes; a GET without it falls through to the metadata
    // below.
    if (request.method == "GET" && request.query.queryItemValue(QStringLiteral("alt")) == QLatin1String("media")) {
        Reply r;
        r.headers = {{"Content-Type", file->mimeType.toUtf8()}};
        r.body = file->content;
        return r;
    }
    if (request.method == "GET")
        return Reply::json(200, driveFileJson(*file, request.query.queryItemValue(QStringLiteral("fields"), QUrl::FullyDecoded)));
    return driveError(405, "methodNotAllowed", QStringLiteral("Method not allowed"));
}

FakeCloudServer::Reply FakeCloudServer::driveList(const Request &request, const QStringList &scopes)
{
    const auto arg = [&](const char *key) { return request.query.queryItemValue(QString::fromLatin1(key), QUrl::FullyDecoded); };
    // Any other value, or none, means ordinary files. The loop below compares this flag with each
    // file's parents, so one list never mixes the two spaces.
    const bool appData = arg("spaces") == kAppData;
    if (!scopes.contains(appData ? kAppDataScope : kFileScope))
        return driveError(403, "insufficientPermissions", QStringLiteral("Insufficient Permission"));
    QList<const DriveFile *> found;
    for (const DriveFile &f : driveFiles)
        if (f.parents.contains(kAppData) == appData && matches(f, arg("q")))
            found.append(&f);
    // Comparing text gives time order because the stored times share one ISO format. Equal times
    // keep their order in driveFiles, and files without a time come last. Any other orderBy leaves
    // the order of insertion.
    if (arg("orderBy") == QLatin1String("createdTime desc"))
        std::stable_sort(found.begin(), found.end(), [](const DriveFile *a, const DriveFile *b) { return a->createdTime > b->createdTime; });
    bool ok = false;
    // A missing or non-numeric pageSize leaves ok false, which means no limit. With 5 matches and
    // pageSize=2 the reply holds 2 files and a nextPageToken.
    const int pageSize = arg("pageSize").toInt(&ok);
    OrderedJson files = OrderedJson::array();
    for (const DriveFile *f : found) {
        if (ok && files.size() >= std::size_t(pageSize))
            break;
        files.push_back(driveFileJson(*f, arg("fields")));
    }
    OrderedJson body = OrderedJson::object();
    if (ok && found.size() > pageSize)
        body["nextPageToken"] = "more";
    body["files"] = files;
    return Reply::json(200, body);
}

// Metadata-only and multipart requests both end in the shared checks and create the file at once.
// A resumable request returns early with a session address, and its file appears only when
// driveUploadChunk has all the bytes.
FakeCloudServer::Reply FakeCloudServer::driveCreate(const Request &request, const QStringList &scopes)
{
    const QString type = request.query.queryItemValue(QStringLiteral("uploadType"));
    const QString fields = request.query.queryItemValue(QStringLiteral("fields"), QUrl::FullyDecoded);
    OrderedJson metadata;
    QByteArray content;
    if (request.path == QLatin1String("/drive/v3/files")) {
        metadata = request.json();
    } else if (type == QLatin1String("multipart")) {
        const QByteArray contentType = request.header("Content-Type");
        const qsizetype at = contentType.indexOf("boundary=");
        if (!contentType.startsWith("multipart/related") || at < 0)
            return driveError(400, "badContent", QStringLiteral("Expected multipart/related."));
        // The 9 skips "boundary=", and everything after it is taken as the boundary: "boundary=B"
        // gives the delimiter "--B".
        const QByteArray boundary = "--" + contentType.mid(at + 9);
        const QByteArray &b = request.body;
        // --B\r\n<headers>\r\n\r\n<json>\r\n--B\r\n<headers>\r\n\r\n<content>\r\n--B--
        const qsizetype first = b.indexOf(boundary);
        const qsizetype second = b.indexOf("\r\n" + boundary + "\r\n", first + boundary.size());
        const qsizetype last = b.lastIndexOf("\r\n" + boundary + "--");
        // The body must start with the delimiter, and the closing one may not come before the
        // second; a body cut off before its end has no closing delimiter and is refused here.
        if (first != 0 || second < 0 || last < second)
            return driveError(400, "badContent", QStringLiteral("The multipart body is malformed."));
        // The added 2 is the line break after the delimiter. For "--B" (3 bytes) at position 0,
        // part one starts at 5 and runs up to "second"; part two starts at second + 7, past a line
        // break, the delimiter and another line break.
        const QByteArray part1 = b.mid(first + boundary.size() + 2, second - first - boundary.size() - 2);
        const qsizetype p2 = second + 2 + boundary.size() + 2;
        const QByteArray part2 = b.mid(p2, last - p2);
        const qsizetype h1 = part1.indexOf("\r\n\r\n"), h2 = part2.indexOf("\r\n\r\n");
        if (h1 < 0 || h2 < 0 || !part1.left(h1).toLower().contains("application/json"))
            return driveError(400, "badContent", QStringLiteral("The multipart parts are malformed."));
        const QByteArray json = part1.mid(h1 + 4);
        // The last argument turns exceptions off: bad JSON gives a discarded value, which the
        // check after these branches answers with 400.
        metadata = OrderedJson::parse(json.constBegin(), json.constEnd(), nullptr, false);
        content = part2.mid(h2 + 4);
    } else if (type == QLatin1String("resumable")) {
        metadata = request.json();
        UploadSession session;
        session.metadata = metadata;
        // Every chunk must name this same total in its Content-Range. A missing or unreadable
        // header makes it 0.
        session.total = request.header("X-Upload-Content-Length").toLongLong();
        session.fields = fields;
        const QString id = QStringLiteral("upload-%1").arg(++_driveCounter);
        _uploads.insert(id, session);
        Reply r;
        r.headers = {{"Location", (baseUrl() + QStringLiteral("/upload/drive/v3/files?uploadType=resumable&upload_id=") + id).toUtf8()}};
        return r;
    } else {
        return driveError(400, "badRequest", QStringLiteral("Unknown uploadType."));
    }
    if (metadata.is_discarded() || !metadata.is_object())
        return driveError(400, "parseError", QStringLiteral("Invalid metadata."));
    const bool appData = metadata.contains("parents") && metadata["parents"].is_array() &&
                         std::any_of(metadata["parents"].begin(), metadata["parents"].end(),
                                     [](const OrderedJson &p) { return p == "appDataFolder"; });
    if (!scopes.contains(appData ? kAppDataScope : kFileScope))
        return driveError(403, "insufficientPermissions", QStringLiteral("Insufficient Permission"));
    const QString id = createDriveFile(metadata, content);
    // The dereference is sound because the file was stored on the line before. Removing the id
    // afterwards alters only the reply; the file remains in driveFiles under its id.
    OrderedJson out = driveFileJson(*driveFile(id), fields);
    if (driveCreateWithoutId)
        out.erase("id");
    return Reply::json(200, out);
}

// Accepts the bytes in order, answering 308 until the total is reached, then creates the file and
// ends the session.
FakeCloudServer::Reply FakeCloudServer::driveUploadChunk(const Request &request)
{
    auto it = _uploads.find(request.query.queryItemValue(QStringLiteral("upload_id")));
    if (it == _uploads.end())
        return driveError(404, "notFound", QStringLiteral("No such upload session."));
    UploadSession &s = *it;
    static const QRegularExpression range(QStringLiteral(R"(^bytes (?:(\d+)-(\d+)|\*)/(\d+)$)"));
    const QRegularExpressionMatch m = range.match(QString::fromLatin1(request.header("Content-Range")));
    if (!m.hasMatch() || m.captured(3).toLongLong() != s.total)
        return driveError(400, "badContentRange", QStringLiteral("Bad Content-Range."));
    // Range names the last byte held, counted from 0: 10 bytes received give "bytes=0-9". With
    // nothing received there is no last byte, so the header is left out.
    auto incomplete = [&] {
        Reply r;
        r.status = 308;
        if (!s.received.isEmpty())
            r.headers = {{"Range", "bytes=0-" + QByteArray::number(s.received.size() - 1)}};
        return r;
    };
    if (!m.captured(1).isEmpty()) {
        const qint64 from = m.captured(1).toLongLong(), to = m.captured(2).toLongLong();
        // Both ends are inclusive, so 0-9 must come with 10 bytes. A start beyond what is held
        // would leave a gap and is refused; an earlier start is let through to the overlap
        // handling below.
        if (to - from + 1 != request.body.size() || from > s.received.size())
            return driveError(400, "badContentRange", QStringLiteral("The chunk does not follow what was received."));
        // This comes after the range check, so a malformed chunk does not use up a drop. Half is
        // kept only if the chunk continues exactly: 10 bytes sent from 0 leave 5, and the same
        // chunk dropped again adds nothing. A status query then reports "bytes=0-4", from which
        // the client can resume at 5.
        if (dropUploadChunks > 0) {
            --dropUploadChunks;
            if (from == s.received.size())
                s.received += request.body.left(request.body.size() / 2);
            Reply r;
            r.delivery = Delivery::dropConnection;
            return r;
        }
        // A resent chunk overlapping what arrived: Drive says where it stands.
        if (from != s.received.size())
            return incomplete();
        s.received += request.body;
    }
    if (s.received.size() < s.total)
        return incomplete();
    const QString id = createDriveFile(s.metadata, s.received);
    // The fields come from the request that opened the session, not from this PUT. "s" refers into
    // _uploads, so it must be read before the erase below; after that the same address answers
    // 404.
    const OrderedJson out = driveFileJson(*driveFile(id), s.fields);
    _uploads.erase(it);
    return Reply::json(200, out);
}
