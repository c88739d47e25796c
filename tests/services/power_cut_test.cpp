// A commit that was reported must survive a power cut. The files SQLite writes go through a VFS of
// our own that keeps, for each file, what the disk is sure to hold: the contents as of the file's
// last sync, and a deletion only once the folder was synced after it. Right after COMMIT returns the
// power is "cut": those sure contents are written into a fresh folder and opened with the sqlite3
// shell, which recovers from whatever journal or log is there, as SQLite would at the next start.
#include "support/test_env.h"

#include "services/database_service.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <sqlite3.h>

#include <cstring>
#include <mutex>

namespace {

struct SureFile {
    QByteArray contents;
    bool exists = false;
};

std::mutex g_mutex;
QHash<QString, SureFile> g_sure;
sqlite3_vfs *g_real = nullptr;

struct LossyFile {
    sqlite3_file base;
    QString *path; // owned
    sqlite3_file *real() { return reinterpret_cast<sqlite3_file *>(this + 1); }
};

LossyFile *lossy(sqlite3_file *f) { return reinterpret_cast<LossyFile *>(f); }

QByteArray readAll(sqlite3_file *real)
{
    sqlite3_int64 size = 0;
    real->pMethods->xFileSize(real, &size);
    QByteArray bytes(qsizetype(size), Qt::Uninitialized);
    if (size > 0)
        real->pMethods->xRead(real, bytes.data(), int(size), 0);
    return bytes;
}

int xClose(sqlite3_file *f)
{
    LossyFile *l = lossy(f);
    const int rc = l->real()->pMethods->xClose(l->real());
    delete l->path;
    return rc;
}
int xRead(sqlite3_file *f, void *buf, int n, sqlite3_int64 off) { return lossy(f)->real()->pMethods->xRead(lossy(f)->real(), buf, n, off); }
int xWrite(sqlite3_file *f, const void *buf, int n, sqlite3_int64 off) { return lossy(f)->real()->pMethods->xWrite(lossy(f)->real(), buf, n, off); }
int xTruncate(sqlite3_file *f, sqlite3_int64 size) { return lossy(f)->real()->pMethods->xTruncate(lossy(f)->real(), size); }
int xSync(sqlite3_file *f, int flags)
{
    LossyFile *l = lossy(f);
    const int rc = l->real()->pMethods->xSync(l->real(), flags);
    if (rc == SQLITE_OK && l->path) {
        // SQLite syncs the folder of a new journal or log on its first sync, so the file's existence
        // is as sure as its contents from here on.
        std::lock_guard lock(g_mutex);
        g_sure[*l->path] = {readAll(l->real()), true};
    }
    return rc;
}
int xFileSize(sqlite3_file *f, sqlite3_int64 *size) { return lossy(f)->real()->pMethods->xFileSize(lossy(f)->real(), size); }
int xLock(sqlite3_file *f, int level) { return lossy(f)->real()->pMethods->xLock(lossy(f)->real(), level); }
int xUnlock(sqlite3_file *f, int level) { return lossy(f)->real()->pMethods->xUnlock(lossy(f)->real(), level); }
int xCheckReservedLock(sqlite3_file *f, int *out) { return lossy(f)->real()->pMethods->xCheckReservedLock(lossy(f)->real(), out); }
int xFileControl(sqlite3_file *f, int op, void *arg) { return lossy(f)->real()->pMethods->xFileControl(lossy(f)->real(), op, arg); }
int xSectorSize(sqlite3_file *f) { return lossy(f)->real()->pMethods->xSectorSize(lossy(f)->real()); }
int xDeviceCharacteristics(sqlite3_file *f)
{
    // No promise of atomic or ordered writes beyond what a sync gives.
    return lossy(f)->real()->pMethods->xDeviceCharacteristics(lossy(f)->real()) &
           ~(SQLITE_IOCAP_ATOMIC | SQLITE_IOCAP_SAFE_APPEND | SQLITE_IOCAP_SEQUENTIAL | SQLITE_IOCAP_POWERSAFE_OVERWRITE);
}
int xShmMap(sqlite3_file *f, int pg, int sz, int extend, void volatile **pp) { return lossy(f)->real()->pMethods->xShmMap(lossy(f)->real(), pg, sz, extend, pp); }
int xShmLock(sqlite3_file *f, int offset, int n, int flags) { return lossy(f)->real()->pMethods->xShmLock(lossy(f)->real(), offset, n, flags); }
void xShmBarrier(sqlite3_file *f) { lossy(f)->real()->pMethods->xShmBarrier(lossy(f)->real()); }
int xShmUnmap(sqlite3_file *f, int del) { return lossy(f)->real()->pMethods->xShmUnmap(lossy(f)->real(), del); }

const sqlite3_io_methods kMethods = {
    2,       xClose,     xRead,       xWrite,    xTruncate,  xSync,     xFileSize,   xLock,      xUnlock,
    xCheckReservedLock, xFileControl, xSectorSize, xDeviceCharacteristics, xShmMap, xShmLock, xShmBarrier, xShmUnmap,
    nullptr, nullptr,
};

int vOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *f, int flags, int *outFlags)
{
    LossyFile *l = lossy(f);
    l->base.pMethods = nullptr;
    const int rc = g_real->xOpen(g_real, name, l->real(), flags, outFlags);
    if (rc != SQLITE_OK) {
        return rc;
    }
    l->path = name ? new QString(QString::fromUtf8(name)) : nullptr;
    l->base.pMethods = &kMethods;
    if (l->path) {
        std::lock_guard lock(g_mutex);
        if (!g_sure.contains(*l->path))
            g_sure.insert(*l->path, {});
    }
    return rc;
}
int vDelete(sqlite3_vfs *, const char *name, int syncDir)
{
    const int rc = g_real->xDelete(g_real, name, syncDir);
    // Without a sync of the folder the deletion may not reach the disk: the file comes back.
    if (rc == SQLITE_OK && syncDir) {
        std::lock_guard lock(g_mutex);
        g_sure[QString::fromUtf8(name)] = {};
    }
    return rc;
}
int vAccess(sqlite3_vfs *, const char *name, int flags, int *out) { return g_real->xAccess(g_real, name, flags, out); }
int vFullPathname(sqlite3_vfs *, const char *name, int n, char *out) { return g_real->xFullPathname(g_real, name, n, out); }
int vRandomness(sqlite3_vfs *, int n, char *out) { return g_real->xRandomness(g_real, n, out); }
int vSleep(sqlite3_vfs *, int us) { return g_real->xSleep(g_real, us); }
int vCurrentTime(sqlite3_vfs *, double *out) { return g_real->xCurrentTime(g_real, out); }
int vGetLastError(sqlite3_vfs *, int n, char *out) { return g_real->xGetLastError(g_real, n, out); }
int vCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *out) { return g_real->xCurrentTimeInt64(g_real, out); }

