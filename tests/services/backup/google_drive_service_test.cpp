// Google Drive against the fake's Drive v3 and token endpoint, with the credentials in the test's own
// keyring: retention, the two upload forms (a resumable one resumed after a dropped connection), the
// download, the accountant share, stored and legacy credentials, scopes, invalid_grant and time-outs.
#include "services/backup/google_drive_service.h"
#include "support/fake_cloud_server.h"
#include "support/message_capture.h"
#include "support/test_env.h"

#include <QFile>
#include <QtTest>

using Route = FakeCloudServer::Route;
using namespace Qt::StringLiterals;

namespace {

// Both scope names become QStrings here because the tests put them in lists and join them. The
// consent check expects them in the order app data, then file, with one space between.
const QString kAppData = QString::fromLatin1(GoogleDriveService::kAppDataScope);
const QString kFile = QString::fromLatin1(GoogleDriveService::kFileScope);
// The fixed local time that makeService hands to the service as its clock. Month, day, hour,
// minute and second include single digits, so the expected name part 20260307_100509 also proves
// the zero padding.
const QDateTime kNow(QDate(2026, 3, 7), QTime(10, 5, 9));

// Runs the task to its end and turns the outcome into text: the message of a std::exception, or an
// empty string when nothing was thrown. Tests therefore compare with QString() to say "this must
// succeed". The result of the task is dropped, so a test that needs it awaits the task itself.
template <typename T>
QString failureOf(QCoro::Task<T> &&task)
{
    try {
        await(std::move(task));
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// A container-like text of that many bytes.
QByteArray container(qsizetype size)
{
    QByteArray b;
    b.reserve(size);
    // The letter depends on the position, so lost or misplaced parts show up in a comparison.
    // Steps of 7 run through all 26 letters, and i / 4096 moves the pattern one letter further per
    // 4096 bytes: index 1 gives H, index 4096 gives V instead of U. Skipping a whole 1 MiB chunk
    // shifts every later letter by 20 places, so even that cannot go unnoticed. The text is plain
    // ASCII and therefore valid UTF-8.
    for (qsizetype i = 0; i < size; ++i)
        b.append(char('A' + (i * 7 + i / 4096) % 26));
    return b;
}

} // namespace

// The tests share one pattern: init() builds a fresh fake and service, the test puts credentials
// and files in place with store() and addBackup(), runs one operation, and then judges it by the
// files the fake holds and the requests it recorded. Qt calls init() and cleanup() around each
// data row as well, so rows cannot build on one another.
class GoogleDriveServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<FakeCloudServer> _fake;
    // Collects the log output of a test, which cleanup() searches for the secrets the fake knows.
    std::unique_ptr<MessageCapture> _log;
    std::unique_ptr<GoogleDriveService> _drive;
    // Stands in for the user's browser. A filled openedUrl is the proof that consent was asked
    // for, and its query shows which scopes were requested.
    TestBrowser _browser;
    LocalSecretStore _secrets;

    // The path lies in the test's own directory. init() creates the folder but not the file, so
    // there are no legacy credentials unless a test writes them.
    QString legacyFile() const { return _env->path(u"support/drive_credentials.json"_s); }

    // Replaces the current service by one with the given time limits. init() calls it with the
    // generous defaults, and failures() calls it again with short ones. Stored credentials live in
    // the secret store and not in this object, so they are unaffected by the exchange.
    void makeService(std::chrono::milliseconds apiDeadline = std::chrono::seconds(30),
                     std::chrono::milliseconds stall = std::chrono::seconds(60))
    {
        GoogleDriveService::Options o;
        o.openBrowser = _browser.opener();
        // With a fixed clock the backup's name and its createdAt property can be compared as exact
        // text, and the expiry times in credentials() are set from the same moment.
        o.clock = [] { return kNow; };
        o.legacyCredentialsFile = legacyFile();
        o.consentWait = std::chrono::seconds(20);
        o.apiDeadline = apiDeadline;
        o.transferStall = stall;
        // 1 << 20 is 1,048,576 bytes, a multiple of the 256 KiB that Drive's resumable protocol
        // requires. It is small enough that an upload just over 5 MiB already needs several
        // chunks.
        o.resumableChunk = qint64(1) << 20;
        _drive = std::make_unique<GoogleDriveService>(o);
    }

    // Credentials as an earlier consent left them.
    QByteArray credentials(const QStringList &scopes, bool expired = false, bool withRefresh = true)
    {
        DriveCredentials c;
        c.accessToken = _fake->issueGoogleAccessToken(scopes);
        // Expired means 10 seconds before the test clock, otherwise 3000 seconds (50 minutes)
        // after it. The time is turned into UTC so that the JSON carries the trailing Z, which the
        // "noZ" case later takes away.
        c.expiry = expired ? kNow.toUTC().addSecs(-10) : kNow.toUTC().addSecs(3000);
        // Without this step the refresh token stays unset, which is how the "noRefresh" case gets
        // its credentials.
        if (withRefresh)
            c.refreshToken = _fake->issueGoogleRefreshToken(scopes);
        c.scopes = scopes;
        return c.toJson();
    }
    void store(const QByteArray &json) { await(_secrets.write(QString::fromLatin1(GoogleDriveService::kCredentialsKey), QString::fromUtf8(json))); }
    // Reads the secret store directly, past the service, so a test sees what was really saved. The
    // result is empty when nothing is stored.
    std::optional<QString> stored() { return await(_secrets.read(QString::fromLatin1(GoogleDriveService::kCredentialsKey))); }

    // Puts an old backup straight into the fake's Drive, without an upload, and returns its id.
    // The minute sets the age: a lower one is older. It must stay within 0 to 59, or the time is
    // invalid. An empty type leaves the backupType property out, so the kind can be told from the
    // name alone.
    QString addBackup(const QString &name, const QString &type, int minute)
    {
        FakeCloudServer::DriveFile f;
        f.name = name;
        f.parents = {u"appDataFolder"_s};
        if (!type.isEmpty())
            f.appProperties.insert(u"backupType"_s, type);
        f.createdTime = QDateTime(QDate(2026, 2, 1), QTime(8, minute), Qt::UTC).toString(Qt::ISODateWithMs);
        // Three bytes, which listNewestFirst() expects as the file size.
        f.content = "old";
        return _fake->addDriveFile(f);
    }

    // The names come in the order the fake holds them, not sorted. retention() relies on this:
    // deletions keep the order of the rest, and a new upload stands at the end.
    QStringList driveNames() const
    {
        QStringList names;
        for (const auto &f : _fake->driveFiles)
            names << f.name;
        return names;
    }

private slots:
    void initTestCase() { initTestProcess(); }

    // The order matters: the log capture starts before the fake and the service can write
    // anything, the fake listens before its environment is set, and the service is created last,
    // when all it reads is in place.
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _log = std::make_unique<MessageCapture>();
        _fake = std::make_unique<FakeCloudServer>();
        QVERIFY(_fake->listen());
        _fake->configureEnvironment();
        // Credentials left by the test before would otherwise turn a "nothing stored" case into a
        // signed-in one.
        await(_secrets.remove(QString::fromLatin1(GoogleDriveService::kCredentialsKey)));
        // Clears openedUrl, so a consent asked for in an earlier row is not counted in this one.
        _browser = TestBrowser{};
        QDir().mkpath(_env->path(u"support"_s));
        makeService();
    }

