#pragma once

#include "models/record_enums.h"

#include <QString>
#include <QStringView>

// Document numbers: prefix "/" year "/" serial, the serial padded to at least four digits
// ("INV/2026/0007"; 10000 follows 9999). Every rule that picks the next number counts the same
// stored numbers: exactly three "/"-parts, a known prefix and the year equal as text, and a last part
// of ASCII digits only, whatever the document's type.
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

// prefix "/" year "/" serial padded to four digits.
QString format(DocumentType type, int year, qint64 serial);

// The GLOB patterns of the database rule: every number of the series ("INV/2026/[0-9]*") and those
// whose tail holds a non-digit ("INV/2026/*[^0-9]*"), to leave out.
QString seriesGlob(DocumentType type, int year);
QString nonDigitTailGlob(DocumentType type, int year);

} // namespace DocumentNumbering
