/*
 * Takes encrypted backups of the database, opens them again and restores them. A backup goes from
 * the live connection into an in-memory copy, and from there to a pool thread that writes the
 * container. Opening one needs no database and ends in a DecryptedBackup, which restoreBackup()
 * hands to one job on the database connection. That job makes its checks before it writes, then
 * replaces the rows inside a single transaction. Failures on pool threads travel back as values
 * and are thrown again in the awaiting coroutine.
 */
#include "backup_service.h"

#include "backup_container.h"
#include "backup_crypto.h"
#include "services/database_schema.h"
#include "services/database_service.h"

#include <sqlite3.h>

#include <QCoroFuture>
#include <QDateTime>
#include <QtConcurrent/QtConcurrentRun>

#include <variant>

namespace {

using BackupContainer::quoted;

// Owns the snapshot's handle. Closing a null handle does nothing, and a handle left by a failed
// open is closed here as well.
struct MemoryDb {
    sqlite3 *db = nullptr;
    ~MemoryDb() { sqlite3_close(db); }
};

// Replaces each @name by its value: "@table row @row" with items and 7 gives "items row 7". Pairs
// are applied in order by plain text search, so the name table would also match the start of
// @tables; one message must not use both.
QString filled(const char *key, const QList<QPair<QString, QString>> &args)
{
    QString text = QString::fromUtf8(key);
    for (const auto &[name, value] : args)
        text.replace(QLatin1Char('@') + name, value);
    return text;
}

// The failure of a worker thread, carried back as a value (QtConcurrent only passes QExceptions on).
template <typename T>
using Outcome = std::variant<T, std::exception_ptr>;

// Moves the result out, or throws the stored exception on the side that awaits it. The outcome is
// used up by the call.
template <typename T>
T take(Outcome<T> &&o)
{
    if (auto *e = std::get_if<std::exception_ptr>(&o))
        std::rethrow_exception(*e);
    return std::move(std::get<T>(o));
}

void bindCell(sqlite3_stmt *st, int at, const DecryptedBackup &b, const BackupCell &cell)
{
    switch (cell.type) {
    case BackupCell::Integer: sqlite3_bind_int64(st, at, cell.integer); break;
    case BackupCell::Real: sqlite3_bind_double(st, at, cell.real); break;
    case BackupCell::Text: {
        const std::string_view t = b.textOf(cell);
        // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy. The backup's text
        // must stay where it is until the parameter is bound again or the statement is finalized.
        sqlite3_bind_text(st, at, t.data(), int(t.size()), SQLITE_STATIC);
        break;
    }
    case BackupCell::Null: sqlite3_bind_null(st, at); break;
    }
}

QStringList localColumns(DbExecutor &ex, const QString &table)
{
    QStringList out;
    for (const DbRow &r : ex.rawQuery(QStringLiteral("PRAGMA table_info(") + quoted(table) + QStringLiteral(")")))
        out << r.value(QStringLiteral("name")).toString();
    return out;
}

// A shape is a list of columns shared by rows. One INSERT is prepared per shape, and each row
// picks its statement through rowShape, so rows keep their order even when their columns differ.
void insertRows(DbExecutor &ex, const DecryptedBackup &b, const DecryptedBackup::Table &t)
{
    sqlite3 *db = ex.handle();
    std::vector<sqlite3_stmt *> statements(t.shapes.size(), nullptr);
    // Finalizes the statements on every way out, including a throw halfway through preparing. The
    // entries not yet prepared are null, which sqlite3_finalize() accepts.
    struct Finalize {
        std::vector<sqlite3_stmt *> &s;
        ~Finalize()
        {
            for (sqlite3_stmt *p : s)
                sqlite3_finalize(p);
        }
    } finalize{statements};
    for (size_t s = 0; s < t.shapes.size(); ++s) {
        const QStringList &cols = t.shapes[s];
        QStringList names, marks;
        for (const QString &c : cols) {
            names << quoted(c);
            marks << QStringLiteral("?");
        }
        // SQLite has no INSERT with an empty column list, so a row without columns needs DEFAULT
        // VALUES. The arg() call with three strings fills all places in one pass, so a column name
        // that contains %3 is not expanded.
        const QByteArray sql = (cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(t.name))
                                               : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                     .arg(quoted(t.name), names.join(QLatin1Char(',')),
                                                          marks.join(QLatin1Char(','))))
                                   .toUtf8();
        const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statements[s], nullptr);
        if (rc != SQLITE_OK)
            ex.throwError(rc, QString::fromUtf8(sql));
    }
    for (qsizetype row = 0; row < t.rowCount(); ++row) {
        sqlite3_stmt *st = statements[t.rowShape[size_t(row)]];
        const BackupCell *cells = t.valuesOf(row);
        const qsizetype n = t.columnsOf(row).size();
        // SQLite numbers parameters from 1. Each row binds every parameter of its shape, so no
        // value of an earlier row remains, although sqlite3_reset() keeps bindings.
        for (qsizetype c = 0; c < n; ++c)
            bindCell(st, int(c + 1), b, cells[c]);
        const int rc = sqlite3_step(st);
        // The statement must be reset before it can be bound for the next row. The result of the
        // step is kept in rc and judged afterwards.
        sqlite3_reset(st);
        if (rc != SQLITE_DONE)
            ex.throwError(rc);
    }
}