    // Besides tidying up, this checks after each test that no captured log line holds a token or
    // other secret of the fake. The check comes first because it needs both the log and the fake,
    // and the service goes before the fake it talks to.
    void cleanup()
    {
        const QStringList leaks = _log->linesHoldingAny(_fake->secrets());
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
        _drive.reset();
        _log.reset();
        _fake.reset();
        FakeCloudServer::clearEnvironment();
        _env.reset();
    }

    // Every upload keeps the newest 7 automatic and 5 manual backups, counted apart; the kind comes from
    // the property, else from the name; a name without ".zubbak" is never touched.
    void retention_data()
    {
        QTest::addColumn<int>("autos");
        QTest::addColumn<int>("manuals");
        QTest::addColumn<QString>("uploaded");
        QTest::addColumn<QStringList>("deleted");
        // 7 stored automatic backups and the new one make 8, one above the limit of 7. a0 has
        // minute 0 and is the oldest, so it goes.
        QTest::newRow("the eighth automatic deletes the oldest automatic")
            << 7 << 0 << u"auto"_s << QStringList{u"zub_backup_auto_a0.zubbak"_s};
        QTest::newRow("the sixth manual deletes the oldest manual")
            << 0 << 5 << u"manual"_s << QStringList{u"zub_backup_manual_m0.zubbak"_s};
        // The upload is manual, yet both kinds are trimmed: 8 automatic ones are one above 7, and
        // 5 manual ones plus the new one are one above 5.
        QTest::newRow("a manual upload applies the automatic limit too")
            << 8 << 5 << u"manual"_s
            << QStringList{u"zub_backup_auto_a0.zubbak"_s, u"zub_backup_manual_m0.zubbak"_s};
        // The upload brings the automatic ones to exactly 7, which is still allowed, and the
        // manual ones stay at 4.
        QTest::newRow("within both limits nothing goes") << 6 << 4 << u"auto"_s << QStringList{};
    }