sqlite3_vfs g_lossy;

void installLossyVfs()
{
    g_real = sqlite3_vfs_find(nullptr);
    std::memset(&g_lossy, 0, sizeof g_lossy);
    g_lossy.iVersion = 2;
    g_lossy.szOsFile = int(sizeof(LossyFile)) + g_real->szOsFile;
    g_lossy.mxPathname = g_real->mxPathname;
    g_lossy.zName = "lossy";
    g_lossy.xOpen = vOpen;
    g_lossy.xDelete = vDelete;
    g_lossy.xAccess = vAccess;
    g_lossy.xFullPathname = vFullPathname;
    g_lossy.xRandomness = vRandomness;
    g_lossy.xSleep = vSleep;
    g_lossy.xCurrentTime = vCurrentTime;
    g_lossy.xGetLastError = vGetLastError;
    g_lossy.xCurrentTimeInt64 = vCurrentTimeInt64;
    sqlite3_vfs_register(&g_lossy, 1);
}

// Time passes: the system has written everything out, as it does within seconds.
void settle()
{
    std::lock_guard lock(g_mutex);
    for (auto it = g_sure.begin(); it != g_sure.end(); ++it) {
        QFile f(it.key());
        it->exists = f.open(QIODevice::ReadOnly);
        it->contents = it->exists ? f.readAll() : QByteArray();
    }
}

// The power goes: what the disk is sure to hold, written into `folder` under the same names.
void cutPower(const QString &folder)
{
    QDir().mkpath(folder);
    std::lock_guard lock(g_mutex);
    for (auto it = g_sure.cbegin(); it != g_sure.cend(); ++it) {
        if (!it->exists)
            continue;
        QFile out(folder + QLatin1Char('/') + QFileInfo(it.key()).fileName());
        if (out.open(QIODevice::WriteOnly))
            out.write(it->contents);
    }
}

} // namespace

class PowerCutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        initTestProcess();
        installLossyVfs();
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        std::lock_guard lock(g_mutex);
        g_sure.clear();
    }
    void cleanup() { _env.reset(); }

    // The program's own connection: the sale it reported is there after the cut.
    void reportedSaveSurvives()
    {
        auto &db = DatabaseService::instance();
        await(db.connect());
        await(db.insert("customers", {{"name", "Before"}}));
        // Reported as saved once this returns.
        await(db.transaction<int>([](DbExecutor &ex) {
            ex.insert("customers", {{"name", "Asha"}});
            return 0;
        }));
        const QString after = _env->path("after-cut");
        cutPower(after);
        QCOMPARE(sqliteShell(after + "/test.db", "SELECT group_concat(name, ',') FROM customers"),
                 QStringLiteral("Before,Asha"));
        QCOMPARE(sqliteShell(after + "/test.db", "PRAGMA integrity_check"), QStringLiteral("ok"));
    }

    // The same cut against the settings that lost reported saves: proof the cut is real enough to
    // lose them.
    void weakerSettingsLoseTheSave_data()
    {
        QTest::addColumn<QString>("pragmas");
        QTest::newRow("rollback journal, folder never synced") << "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;";
        QTest::newRow("write-ahead log not synced at commit") << "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;";
    }
    void weakerSettingsLoseTheSave()
    {
        QFETCH(QString, pragmas);
        const QString path = _env->path("weak.db");
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, pragmas.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        QCOMPARE(sqlite3_exec(db, "CREATE TABLE customers (name TEXT); INSERT INTO customers VALUES ('Before');",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        // Everything so far is on the disk for sure.
        QCOMPARE(sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr), SQLITE_OK);
        settle();
        QCOMPARE(sqlite3_exec(db, "BEGIN IMMEDIATE; INSERT INTO customers VALUES ('Asha'); COMMIT;", nullptr, nullptr,
                              nullptr),
                 SQLITE_OK);
        const QString after = _env->path("after-cut");
        cutPower(after);
        sqlite3_close(db);
        QCOMPARE(sqliteShell(after + "/weak.db", "SELECT group_concat(name, ',') FROM customers"), QStringLiteral("Before"));
    }

private:
    std::unique_ptr<TestEnv> _env;
};

QTEST_GUILESS_MAIN(PowerCutTest)
#include "power_cut_test.moc"
