/*
 * Carries SQLite data and failures between the C API and Qt types, and builds the SQL text for
 * common writes and selects. Each DbBatch call but execute has the `sql` functions turn names into
 * a statement with `?` marks, then queues it beside its values, so values never enter the text
 * these functions build. Mark order and value order must therefore agree. On the reading side
 * DbStatement decodes the current row by index, while DbRow keeps values of its own and finds them
 * by column name.
 */
#include "db_types.h"

#include <sqlite3.h>

DatabaseException::DatabaseException(const QString &message, int code, int extendedCode, QString statement)
    : std::runtime_error(message.toStdString())
    , _message(message)
    , _code(code)
    , _extendedCode(extendedCode)
    , _statement(std::move(statement))
{
}

// The one code is stored as both plain and extended code, and no statement text is kept.
DatabaseOpenError::DatabaseOpenError(Reason reason, const QString &message, int code)
    : DatabaseException(message, code, code), _reason(reason)
{
}

NoRowChangedError::NoRowChangedError(const QString &what)
    : std::runtime_error(("no row was changed: " + what).toStdString())
{
}

int requireRowChanged(int changed, const QString &what)
{
    // Negative counts are treated like 0: both throw, while 3 comes back as 3.
    if (changed <= 0)
        throw NoRowChangedError(what);
    return changed;
}

bool DatabaseException::isUniqueConstraint() const
{
    // SQLite gives a clash on a primary key its own extended code, so both are tested. The plain
    // code could not tell these from other constraint failures.
    return _extendedCode == SQLITE_CONSTRAINT_UNIQUE || _extendedCode == SQLITE_CONSTRAINT_PRIMARYKEY;
}

bool DatabaseException::isForeignKeyConstraint() const { return _extendedCode == SQLITE_CONSTRAINT_FOREIGNKEY; }

bool DatabaseException::isNotNullConstraint() const { return _extendedCode == SQLITE_CONSTRAINT_NOTNULL; }

DbRow::DbRow(std::shared_ptr<const QStringList> columns, QVariantList values)
    : _columns(std::move(columns))
    , _values(std::move(values))
{
}

const QStringList &DbRow::columns() const
{
    // A default-constructed row has no column list; the static one gives the returned reference
    // something that outlives the call.
    static const QStringList empty;
    return _columns ? *_columns : empty;
}

int DbRow::indexOf(const QString &column) const { return _columns ? _columns->indexOf(column) : -1; }

QVariant DbRow::value(const QString &column) const
{
    // An unknown column gives a null QVariant, just as a stored NULL does; contains() tells them
    // apart. A known column needs a value at the same index.
    const int i = indexOf(column);
    return i < 0 ? QVariant() : _values.at(i);
}

QVariantMap DbRow::toMap() const
{
    QVariantMap map;
    const QStringList &cols = columns();
    // With duplicate column names the last value wins here, while value() finds the first. A
    // missing value becomes a null QVariant.
    for (int i = 0; i < cols.size(); ++i)
        map.insert(cols.at(i), _values.value(i));
    return map;
}

int DbStatement::columnCount() const { return sqlite3_column_count(_stmt); }

QString DbStatement::columnName(int index) const { return QString::fromUtf8(sqlite3_column_name(_stmt, index)); }

int DbStatement::indexOf(const QString &column) const
{
    // Each call scans and converts the names again, so a decoder reading many rows does better to
    // look an index up once. The match is case-sensitive.
    const int n = columnCount();
    for (int i = 0; i < n; ++i) {
        if (columnName(i) == column)
            return i;
    }
    return -1;
}

DbStatement::Type DbStatement::type(int index) const
{
    // Ask for the type before reading the column as another one: once SQLite has converted a
    // value, the type it reports is undefined.
    switch (sqlite3_column_type(_stmt, index)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Real;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

qint64 DbStatement::toInt(int index) const { return sqlite3_column_int64(_stmt, index); }

double DbStatement::toReal(int index) const { return sqlite3_column_double(_stmt, index); }

QString DbStatement::toText(int index) const
{
    // The text is fetched before its length, because fetching may convert the value to UTF-8 and
    // the byte count must be that of the result.
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(_stmt, index));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(_stmt, index)) : QString();
}

