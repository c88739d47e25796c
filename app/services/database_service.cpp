#include "database_service.h"

#include "database_schema.h"

#include "l10n/app_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <sqlite3.h>

#include <cstdio>

namespace {

void shutdownAtExit() { DatabaseService::instance().shutdown(); }

DatabaseOpenError readOnlyFile(const QString &path)
{
    return DatabaseOpenError(
        DatabaseOpenError::Reason::ReadOnly,
        AppTranslations::tr("The data file @path cannot be written to: the file or its folder is read-only.",
                            {{QStringLiteral("path"), QDir::toNativeSeparators(path)}}),
        SQLITE_READONLY);
}

DatabaseOpenError damagedFile(const QString &path, const QString &detail)
{
    qWarning("The data file %s failed its check: %s", qPrintable(path), qPrintable(detail));
    return DatabaseOpenError(
        DatabaseOpenError::Reason::Damaged,
        AppTranslations::tr("The data file @path is damaged, so Tarvellon will not open it. The file has not been changed.",
                            {{QStringLiteral("path"), QDir::toNativeSeparators(path)}}),
        SQLITE_CORRUPT);
}

bool isDamage(const DatabaseException &e) { return e.code() == SQLITE_NOTADB || e.code() == SQLITE_CORRUPT; }

} // namespace

DatabaseService &DatabaseService::instance()
{
    // Lives until the process ends. Its worker is joined before the application object goes (at the
    // end of the event loop, or at the latest as the application is destroyed), because a job that
    // finishes resumes its caller through that object.
    static DatabaseService service;
    static const bool hooked = [] {
        if (QCoreApplication::instance())
            qAddPostRoutine(&shutdownAtExit);
        return true;
    }();
    Q_UNUSED(hooked)
    return service;
}

DatabaseService::DatabaseService() = default;

DatabaseService::~DatabaseService() { shutdown(); }

