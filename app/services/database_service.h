#pragma once

#include "db_executor.h"
#include "db_types.h"
#include "db_worker.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class QLockFile;

// Owns the one SQLite connection, on one worker thread. Every call is one request to that worker, so
// calls run one at a time in arrival order; a transaction's action runs there too, whole, so nothing
// interleaves with it. Every helper connects first when the connection is not open (the lazy connect).
//
// Opening holds "<file>.lock" beside the data file for as long as the connection is open, so a second
// program on the same file is refused; it refuses too, leaving the file as it is, a file of a newer
// schema, a damaged one and one that cannot be written. Commits are durable once COMMIT returns:
// write-ahead log with synchronous=FULL (the log is synced on every commit, so a commit that was
// reported survives a power cut, and it costs one sync instead of the rollback journal's three); on a
// filesystem without the shared memory the log needs, a truncated journal with FULL. Closing
// checkpoints, so the closed file is one self-contained database again.
class DatabaseService {
public:
    static constexpr int kSchemaVersion = 20;
    // How long a statement waits for another process (a backup tool, the sqlite3 shell) to let go.
    static constexpr int kBusyTimeoutMs = 5000;

    static DatabaseService &instance();

    // ZUB_DATABASE_PATH when set and not empty (used as given), else "zub_database.db" in Documents.
    static QString getDatabaseFilePath();

    // Loads the SQLite library once and checks it answers; start-up runs this before connecting.
    static void loadSqliteLibrary();

    QCoro::Task<> connect();
    QCoro::Task<> close();
    // At quit: the request that is running finishes, queued writes run, queued reads are dropped, the
    // connection is checkpointed and closed, and the worker is joined. Nothing resumes afterwards.
    // Start-up connects this to the end of the event loop; it is safe to call more than once.
    void shutdown();
    std::optional<QString> databasePath() const;
    bool isConnected() const { return databasePath().has_value(); }

    QCoro::Task<DbRows> rawQuery(QString sql, QVariantList args = {});
    QCoro::Task<DbRows> query(QString table, QString orderBy = {}, QString where = {}, QVariantList whereArgs = {});
    QCoro::Task<qint64> insert(QString table, QVariantMap row);
    QCoro::Task<int> update(QString table, QVariantMap values, QVariantList idArgs);
    QCoro::Task<int> remove(QString table, QString where, QVariantList whereArgs = {});

    // Applies the batch as one request inside its own transaction; stops at the first failing statement,
    // which rolls the whole batch back and reaches the caller.
    QCoro::Task<QVariantList> applyBatch(DbBatch batch);

    // Runs the action on the worker inside "BEGIN IMMEDIATE" ... "COMMIT"; a throw rolls back and rethrows.
    // Whatever in-memory facts the action needs must be read before it starts: it runs on the worker.
    template <typename T>
    QCoro::Task<T> transaction(std::function<T(DbExecutor &)> action)
    {
        auto op = _worker.run<T>(
            [this, action = std::move(action)]() -> T {
                DbExecutor &ex = openOnWorker();
                return runInTransaction<T>(ex, QStringLiteral("BEGIN IMMEDIATE"), action);
            },
            DbWorker::AtQuit::Run);
        co_return co_await op;
    }

    // Hands every row of a select, on the worker, to decode(statement) by column index.
    template <typename T>
    QCoro::Task<QList<T>> read(QString sql, QVariantList args, std::function<T(const DbStatement &)> decode)
    {
        auto op = _worker.run<QList<T>>([this, sql, args, decode = std::move(decode)]() {
            return openOnWorker().read<T>(sql, args, decode);
        });
        co_return co_await op;
    }

    // Runs fn on the worker with the executor of the open connection (and its raw handle), outside any
    // transaction of ours. A read unless said otherwise: at quit a queued read is dropped.
    template <typename T>
    QCoro::Task<T> withConnection(std::function<T(DbExecutor &)> fn, DbWorker::AtQuit atQuit = DbWorker::AtQuit::Drop)
    {
        auto op = _worker.run<T>([this, fn = std::move(fn)]() -> T { return fn(openOnWorker()); }, atQuit);
        co_return co_await op;
    }


    // Closes the connection, deletes the file and its "-wal", "-shm", "-journal" companions, and opens a
    // fresh version-20 database. Returns the path.
    QCoro::Task<QString> resetLocalDatabase();

    template <typename T>
    static T runInTransaction(DbExecutor &ex, const QString &begin, const std::function<T(DbExecutor &)> &action)
    {
        ex.execute(begin);
        try {
            if constexpr (std::is_void_v<T>) {
                action(ex);
                ex.execute(QStringLiteral("COMMIT"));
                return;
            } else {
                T result = action(ex);
                ex.execute(QStringLiteral("COMMIT"));
                return result;
            }
        } catch (...) {
            rollbackQuietly(ex);
            throw;
        }
    }

private:
    DatabaseService();
    ~DatabaseService();

    static void rollbackQuietly(DbExecutor &ex);
    DbExecutor &openOnWorker();
    // keepLock: the file is closed only to be opened again at once (the reset), so no other program
    // may take it in between.
    void closeOnWorker(bool keepLock = false);
    void openSequence(const QString &path);

    DbWorker _worker;
    // Worker-side state: touched only on the worker thread.
    sqlite3 *_db = nullptr;
    std::unique_ptr<DbExecutor> _executor;
    std::unique_ptr<QLockFile> _lock;
    // Readable from any thread.
    mutable std::mutex _pathMutex;
    std::optional<QString> _openPath;
};
