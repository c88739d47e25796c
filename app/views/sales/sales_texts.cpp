/*
 * Holds the wording the sales screens share: free functions for labels, dates and quantities, and
 * the SalesFormat object that turns a document type's number into titles, prompts and icons. Those
 * numbers pass through typeOf first, so the switches only see valid types. The list title also
 * feeds the subtitle and the empty-list text, so a change to it shows in all three. Translated
 * texts are looked up at each call, so callers must ask again after a language change.
 */
#include "sales_texts.h"

#include "l10n/app_translations.h"

#include <QQmlEngine>
#include "utils/number_text.h"

namespace SalesTexts {

QString statusCode(PaymentStatus status)
{
    // With no default case the compiler can warn when a status is added; until it is handled, it
    // reads as DUE.
    switch (status) {
    case PaymentStatus::PAID:
        return QStringLiteral("PAID");
    case PaymentStatus::PARTIAL:
        return QStringLiteral("PARTIAL");
    case PaymentStatus::DUE:
        break;
    }
    return QStringLiteral("DUE");
}

QString customerLabel(const Invoice &doc)
{
    if (doc.customer && !doc.customer->name.isEmpty())
        return doc.customer->name;
    return AppTranslations::tr("Unknown");
}

// A null customer, a missing GSTIN and an empty one all read as unregistered.
QString gstinLabel(const Customer *customer)
{
    if (customer && customer->gstin && !customer->gstin->isEmpty())
        return *customer->gstin;
    return AppTranslations::tr("Unregistered");
}

// 5 March 2024 becomes "05 Mar 2024" here, "5 Mar 2024" in the short form and "05 Mar 24" with the
// two-digit year. An invalid date gives an empty string.
QString dayText(const QDate &day) { return day.toString(QStringLiteral("dd MMM yyyy")); }
QString shortDayText(const QDate &day) { return day.toString(QStringLiteral("d MMM yyyy")); }
QString twoDigitYearText(const QDate &day) { return day.toString(QStringLiteral("dd MMM yy")); }

bool isConvertible(const Invoice &doc)
{
    return (doc.documentType == DocumentType::ESTIMATE || doc.documentType == DocumentType::PROFORMA ||
            doc.documentType == DocumentType::DELIVERY_CHALLAN) &&
           doc.status != InvoiceStatus::CANCELLED;
}

// Rounds to three decimals, then drops what says nothing: 2.500 becomes "2.5" and 10.000 becomes
// "10". Zeros are cut only while a decimal point is present, so those of a whole number such as 10
// survive.
QString quantityText(double quantity)
{
    QString text = NumberText::fixed(quantity, 3);
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text;
}

} // namespace SalesTexts

SalesFormat *SalesFormat::create(QQmlEngine *, QJSEngine *)
{
    // One object serves every caller and is never deleted. CppOwnership keeps a QML engine from
    // destroying it while another may still use it.
    static SalesFormat *format = new SalesFormat();
    QQmlEngine::setObjectOwnership(format, QQmlEngine::CppOwnership);
    return format;
}

// Counts from one and pads to at least two digits: row 0 gives "01", row 9 "10" and row 99 "100".
QString SalesFormat::badge(int row) { return QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0')); }

namespace {

// Numbers outside the enum become INVOICE before the cast. The check relies on INVOICE being the
// first value and DEBIT_NOTE the last, so a type added after it needs a new upper bound.
DocumentType typeOf(int documentType)
{
    return documentType >= int(DocumentType::INVOICE) && documentType <= int(DocumentType::DEBIT_NOTE)
               ? DocumentType(documentType)
               : DocumentType::INVOICE;
}

} // namespace

QString SalesFormat::listTitle(int documentType)
{
    switch (typeOf(documentType)) {
    case DocumentType::ESTIMATE:
        return AppTranslations::tr("Estimates");
    case DocumentType::PROFORMA:
        return AppTranslations::tr("ProForma Invoices");
    case DocumentType::DELIVERY_CHALLAN:
        return AppTranslations::tr("Delivery Challans");
    case DocumentType::CREDIT_NOTE:
        return AppTranslations::tr("Credit Notes");
    case DocumentType::DEBIT_NOTE:
        return AppTranslations::tr("Debit Notes");
    // Invoices, and with them any unknown number, get the general title below.
    case DocumentType::INVOICE:
        break;
    }
    return AppTranslations::tr("Documents");
}

QString SalesFormat::listSubtitle(int documentType)
{
    // The title is already translated when it is lower-cased and set into the sentence:
    // "Estimates" gives "Manage your estimates".
    return AppTranslations::tr("Manage your @title", {{QStringLiteral("title"), listTitle(documentType).toLower()}});
}

QString SalesFormat::noneFound(const QString &label)
{
    return AppTranslations::tr("No @title found", {{QStringLiteral("title"), label.toLower()}});
}

QString SalesFormat::listEmptyText(int documentType) { return noneFound(listTitle(documentType)); }

// The type's own name, as the button has always read.
QString SalesFormat::newButtonText(int documentType)
{
    return AppTranslations::tr("New @documentType",
                               {{QStringLiteral("documentType"), RecordEnums::name(typeOf(documentType))}});
}

QString SalesFormat::listIcon(int documentType)
{
    switch (typeOf(documentType)) {
    case DocumentType::ESTIMATE:
        return QStringLiteral("request_quote");
    case DocumentType::PROFORMA:
        return QStringLiteral("description");
    case DocumentType::DELIVERY_CHALLAN:
        return QStringLiteral("local_shipping");
    case DocumentType::CREDIT_NOTE:
        return QStringLiteral("document_return");
    case DocumentType::DEBIT_NOTE:
        return QStringLiteral("document_add");
    case DocumentType::INVOICE:
        break;
    }
    return QStringLiteral("receipt_long");
}
