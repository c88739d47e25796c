#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

// An SQLite failure as it reaches callers; the message is SQLite's own, the codes its result codes.
// The statement that failed is kept apart: it goes to the log, never into a text users see.
class DatabaseException : public std::runtime_error {
public:
    explicit DatabaseException(const QString &message, int code = 0, int extendedCode = 0, QString statement = {});

    QString message() const { return _message; }
    int code() const { return _code; }
    int extendedCode() const { return _extendedCode; }
    QString statement() const { return _statement; }
    bool isUniqueConstraint() const;
    bool isForeignKeyConstraint() const;
    bool isNotNullConstraint() const;

private:
    QString _message;
    int _code;
    int _extendedCode;
    QString _statement;
};

// Why the data file was not opened, for the cases users can act on; the message is for them.
class DatabaseOpenError : public DatabaseException {
public:
    enum class Reason { AlreadyOpen, NewerVersion, Damaged, ReadOnly };
    DatabaseOpenError(Reason reason, const QString &message, int code = 0);
    Reason reason() const { return _reason; }

private:
    Reason _reason;
};

// A write that was to change a row changed none: the row is gone (deleted meanwhile, or never there).
// Reported as a failure of its own, never as success. `what` names the record, for the log.
class NoRowChangedError : public std::runtime_error {
public:
    explicit NoRowChangedError(const QString &what);
};

// Returns `changed` when it is above 0; otherwise throws NoRowChangedError naming `what`.
int requireRowChanged(int changed, const QString &what);

// One result row. Values keep their SQLite storage class: qlonglong (INTEGER), double (REAL),
// QString (TEXT), QByteArray (BLOB) and a null QVariant (NULL); columns keep the statement's order.
class DbRow {
public:
    DbRow() = default;
    DbRow(std::shared_ptr<const QStringList> columns, QVariantList values);

    int size() const { return _values.size(); }
    const QStringList &columns() const;
    const QVariantList &values() const { return _values; }
    QVariant at(int index) const { return _values.value(index); }
    int indexOf(const QString &column) const;
    bool contains(const QString &column) const { return indexOf(column) >= 0; }
    QVariant value(const QString &column) const;
    QVariant operator[](const QString &column) const { return value(column); }
    QVariantMap toMap() const;

private:
    std::shared_ptr<const QStringList> _columns;
    QVariantList _values;
};
using DbRows = QList<DbRow>;

// The current row of a running statement, for decoders that read columns by index on the worker.
class DbStatement {
public:
    enum class Type { Integer, Real, Text, Blob, Null };

    explicit DbStatement(sqlite3_stmt *stmt) : _stmt(stmt) {}

    int columnCount() const;
    QString columnName(int index) const;
    int indexOf(const QString &column) const;
    Type type(int index) const;
    bool isNull(int index) const { return type(index) == Type::Null; }
    qint64 toInt(int index) const;
    double toReal(int index) const;
    QString toText(int index) const;
    QByteArray toBlob(int index) const;
    QVariant value(int index) const;

private:
    sqlite3_stmt *_stmt;
};

// Statements queued to run as one request; applying stops at the first failing one.
class DbBatch {
public:
    enum class Kind { Insert, Update, Delete, Execute };
    struct Op {
        Kind kind;
        QString sql;
        QVariantList args;
    };

    void insert(const QString &table, const QVariantMap &row);
    void insert(const QString &table, const QStringList &columns, const QVariantList &values);
    void update(const QString &table, const QVariantMap &values, const QString &where, const QVariantList &whereArgs);
    void remove(const QString &table, const QString &where, const QVariantList &whereArgs);
    void execute(const QString &sql, const QVariantList &args = {});

    int size() const { return _ops.size(); }
    bool isEmpty() const { return _ops.isEmpty(); }
    const QList<Op> &ops() const { return _ops; }

private:
    QList<Op> _ops;
};

namespace sql {
// Identifiers are double-quoted with embedded quotes doubled, so a name read from a file stays a name.
QString quoteIdentifier(const QString &name);
QString insertStatement(const QString &table, const QStringList &columns);
QString updateStatement(const QString &table, const QStringList &columns, const QString &where);
QString deleteStatement(const QString &table, const QString &where);
QString selectStatement(const QString &table, const QString &where, const QString &orderBy);
} // namespace sql