void DatabaseService::shutdown()
{
    // The connection and its statements belong to the worker: it closes them last, after whatever
    // writes were still queued.
    _worker.shutdown([this] { closeOnWorker(); });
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

    // Every save would fail later on a file or folder that cannot be written: refuse it now.
    const QFileInfo folder(info.absolutePath());
    if (!folder.isWritable() || (info.exists() && !info.isWritable()))
        throw readOnlyFile(path);

    // One program per file. A lock left by a program that died is taken over; a live one's never,
    // however old (no stale time).
    std::unique_ptr<QLockFile> lock = std::move(_lock);
    if (!lock) {
        lock = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
        lock->setStaleLockTime(0);
        if (!lock->tryLock(0)) {
            switch (lock->error()) {
            case QLockFile::LockFailedError:
                throw DatabaseOpenError(DatabaseOpenError::Reason::AlreadyOpen,
                                        AppTranslations::tr("Tarvellon is already open with this data file."), SQLITE_BUSY);
            case QLockFile::PermissionError:
                throw readOnlyFile(path);
            default:
                throw DatabaseException(QStringLiteral("Cannot lock the database file %1").arg(path), SQLITE_CANTOPEN,
                                        SQLITE_CANTOPEN);
            }
        }
    }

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
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    auto ex = std::make_unique<DbExecutor>(db);
    try {
        // SQLite opens a file it may not write read-only without a word; every save would then fail.
        if (sqlite3_db_readonly(db, "main") == 1)
            throw readOnlyFile(path);

        // Refusals come before anything is written, so a refused file stays byte for byte as it was.
        int stored = 0;
        try {
            // Configure. Preparing the first statement reads the file's header: a file that is not a
            // database fails here.
            ex->execute(QStringLiteral("PRAGMA temp_store = MEMORY"));
            ex->execute(QStringLiteral("PRAGMA cache_size = -16000"));
            stored = ex->userVersion();
            if (stored > kSchemaVersion)
                throw DatabaseOpenError(DatabaseOpenError::Reason::NewerVersion,
                                        AppTranslations::tr("This data file was made by a newer version of Tarvellon "
                                                            "(schema @version). Please update Tarvellon.",
                                                            {{QStringLiteral("version"), QString::number(stored)}}),
                                        SQLITE_CANTOPEN);
            if (stored > 0) {
                const DbRows check = ex->rawQuery(QStringLiteral("PRAGMA quick_check"));
                const QString first = check.isEmpty() ? QString() : check.first().at(0).toString();
                if (first != QLatin1String("ok"))
                    throw damagedFile(path, first);
            }
        } catch (const DatabaseOpenError &) {
            throw;
        } catch (const DatabaseException &e) {
            if (isDamage(e))
                throw damagedFile(path, e.message());
            throw;
        }

        // Durable commits (see the class comment). A file not yet in WAL mode is written with a
        // truncated journal until it is switched, after the schema step: that journal is emptied and
        // synced at each commit rather than deleted. A deletion may not reach the disk before a power
        // cut and would come back as a hot journal that undoes the switch, and with it everything
        // logged since. (An empty file takes the switch only with its first page, so it comes last.)
        ex->execute(QStringLiteral("PRAGMA synchronous = FULL"));
        auto modeIs = [&ex](const QString &pragma, const char *mode) {
            const DbRows rows = ex->rawQuery(pragma);
            return !rows.isEmpty() && rows.first().at(0).toString().compare(QLatin1String(mode), Qt::CaseInsensitive) == 0;
        };
        const bool wal = modeIs(QStringLiteral("PRAGMA journal_mode"), "wal");
        if (!wal)
            ex->rawQuery(QStringLiteral("PRAGMA journal_mode = TRUNCATE"));

        // Create or upgrade.
        if (stored < kSchemaVersion) {
            runInTransaction<void>(*ex, QStringLiteral("BEGIN EXCLUSIVE"), [](DbExecutor &tx) {
                const int version = tx.userVersion();
                if (version > kSchemaVersion)
                    throw DatabaseException(QStringLiteral("The data file changed its schema while it was opened"));
                if (version == 0)
                    DatabaseSchema::_createTables(tx);
                else if (version < kSchemaVersion)
                    DatabaseSchema::upgrade(tx, version);
                if (version < kSchemaVersion)
                    tx.setUserVersion(kSchemaVersion);
            });
        }
        // Where the log cannot be kept (no shared memory on the filesystem), the truncated journal stays.
        if (!wal)
            ex->rawQuery(QStringLiteral("PRAGMA journal_mode = WAL"));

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
    _lock = std::move(lock);
    {
        std::lock_guard lock(_pathMutex);
        _openPath = path;
    }
    std::fprintf(stdout, "SQLite Database initialized at: %s\n", path.toLocal8Bit().constData());
    std::fflush(stdout);
}

void DatabaseService::closeOnWorker(bool keepLock)
{
    _executor.reset(); // finalizes the cached statements first
    if (_db) {
        // Folds the log back into the file; the last connection's close then removes "-wal" and
        // "-shm". Busy when another process reads the file: it is folded in at a later close.
        sqlite3_exec(_db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        const int rc = sqlite3_close(_db);
        if (rc != SQLITE_OK)
            sqlite3_close_v2(_db);
        _db = nullptr;
    }
    if (!keepLock)
        _lock.reset();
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
    // A raw statement may write: only a plain select is dropped at quit.
    const bool read = sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    auto op = _worker.run<DbRows>([this, sql, args] { return openOnWorker().rawQuery(sql, args); },
                                  read ? DbWorker::AtQuit::Drop : DbWorker::AtQuit::Run);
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
    auto op = _worker.run<qint64>([this, table, row] { return openOnWorker().insert(table, row); },
                                  DbWorker::AtQuit::Run);
    co_return co_await op;
}

QCoro::Task<int> DatabaseService::update(QString table, QVariantMap values, QVariantList idArgs)
{
    auto op = _worker.run<int>(
        [this, table, values, idArgs] { return openOnWorker().update(table, values, idArgs); }, DbWorker::AtQuit::Run);
    co_return co_await op;
}

QCoro::Task<int> DatabaseService::remove(QString table, QString where, QVariantList whereArgs)
{
    auto op = _worker.run<int>(
        [this, table, where, whereArgs] { return openOnWorker().remove(table, where, whereArgs); },
        DbWorker::AtQuit::Run);
    co_return co_await op;
}

QCoro::Task<QVariantList> DatabaseService::applyBatch(DbBatch batch)
{
    auto op = _worker.run<QVariantList>(
        [this, batch] {
            return runInTransaction<QVariantList>(openOnWorker(), QStringLiteral("BEGIN IMMEDIATE"),
                                                   [&batch](DbExecutor &ex) { return ex.applyBatch(batch); });
        },
        DbWorker::AtQuit::Run);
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
        closeOnWorker(true);
        for (const QString &suffix : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
            const QString companion = path + suffix;
            if (QFileInfo::exists(companion) && !QFile::remove(companion))
                throw DatabaseException(QStringLiteral("Cannot delete %1").arg(companion));
        }
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw DatabaseException(QStringLiteral("Cannot delete %1").arg(path));
        openSequence(path);
        return path;
    }, DbWorker::AtQuit::Run);
    co_return co_await op;
}
