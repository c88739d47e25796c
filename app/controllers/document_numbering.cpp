/*
 * Reads and writes document numbers made of prefix, year and serial. parse and parseSeries share
 * one splitter, which marks a year or serial that breaks the rules with -1; parse then maps the
 * prefix to a document type, while parseSeries compares it with a given text. format builds the
 * text, and the highestSerial pair supplies an SQL statement and its arguments, to be used
 * together, for finding the top of a series in the database.
 */
#include "document_numbering.h"

#include <optional>

namespace DocumentNumbering {

QString prefix(DocumentType type)
{
    switch (type) {
    case DocumentType::INVOICE:
        return QStringLiteral("INV");
    case DocumentType::ESTIMATE:
        return QStringLiteral("EST");
    case DocumentType::PROFORMA:
        return QStringLiteral("PI");
    case DocumentType::DELIVERY_CHALLAN:
        return QStringLiteral("DC");
    case DocumentType::CREDIT_NOTE:
        return QStringLiteral("CN");
    case DocumentType::DEBIT_NOTE:
        return QStringLiteral("DN");
    }
    // Reached only by a value not listed above, which then gets the invoice prefix.
    return QStringLiteral("INV");
}

namespace {

constexpr DocumentType kTypes[] = {DocumentType::INVOICE,          DocumentType::ESTIMATE,
                                   DocumentType::PROFORMA,         DocumentType::DELIVERY_CHALLAN,
                                   DocumentType::CREDIT_NOTE,      DocumentType::DEBIT_NOTE};

qint8 prefixOf(QStringView part)
{
    // The comparison is exact, case included: "INV" finds its type, "inv" gives -1.
    for (DocumentType t : kTypes) {
        if (part == prefix(t))
            return qint8(t);
    }
    return -1;
}

// The value of 1 to 18 ASCII digits, else -1.
qint64 digitsValue(QStringView part, bool canonical)
{
    // Eighteen nines still fit a qint64, so the sum below cannot overflow.
    if (part.isEmpty() || part.size() > 18)
        return -1;
    // Refuses leading zeros, as the year needs: "02026" gives -1 while "0" stays 0. Serials are
    // read without this, since "0007" is their normal form.
    if (canonical && part.size() > 1 && part.front() == u'0')
        return -1;
    qint64 v = 0;
    for (QChar c : part) {
        if (c < u'0' || c > u'9')
            return -1;
        v = v * 10 + (c.unicode() - u'0');
    }
    return v;
}

// The three "/"-parts of a number: the first as it stands, the year and the serial as values (-1 when
// they are not digits as the rule wants them).
struct Parts {
    // A view into the number passed to split, so it must not outlive that text.
    QStringView first;
    qint32 year = -1;
    qint64 serial = -1;
};

std::optional<Parts> split(QStringView number)
{
    const qsizetype a = number.indexOf(u'/');
    if (a < 0)
        return std::nullopt;
    const qsizetype b = number.indexOf(u'/', a + 1);
    // "INV/2026" lacks the second slash and "INV/2026/1/2" has a third; both are rejected.
    if (b < 0 || number.indexOf(u'/', b + 1) >= 0)
        return std::nullopt;
    const qint64 year = digitsValue(number.sliced(a + 1, b - a - 1), true);
    // The bound is checked before narrowing, because up to 18 digits would not fit a qint32.
    return Parts{number.first(a), year >= 0 && year <= 999999 ? qint32(year) : -1,
                 digitsValue(number.sliced(b + 1), false)};
}

} // namespace

Parsed parse(QStringView number)
{
    Parsed p;
    const auto parts = split(number);
    if (!parts)
        return p;
    // The parts are judged separately: "INV/2026/x" keeps its type and year with serial -1, and
    // counts() then refuses it.
    p.prefix = prefixOf(parts->first);
    p.year = parts->year;
    p.serial = parts->serial;
    return p;
}

Serial parseSeries(QStringView number, QStringView prefix)
{
    const auto parts = split(number);
    if (!parts || parts->first != prefix || parts->year < 0 || parts->serial < 0)
        return {};
    return {parts->year, parts->serial};
}

QString format(QStringView prefix, int year, qint64 serial)
{
    // Padding never cuts: 7 becomes "0007", 12345 stays as it is.
    return prefix.toString() + u'/' + QString::number(year) + u'/' + QString::number(serial).rightJustified(4, u'0');
}

QString format(DocumentType type, int year, qint64 serial) { return format(prefix(type), year, serial); }

namespace {

QString series(QStringView prefix, int year) { return prefix.toString() + u'/' + QString::number(year) + u'/'; }

} // namespace

QString highestSerialSql(const QString &table, const QString &column)
{
    // arg() fills in every %1 and %2; the question marks remain for highestSerialArgs, in its
    // order.
    return QStringLiteral("SELECT MAX(CAST(substr(%2, ?) AS INTEGER)) FROM %1 WHERE %2 GLOB ? AND NOT %2 GLOB ? "
                          "AND length(%2) <= ?")
        .arg(table, column);
}

QVariantList highestSerialArgs(QStringView prefix, int year)
{
    // For "INV" and 2026 the series text "INV/2026/" has 9 characters, so the serial starts at
    // position 10 (SQL counts from 1) and the whole number may be 27 long, which leaves 18 digits.
    const QString s = series(prefix, year);
    return {qlonglong(s.size() + 1), s + QStringLiteral("[0-9]*"), s + QStringLiteral("*[^0-9]*"),
            qlonglong(s.size() + 18)};
}

} // namespace DocumentNumbering
