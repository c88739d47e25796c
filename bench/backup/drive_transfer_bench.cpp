// A backup container's trip to Google Drive and back through the fake's Drive v3, which runs in a
// thread of its own: our upload (resumable in 8 MiB chunks above 5 MB) and download beside curl
// sending the same bytes in one multipart request and fetching them with alt=media. Prints the median
// of each and their ratios (limit 1.5). Run it in a keyring of its own:
//
//     tests/support/with_secret_service.sh drive_transfer_bench [--mib 346] [--runs 3]
#include "../bench_support.h"
#include "services/backup/google_drive_service.h"
#include "support/fake_cloud_server.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Base64-like text, as a container's payload is.
QByteArray containerOf(int mib)
{
    // The alphabet holds 64 characters, so masking with 63 always lands on one of them: a state
    // ending in binary 000010 gives index 2, 'C'.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Shifting by 20 multiplies by 1,048,576, so 346 becomes 362,807,296 bytes. They start
    // uninitialized because the loop below writes every one.
    QByteArray b(qsizetype(mib) << 20, Qt::Uninitialized);
    // A fixed seed gives the same bytes in every run of the program. It must not be zero: the
    // xorshift steps would keep it at zero and fill the container with 'A'.
    quint32 x = 2463534242u;
    for (char &c : b) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        c = alphabet[x & 63];
    }
    return b;
}

// The extra "sh" after the script fills $0, so the first of args arrives as $1. False means the
// shell did not start or the script ended with a nonzero code; there is no time limit.
bool runShell(const QString &script, const QStringList &args)
{
    QProcess shell;
    shell.start(QStringLiteral("sh"), QStringList{QStringLiteral("-c"), script, QStringLiteral("sh")} + args);
    return shell.waitForFinished(-1) && shell.exitCode() == 0;
}

} // namespace

// Exit codes: 0 when both ratios are within the limit, 1 when a transfer fails or comes back
// different, 2 when a ratio is above it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::Options options;
    options.withNumber("mib", "Size of the container in MiB (at least 6, so it goes up resumable).", 346).withRuns(3).parse(app);
    const int mib = std::max(6, options.number("mib"));
    const int runs = options.runs();
    initTestProcess();
    TestEnv env;
    QTemporaryDir work;
    const QByteArray container = containerOf(mib);

    QThread serverThread;
    serverThread.start();
    FakeCloudServer *fake = nullptr;
    QObject anchor;
    // Functors invoked with the anchor as context run in the thread it belongs to, which is how
    // the fake is created, read and deleted there.
    anchor.moveToThread(&serverThread);
    QString token;
    DriveCredentials credentials;
    // The blocking call returns only after the functor has finished, so the captured references
    // stay valid and fake, token and credentials are set for the lines below.
    QMetaObject::invokeMethod(&anchor, [&] {
        fake = new FakeCloudServer();
        fake->listen();
        const QStringList scopes{QString::fromLatin1(GoogleDriveService::kAppDataScope)};
        token = fake->issueGoogleAccessToken(scopes);
        credentials.accessToken = token;
        credentials.refreshToken = fake->issueGoogleRefreshToken(scopes);
        credentials.scopes = scopes;
    }, Qt::BlockingQueuedConnection);
    fake->configureEnvironment();
    credentials.expiry = QDateTime::currentDateTimeUtc().addDays(1);
    LocalSecretStore secrets;
    await(secrets.write(QString::fromLatin1(GoogleDriveService::kCredentialsKey), QString::fromUtf8(credentials.toJson())));
    const QString base = fake->baseUrl();

    // curl's request: the same container in one multipart body.
    const QString body = work.filePath(QStringLiteral("body.bin"));
    {
        // The inner scope closes the file, so its buffer is written out before curl reads it.
        QFile f(body);
        f.open(QIODevice::WriteOnly);
        // The boundary "B" must match the one in curl's Content-Type header, and the empty line
        // ends each part's own headers.
        f.write("--B\r\nContent-Type: application/json; charset=UTF-8\r\n\r\n"
                "{\"name\":\"zub_backup_manual_curl.zubbak\",\"parents\":[\"appDataFolder\"]}\r\n"
                "--B\r\nContent-Type: application/octet-stream\r\n\r\n");
        f.write(container);
        f.write("\r\n--B--\r\n");
    }
    std::vector<double> curlUp, curlDown, oursUp, oursDown;
    const QString auth = QStringLiteral("Authorization: Bearer ") + token;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        // With -f an HTTP error status gives a nonzero exit, so a refused upload is not counted as
        // a time; --data-binary sends the file unchanged.
        if (!runShell(QStringLiteral("curl -sf -o /dev/null -H \"$1\" -H 'Content-Type: multipart/related; boundary=B' "
                                     "--data-binary @\"$2\" \"$3\""),
                      {auth, body, base + QStringLiteral("/upload/drive/v3/files?uploadType=multipart&fields=id")})) {
            std::fprintf(stderr, "curl upload failed\n");
            return 1;
        }
        curlUp.push_back(t.nsecsElapsed() / 1e9);
    }
    QString id;
    // Each curl run uploaded the same bytes, so the last file serves all the downloads.
    QMetaObject::invokeMethod(&anchor, [&] { id = fake->driveFiles.last().id; }, Qt::BlockingQueuedConnection);
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        if (!runShell(QStringLiteral("curl -sf -o \"$1\" -H \"$2\" \"$3\""),
                      {work.filePath(QStringLiteral("down.bin")), auth, base + QStringLiteral("/drive/v3/files/") + id + QStringLiteral("?alt=media")})) {
            std::fprintf(stderr, "curl download failed\n");
            return 1;
        }
        curlDown.push_back(t.nsecsElapsed() / 1e9);
    }
    QMetaObject::invokeMethod(&anchor, [&] { fake->driveFiles.clear(); }, Qt::BlockingQueuedConnection);

    GoogleDriveService::Options driveOptions;
    driveOptions.openBrowser = [](QUrl) -> QCoro::Task<bool> { co_return false; };
    GoogleDriveService drive(driveOptions);
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        const DriveUploadResult uploaded = await(drive.uploadBackup(container, false, QStringLiteral("manual")));
        oursUp.push_back(t.nsecsElapsed() / 1e9);
        // The upload's time is already stored, and the download's is stored before the comparison,
        // so neither includes the check.
        t.restart();
        const QByteArray back = await(drive.downloadBackup(uploaded.fileId));
        oursDown.push_back(t.nsecsElapsed() / 1e9);
        if (back != container) {
            std::fprintf(stderr, "run %d: the download differs from the upload\n", r);
            return 1;
        }
    }

    // The fake goes while its thread's event loop still runs, since after quit() this blocking
    // call would never be served.
    QMetaObject::invokeMethod(&anchor, [&] { delete fake; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();
    await(secrets.remove(QString::fromLatin1(GoogleDriveService::kCredentialsKey)));

    const double cu = Bench::median(curlUp), cd = Bench::median(curlDown), ou = Bench::median(oursUp), od = Bench::median(oursDown);
    std::printf("container %d MiB, %d runs, the fake's Drive on 127.0.0.1 in its own thread\n", mib, runs);
    std::printf("upload    curl multipart %.3f s   ours resumable %.3f s   ratio %.2f (limit 1.50)\n", cu, ou, ou / cu);
    std::printf("download  curl alt=media %.3f s   ours           %.3f s   ratio %.2f (limit 1.50)\n", cd, od, od / cd);
    // For example, upload at 1.20 and download at 1.60 give 2: one ratio above the limit is
    // enough.
    return ou / cu <= 1.5 && od / cd <= 1.5 ? 0 : 2;
}
