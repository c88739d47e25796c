#pragma once

#include "models/purchase_order.h"
#include "models/record_enums.h"
#include "models/supplier.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The texts the purchasing screens show, worked out once here.
namespace PurchaseScreenTexts {

// Detail screens' money: "₹ " with digits grouped in threes and two decimals ("₹ 1,234.50").
QString currency(double amount);
// A quantity without decimals when whole ("3"), else with two ("2.50").
QString quantity(double value);
// The line's item name, or "Item #@itemId" when it carries none.
QString itemLabel(const PurchaseOrderItem &line);
// The supplier block of a detail screen: the name (or "Unknown"), "GSTIN: …", "Ph: …", the e-mail;
// empty values left out.
QStringList supplierLines(const Supplier *supplier);

QColor statusColor(PurchaseOrderStatus status);
QString bannerText(PurchaseOrderStatus status);
QString bannerIcon(PurchaseOrderStatus status);

// The menu of an order in that status (AppMenuButton entries); conversion only where asked and only
// while the order is RECEIVED and no purchase invoice names it.
QVariantList orderMenu(PurchaseOrderStatus status, bool offerConvert);

} // namespace PurchaseScreenTexts