    void retention()
    {
        QFETCH(int, autos);
        QFETCH(int, manuals);
        QFETCH(QString, uploaded);
        QFETCH(QStringList, deleted);
        // The automatic ones carry no property: their names say what they are.
        for (int i = 0; i < autos; ++i)
            addBackup(u"zub_backup_auto_a%1.zubbak"_s.arg(i), QString(), i);
        // Minutes from 30 on make all manual backups newer than the automatic ones. If the two
        // kinds were counted together, the wrong files would go.
        for (int i = 0; i < manuals; ++i)
            addBackup(u"zub_backup_manual_m%1.zubbak"_s.arg(i), u"manual"_s, 30 + i);
        // It has the prefix and the property of an automatic backup but not the ending. If it
        // counted, the last row would reach 8 automatic backups and delete one.
        addBackup(u"zub_backup_notes.txt"_s, u"auto"_s, 0);
        store(credentials({kAppData}));
        const QStringList before = driveNames();

        const DriveUploadResult result = await(_drive->uploadBackup(container(300), false, uploaded));
        QVERIFY(!result.retentionError);
        QStringList expected = before;
        for (const QString &name : deleted)
            expected.removeAll(name);
        // The expected list is the old one without the deleted names and with the upload at the
        // end, so a wrong deletion and a missing one both fail the comparison.
        expected << u"zub_backup_%1_20260307_100509.zubbak"_s.arg(uploaded);
        QCOMPARE(driveNames(), expected);
        const auto sent = _fake->requestsTo(Route::drive);
        // The number of DELETE requests must match too, which shows that no file was deleted twice
        // and no needless request was sent.
        QCOMPARE(std::count_if(sent.begin(), sent.end(), [](const auto &r) { return r.method == "DELETE"; }), deleted.size());
        // The retention read the whole list once, with Drive's query.
        const auto lists = _fake->requestsTo(Route::drive);
        const auto list = std::find_if(lists.begin(), lists.end(), [](const auto &r) { return r.method == "GET"; });
        QVERIFY(list != lists.end());
        QCOMPARE(list->queryValues(u"q"_s),
                 QStringList{u"name contains 'zub_backup_' and name contains '.zubbak' and trashed = false"_s});
        QCOMPARE(list->queryValues(u"spaces"_s), QStringList{u"appDataFolder"_s});
        QCOMPARE(list->queryValues(u"orderBy"_s), QStringList{u"createdTime desc"_s});
        QCOMPARE(list->queryValues(u"pageSize"_s), QStringList{u"1000"_s});
    }

