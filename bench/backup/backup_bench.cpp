// The backup's hot paths on a generated database:
//   backup_bench [--documents N] [--cache DIR]
// Writing the container, a save made while it is written (how long it waits), reading it back, and the
// restore, each with the peak memory growth; beside them the tools' equivalents: sqlite3 .backup with
// openssl enc -pbkdf2 -iter 120000 of the file, and openssl's HMAC, Base64 decoding, decryption and digest.
#include "../bench_support.h"
#include "../billing/billing_data.h"
#include "services/backup/backup_service.h"
#include "services/database_service.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

using namespace Bench;

namespace {

double toolMs(const QString &shell)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), shell});
    p.waitForFinished(-1);
    if (p.exitCode() != 0)
        std::printf("  (tool failed: %s)\n", p.readAllStandardError().constData());
    return double(t.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    Options args;
    args.withDocuments().withCache().parse(app);
    BillingData::Size size;
    size.documents = args.documents();
    const QString cached = BillingData::ensureDatabase(size, args.cache());
    const QDir dir = QFileInfo(cached).dir();
    const QString path = workingCopy(cached, "backup_bench");
    auto &db = DatabaseService::instance();
    run(db.connect());
    BackupService service(db);
    std::printf("database %s: %d documents, %.0f MB\n", qPrintable(path), size.documents,
                double(QFileInfo(path).size()) / 1e6);

    // Writing, with a save queued just behind the snapshot.
    resetPeak();
    long base = statusKb("VmRSS:");
    QElapsedTimer t;
    t.start();
    auto writing = service.createEncryptedBackup(QStringLiteral("bench password"), QStringLiteral("manual"));
    QElapsedTimer saveWait;
    saveWait.start();
    run(db.transaction<void>([](DbExecutor &ex) {
        ex.rawInsert(QStringLiteral("INSERT INTO customers (name) VALUES ('During the backup')"));
    }));
    const double saveMs = double(saveWait.nsecsElapsed()) / 1e6;
    const QByteArray container = run(std::move(writing));
    const double writeMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("backup: %.0f ms, container %.0f MB, peak growth %.0f MB; a save meanwhile waited %.0f ms\n", writeMs,
                double(container.size()) / 1e6, double(statusKb("VmHWM:") - base) / 1024, saveMs);

    const QString containerFile = dir.filePath(QStringLiteral("backup_bench.zubbak"));
    {
        QFile f(containerFile);
        f.open(QIODevice::WriteOnly);
        f.write(container);
    }
    const QString copy = dir.filePath(QStringLiteral("backup_bench_copy.db"));
    std::printf("  sqlite3 .backup + openssl enc -pbkdf2 -iter 120000: %.0f ms\n",
                toolMs(QStringLiteral("sqlite3 '%1' \".backup '%2'\" && openssl enc -aes-256-cbc -pbkdf2 -iter 120000 "
                                      "-pass pass:x -in '%2' -out '%2.enc'")
                           .arg(path, copy)));

    resetPeak();
    base = statusKb("VmRSS:");
    t.restart();
    auto backup = run(service.decryptBackup(container, QStringLiteral("bench password")));
    const double readMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("decrypt: %.0f ms, %lld rows, peak growth %.0f MB\n", readMs, backup->totalRows(),
                double(statusKb("VmHWM:") - base) / 1024);
    // The tools on the same container: the HMAC over it, the payload's Base64, its decryption, its digest.
    std::printf("  openssl dgst -hmac, base64 -d, enc -d, sha256: %.0f ms\n",
                toolMs(QStringLiteral("f='%1'; openssl dgst -sha256 -mac HMAC -macopt hexkey:00 \"$f\" >/dev/null && "
                                      "sed -e 's/.*\"payload\":\"//' -e 's/\".*//' \"$f\" | openssl base64 -d -A > \"$f.bin\" && "
                                      "openssl enc -d -aes-256-cbc -nopad -K %2 -iv %3 -in \"$f.bin\" | openssl dgst -sha256 >/dev/null")
                           .arg(containerFile, QString(64, QLatin1Char('0')), QString(32, QLatin1Char('0')))));

    resetPeak();
    base = statusKb("VmRSS:");
    t.restart();
    run(service.restoreBackup(backup));
    std::printf("restore: %.0f ms, peak growth %.0f MB\n", double(t.nsecsElapsed()) / 1e6,
                double(statusKb("VmHWM:") - base) / 1024);
    std::printf("  openssl enc -d + sqlite3 .restore: %.0f ms\n",
                toolMs(QStringLiteral("openssl enc -d -aes-256-cbc -pbkdf2 -iter 120000 -pass pass:x -in '%1.enc' -out '%1.dec' "
                                      "&& sqlite3 '%1.restored' \".restore '%1.dec'\"")
                           .arg(copy)));

    db.shutdown();
    for (const QString &f : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), containerFile,
                             containerFile + QStringLiteral(".bin"), copy, copy + QStringLiteral(".enc"),
                             copy + QStringLiteral(".dec"), copy + QStringLiteral(".restored")})
        QFile::remove(f);
    return 0;
}