QByteArray DbStatement::toBlob(int index) const
{
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both give a
    // null QByteArray here; type() tells them apart.
    const auto *data = static_cast<const char *>(sqlite3_column_blob(_stmt, index));
    return data ? QByteArray(data, sqlite3_column_bytes(_stmt, index)) : QByteArray();
}

QVariant DbStatement::value(int index) const
{
    switch (type(index)) {
    case Type::Integer:
        return QVariant::fromValue<qlonglong>(toInt(index));
    case Type::Real:
        return QVariant::fromValue<double>(toReal(index));
    case Type::Text:
        return QVariant(toText(index));
    case Type::Blob:
        return QVariant(toBlob(index));
    case Type::Null:
        break;
    }
    return QVariant();
}

void DbBatch::insert(const QString &table, const QVariantMap &row)
{
    // QVariantMap lists keys and values in the same key order, so each value lands under its own
    // column.
    insert(table, row.keys(), row.values());
}

void DbBatch::insert(const QString &table, const QStringList &columns, const QVariantList &values)
{
    _ops.append({Kind::Insert, sql::insertStatement(table, columns), values});
}

void DbBatch::update(const QString &table, const QVariantMap &values, const QString &where,
                     const QVariantList &whereArgs)
{
    // SET marks precede those of the condition, so the arguments do too: a=1, b=2 with `id = ?`
    // and 7 binds 1, 2, 7. Empty `values` throws in updateStatement before anything is queued.
    QVariantList args = values.values();
    args += whereArgs;
    _ops.append({Kind::Update, sql::updateStatement(table, values.keys(), where), args});
}

void DbBatch::remove(const QString &table, const QString &where, const QVariantList &whereArgs)
{
    // An empty `where` queues a delete of every row in the table.
    _ops.append({Kind::Delete, sql::deleteStatement(table, where), whereArgs});
}

void DbBatch::execute(const QString &statement, const QVariantList &args)
{
    _ops.append({Kind::Execute, statement, args});
}

namespace sql {

QString quoteIdentifier(const QString &name)
{
    QString quoted = name;
    // The name a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    // SQLite has no form with an empty column list, so a row made of defaults needs this
    // statement.
    if (columns.isEmpty())
        return QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoteIdentifier(table));
    QStringList names;
    QStringList marks;
    for (const QString &c : columns) {
        names << quoteIdentifier(c);
        marks << QStringLiteral("?");
    }
    // All three texts go in through one arg() call; chained calls would also replace a "%2" that
    // happened to be part of a table name.
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(quoteIdentifier(table), names.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
}

QString updateStatement(const QString &table, const QStringList &columns, const QString &where)
{
    if (columns.isEmpty())
        throw DatabaseException(QStringLiteral("Empty values for update"));
    QStringList sets;
    for (const QString &c : columns)
        sets << quoteIdentifier(c) + QLatin1String(" = ?");
    QString s = QStringLiteral("UPDATE %1 SET %2").arg(quoteIdentifier(table), sets.join(QLatin1String(", ")));
    // The condition is added as it stands, so its names must already be quoted and its values
    // passed as arguments. Without one, every row is updated.
    if (!where.isEmpty())
        s += QLatin1String(" WHERE ") + where;
    return s;
}

QString deleteStatement(const QString &table, const QString &where)
{
    QString s = QStringLiteral("DELETE FROM %1").arg(quoteIdentifier(table));
    if (!where.isEmpty())
        s += QLatin1String(" WHERE ") + where;
    return s;
}

QString selectStatement(const QString &table, const QString &where, const QString &orderBy)
{
    QString s = QStringLiteral("SELECT * FROM %1").arg(quoteIdentifier(table));
    if (!where.isEmpty())
        s += QLatin1String(" WHERE ") + where;
    if (!orderBy.isEmpty())
        s += QLatin1String(" ORDER BY ") + orderBy;
    return s;
}

} // namespace sql