    // Up to 5 MB one multipart request; above it a resumable upload, which after a connection dropped
    // mid-chunk asks Drive where it stands and carries on from there. Drive holds the exact bytes.
    void uploadForms_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<bool>("dropChunk");
        QTest::addColumn<QString>("uploadType");
        QTest::newRow("small: multipart") << qsizetype(200 * 1024) << false << u"multipart"_s;
        // 5 << 20 is 5,242,880 bytes. The limit itself still belongs to the multipart form, and
        // the next row is one byte larger to pin the switch.
        QTest::newRow("at the limit: multipart") << qsizetype(5 << 20) << false << u"multipart"_s;
        QTest::newRow("above: resumable") << qsizetype((5 << 20) + 1) << false << u"resumable"_s;
        // The sum is 6 MiB and 7 bytes, or 6,291,463. With chunks of 1 MiB that is six full ones
        // and a last one of 7 bytes, so the upload resumes with much still to send and ends on a
        // partial chunk.
        QTest::newRow("resumable after a dropped connection") << qsizetype(3 * (1 << 20) + 7 + (3 << 20)) << true << u"resumable"_s;
    }

    void uploadForms()
    {
        QFETCH(qsizetype, size);
        QFETCH(bool, dropChunk);
        QFETCH(QString, uploadType);
        store(credentials({kAppData, kFile}));
        // Qt sends a request again once when its connection drops: both go unanswered.
        _fake->dropUploadChunks = dropChunk ? 2 : 0;
        const QByteArray bytes = container(size);
        QCOMPARE(failureOf(_drive->uploadBackup(bytes, false, u"manual"_s)), QString());

        QCOMPARE(_fake->driveFiles.size(), 1);
        const auto &file = _fake->driveFiles.first();
        QCOMPARE(file.name, u"zub_backup_manual_20260307_100509.zubbak"_s);
        QCOMPARE(file.parents, QStringList{u"appDataFolder"_s});
        QCOMPARE(file.appProperties.value(u"backupType"_s), u"manual"_s);
        // This is the test clock's local time with milliseconds and without a zone mark.
        QCOMPARE(file.appProperties.value(u"createdAt"_s), u"2026-03-07T10:05:09.000"_s);
        QCOMPARE(file.appProperties.value(u"format"_s), u"zubbak"_s);
        // The sizes are compared first because a difference there names both numbers, while the
        // check of the content below only says yes or no.
        QCOMPARE(file.content.size(), bytes.size());
        QVERIFY(file.content == bytes);
        const auto creates = _fake->requestsTo(Route::drive);
        // The list holds all Drive requests of the test, including the chunks and the retention's
        // listing, so it is searched for one fitting POST.
        QVERIFY(std::any_of(creates.begin(), creates.end(), [&](const auto &r) {
            return r.method == "POST" && r.queryValues(u"uploadType"_s) == QStringList{uploadType};
        }));
        if (dropChunk) {
            // The status question: an empty PUT with "bytes */total".
            QVERIFY(std::any_of(creates.begin(), creates.end(), [&](const auto &r) {
                return r.method == "PUT" && r.header("Content-Range") == "bytes */" + QByteArray::number(size);
            }));
        }
        // The session address got no token.
        for (const auto &r : creates)
            if (r.method == "PUT")
                QVERIFY(r.header("Authorization").isEmpty());
    }

    // The download gives the bytes; a file that is not UTF-8 is refused.
    void download()
    {
        store(credentials({kAppData}));
        FakeCloudServer::DriveFile f;
        f.name = u"zub_backup_auto_x.zubbak"_s;
        f.parents = {u"appDataFolder"_s};
        f.content = container(70000);
        const QString id = _fake->addDriveFile(f);
        QCOMPARE(await(_drive->downloadBackup(id)), f.content);
        // The byte C3 opens a two-byte UTF-8 character, but 28 is a plain bracket and no
        // continuation byte (80 to BF), so the text is invalid although it looks like JSON.
        f.content = QByteArray("{\"a\":\"\xC3\x28\"}");
        const QString bad = _fake->addDriveFile(f);
        QCOMPARE(failureOf(_drive->downloadBackup(bad)), u"The downloaded backup is not valid UTF-8 text."_s);
    }

    // The listing: newest first by createdTime, one without it last.
    void listNewestFirst()
    {
        store(credentials({kAppData}));
        addBackup(u"zub_backup_manual_b.zubbak"_s, u"manual"_s, 10);
        FakeCloudServer::DriveFile undated;
        undated.name = u"zub_backup_auto_u.zubbak"_s;
        undated.parents = {u"appDataFolder"_s};
        _fake->addDriveFile(undated);
        // The files are added as 08:10, undated, 08:20, an order that differs from the expected
        // one, so a listing that merely passes on the stored order fails.
        addBackup(u"zub_backup_auto_c.zubbak"_s, QString(), 20);
        const QList<DriveBackupFile> files = await(_drive->listBackups());
        QStringList names;
        // Name and kind are checked together. The files c and u carry no property, so their "auto"
        // must come from the name.
        for (const auto &f : files)
            names << f.name + u":"_s + f.backupType();
        QCOMPARE(names, (QStringList{u"zub_backup_auto_c.zubbak:auto"_s, u"zub_backup_manual_b.zubbak:manual"_s,
                                     u"zub_backup_auto_u.zubbak:auto"_s}));
        QCOMPARE(files.first().size, 3);
    }

    // Who asks for consent and who may not.
    void credentials_data()
    {
        // The storedCase column names the preparation that credentials() makes before the upload.
        // An empty failure text means the upload must succeed.
        QTest::addColumn<QString>("storedCase");
        QTest::addColumn<bool>("interactive");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("consentAsked");
        QTest::newRow("nothing stored, not interactive") << u"none"_s << false << u"Google Drive sign-in is required."_s << false;
        QTest::newRow("nothing stored, interactive: consent") << u"none"_s << true << QString() << true;
        QTest::newRow("expired access token: refreshed") << u"expired"_s << false << QString() << false;
        QTest::newRow("refresh refused (invalid_grant), not interactive")
            << u"revoked"_s << false << u"Google Drive sign-in is required."_s << false;
        QTest::newRow("refresh refused (invalid_grant), interactive: consent again") << u"revoked"_s << true << QString() << true;
        QTest::newRow("no refresh token: consent again") << u"noRefresh"_s << true << QString() << true;
        QTest::newRow("unreadable secret counts as none") << u"garbage"_s << false << u"Google Drive sign-in is required."_s << false;
        QTest::newRow("expiry without Z counts as none") << u"noZ"_s << false << u"Google Drive sign-in is required."_s << false;
    }

    // This test shares its name with the helper that builds credentials. Calls with a scope list
    // reach the helper, and Qt runs this overload without arguments as the test.
    void credentials()
    {
        QFETCH(QString, storedCase);
        QFETCH(bool, interactive);
        QFETCH(QString, failure);
        QFETCH(bool, consentAsked);
        // The revoked case needs an expired access token as well. With a valid one the upload
        // would have no reason to refresh and the refusal would never be met.
        if (storedCase == u"expired"_s || storedCase == u"revoked"_s)
            store(credentials({kAppData}, true));
        if (storedCase == u"revoked"_s)
            _fake->revokeGoogleRefreshTokens();
        // The access token is still valid here, so the missing refresh token alone must lead to a
        // new consent.
        if (storedCase == u"noRefresh"_s)
            store(credentials({kAppData}, false, false));
        // This is well-formed JSON, but the access token is a number and not a string, so the
        // content must be rejected by type.
        if (storedCase == u"garbage"_s)
            store("{\"accessToken\": 5}");
        if (storedCase == u"noZ"_s)
            store(QByteArray(credentials({kAppData})).replace("Z\"", "\""));

        QCOMPARE(failureOf(_drive->uploadBackup(container(64), interactive, u"auto"_s)), failure);
        QCOMPARE(!_browser.openedUrl.isEmpty(), consentAsked);
        // A refused sign-in must leave nothing behind in Drive.
        QCOMPARE(_fake->driveFiles.size(), failure.isEmpty() ? 1 : 0);
        if (consentAsked) {
            // Both scopes, offline, whatever the operation needed; the new credentials are stored.
            const QUrlQuery q(_browser.openedUrl);
            // The scopes are separated by a space, which is encoded in the address, so the value
            // has to be fully decoded before the comparison.
            QCOMPARE(q.queryItemValue(u"scope"_s, QUrl::FullyDecoded), kAppData + u" "_s + kFile);
            QCOMPARE(q.queryItemValue(u"access_type"_s), u"offline"_s);
            const auto saved = DriveCredentials::fromJson(stored().value_or(QString()).toUtf8());
            QVERIFY(saved && saved->refreshToken);
            QCOMPARE(saved->scopes, (QStringList{kAppData, kFile}));
        }
        if (storedCase == u"expired"_s) {
            // Refreshing a token and exchanging a consent code use the same endpoint, so the fake
            // records both under this route. The grant type below tells them apart.
            const auto refreshes = _fake->requestsTo(Route::codeExchange);
            QCOMPARE(refreshes.size(), 1);
            QCOMPARE(refreshes.first().form().queryItemValue(u"grant_type"_s), u"refresh_token"_s);
            // Refreshed tokens stay in memory: the stored ones are unchanged.
            QCOMPARE(DriveCredentials::fromJson(stored()->toUtf8())->expiry, kNow.toUTC().addSecs(-10));
        }
    }

    // The credentials of an earlier version move from their file into the secret store; the file goes.
    void legacyCredentialsMoved()
    {
        const QByteArray json = credentials({kAppData});
        QFile legacy(legacyFile());
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write(json);
        legacy.close();
        // This call has to come before the two checks below: asking for the connection state is
        // what moves the file's content into the secret store.
        QVERIFY(await(_drive->isConnected()));
        QVERIFY(!QFile::exists(legacyFile()));
        // The stored text must equal the file byte for byte, so the move neither rewrites nor
        // reorders the JSON.
        QCOMPARE(stored().value_or(QString()).toUtf8(), json);
        await(_drive->uploadBackup(container(10), false, u"auto"_s));
        QCOMPARE(_fake->driveFiles.size(), 1);

        await(_drive->disconnect());
        QVERIFY(!await(_drive->isConnected()));
        // Nothing stored: no error either.
        await(_drive->disconnect());
    }

    // Drive's refusals and silences reach the caller; a failed retention leaves the upload a success.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("retentionFails");
        QTest::newRow("500 on the upload") << 500 << QByteArray("POST") << false
                                           << u"Google Drive refused the request (HTTP 500)."_s << false;
        QTest::newRow("403 on the upload") << 403 << QByteArray("POST") << false
                                           << u"Google Drive refused the request (HTTP 403)."_s << false;
        QTest::newRow("no answer to the upload") << 0 << QByteArray("POST") << true << u"127.0.0.1 did not answer in time."_s << false;
        // By the time the listing runs the upload is already done, so silence here is reported as
        // a retention error in the result and not thrown.
        QTest::newRow("no answer to the listing") << 0 << QByteArray("GET") << true << QString() << true;
        QTest::newRow("500 on a delete") << 500 << QByteArray("DELETE") << false << QString() << true;
    }

    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, method);
        QFETCH(bool, silent);
        QFETCH(QString, failure);
        QFETCH(bool, retentionFails);
        // Takes the place of the service from init(). With limits of 700 ms the rows without an
        // answer end quickly instead of waiting 30 or 60 seconds.
        makeService(std::chrono::milliseconds(700), std::chrono::milliseconds(700));
        // Eight stored backups and the upload make nine, two above the limit, so the retention
        // really sends a DELETE for the fault to hit.
        for (int i = 0; i < 8; ++i)
            addBackup(u"zub_backup_auto_a%1.zubbak"_s.arg(i), u"auto"_s, i);
        store(credentials({kAppData}));
        FakeCloudServer::Fault fault;
        fault.status = status;
        fault.method = method;
        fault.times = -1;
        if (silent)
            fault.delivery = FakeCloudServer::Delivery::noReply;
        _fake->fault(Route::drive, fault);
        // Stays empty when the upload throws, which lets the check after the try block also catch
        // a failure that was expected but never came.
        std::optional<DriveUploadResult> result;
        try {
            result = await(_drive->uploadBackup(container(100), false, u"auto"_s));
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()), failure);
        }
        QCOMPARE(result.has_value(), failure.isEmpty());
        if (result)
            QCOMPARE(result->retentionError.has_value(), retentionFails);
    }

    // The workbook goes into the share folder (found by name, made once), and the accountant gets read
    // access with Drive's own e-mail. A folder in the bin is not found.
    void caShare()
    {
        store(credentials({kAppData, kFile}));
        FakeCloudServer::DriveFile binned;
        binned.name = u"Tarvellon CA Shares"_s;
        binned.mimeType = u"application/vnd.google-apps.folder"_s;
        // It matches the share folder in name and type and differs only in being in the bin. If it
        // were found, no new folder would be made and the count of live folders below would be 0.
        binned.trashed = true;
        _fake->addDriveFile(binned);
        const QByteArray workbook = container(5000);
        const CaDriveShareResult first =
            await(_drive->uploadCaShareFile(workbook, u"ca@example.com"_s, u"Invoice update: 3 invoice(s)"_s, u"invoice_update.xlsx"_s));
        QCOMPARE(first.fileName, u"invoice_update.xlsx"_s);
        QVERIFY(first.webViewLink && first.webViewLink->startsWith(u"https://drive.example/file/d/"_s));
        // The second share must find the folder the first one made: two workbooks but one live
        // folder are expected.
        await(_drive->uploadCaShareFile(workbook, u"ca@example.com"_s, u"again"_s, u"second.xlsx"_s));

        // The lists hold pointers into the fake's own file list, so nothing may be uploaded or
        // added while they are in use.
        QList<const FakeCloudServer::DriveFile *> folders, books;
        for (const auto &f : _fake->driveFiles) {
            if (f.mimeType == u"application/vnd.google-apps.folder"_s && !f.trashed)
                folders << &f;
            if (f.name.endsWith(u".xlsx"_s))
                books << &f;
        }
        QCOMPARE(folders.size(), 1);
        QCOMPARE(books.size(), 2);
        QCOMPARE(books.first()->parents, QStringList{folders.first()->id});
        QCOMPARE(books.first()->mimeType, u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"_s);
        QVERIFY(books.first()->content == workbook);
        QCOMPARE(books.first()->permissions.size(), 1);
        const OrderedJson p = books.first()->permissions.first();
        // The permission is compared as text, so the order of the keys counts and
        // sendNotificationEmail must be the string "true". The delimiter j is needed because the
        // message contains a closing bracket followed by a quote, which would end a plain raw
        // string.
        const QString expected = QString::fromLatin1(R"j({"type":"user","role":"reader","emailAddress":"ca@example.com",)j"
                                                     R"j("emailMessage":"Invoice update: 3 invoice(s)","sendNotificationEmail":"true"})j");
        QCOMPARE(QString::fromStdString(p.dump()), expected);
        // The folder look-up carries no spaces parameter.
        const auto requests = _fake->requestsTo(Route::drive);
        // The first GET is the folder look-up of the first share, made before any folder existed.
        const auto look = std::find_if(requests.begin(), requests.end(), [](const auto &r) { return r.method == "GET"; });
        QCOMPARE(look->queryValues(u"q"_s),
                 QStringList{u"name = 'Tarvellon CA Shares' and mimeType = 'application/vnd.google-apps.folder' and trashed = false"_s});
        QVERIFY(!look->query.hasQueryItem(u"spaces"_s));
    }

    // Credentials for the backups alone make the share ask again, for both scopes; a create answered
    // without an id is a state error.
    void caShareScopesAndMissingId()
    {
        store(credentials({kAppData}));
        // The folder is the first thing the share creates, so the missing id shows up there and
        // the message speaks of a folder and not of the workbook.
        _fake->driveCreateWithoutId = true;
        QCOMPARE(failureOf(_drive->uploadCaShareFile("x", u"ca@example.com"_s, u"m"_s, u"f.xlsx"_s)),
                 u"Bad state: Google Drive did not return a folder ID."_s);
        QVERIFY(!_browser.openedUrl.isEmpty());
        QCOMPARE(QUrlQuery(_browser.openedUrl).queryItemValue(u"scope"_s, QUrl::FullyDecoded), kAppData + u" "_s + kFile);
    }

    // A consent that never comes back ends after its wait, and so does connect.
    void consentTimesOut()
    {
        // Builds its own service because makeService() would pass the test browser, which
        // completes the consent. This opener reports success but never calls back, so the wait of
        // 300 ms has to end the sign-in.
        GoogleDriveService::Options o;
        o.openBrowser = [](QUrl) -> QCoro::Task<bool> { co_return true; }; // the user closed the browser
        o.legacyCredentialsFile = legacyFile();
        o.consentWait = std::chrono::milliseconds(300);
        GoogleDriveService drive(o);
        QCOMPARE(failureOf(drive.connect()), u"Google sign-in timed out waiting for the browser."_s);
        QVERIFY(!await(drive.isConnected()));
    }
};

// The tests need an event loop for the network and the coroutines but no windows, so a main
// function without a GUI is enough. The moc file is included below because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(GoogleDriveServiceTest)
#include "google_drive_service_test.moc"
