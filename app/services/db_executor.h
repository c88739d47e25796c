#pragma once

#include "db_types.h"

#include <QHash>

#include <functional>

// Runs statements on one open connection, synchronously, on the database worker. Every statement of a
// transaction goes through the executor the action receives. Values are always bound with "?".
class DbExecutor {
public:
    explicit DbExecutor(sqlite3 *db);
    ~DbExecutor();
    DbExecutor(const DbExecutor &) = delete;
    DbExecutor &operator=(const DbExecutor &) = delete;

    sqlite3 *handle() const { return _db; }

    DbRows rawQuery(const QString &sql, const QVariantList &args = {});
    DbRows query(const QString &table, const QString &orderBy = {}, const QString &where = {},
                 const QVariantList &whereArgs = {});
    qint64 insert(const QString &table, const QVariantMap &row);
    qint64 insert(const QString &table, const QStringList &columns, const QVariantList &values);
    // Matches by "id = ?" only: idArgs holds exactly the row id.
    int update(const QString &table, const QVariantMap &values, const QVariantList &idArgs);
    int updateWhere(const QString &table, const QVariantMap &values, const QString &where,
                    const QVariantList &whereArgs);
    int remove(const QString &table, const QString &where, const QVariantList &whereArgs = {});
    qint64 rawInsert(const QString &sql, const QVariantList &args = {});
    int rawUpdate(const QString &sql, const QVariantList &args = {});
    void execute(const QString &sql, const QVariantList &args = {});

    // Applies every statement in order and throws at the first failure; results are the new row id of
    // each insert and the changed-row count of every other statement (empty when not collected).
    QVariantList applyBatch(const DbBatch &batch, bool collectResults = true);

    // Steps a select and hands each row to f(const DbStatement&) without building a map per row.
    void forEachRow(const QString &sql, const QVariantList &args, const std::function<void(const DbStatement &)> &f);

    template <typename T>
    QList<T> read(const QString &sql, const QVariantList &args, const std::function<T(const DbStatement &)> &decode)
    {
        QList<T> out;
        forEachRow(sql, args, [&](const DbStatement &s) { out.append(decode(s)); });
        return out;
    }

    int userVersion();
    void setUserVersion(int version);

    // Throws SQLite's message for rc; the statement, when given, is logged and kept apart from it.
    [[noreturn]] void throwError(int rc, const QString &statement = {}) const;

private:
    class Stmt;
    sqlite3_stmt *prepare(const QString &sql);
    void release(sqlite3_stmt *stmt);
    void bindAll(sqlite3_stmt *stmt, const QVariantList &args);
    int stepToDone(sqlite3_stmt *stmt);

    sqlite3 *_db;
    QHash<QString, sqlite3_stmt *> _cache;
};
