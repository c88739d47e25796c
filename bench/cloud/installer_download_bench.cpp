// The update installer's download and verification: the update controller fetches a generated
// installer (256 MiB by default) from the fake server, which runs in a thread of its own, writes it into
// its private folder and checks its SHA-256 against the version document. The same route fetched with
// `curl -o` and then hashed with `sha256sum` is the yardstick. Prints the median of each, their ratio
// and the growth of the process's peak resident memory during our downloads.
//
//     installer_download_bench [--mib 256] [--runs 3]
#include "../bench_support.h"

#include "controllers/update_controller.h"
#include "services/cloud/firebase_service.h"
#include "support/fake_cloud_server.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Bench::median;
using Bench::statusKb;

// Writes `mib` MiB of varied bytes a slice at a time and returns their SHA-256 in hex.
QByteArray generate(const QString &path, int mib)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray slice(1 << 20, Qt::Uninitialized);
    quint32 x = 2463534242u;
    for (int m = 0; m < mib; ++m) {
        for (qsizetype i = 0; i < slice.size(); i += 4) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            memcpy(slice.data() + i, &x, 4);
        }
        file.write(slice);
        hash.addData(slice);
    }
    return hash.result().toHex();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withNumber("mib", "Size of the generated installer in MiB.", 256).withRuns(3).parse(app);
    const int mib = args.number("mib");
    const int runs = args.runs();
    initTestProcess();
    TestEnv env;
    QTemporaryDir work;
    const QString source = work.filePath(QStringLiteral("installer.bin"));
    const QByteArray digest = generate(source, mib);

    QThread serverThread;
    serverThread.start();
    FakeCloudServer *fake = nullptr;
    // The server is made, fed and started in its own thread.
    QObject anchor;
    anchor.moveToThread(&serverThread);
    QMetaObject::invokeMethod(&anchor, [&] {
        fake = new FakeCloudServer();
        fake->listen();
        fake->addDiskFile(QStringLiteral("setup.exe"), source);
        OrderedJson fields = OrderedJson::object();
        fields["version"] = {{"stringValue", "9.0.0"}};
        fields["download_url"] = {{"stringValue", (fake->baseUrl() + "/files/setup.exe").toStdString()}};
        fields["installer_sha256"] = {{"stringValue", digest.toStdString()}};
        fake->putDocument(QStringLiteral("app_config/windows_version"), fields);
    }, Qt::BlockingQueuedConnection);
    fake->configureEnvironment();
    const QString url = fake->baseUrl() + QStringLiteral("/files/setup.exe");

    std::vector<double> curlSeconds, oursSeconds;
    for (int r = 0; r < runs; ++r) {
        const QString out = work.filePath(QStringLiteral("curl.bin"));
        QElapsedTimer t;
        t.start();
        QProcess shell;
        shell.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("curl -s -o \"$1\" \"$2\" && sha256sum \"$1\""),
                                           QStringLiteral("sh"), out, url});
        shell.waitForFinished(-1);
        curlSeconds.push_back(t.nsecsElapsed() / 1e9);
        if (!shell.readAllStandardOutput().startsWith(digest)) {
            std::fprintf(stderr, "curl run %d: wrong digest\n", r);
            return 1;
        }
        QFile::remove(out);
    }

    long growthKb = 0;
    for (int r = 0; r < runs; ++r) {
        DesktopFirebaseService::resetProcessClient();
        bool started = false;
        UpdateController::Options options;
        options.version = [] { return std::optional<QString>(QStringLiteral("1.0.0")); };
        options.openFile = [&started](QString) -> QCoro::Task<bool> {
            started = true;
            co_return true;
        };
        options.showDialog = [] {};
        options.quit = [] {};
        options.dialogDelay = std::chrono::hours(1);
        UpdateController controller(options);
        controller.onInit();
        await(controller.waitFirstCheck());
        if (!controller.hasUpdate()) {
            std::fprintf(stderr, "the version document was not read\n");
            return 1;
        }
        Bench::resetPeak();
        const long before = statusKb("VmRSS:");
        QElapsedTimer t;
        t.start();
        await(controller.runDownloadAndInstall());
        oursSeconds.push_back(t.nsecsElapsed() / 1e9);
        growthKb = std::max(growthKb, statusKb("VmHWM:") - before);
        if (!started) {
            std::fprintf(stderr, "run %d: the installer was not verified and started\n", r);
            return 1;
        }
        QDir(controller.downloadFolder()).removeRecursively();
    }

    QMetaObject::invokeMethod(&anchor, [&] { delete fake; }, Qt::BlockingQueuedConnection);
    serverThread.quit();
    serverThread.wait();

    const double c = median(curlSeconds), o = median(oursSeconds);
    std::printf("installer %d MiB, %d runs, fake server on 127.0.0.1 in its own thread\n", mib, runs);
    std::printf("curl -o + sha256sum   median %.3f s  (%.0f MiB/s)\n", c, mib / c);
    std::printf("update controller     median %.3f s  (%.0f MiB/s)\n", o, mib / o);
    std::printf("ratio ours / curl     %.2f  (limit 1.50)\n", o / c);
    std::printf("peak memory growth    %.1f MiB  (limit 32)\n", growthKb / 1024.0);
    return o / c <= 1.5 && growthKb < 32 * 1024 ? 0 : 2;
}
