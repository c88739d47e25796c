#pragma once

#include "services/db_types.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

// A row that cannot become a record: a required column is missing, null or of the wrong kind, or a
// required date does not parse. The message names the record and the column.
class RecordReadError : public std::runtime_error {
public:
    RecordReadError(const QString &record, const QString &column, const QString &problem);

    QString record() const { return _record; }
    QString column() const { return _column; }
    QString message() const { return QString::fromStdString(what()); }

private:
    QString _record{};
    QString _column{};
};

namespace RecordIo {

// One value of a row, whatever it came from (a row map or a running statement).
struct Cell {
    enum class Kind { Absent, Null, Integer, Real, Text, Other };
    Kind kind = Kind::Absent;
    qint64 integer = 0;
    double real = 0;
    QString text{};
    QVariant other;

    bool isNone() const { return kind == Kind::Absent || kind == Kind::Null; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    double number() const { return kind == Kind::Integer ? double(integer) : real; }
    // The value's text form: numbers as the database would print them, none as "".
    QString textForm() const;
};

Cell cellOf(const QVariant &value);

template <std::size_t N>
consteval int columnIndex(const std::array<std::string_view, N> &columns, std::string_view name)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (columns[i] == name)
            return int(i);
    }
    throw "not a column of this record";
}

// Where a decoder takes its values from. Columns are addressed by their position in the record's list.
class RowSource {
public:
    RowSource(const char *record, std::span<const std::string_view> columns) : _record(record), _columns(columns) {}
    virtual ~RowSource() = default;
    virtual Cell cell(int column) const = 0;
    QString record() const { return QString::fromLatin1(_record); }
    QString columnName(int column) const;

protected:
    const char *_record;
    std::span<const std::string_view> _columns;
};

class MapSource final : public RowSource {
public:
    MapSource(const QVariantMap &row, const char *record, std::span<const std::string_view> columns)
        : RowSource(record, columns), _row(row)
    {
    }
    Cell cell(int column) const override;

private:
    const QVariantMap &_row;
};

class StatementSource final : public RowSource {
public:
    StatementSource(const DbStatement &stmt, const std::vector<int> &indexes, const char *record,
                    std::span<const std::string_view> columns)
        : RowSource(record, columns), _stmt(stmt), _indexes(indexes)
    {
    }
    Cell cell(int column) const override;

private:
    const DbStatement &_stmt;
    const std::vector<int> &_indexes;
};

// Where each of a record's columns sits in one statement's result; resolved once per statement.
template <class Record>
struct StatementColumns {
    std::vector<int> index;
};

std::vector<int> resolveIndexes(const DbStatement &stmt, std::span<const std::string_view> columns);

// The reading rules shared by every record.
class RowReader {
public:
    explicit RowReader(const RowSource &source) : _src(source) {}

    Cell cell(int c) const { return _src.cell(c); }
    bool has(int c) const { return !_src.cell(c).isNone(); }

    qint64 requiredInt(int c) const;
    std::optional<qint64> optionalInt(int c) const;
    double requiredReal(int c) const;
    double realOr(int c, double fallback) const;
    std::optional<double> optionalReal(int c) const;
    QString requiredText(int c) const;
    std::optional<QString> optionalText(int c) const;
    QString textOr(int c, const QString &fallback) const;
    // The text form of whatever is stored ("" for none), for columns written by other programs.
    QString anyText(int c) const;
    std::optional<QString> anyOptionalText(int c) const;
    QDateTime requiredDate(int c) const;
    // None when absent; otherwise parsed strictly (a malformed value fails).
    std::optional<QDateTime> strictOptionalDate(int c) const;
    std::optional<QDateTime> lenientDate(int c) const;
    // True only for the stored number 1.
    bool isOne(int c) const;
    // Fails when a value is present and not an integer (ids that a record does not keep).
    void checkIntegerIfPresent(int c) const;
    void checkTextIfPresent(int c) const;
    void checkNumberIfPresent(int c) const;

    // The text of an enumeration column, or none when it is not text.
    std::optional<QString> enumText(int c) const;

    [[noreturn]] void fail(int c, const QString &problem) const;

private:
    std::optional<QDateTime> strictDate(int c, const Cell &v) const;

    const RowSource &_src;
};

// A decoder for DbExecutor::read / DatabaseService::read that resolves the record's column indexes on
// the first row of the statement it reads. Make a fresh one for every statement.
template <class Record>
std::function<Record(const DbStatement &)> statementDecoder()
{
    return [cols = std::optional<StatementColumns<Record>>()](const DbStatement &s) mutable {
        if (!cols)
            cols = Record::resolveColumns(s);
        return Record::fromStatement(s, *cols);
    };
}

// Values as row maps hold them.
inline QVariant nullable(const std::optional<qint64> &v) { return v ? QVariant::fromValue<qlonglong>(*v) : QVariant(); }
inline QVariant nullable(const std::optional<double> &v) { return v ? QVariant(*v) : QVariant(); }
inline QVariant nullable(const std::optional<QString> &v) { return v ? QVariant(*v) : QVariant(); }
inline QVariant integer(qint64 v) { return QVariant::fromValue<qlonglong>(v); }

} // namespace RecordIo
