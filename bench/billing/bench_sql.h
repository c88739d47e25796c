#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sqlite3.h>

#include <functional>
#include <stdexcept>

// Raw SQLite for the data generators: they write hundreds of thousands of rows and need none of the
// program's own layers.
namespace BenchSql {

inline void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

inline void exec(sqlite3 *db, const char *sql) { check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db); }

// One prepared statement, bound and stepped again and again.
struct Stmt {
    sqlite3 *db;
    sqlite3_stmt *s = nullptr;
    Stmt(sqlite3 *d, const char *sql) : db(d) { check(sqlite3_prepare_v2(d, sql, -1, &s, nullptr), d); }
    ~Stmt() { sqlite3_finalize(s); }
    Stmt(const Stmt &) = delete;
    Stmt &operator=(const Stmt &) = delete;
    Stmt &text(int i, const QByteArray &v)
    {
        sqlite3_bind_text(s, i, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt &real(int i, double v)
    {
        sqlite3_bind_double(s, i, v);
        return *this;
    }
    Stmt &integer(int i, qint64 v)
    {
        sqlite3_bind_int64(s, i, v);
        return *this;
    }
    Stmt &null(int i)
    {
        sqlite3_bind_null(s, i);
        return *this;
    }
    // Steps once and makes the statement ready for the next row; the new row's id.
    qint64 run()
    {
        check(sqlite3_step(s), db);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return sqlite3_last_insert_rowid(db);
    }
};

// Makes the cached file at `path` unless it is there: `start` lays the schema (or a copy) down at a
// partial path, `fill` writes the rows with the synchronous setting off, and only a finished file
// takes the final name, so an interrupted run never leaves a half-filled cache behind.
inline void writeOnce(const QString &path, const std::function<void(const QString &partial)> &start,
                      const std::function<void(sqlite3 *)> &fill)
{
    if (QFile::exists(path))
        return;
    const QString partial = path + QStringLiteral(".partial");
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(partial + QLatin1String(suffix));
    start(partial);
    sqlite3 *db = nullptr;
    if (sqlite3_open(partial.toUtf8().constData(), &db) != SQLITE_OK)
        throw std::runtime_error("cannot open the generated database");
    try {
        exec(db, "PRAGMA journal_mode = DELETE");
        exec(db, "PRAGMA synchronous = OFF");
        exec(db, "PRAGMA foreign_keys = ON");
        fill(db);
        exec(db, "ANALYZE");
    } catch (...) {
        sqlite3_close(db);
        throw;
    }
    sqlite3_close(db);
    if (!QFile::rename(partial, path))
        throw std::runtime_error("cannot move the generated database into the cache");
}

} // namespace BenchSql
