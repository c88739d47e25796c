/*
 * Turns purchasing records into what the screens display: formatted numbers, translated labels,
 * colours, icon names and menu entries. The functions keep no state and don't look anything up, so
 * the caller passes in the supplier, the status and whether conversion may be offered.
 */
#include "purchase_texts.h"

#include "l10n/app_translations.h"
#include "utils/currency_format.h"
#include "utils/number_text.h"

#include <cmath>

namespace PurchaseScreenTexts {

using T = AppTranslations;

QString currency(double amount)
{
    return CurrencyFormat::format(amount, {QStringLiteral("₹ "), 2, CurrencyFormat::Grouping::Western});
}

QString quantity(double value)
{
    // Below 1e15 a whole double converts to qint64 exactly, so 3.0 gives "3". Infinities, NaN and
    // larger values go to the two-decimal form, as 2.5 does ("2.50").
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return NumberText::fixed(value, 2);
}

QString itemLabel(const PurchaseOrderItem &line)
{
    // An empty name counts as missing too, so a line with itemId 7 and no name reads "Item #7"
    // where the text is untranslated.
    if (line.itemName && !line.itemName->isEmpty())
        return *line.itemName;
    return T::tr("Item #@itemId", {{QStringLiteral("itemId"), QString::number(line.itemId)}});
}

QStringList supplierLines(const Supplier *supplier)
{
    if (!supplier)
        return {T::tr("Unknown")};
    QStringList lines{supplier->name};
    // Trimming serves only the test: a value of blanks is left out, but one that is kept is shown
    // as stored.
    const auto present = [](const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); };
    if (present(supplier->gstin))
        lines << T::tr("GSTIN: @gstin", {{QStringLiteral("gstin"), *supplier->gstin}});
    if (present(supplier->phone))
        lines << T::tr("Ph: @phone", {{QStringLiteral("phone"), *supplier->phone}});
    if (present(supplier->email))
        lines << *supplier->email;
    return lines;
}

QColor statusColor(PurchaseOrderStatus status)
{
    // There is no default label, so a compiler can warn when a new status lacks a case. A value
    // outside the enum falls through to the draft grey.
    switch (status) {
    case PurchaseOrderStatus::DRAFT:
        return QColor(0x94, 0xA3, 0xB8);
    case PurchaseOrderStatus::SENT:
        return QColor(0xF0, 0x6A, 0x32);
    case PurchaseOrderStatus::RECEIVED:
        return QColor(0x16, 0xA3, 0x4A);
    case PurchaseOrderStatus::CANCELLED:
        return QColor(0xDC, 0x26, 0x26);
    }
    return QColor(0x94, 0xA3, 0xB8);
}

QString bannerText(PurchaseOrderStatus status)
{
    switch (status) {
    case PurchaseOrderStatus::DRAFT:
        return T::tr("Draft");
    case PurchaseOrderStatus::SENT:
        return T::tr("Sent to Supplier");
    case PurchaseOrderStatus::RECEIVED:
        return T::tr("Goods Received");
    case PurchaseOrderStatus::CANCELLED:
        return T::tr("Cancelled");
    }
    return {};
}

QString bannerIcon(PurchaseOrderStatus status)
{
    switch (status) {
    case PurchaseOrderStatus::DRAFT:
        return QStringLiteral("edit");
    case PurchaseOrderStatus::SENT:
        return QStringLiteral("send");
    case PurchaseOrderStatus::RECEIVED:
        return QStringLiteral("check_circle");
    case PurchaseOrderStatus::CANCELLED:
        return QStringLiteral("cancel");
    }
    return {};
}

// Builds the menu in display order. A DRAFT order gets edit, sent, cancelled, delete; a RECEIVED
// one gets convert (if offered), cancelled, delete; a CANCELLED one only delete.
QVariantList orderMenu(PurchaseOrderStatus status, bool offerConvert)
{
    // The value is the untranslated code that tells the entries apart, and "sent", "received" and
    // "cancelled" are the words setStatus() takes. Only the label is translated.
    const auto entry = [](const char *value, const QString &label, const char *icon) {
        return QVariantMap{{QStringLiteral("value"), QString::fromLatin1(value)},
                           {QStringLiteral("label"), label},
                           {QStringLiteral("icon"), QString::fromLatin1(icon)}};
    };
    QVariantList menu;
    if (status == PurchaseOrderStatus::DRAFT) {
        menu << entry("edit", T::tr("Edit"), "edit");
        menu << entry("sent", T::tr("Mark as Sent"), "send");
    }
    if (status == PurchaseOrderStatus::SENT)
        menu << entry("received", T::tr("Mark as Received"), "check_circle");
    // Only the status is tested here; whether an invoice already names the order has to be settled
    // by the caller in offerConvert.
    if (status == PurchaseOrderStatus::RECEIVED && offerConvert)
        menu << entry("convert", T::tr("Convert to Purchase Invoice"), "receipt");
    if (status != PurchaseOrderStatus::CANCELLED) {
        QVariantMap cancel = entry("cancelled", T::tr("Cancel"), "cancel");
        cancel.insert(QStringLiteral("dividerBefore"), true);
        menu << cancel;
    }
    QVariantMap remove = entry("delete", T::tr("Delete"), "delete");
    remove.insert(QStringLiteral("color"), QStringLiteral("#DC2626"));
    menu << remove;
    return menu;
}

} // namespace PurchaseScreenTexts
