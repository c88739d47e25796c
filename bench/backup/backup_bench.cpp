// The backup's hot paths on a generated database:
//   backup_bench [--documents N] [--cache DIR]
// Writing the container, a save made while it is written (how long it waits), reading it back, and the
// restore, each with the peak memory growth; beside them the tools' equivalents: sqlite3 .backup with
// openssl enc -pbkdf2 -iter 120000 of the file, and openssl's HMAC, Base64 decoding, decryption and digest;
// the restore beside its floor (the same rows inserted by prepared statements in one transaction), and
// every table compared row for row with the sqlite3 tool before the backup and after the restore.
#include "../bench_support.h"
#include "../billing/billing_data.h"
#include "services/backup/backup_service.h"
#include "services/database_service.h"

#include <QCryptographicHash>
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

// Each table's rows as the sqlite3 tool reads them (storage class and all 17 digits of a real), hashed:
// the round trip's check, independent of our reader and writer.
QMap<QString, QByteArray> tableDigests(const QString &file)
{
    auto shell = [&](const QString &sql) {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), file, sql});
        p.waitForFinished(-1);
        return p.readAllStandardOutput();
    };
    QMap<QString, QByteArray> out;
    const QByteArray names =
        shell(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"));
    for (const QByteArray &table : names.split('\n')) {
        if (table.isEmpty())
            continue;
        QStringList parts;
        for (const QByteArray &c : shell(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(QString::fromUtf8(table))).split('\n'))
            if (!c.isEmpty())
                parts << QStringLiteral("CASE typeof(\"%1\") WHEN 'real' THEN printf('r:%!.17g', \"%1\") "
                                        "ELSE typeof(\"%1\") || ':' || quote(\"%1\") END")
                             .arg(QString::fromUtf8(c));
        const QByteArray rows = shell(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                          .arg(parts.join(QStringLiteral(" || '|' || ")), QString::fromUtf8(table)));
        out[QString::fromUtf8(table)] = QCryptographicHash::hash(rows, QCryptographicHash::Sha256);
    }
    return out;
}

// The restore's floor: the backup's rows inserted into empty tables of the same schema by prepared
// statements (one per table and column list) in one transaction, on a connection of its own.
double insertFloorMs(const QString &schemaFrom, const QString &into, const DecryptedBackup &backup)
{
    QFile::remove(into);
    QProcess p;
    p.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sqlite3 '%1' .schema | grep -v sqlite_sequence | sqlite3 '%2'").arg(schemaFrom, into)});
    p.waitForFinished(-1);
    sqlite3 *db = nullptr;
    sqlite3_open(into.toUtf8().constData(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF", nullptr, nullptr, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (const DecryptedBackup::Table &table : backup.tables) {
        std::vector<sqlite3_stmt *> statements(table.shapes.size(), nullptr);
        for (size_t i = 0; i < table.shapes.size(); ++i) {
            QStringList quoted, marks;
            for (const QString &c : table.shapes[i]) {
                quoted << QLatin1Char('"') + c + QLatin1Char('"');
                marks << QStringLiteral("?");
            }
            const QByteArray sql = QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                       .arg(table.name, quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))
                                       .toUtf8();
            sqlite3_prepare_v2(db, sql.constData(), -1, &statements[i], nullptr);
        }
        for (qsizetype r = 0; r < table.rowCount(); ++r) {
            sqlite3_stmt *s = statements[table.rowShape[size_t(r)]];
            const BackupCell *cells = table.valuesOf(r);
            const int n = int(table.columnsOf(r).size());
            for (int c = 0; c < n; ++c) {
                switch (cells[c].type) {
                case BackupCell::Integer:
                    sqlite3_bind_int64(s, c + 1, cells[c].integer);
                    break;
                case BackupCell::Real:
                    sqlite3_bind_double(s, c + 1, cells[c].real);
                    break;
                case BackupCell::Text: {
                    const std::string_view text = backup.textOf(cells[c]);
                    sqlite3_bind_text(s, c + 1, text.data(), int(text.size()), SQLITE_STATIC);
                    break;
                }
                default:
                    sqlite3_bind_null(s, c + 1);
                }
            }
            sqlite3_step(s);
            sqlite3_reset(s);
        }
        for (sqlite3_stmt *s : statements)
            sqlite3_finalize(s);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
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
    // What the restore must give back: the tables as the backup's snapshot saw them. The save made during
    // the backup may be in it or not; when it is not, it leaves the live tables before they are read.
    {
        QProcess count;
        count.start(QStringLiteral("sqlite3"), {path, QStringLiteral("SELECT count(*) FROM customers")});
        count.waitForFinished(-1);
        if (backup->rowCount(QStringLiteral("customers")) < count.readAllStandardOutput().trimmed().toLongLong())
            toolMs(QStringLiteral("sqlite3 '%1' \"DELETE FROM customers WHERE name = 'During the backup'\"").arg(path));
    }
    const QMap<QString, QByteArray> before = tableDigests(path);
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
    const double restoreMs = double(t.nsecsElapsed()) / 1e6;
    std::printf("restore: %.0f ms, peak growth %.0f MB\n", restoreMs, double(statusKb("VmHWM:") - base) / 1024);
    const QString floorFile = dir.filePath(QStringLiteral("backup_bench_floor.db"));
    const double floorMs = insertFloorMs(path, floorFile, *backup);
    std::printf("  the same rows by prepared statements in one transaction: %.0f ms (restore %.2fx)\n", floorMs,
                restoreMs / floorMs);
    const QMap<QString, QByteArray> after = tableDigests(path);
    QStringList differing;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        if (after.value(it.key()) != it.value())
            differing << it.key();
    std::printf("round trip: %lld tables, %s\n", qlonglong(before.size()),
                differing.isEmpty() ? "every table's rows identical"
                                    : qPrintable(QStringLiteral("DIFFERENT: ") + differing.join(QStringLiteral(", "))));
    std::printf("  openssl enc -d + sqlite3 .restore: %.0f ms\n",
                toolMs(QStringLiteral("openssl enc -d -aes-256-cbc -pbkdf2 -iter 120000 -pass pass:x -in '%1.enc' -out '%1.dec' "
                                      "&& sqlite3 '%1.restored' \".restore '%1.dec'\"")
                           .arg(copy)));

    db.shutdown();
    for (const QString &f : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm"), containerFile,
                             containerFile + QStringLiteral(".bin"), copy, copy + QStringLiteral(".enc"),
                             copy + QStringLiteral(".dec"), copy + QStringLiteral(".restored"), floorFile,
                             floorFile + QStringLiteral("-wal"), floorFile + QStringLiteral("-shm")})
        QFile::remove(f);
    return differing.isEmpty() ? 0 : 1;
}
