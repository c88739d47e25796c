/*
 * Turns one column of a row into a typed Cell and applies the shared reading rules to it. A
 * MapSource or StatementSource delivers the Cell for a column position; RowReader then checks its
 * kind and returns a value, a fallback or none, or throws a RecordReadError. The readers treat a
 * missing column and a stored null alike, and only the error text tells them apart. For a
 * statement, resolveIndexes has to run first, and its result must outlive the StatementSource,
 * which holds it by reference.
 */
#include "record_io.h"

#include "utils/iso_date.h"
#include "utils/number_text.h"

#include <cmath>

// The three-argument form of arg fills all places in one pass, so a "%1" inside a quoted bad value
// is not expanded again. toStdString encodes as UTF-8, which message() decodes.
RecordReadError::RecordReadError(const QString &record, const QString &column, const QString &problem)
    : std::runtime_error(QStringLiteral("Cannot read %1: column \"%2\" %3").arg(record, column, problem).toStdString())
    , _record(record)
    , _column(column)
{
}

namespace RecordIo {

QString Cell::textForm() const
{
    switch (kind) {
    case Kind::Absent:
    case Kind::Null:
        return QString();
    case Kind::Integer:
        return QString::number(integer);
    case Kind::Real:
        return NumberText::shortest(real);
    case Kind::Text:
        return text;
    case Kind::Other:
        return other.toString();
    }
    return QString();
}

Cell cellOf(const QVariant &value)
{
    Cell c;
    // This test must come before isNull, because an invalid QVariant is null too and would
    // otherwise never be reported as Absent.
    if (!value.isValid()) {
        c.kind = Cell::Kind::Absent;
        return c;
    }
    if (value.isNull()) {
        c.kind = Cell::Kind::Null;
        return c;
    }
    switch (value.typeId()) {
    // Booleans join the integers, so true becomes 1 and satisfies isOne.
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        c.kind = Cell::Kind::Integer;
        c.integer = value.toLongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        c.kind = Cell::Kind::Real;
        c.real = value.toDouble();
        break;
    case QMetaType::QString:
        c.kind = Cell::Kind::Text;
        c.text = value.toString();
        break;
    // Other types, such as a QDateTime or a QByteArray, are kept as they are; the date readers
    // hand them to IsoDate::parseLenient.
    default:
        c.kind = Cell::Kind::Other;
        c.other = value;
        break;
    }
    return c;
}

QString RowSource::columnName(int column) const
{
    const std::string_view n = _columns[std::size_t(column)];
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromLatin1(n.data(), qsizetype(n.size()));
}

Cell MapSource::cell(int column) const
{
    const auto it = _row.constFind(columnName(column));
    if (it == _row.constEnd())
        return Cell{};
    Cell c = cellOf(it.value());
    if (c.kind == Cell::Kind::Absent) // a key holding an invalid QVariant is a stored null
        c.kind = Cell::Kind::Null;
    return c;
}

Cell StatementSource::cell(int column) const
{
    Cell c;
    const int i = _indexes[std::size_t(column)];
    // A negative index means that the statement does not return this column; the cell stays Absent
    // and the statement is not asked.
    if (i < 0)
        return c;
    switch (_stmt.type(i)) {
    case DbStatement::Type::Integer:
        c.kind = Cell::Kind::Integer;
        c.integer = _stmt.toInt(i);
        break;
    case DbStatement::Type::Real:
        c.kind = Cell::Kind::Real;
        c.real = _stmt.toReal(i);
        break;
    case DbStatement::Type::Text:
        c.kind = Cell::Kind::Text;
        c.text = _stmt.toText(i);
        break;
    case DbStatement::Type::Blob:
        c.kind = Cell::Kind::Other;
        c.other = _stmt.toBlob(i);
        break;
    case DbStatement::Type::Null:
        c.kind = Cell::Kind::Null;
        break;
    }
    return c;
}

// The result runs parallel to columns: entry k is the position of columns[k] in the statement, or
// -1. For the list id, notes and a statement returning notes, total, id it is 2, 0; total matches
// nothing and is ignored.
std::vector<int> resolveIndexes(const DbStatement &stmt, std::span<const std::string_view> columns)
{
    std::vector<int> out(columns.size(), -1);
    const int n = stmt.columnCount();
    for (int i = 0; i < n; ++i) {
        // The view below points into this buffer, so name has to live until the comparisons are
        // done.
        const QByteArray name = stmt.columnName(i).toUtf8();
        const std::string_view view(name.constData(), std::size_t(name.size()));
        for (std::size_t k = 0; k < columns.size(); ++k) {
            // The first column of a name wins, as a row map built from the same statement would not.
            if (columns[k] == view && out[k] < 0) {
                out[k] = i;
                break;
            }
        }
    }
    return out;
}

// Does not return, which is why the readers below can end in a call to it without a return value.
void RowReader::fail(int c, const QString &problem) const { throw RecordReadError(_src.record(), _src.columnName(c), problem); }

namespace {
// The phrases have to fit both "but is ..." and "but holds ..." in the messages of the readers.
QString kindName(const Cell &c)
{
    switch (c.kind) {
    case Cell::Kind::Absent:
        return QStringLiteral("missing");
    case Cell::Kind::Null:
        return QStringLiteral("null");
    case Cell::Kind::Integer:
        return QStringLiteral("an integer");
    case Cell::Kind::Real:
        return QStringLiteral("a real number");
    case Cell::Kind::Text:
        return QStringLiteral("text");
    case Cell::Kind::Other:
        return QStringLiteral("a value of another kind");
    }
    return QString();
}

// 12.0 counts as whole, 12.5 does not. The finite test is needed because truncating infinity gives
// infinity again, which would pass the comparison.
bool wholeReal(const Cell &c) { return c.kind == Cell::Kind::Real && std::isfinite(c.real) && c.real == std::trunc(c.real); }
} // namespace

// A real without a fraction is accepted, so 3.0 reads as 3 while 3.5 and the text "3" fail.
qint64 RowReader::requiredInt(int c) const
{
    const Cell v = cell(c);
    if (v.kind == Cell::Kind::Integer)
        return v.integer;
    if (wholeReal(v))
        return qint64(v.real);
    if (v.isNone())
        fail(c, QStringLiteral("is a required integer but is %1").arg(kindName(v)));
    fail(c, QStringLiteral("must be an integer but holds %1").arg(kindName(v)));
}

std::optional<qint64> RowReader::optionalInt(int c) const
{
    const Cell v = cell(c);
    if (v.isNone())
        return std::nullopt;
    if (v.kind == Cell::Kind::Integer)
        return v.integer;
    if (wholeReal(v))
        return qint64(v.real);
    // None is only for a missing or null value; a present value of the wrong kind still fails.
    fail(c, QStringLiteral("must be an integer but holds %1").arg(kindName(v)));
}

// Integers are widened to double by Cell::number. Text is not converted, so "12.5" fails.
double RowReader::requiredReal(int c) const
{
    const Cell v = cell(c);
    if (v.isNumber())
        return v.number();
    if (v.isNone())
        fail(c, QStringLiteral("is a required number but is %1").arg(kindName(v)));
    fail(c, QStringLiteral("must be a number but holds %1").arg(kindName(v)));
}

// The fallback replaces only a missing or null value: a stored 0 is kept, and text fails instead
// of turning into the fallback.
double RowReader::realOr(int c, double fallback) const
{
    const Cell v = cell(c);
    if (v.isNone())
        return fallback;
    if (v.isNumber())
        return v.number();
    fail(c, QStringLiteral("must be a number but holds %1").arg(kindName(v)));
}

std::optional<double> RowReader::optionalReal(int c) const
{
    const Cell v = cell(c);
    if (v.isNone())
        return std::nullopt;
    if (v.isNumber())
        return v.number();
    fail(c, QStringLiteral("must be a number but holds %1").arg(kindName(v)));
}

// Empty text passes, since only the kind is checked; a number is not turned into text.
QString RowReader::requiredText(int c) const
{
    const Cell v = cell(c);
    if (v.kind == Cell::Kind::Text)
        return v.text;
    if (v.isNone())
        fail(c, QStringLiteral("is a required text but is %1").arg(kindName(v)));
    fail(c, QStringLiteral("must be text but holds %1").arg(kindName(v)));
}

std::optional<QString> RowReader::optionalText(int c) const
{
    const Cell v = cell(c);
    if (v.isNone())
        return std::nullopt;
    if (v.kind == Cell::Kind::Text)
        return v.text;
    fail(c, QStringLiteral("must be text but holds %1").arg(kindName(v)));
}

QString RowReader::textOr(int c, const QString &fallback) const { return optionalText(c).value_or(fallback); }

QString RowReader::anyText(int c) const { return cell(c).textForm(); }

// Keeps none apart from a stored empty text, which anyText returns alike.
std::optional<QString> RowReader::anyOptionalText(int c) const
{
    const Cell v = cell(c);
    if (v.isNone())
        return std::nullopt;
    return v.textForm();
}

QDateTime RowReader::requiredDate(int c) const
{
    const Cell v = cell(c);
    if (v.isNone())
        fail(c, QStringLiteral("is a required date but is %1").arg(kindName(v)));
    // strictDate gives none only for a missing or null cell, which is ruled out above, so there is
    // a value to dereference.
    return *strictDate(c, v);
}

std::optional<QDateTime> RowReader::strictOptionalDate(int c) const { return strictDate(c, cell(c)); }

// Read once per column: decoding the text is a good part of reading a date.
std::optional<QDateTime> RowReader::strictDate(int c, const Cell &v) const
{
    if (v.isNone())
        return std::nullopt;
    if (v.kind == Cell::Kind::Text) {
        if (std::optional<QDateTime> d = IsoDate::parse(v.text))
            return d;
        fail(c, QStringLiteral("is not an ISO-8601 date: \"%1\"").arg(v.text));
    }
    if (v.kind == Cell::Kind::Other) {
        if (std::optional<QDateTime> d = IsoDate::parseLenient(v.other))
            return d;
    }
    // Numbers end here, and so does a value of another kind that parseLenient could not read.
    fail(c, QStringLiteral("must be an ISO-8601 date text but holds %1").arg(kindName(v)));
}

// Numbers, nulls and missing columns read as none, as does a value the parser turns down, where
// strictDate would throw.
std::optional<QDateTime> RowReader::lenientDate(int c) const
{
    const Cell v = cell(c);
    switch (v.kind) {
    case Cell::Kind::Text:
        return IsoDate::parse(v.text);
    case Cell::Kind::Other:
        return IsoDate::parseLenient(v.other);
    default:
        return std::nullopt;
    }
}

// Compares by number, so integer 1 and real 1.0 both count, but the text "1" does not.
bool RowReader::isOne(int c) const
{
    const Cell v = cell(c);
    return v.isNumber() && v.number() == 1.0;
}

// Called for the exception alone; the value read is dropped.
void RowReader::checkIntegerIfPresent(int c) const { (void)optionalInt(c); }

void RowReader::checkTextIfPresent(int c) const { (void)optionalText(c); }

void RowReader::checkNumberIfPresent(int c) const { (void)optionalReal(c); }

// Unlike optionalText, a value of the wrong kind gives none instead of failing, so a caller can
// apply its own fallback, as RecordEnums::parseOr does for none.
std::optional<QString> RowReader::enumText(int c) const
{
    Cell v = cell(c);
    // The cell is a local copy and not const, so its text can be moved out.
    if (v.kind == Cell::Kind::Text)
        return std::move(v.text);
    return std::nullopt;
}

} // namespace RecordIo