// Table and column names are checked first, so a backup that does not fit is refused before any
// row is deleted.
void restoreOnWorker(DbExecutor &ex, const DecryptedBackup &b)
{
    const QStringList local = BackupContainer::tableNames(ex.handle());
    QStringList unknown;
    for (const DecryptedBackup::Table &t : b.tables)
        if (!local.contains(t.name) && !unknown.contains(t.name))
            unknown << t.name;
    if (!unknown.isEmpty()) {
        unknown.sort();
        throw BackupError("This backup contains tables from a newer app version: @tables",
                          {{QStringLiteral("tables"), unknown.join(QStringLiteral(", "))}});
    }
    // Column names go into the statements: each must be a column of its table, before anything is written.
    for (const DecryptedBackup::Table &t : b.tables) {
        const QStringList columns = localColumns(ex, t.name);
        for (const QStringList &shape : t.shapes)
            for (const QString &c : shape)
                if (!columns.contains(c))
                    throw BackupError("This backup does not fit this database: table @table has no column @column.",
                                      {{QStringLiteral("table"), t.name}, {QStringLiteral("column"), c}});
    }
    // A version 1 backup clears only the tables it contains, and other local tables keep their
    // rows. For any other version every local table is emptied, even one the backup does not
    // mention.
    const QStringList clear = b.version == 1 ? b.tableOrder() : local;

    ex.execute(QStringLiteral("PRAGMA foreign_keys = OFF;"));
    try {
        DatabaseService::runInTransaction<void>(ex, QStringLiteral("BEGIN IMMEDIATE"), [&](DbExecutor &tx) {
            for (qsizetype i = clear.size() - 1; i >= 0; --i)
                tx.execute(QStringLiteral("DELETE FROM ") + quoted(clear[i]));
            for (const DecryptedBackup::Table &t : b.tables)
                insertRows(tx, b, t);
            // The data steps of the upgrade that a backup of an older schema never went through.
            if (b.schemaVersion < 15 && b.table(QStringLiteral("items"))
                && localColumns(tx, QStringLiteral("items")).contains(QStringLiteral("selling_price")))
                tx.execute(QStringLiteral(
                    "UPDATE items SET selling_price = price WHERE selling_price = 0 OR selling_price IS NULL"));
            // Counted after the inserts: users from the backup, or users kept because a version 1
            // backup did not list the table, prevent the default admin from being added.
            if (b.schemaVersion < 15 && local.contains(QStringLiteral("users"))
                && tx.rawQuery(QStringLiteral("SELECT COUNT(*) FROM users")).first().at(0).toLongLong() == 0)
                DatabaseSchema::ensureDefaultAdmin(tx);
            // This check works while enforcement is off, and it must run before the commit so that
            // a broken reference still undoes the restore. Its first two columns are the table and
            // the row id.
            const DbRows broken = tx.rawQuery(QStringLiteral("PRAGMA foreign_key_check"));
            if (!broken.isEmpty())
                throw BackupError("This backup is damaged: @table row @row refers to a missing record.",
                                  {{QStringLiteral("table"), broken.first().at(0).toString()},
                                   {QStringLiteral("row"), broken.first().at(1).toString()}});
        });
    } catch (...) {
        // Enforcement belongs to the connection, not to the transaction, so a rollback would not
        // switch it back on.
        ex.execute(QStringLiteral("PRAGMA foreign_keys = ON;"));
        throw;
    }
    ex.execute(QStringLiteral("PRAGMA foreign_keys = ON;"));
}

} // namespace

// The base is built first, so filled() reads args before they are moved into the member. The key
// is kept as a pointer, not copied: it must outlive the exception, as a string literal does.
BackupError::BackupError(const char *key, QList<QPair<QString, QString>> args)
    : std::runtime_error(filled(key, args).toStdString()), key(key), args(std::move(args))
{
}

