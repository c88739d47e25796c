#pragma once

#include <QByteArray>

#include <sqlite3.h>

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

} // namespace BenchSql
