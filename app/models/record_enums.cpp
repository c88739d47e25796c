/*
 * Converts the status of an imported sales order to its stored code, to an English label and back,
 * and derives a payment status from two amounts. A status written with code comes back unchanged
 * through fromName. Input that fromName does not recognise ends up as needsReview.
 */
#include "record_enums.h"

namespace ImportedSalesOrderStatuses {

QString code(ImportedSalesOrderStatus status)
{
    switch (status) {
    case ImportedSalesOrderStatus::needsReview:
        return QStringLiteral("NEEDS_REVIEW");
    case ImportedSalesOrderStatus::ready:
        return QStringLiteral("READY");
    case ImportedSalesOrderStatus::invoiced:
        return QStringLiteral("INVOICED");
    case ImportedSalesOrderStatus::ignored:
        return QStringLiteral("IGNORED");
    case ImportedSalesOrderStatus::duplicate:
        return QStringLiteral("DUPLICATE");
    }
    // Every member has a case and there is no default, so only a value outside the enumeration
    // gets here. It takes the same fallback as fromName.
    return QStringLiteral("NEEDS_REVIEW");
}

QString label(ImportedSalesOrderStatus status)
{
    switch (status) {
    case ImportedSalesOrderStatus::needsReview:
        return QStringLiteral("Needs Review");
    case ImportedSalesOrderStatus::ready:
        return QStringLiteral("Ready");
    case ImportedSalesOrderStatus::invoiced:
        return QStringLiteral("Invoiced");
    case ImportedSalesOrderStatus::ignored:
        return QStringLiteral("Ignored");
    case ImportedSalesOrderStatus::duplicate:
        return QStringLiteral("Duplicate");
    }
    return QStringLiteral("Needs Review");
}

ImportedSalesOrderStatus fromName(const std::optional<QString> &code)
{
    if (!code)
        return ImportedSalesOrderStatus::needsReview;
    if (*code == QLatin1String("READY"))
        return ImportedSalesOrderStatus::ready;
    if (*code == QLatin1String("INVOICED"))
        return ImportedSalesOrderStatus::invoiced;
    if (*code == QLatin1String("IGNORED"))
        return ImportedSalesOrderStatus::ignored;
    if (*code == QLatin1String("DUPLICATE"))
        return ImportedSalesOrderStatus::duplicate;
    // NEEDS_REVIEW has no test of its own and lands here with unknown text, so a new code also
    // needs a test above or it reads back as needsReview.
    return ImportedSalesOrderStatus::needsReview;
}

} // namespace ImportedSalesOrderStatuses

PaymentStatus paymentStatusOf(double paidAmount, double grandTotal)
{
    // The test for above 0 keeps an empty bill from counting as paid: 0 of 0 is DUE, while 50 of 0
    // is PAID.
    if (paidAmount > 0 && paidAmount >= grandTotal)
        return PaymentStatus::PAID;
    if (paidAmount > 0)
        return PaymentStatus::PARTIAL;
    return PaymentStatus::DUE;
}