// An empty function selects the system's random source; a caller can pass its own to control the
// salt and the IV.
BackupService::BackupService(DatabaseService &db, RandomSource random)
    : _db(db), _random(random ? std::move(random) : RandomSource(&BackupCrypto::randomBytes))
{
}

// Uses the same table list that a restore compares a backup against.
QCoro::Task<QStringList> BackupService::getBackupTableNames()
{
    co_await _db.connect();
    auto reading = _db.withConnection<QStringList>(
        [](DbExecutor &ex) { return BackupContainer::tableNames(ex.handle()); });
    co_return co_await std::move(reading);
}

QCoro::Task<QByteArray> BackupService::createEncryptedBackup(QString password, QString backupType)
{
    co_await _db.connect();
    // One request copies every table from one state; a sale saved meanwhile is in it whole or not at all.
    // Every task is made apart from its co_await: GCC 12 destroys the temporaries of one twice.
    auto copying = _db.withConnection<std::shared_ptr<MemoryDb>>([](DbExecutor &ex) {
        auto mem = std::make_shared<MemoryDb>();
        if (sqlite3_open(":memory:", &mem->db) != SQLITE_OK)
            throw DatabaseException(QStringLiteral("No memory for the backup's snapshot."));
        sqlite3_backup *copy = sqlite3_backup_init(mem->db, "main", ex.handle(), "main");
        if (!copy)
            throw DatabaseException(QString::fromUtf8(sqlite3_errmsg(mem->db)));
        // -1 copies all remaining pages in one step. Only SQLITE_DONE means that the copy is
        // complete, and the backup object is released before that is judged.
        const int rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE)
            throw DatabaseException(QString::fromUtf8(sqlite3_errstr(rc)));
        return mem;
    });
    auto snapshot = co_await std::move(copying);
    BackupContainer::WriteInput input;
    input.password = password.toUtf8();
    input.backupType = backupType;
    input.createdAt = BackupContainer::timestamp(QDateTime::currentDateTime());
    // Drawn anew for each backup, so the same data and password do not repeat a container. The IV
    // has 16 bytes because that is the AES block size.
    input.salt = _random(16);
    input.iv = _random(16);
    // The lambda holds its own reference to the snapshot, so the in-memory database lives until
    // the thread is done with it.
    QFuture<Outcome<QByteArray>> writing = QtConcurrent::run([snapshot, input]() -> Outcome<QByteArray> {
        try {
            return BackupContainer::write(snapshot->db, input);
        } catch (...) {
            return std::current_exception();
        }
    });
    auto outcome = co_await writing;
    co_return take(std::move(outcome));
}

QCoro::Task<std::shared_ptr<const DecryptedBackup>> BackupService::decryptBackup(QByteArray container, QString password)
{
    using Result = std::shared_ptr<const DecryptedBackup>;
    // The lambda is mutable so that the container can be moved on into read(); a const capture
    // would be copied.
    QFuture<Outcome<Result>> reading =
        QtConcurrent::run([container = std::move(container), password]() mutable -> Outcome<Result> {
            try {
                return Result(std::make_shared<DecryptedBackup>(
                    BackupContainer::read(std::move(container), password.toUtf8())));
            } catch (...) {
                return std::current_exception();
            }
        });
    auto outcome = co_await reading;
    // take() throws the worker's exception here, inside the try, where it can be translated. Apart
    // from a newer version, all container errors give one message, so a wrong password and a
    // damaged file look the same to the user. Exceptions of other types pass through unchanged.
    try {
        co_return take(std::move(outcome));
    } catch (const BackupContainer::ContainerError &e) {
        if (e.kind == BackupContainer::ContainerError::Kind::Newer)
            throw BackupError("This backup was made by a newer version of Tarvellon. Please update Tarvellon.");
        throw BackupError("Incorrect password or corrupted backup file.");
    }
}

QCoro::Task<> BackupService::restoreBackup(std::shared_ptr<const DecryptedBackup> backup)
{
    co_await _db.connect();
    if (!_db.isConnected())
        throw BackupError("Database not connected.");
    auto restoring = _db.withConnection<bool>(
        [backup](DbExecutor &ex) {
            // The captured pointer keeps the backup alive for the whole job, which the text
            // bindings in bindCell() rely on.
            restoreOnWorker(ex, *backup);
            return true;
        },
        DbWorker::AtQuit::Run);
    co_await std::move(restoring);
}
