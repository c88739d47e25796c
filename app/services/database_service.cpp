#include "database_service.h"

#include "database_schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sqlite3.h>

#include <cstdio>

DatabaseService &DatabaseService::instance()
{
    // Lives until the process ends; its worker thread is joined at exit.
    static DatabaseService service;
    return service;
}

DatabaseService::DatabaseService() = default;

DatabaseService::~DatabaseService()
{
    // Close on the worker and wait for it: the connection and its statements belong to that thread, and
    // the members below are destroyed right after this body.
    _worker.post([this] { closeOnWorker(); });
    _worker.shutdown();
}

QString DatabaseService::getDatabaseFilePath()
{
    const QString fromEnv = qEnvironmentVariable("ZUB_DATABASE_PATH");
    if (!fromEnv.isEmpty())
        return fromEnv;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QStringLiteral("zub_database.db"));
}

void DatabaseService::loadSqliteLibrary()
{
    sqlite3 *db = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw DatabaseException(QStringLiteral("SQLite could not be loaded: ") + message, rc, rc);
}

std::optional<QString> DatabaseService::databasePath() const
{
    std::lock_guard lock(_pathMutex);
    return _openPath;
}

void DatabaseService::rollbackQuietly(DbExecutor &ex)
{
    try {
        ex.execute(QStringLiteral("ROLLBACK"));
    } catch (const DatabaseException &) {
        // SQLite may already have rolled back on its own (for example after SQLITE_FULL).
    }
}

DbExecutor &DatabaseService::openOnWorker()
{
    if (!_executor)
        openSequence(getDatabaseFilePath());
    return *_executor;
}

void DatabaseService::openSequence(const QString &path)
{
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath()))
        throw DatabaseException(QStringLiteral("Cannot create the folder of the database file: %1").arg(path),
                                SQLITE_CANTOPEN, SQLITE_CANTOPEN);

    sqlite3 *db = nullptr;
    // Only the worker thread ever touches this connection, so SQLite's per-call locking is pure cost.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        const int ext = db ? sqlite3_extended_errcode(db) : rc;
        sqlite3_close(db);
        throw DatabaseException(QStringLiteral("Cannot open the database file %1: %2").arg(path, msg), rc & 0xff,
                                ext);
    }
    sqlite3_extended_result_codes(db, 1);

    auto ex = std::make_unique<DbExecutor>(db);
    try {
        // Configure.
        ex->execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
        ex->execute(QStringLiteral("PRAGMA cache_size = -16000"));

        // Create or upgrade. A file newer than this program is left exactly as it is.
        const int stored = ex->userVersion();
        if (stored < kSchemaVersion) {
            runInTransaction<void>(*ex, QStringLiteral("BEGIN EXCLUSIVE"), [](DbExecutor &tx) {
                const int version = tx.userVersion();
                if (version == 0)
                    DatabaseSchema::_createTables(tx);
                else if (version < kSchemaVersion)
                    DatabaseSchema::upgrade(tx, version);
                if (version < kSchemaVersion)
                    tx.setUserVersion(kSchemaVersion);
            });
        }

        // Open callback.
        ex->execute(QStringLiteral("PRAGMA foreign_keys = ON;"));
        try {
            DatabaseSchema::ensureDefaultAdmin(*ex);
        } catch (...) {
        }
        try {
            ex->execute(QStringLiteral("PRAGMA optimize"));
        } catch (...) {
        }
    } catch (...) {
        ex.reset();
        sqlite3_close(db);
        throw;
    }

    _db = db;
    _executor = std::move(ex);
    {
        std::lock_guard lock(_pathMutex);
        _openPath = path;
    }
    std::fprintf(stdout, "SQLite Database initialized at: %s\n", path.toLocal8Bit().constData());
    std::fflush(stdout);
}

void DatabaseService::closeOnWorker()
{
    _executor.reset(); // finalizes the cached statements first
    if (_db) {
        const int rc = sqlite3_close(_db);
        if (rc != SQLITE_OK)
            sqlite3_close_v2(_db);
        _db = nullptr;
    }
    std::lock_guard lock(_pathMutex);
    _openPath.reset();
}

QCoro::Task<> DatabaseService::connect()
{
    auto op = _worker.run<void>([this] { openOnWorker(); });
    co_await op;
}

QCoro::Task<> DatabaseService::close()
{
    auto op = _worker.run<void>([this] { closeOnWorker(); });
    co_await op;
}

QCoro::Task<DbRows> DatabaseService::rawQuery(QString sql, QVariantList args)
{
    auto op = _worker.run<DbRows>([this, sql, args] { return openOnWorker().rawQuery(sql, args); });
    co_return co_await op;
}

QCoro::Task<DbRows> DatabaseService::query(QString table, QString orderBy, QString where, QVariantList whereArgs)
{
    auto op = _worker.run<DbRows>(
        [this, table, orderBy, where, whereArgs] { return openOnWorker().query(table, orderBy, where, whereArgs); });
    co_return co_await op;
}

QCoro::Task<qint64> DatabaseService::insert(QString table, QVariantMap row)
{
    auto op = _worker.run<qint64>([this, table, row] { return openOnWorker().insert(table, row); });
    co_return co_await op;
}

QCoro::Task<int> DatabaseService::update(QString table, QVariantMap values, QVariantList idArgs)
{
    auto op = _worker.run<int>(
        [this, table, values, idArgs] { return openOnWorker().update(table, values, idArgs); });
    co_return co_await op;
}

QCoro::Task<int> DatabaseService::remove(QString table, QString where, QVariantList whereArgs)
{
    auto op = _worker.run<int>(
        [this, table, where, whereArgs] { return openOnWorker().remove(table, where, whereArgs); });
    co_return co_await op;
}

QCoro::Task<QVariantList> DatabaseService::applyBatch(DbBatch batch)
{
    auto op = _worker.run<QVariantList>([this, batch] {
        return runInTransaction<QVariantList>(openOnWorker(), QStringLiteral("BEGIN IMMEDIATE"),
                                               [&batch](DbExecutor &ex) { return ex.applyBatch(batch); });
    });
    co_return co_await op;
}

QCoro::Task<QString> DatabaseService::resetLocalDatabase()
{
    auto op = _worker.run<QString>([this] {
        QString path;
        {
            std::lock_guard lock(_pathMutex);
            path = _openPath.value_or(QString());
        }
        if (path.isEmpty())
            path = getDatabaseFilePath();
        closeOnWorker();
        for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
            const QString companion = path + suffix;
            if (QFileInfo::exists(companion) && !QFile::remove(companion))
                throw DatabaseException(QStringLiteral("Cannot delete %1").arg(companion));
        }
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw DatabaseException(QStringLiteral("Cannot delete %1").arg(path));
        openSequence(path);
        return path;
    });
    co_return co_await op;
}
