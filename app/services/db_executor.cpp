/*
 * Runs SQL on one open SQLite connection, turning Qt values into bound parameters, and result rows
 * into Qt values or a callback per row. The table-level calls build their SQL text and funnel into
 * the raw calls, which borrow a prepared statement, bind, step to the end and give it back, even
 * when an exception passes through. Statements without arguments given to execute() skip that path
 * and run as plain text. Failures surface as DatabaseException, and no transaction is opened here,
 * so the caller decides what is rolled back.
 */
#include "db_executor.h"

#include <QDate>
#include <QDateTime>

#include <sqlite3.h>

#include <QtGlobal>

namespace {
constexpr int kCacheLimit = 64;
}

// Prepared statements are reused by SQL text; a statement is reset and unbound when released.
class DbExecutor::Stmt {
public:
    // If prepare() throws, the constructor never finishes and the destructor does not run, so
    // release() never gets a null statement.
    Stmt(DbExecutor &ex, const QString &sql) : _ex(ex), _stmt(ex.prepare(sql)) {}
    ~Stmt() { _ex.release(_stmt); }
    sqlite3_stmt *get() const { return _stmt; }

private:
    DbExecutor &_ex;
    sqlite3_stmt *_stmt;
};

DbExecutor::DbExecutor(sqlite3 *db) : _db(db) {}

// SQLite refuses to close a connection that still has unfinalized statements, so this object must
// be destroyed before the handle is closed.
DbExecutor::~DbExecutor()
{
    for (sqlite3_stmt *s : std::as_const(_cache))
        sqlite3_finalize(s);
}

void DbExecutor::throwError(int rc, const QString &statement) const
{
    const QString msg = QString::fromUtf8(sqlite3_errmsg(_db));
    // Users see SQLite's own words; the statement is for whoever reads the log. Values are bound,
    // never part of the text, so nothing of the user's data is written here.
    if (!statement.isEmpty())
        qWarning("SQLite error \"%s\" in: %s", qPrintable(msg), qPrintable(statement));
    // The low byte of a result code is its primary code: 2067 (a unique constraint) & 0xff gives
    // 19, SQLITE_CONSTRAINT. The extended code travels beside it.
    throw DatabaseException(msg, rc & 0xff, sqlite3_extended_errcode(_db), statement);
}

sqlite3_stmt *DbExecutor::prepare(const QString &sql)
{
    auto it = _cache.find(sql);
    if (it != _cache.end()) {
        sqlite3_stmt *s = it.value();
        // A statement in use is taken out of the cache. A callback that runs the same SQL while
        // its rows are being stepped therefore prepares a second statement instead of resetting
        // the first.
        _cache.erase(it);
        return s;
    }
    sqlite3_stmt *stmt = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(_db, utf8.constData(), int(utf8.size()), SQLITE_PREPARE_PERSISTENT, &stmt,
                                      nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        throwError(rc, sql);
    }
    if (!stmt) // blank statement or only a comment
        throw DatabaseException(QStringLiteral("Empty statement"), SQLITE_MISUSE, SQLITE_MISUSE);
    return stmt;
}

