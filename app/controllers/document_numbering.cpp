#include "document_numbering.h"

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
    return QStringLiteral("INV");
}

namespace {

constexpr DocumentType kTypes[] = {DocumentType::INVOICE,          DocumentType::ESTIMATE,
                                   DocumentType::PROFORMA,         DocumentType::DELIVERY_CHALLAN,
                                   DocumentType::CREDIT_NOTE,      DocumentType::DEBIT_NOTE};

qint8 prefixOf(QStringView part)
{
    for (DocumentType t : kTypes) {
        if (part == prefix(t))
            return qint8(t);
    }
    return -1;
}

// The value of 1 to 18 ASCII digits, else -1.
qint64 digitsValue(QStringView part, bool canonical)
{
    if (part.isEmpty() || part.size() > 18)
        return -1;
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

} // namespace

Parsed parse(QStringView number)
{
    Parsed p;
    const qsizetype a = number.indexOf(u'/');
    if (a < 0)
        return p;
    const qsizetype b = number.indexOf(u'/', a + 1);
    if (b < 0 || number.indexOf(u'/', b + 1) >= 0)
        return p;
    p.prefix = prefixOf(number.first(a));
    const qint64 year = digitsValue(number.sliced(a + 1, b - a - 1), true);
    p.year = year >= 0 && year <= 999999 ? qint32(year) : -1;
    p.serial = digitsValue(number.sliced(b + 1), false);
    return p;
}

QString format(DocumentType type, int year, qint64 serial)
{
    return prefix(type) + u'/' + QString::number(year) + u'/' + QString::number(serial).rightJustified(4, u'0');
}

QString seriesGlob(DocumentType type, int year)
{
    return prefix(type) + u'/' + QString::number(year) + QStringLiteral("/[0-9]*");
}

QString nonDigitTailGlob(DocumentType type, int year)
{
    return prefix(type) + u'/' + QString::number(year) + QStringLiteral("/*[^0-9]*");
}

} // namespace DocumentNumbering
