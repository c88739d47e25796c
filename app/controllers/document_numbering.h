#pragma once

#include "models/record_enums.h"

#include <QString>
#include <QStringView>
#include <QVariantList>

// Document numbers: prefix "/" year "/" serial, the serial padded to at least four digits
// ("INV/2026/0007", "PO/2026/0012"; 10000 follows 9999). Every rule that picks the next number counts
// the same stored numbers: exactly three "/"-parts, the prefix and the year equal as text, and a last
// part of 1 to 18 ASCII digits. Sales documents take their prefix from their type; purchase orders and
// purchase invoices have their own ("PO", "PIN").
namespace DocumentNumbering {

// "INV", "EST", "PI", "DC", "CN", "DN".
QString prefix(DocumentType type);

// What a stored number counts for, worked out once when the document is loaded.
struct Parsed {
    qint8 prefix = -1;  // the DocumentType whose prefix the first part is, or -1
    qint32 year = -1;   // the year when the middle part is its canonical decimal text, or -1
    qint64 serial = -1; // the last part when it is 1 to 18 ASCII digits, or -1

    bool counts() const { return prefix >= 0 && year >= 0 && serial >= 0; }
    bool countsFor(DocumentType type, int y) const { return counts() && prefix == qint8(type) && year == y; }
};

Parsed parse(QStringView number);

// The year and serial of a number of the series of one prefix text; -1 for both when it is not one.
struct Serial {
    qint32 year = -1;
    qint64 serial = -1;

    bool countsFor(int y) const { return serial >= 0 && year == y; }
};
Serial parseSeries(QStringView number, QStringView prefix);

// prefix "/" year "/" serial padded to four digits.
QString format(DocumentType type, int year, qint64 serial);
QString format(QStringView prefix, int year, qint64 serial);

// The statement that reads the highest serial of a series stored in one column (NULL for none), with
// its arguments: the numbers matching "INV/2026/[0-9]*" less those matching "INV/2026/*[^0-9]*". GLOB is case-sensitive and can use the column's UNIQUE index; the numeric maximum
// keeps 10000 after 9999. The table and column are the caller's constants, never input.
QString highestSerialSql(const QString &table, const QString &column);
QVariantList highestSerialArgs(QStringView prefix, int year);

} // namespace DocumentNumbering