void DbExecutor::release(sqlite3_stmt *stmt)
{
    // Reset comes first because SQLite does not allow binding on a statement that is mid-run. It
    // also ends the read that an abandoned select would hold open. Its return code only repeats a
    // step error that was already thrown.
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    const QString sql = QString::fromUtf8(sqlite3_sql(stmt));
    // The text is already cached when two statements with the same SQL were in use at once: the
    // first one released is kept, the second finalized. A full cache evicts nothing; the newcomer
    // is dropped.
    if (_cache.size() >= kCacheLimit || _cache.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    _cache.insert(sql, stmt);
}

void DbExecutor::bindAll(sqlite3_stmt *stmt, const QVariantList &args)
{
    // SQLite treats an unbound parameter as NULL, so a short argument list would run without any
    // error. The count is checked before anything is bound.
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (expected != args.size()) {
        const QString statement = QString::fromUtf8(sqlite3_sql(stmt));
        qWarning("Statement expects %d arguments, %d given: %s", expected, int(args.size()), qPrintable(statement));
        throw DatabaseException(QStringLiteral("Statement expects %1 arguments, %2 given").arg(expected).arg(args.size()),
                                SQLITE_RANGE, SQLITE_RANGE, statement);
    }
    for (int i = 0; i < args.size(); ++i) {
        const QVariant &v = args.at(i);
        const int pos = i + 1;
        int rc = SQLITE_OK;
        // In Qt 6 a variant holding an empty or null QString is not itself null, so it goes on to
        // the default case and is stored as empty text, not NULL.
        if (v.isNull() || !v.isValid()) {
            rc = sqlite3_bind_null(stmt, pos);
        } else {
            switch (v.typeId()) {
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt, pos, v.toBool() ? 1 : 0);
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::LongLong:
            case QMetaType::Long:
            case QMetaType::Short:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::UChar:
            case QMetaType::UShort:
                rc = sqlite3_bind_int64(stmt, pos, v.toLongLong());
                break;
            case QMetaType::ULongLong:
            case QMetaType::ULong:
                // SQLite integers are signed 64-bit, so a value above 9223372036854775807 is
                // stored as negative: 18446744073709551615 becomes -1.
                rc = sqlite3_bind_int64(stmt, pos, qint64(v.toULongLong()));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, pos, v.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = v.toByteArray();
                // SQLITE_TRANSIENT makes SQLite copy the bytes now; the local buffer is gone
                // before the statement is stepped. The text cases below depend on the same copy.
                rc = sqlite3_bind_blob64(stmt, pos, b.constData(), sqlite3_uint64(b.size()), SQLITE_TRANSIENT);
                break;
            }
            case QMetaType::QDate: {
                const QByteArray t = v.toDate().toString(Qt::ISODate).toUtf8();
                rc = sqlite3_bind_text64(stmt, pos, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            case QMetaType::QDateTime: {
                // Fixed-width fields make text order match time order, as in
                // 2024-03-05T07:08:09.010. No zone or offset is written, so the text holds the
                // clock reading of the QDateTime as given.
                const QByteArray t = v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toUtf8();
                rc = sqlite3_bind_text64(stmt, pos, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            default: {
                const QByteArray t = v.toString().toUtf8();
                rc = sqlite3_bind_text64(stmt, pos, t.constData(), sqlite3_uint64(t.size()), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
                break;
            }
            }
        }
        if (rc != SQLITE_OK)
            throwError(rc);
    }
}

int DbExecutor::stepToDone(sqlite3_stmt *stmt)
{
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE)
        throwError(rc, QString::fromUtf8(sqlite3_sql(stmt)));
    // This counts the rows of the latest INSERT, UPDATE or DELETE on the connection; other kinds
    // of statement leave the earlier number in place.
    return sqlite3_changes(_db);
}

void DbExecutor::forEachRow(const QString &sql, const QVariantList &args,
                            const std::function<void(const DbStatement &)> &f)
{
    Stmt s(*this, sql);
    bindAll(s.get(), args);
    const DbStatement view(s.get());
    int rc;
    // The same view is passed for every row and the next step replaces what it reads, so f must
    // take what it needs before returning.
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
        f(view);
    if (rc != SQLITE_DONE)
        throwError(rc, sql);
}

DbRows DbExecutor::rawQuery(const QString &sql, const QVariantList &args)
{
    Stmt s(*this, sql);
    bindAll(s.get(), args);
    const DbStatement view(s.get());
    const int n = view.columnCount();
    auto columns = std::make_shared<QStringList>();
    columns->reserve(n);
    for (int i = 0; i < n; ++i)
        columns->append(view.columnName(i));
    // One list of column names is shared by all rows of the result instead of being copied into
    // each.
    std::shared_ptr<const QStringList> shared = columns;
    DbRows rows;
    int rc;
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        QVariantList values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values.append(view.value(i));
        rows.append(DbRow(shared, std::move(values)));
    }
    if (rc != SQLITE_DONE)
        throwError(rc, sql);
    return rows;
}

DbRows DbExecutor::query(const QString &table, const QString &orderBy, const QString &where,
                         const QVariantList &whereArgs)
{
    return rawQuery(sql::selectStatement(table, where, orderBy), whereArgs);
}

qint64 DbExecutor::insert(const QString &table, const QVariantMap &row)
{
    // QVariantMap returns keys and values in the same key order, so each column meets its own
    // value: {b: 2, a: 1} gives columns a, b and values 1, 2.
    return insert(table, row.keys(), row.values());
}

qint64 DbExecutor::insert(const QString &table, const QStringList &columns, const QVariantList &values)
{
    return rawInsert(sql::insertStatement(table, columns), values);
}

int DbExecutor::update(const QString &table, const QVariantMap &values, const QVariantList &idArgs)
{
    if (idArgs.size() != 1)
        throw DatabaseException(QStringLiteral("update matches by id: exactly one id is expected"));
    return updateWhere(table, values, QStringLiteral("id = ?"), idArgs);
}

int DbExecutor::updateWhere(const QString &table, const QVariantMap &values, const QString &where,
                            const QVariantList &whereArgs)
{
    QVariantList args = values.values();
    // The SET placeholders precede those of the WHERE, so arguments follow that order: {name: "x",
    // qty: 3} with id 7 binds "x", 3, 7.
    args += whereArgs;
    return rawUpdate(sql::updateStatement(table, values.keys(), where), args);
}

int DbExecutor::remove(const QString &table, const QString &where, const QVariantList &whereArgs)
{
    return rawUpdate(sql::deleteStatement(table, where), whereArgs);
}

qint64 DbExecutor::rawInsert(const QString &sql, const QVariantList &args)
{
    Stmt s(*this, sql);
    bindAll(s.get(), args);
    stepToDone(s.get());
    // The connection remembers this id, so an insert that adds no row, such as an ignored
    // conflict, returns the id of an earlier one.
    return sqlite3_last_insert_rowid(_db);
}

int DbExecutor::rawUpdate(const QString &sql, const QVariantList &args)
{
    Stmt s(*this, sql);
    bindAll(s.get(), args);
    return stepToDone(s.get());
}

void DbExecutor::execute(const QString &sql, const QVariantList &args)
{
    if (args.isEmpty()) {
        // Allows several statements and pragmas in one text.
        char *err = nullptr;
        // Execution stops at the first failing statement; the ones before it stay applied unless a
        // surrounding transaction is rolled back.
        const int rc = sqlite3_exec(_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
        if (rc != SQLITE_OK) {
            // The message is copied before sqlite3_free releases the buffer it came from.
            const QString msg = err ? QString::fromUtf8(err) : QString::fromUtf8(sqlite3_errstr(rc));
            sqlite3_free(err);
            // Pragmas and schema steps: some fail on purpose (a column that is already there), so the
            // statement rides along without a log line.
            throw DatabaseException(msg, rc & 0xff, sqlite3_extended_errcode(_db), sql);
        }
        return;
    }
    rawUpdate(sql, args);
}

QVariantList DbExecutor::applyBatch(const DbBatch &batch, bool collectResults)
{
    QVariantList results;
    if (collectResults)
        results.reserve(batch.size());
    // A failing statement throws out of the loop with the earlier ones already applied, so the
    // caller must hold a transaction for the batch to be all or nothing.
    for (const DbBatch::Op &op : batch.ops()) {
        if (op.kind == DbBatch::Kind::Insert) {
            const qint64 id = rawInsert(op.sql, op.args);
            if (collectResults)
                results.append(QVariant::fromValue<qlonglong>(id));
        } else {
            const int changed = rawUpdate(op.sql, op.args);
            if (collectResults)
                results.append(changed);
        }
    }
    return results;
}

int DbExecutor::userVersion()
{
    const DbRows rows = rawQuery(QStringLiteral("PRAGMA user_version"));
    // SQLite reports 0 for a database whose version was never set.
    return rows.isEmpty() ? 0 : rows.first().at(0).toInt();
}

void DbExecutor::setUserVersion(int version)
{
    execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}
