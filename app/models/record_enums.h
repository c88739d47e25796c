#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The enumerations of the stored records. The stored form is the member name exactly as written
// ("DELIVERY_CHALLAN"); the text form is the enumeration name, a dot and the member name
// ("DocumentType.INVOICE"). QML sees them as DocumentType.INVOICE and so on.

namespace DocumentTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(DocumentType)
enum class DocumentType { INVOICE, ESTIMATE, PROFORMA, DELIVERY_CHALLAN, CREDIT_NOTE, DEBIT_NOTE };
Q_ENUM_NS(DocumentType)
} // namespace DocumentTypeNs
using DocumentTypeNs::DocumentType;

namespace InvoiceStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(InvoiceStatus)
enum class InvoiceStatus { DRAFT, ISSUED, CANCELLED, PAID };
Q_ENUM_NS(InvoiceStatus)
} // namespace InvoiceStatusNs
using InvoiceStatusNs::InvoiceStatus;

namespace RegistrationTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(RegistrationType)
enum class RegistrationType { REGULAR, COMPOSITION, EXEMPT_UNREGISTERED };
Q_ENUM_NS(RegistrationType)
} // namespace RegistrationTypeNs
using RegistrationTypeNs::RegistrationType;

// Never stored.
namespace SupplyTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(SupplyType)
enum class SupplyType { B2B, B2C };
Q_ENUM_NS(SupplyType)
} // namespace SupplyTypeNs
using SupplyTypeNs::SupplyType;

// Derived from the paid amount and the grand total, never stored.
namespace PaymentStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(PaymentStatus)
enum class PaymentStatus { PAID, PARTIAL, DUE };
Q_ENUM_NS(PaymentStatus)
} // namespace PaymentStatusNs
using PaymentStatusNs::PaymentStatus;

// Never stored; every item is GOODS.
namespace ItemTypeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(ItemType)
enum class ItemType { GOODS };
Q_ENUM_NS(ItemType)
} // namespace ItemTypeNs
using ItemTypeNs::ItemType;

// The order is the order of every mode picker.
namespace PaymentModeNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(PaymentMode)
enum class PaymentMode { UPI, BANK_TRANSFER, CASH, CREDIT_CARD, CHEQUE };
Q_ENUM_NS(PaymentMode)
} // namespace PaymentModeNs
using PaymentModeNs::PaymentMode;

namespace PurchaseOrderStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(PurchaseOrderStatus)
enum class PurchaseOrderStatus { DRAFT, SENT, RECEIVED, CANCELLED };
Q_ENUM_NS(PurchaseOrderStatus)
} // namespace PurchaseOrderStatusNs
using PurchaseOrderStatusNs::PurchaseOrderStatus;

// Stored by code (NEEDS_REVIEW, READY, ...), not by member name; see ImportedSalesOrderStatuses.
// QML cannot name lower-case members: screens use the codes and labels below.
namespace ImportedSalesOrderStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(ImportedSalesOrderStatus)
enum class ImportedSalesOrderStatus { needsReview, ready, invoiced, ignored, duplicate };
Q_ENUM_NS(ImportedSalesOrderStatus)
} // namespace ImportedSalesOrderStatusNs
using ImportedSalesOrderStatusNs::ImportedSalesOrderStatus;

namespace RecordEnums {

// The member name of any of the enumerations above ("DELIVERY_CHALLAN").
template <typename E>
QString name(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// "DocumentType.DELIVERY_CHALLAN".
template <typename E>
QString text(E value)
{
    return QString::fromLatin1(QMetaEnum::fromType<E>().enumName()) + QLatin1Char('.') + name(value);
}

// The member whose name equals the text exactly (case matters); none for any other text.
template <typename E>
std::optional<E> parse(const QString &memberName)
{
    if (memberName.isEmpty())
        return std::nullopt;
    bool ok = false;
    const QByteArray key = memberName.toLatin1();
    // QMetaEnum also accepts "Scope::KEY" and number texts: only a bare member name counts here.
    for (char ch : key) {
        if (!(ch == '_' || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')))
            return std::nullopt;
    }
    if (key.front() >= '0' && key.front() <= '9')
        return std::nullopt;
    const int v = QMetaEnum::fromType<E>().keyToValue(key.constData(), &ok);
    if (!ok)
        return std::nullopt;
    return E(v);
}

template <typename E>
E parseOr(const std::optional<QString> &memberName, E fallback)
{
    if (!memberName)
        return fallback;
    return parse<E>(*memberName).value_or(fallback);
}

} // namespace RecordEnums

namespace ImportedSalesOrderStatuses {
// "NEEDS_REVIEW", "READY", "INVOICED", "IGNORED", "DUPLICATE".
QString code(ImportedSalesOrderStatus status);
// "Needs Review", "Ready", "Invoiced", "Ignored", "Duplicate" (English; screens translate them).
QString label(ImportedSalesOrderStatus status);
// READY, INVOICED, IGNORED and DUPLICATE exactly; anything else (NEEDS_REVIEW, none, "ready") is needsReview.
ImportedSalesOrderStatus fromName(const std::optional<QString> &code);
} // namespace ImportedSalesOrderStatuses

// PAID when paid is above 0 and reaches the total, PARTIAL when above 0 and short of it, else DUE.
// No tolerance: 0.001 short is PARTIAL.
PaymentStatus paymentStatusOf(double paidAmount, double grandTotal);
