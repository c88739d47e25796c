/*
 * Turns purchasing records into what the list screens draw. For each list, roleNames ties a role
 * number to the name a QML delegate uses, and roleValue answers one role for one record, either as
 * the raw value or as finished card text built with the PurchaseTexts helpers. Orders, invoices
 * and expenses are also condensed into a DatedKey, which is kept beside the row. The one piece of
 * state handled here that is not part of a record is the set of converted order ids, which the
 * order list consults when it draws and replaces as a whole.
 */
#include "purchase_list_models.h"

#include "utils/currency_format.h"
#include "utils/number_text.h"

namespace PurchaseTexts {

QString date(const QDateTime &value) { return value.date().toString(QStringLiteral("dd MMM yyyy")); }

QString plainMoney(double amount) { return CurrencyFormat::plain(amount); }

} // namespace PurchaseTexts

DatedKey DatedKey::of(const PurchaseOrder &order)
{
    // The values fill the struct by position, so their order must follow its fields: id, date,
    // amount, number. A record without an id gets 0.
    return {order.id.value_or(0), order.orderDate.toMSecsSinceEpoch(), order.totalAmount,
            DocumentNumbering::parseSeries(order.poNumber, PurchaseNumbering::kOrderPrefix)};
}

DatedKey DatedKey::of(const PurchaseInvoice &invoice)
{
    // The amount is the grand total, so the list's total counts invoices with their tax. The
    // number is read in the "PIN" series, apart from the orders' "PO".
    return {invoice.id.value_or(0), invoice.invoiceDate.toMSecsSinceEpoch(), invoice.grandTotal,
            DocumentNumbering::parseSeries(invoice.piNumber, PurchaseNumbering::kInvoicePrefix)};
}

DatedKey DatedKey::of(const Expense &expense)
{
    // Expenses carry no document number, so the empty braces leave the serial at its default.
    return {expense.id.value_or(0), expense.expenseDate.toMSecsSinceEpoch(), expense.amount, {}};
}

// ---- Suppliers ----

QHash<int, QByteArray> SupplierListModel::roleNames() const
{
    return {{SupplierRole, "supplier"}, {IdRole, "supplierId"}, {NameRole, "name"},         {GstinRole, "gstin"},
            {PhoneRole, "phone"},       {EmailRole, "email"},   {StateCodeRole, "stateCode"}};
}

int SupplierListModel::rowOfId(qint64 id) const
{
    // A linear scan that stops at the first match; a supplier without an id never equals the id
    // asked for.
    for (int i = 0; i < int(_rows.size()); ++i) {
        if (_rows.at(i).id == id)
            return i;
    }
    return -1;
}

// The pointer leads into the model's own rows, so use it at once and do not keep it across a
// change to the list. It is null when no row has the id.
const Supplier *SupplierListModel::find(qint64 id) const
{
    const int row = rowOfId(id);
    return row >= 0 ? &_rows.at(row) : nullptr;
}

QVariant SupplierListModel::roleValue(const Supplier &s, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return s.name;
    case SupplierRole:
        return QVariant::fromValue(s);
    case IdRole:
        return RecordIo::nullable(s.id);
    case GstinRole:
        // A missing optional text reads as an empty string, so a delegate can bind it without
        // testing for null.
        return s.gstin.value_or(QString());
    case PhoneRole:
        return s.phone.value_or(QString());
    case EmailRole:
        return s.email.value_or(QString());
    case StateCodeRole:
        return s.stateCode.value_or(QString());
    }
    return {};
}

// ---- Purchase orders ----

QHash<int, QByteArray> PurchaseOrderListModel::roleNames() const
{
    return {{OrderRole, "order"},        {IdRole, "orderId"},         {PoNumberRole, "poNumber"},
            {StatusRole, "status"},      {TotalAmountRole, "totalAmount"}, {LineCountRole, "lineCount"},
            {DateLineRole, "dateLine"},  {ItemsLineRole, "itemsLine"}, {ConvertedRole, "converted"},
            {TotalTextRole, "totalText"}};
}

void PurchaseOrderListModel::setConverted(QSet<qint64> orderIds)
{
    // An equal set ends here, so recomputing the flags after a reload costs no redraw when nothing
    // changed.
    if (orderIds == _converted)
        return;
    // The new set is in place before any signal goes out, because a view answering dataChanged
    // reads the flag back through roleValue.
    const QSet<qint64> before = std::exchange(_converted, std::move(orderIds));
    // Ids in exactly one of the two sets: going from {1, 2} to {2, 3} gives {1, 3}, and order 2 is
    // left alone.
    const QSet<qint64> changed = (before - _converted) + (_converted - before);
    for (qint64 id : changed) {
        const int row = rowOfId(id);
        // An invoice can name an order that is not in this list; it has no row to redraw.
        if (row >= 0) {
            const QModelIndex ix = index(row);
            emit dataChanged(ix, ix, {ConvertedRole});
        }
    }
}

QVariant PurchaseOrderListModel::roleValue(const PurchaseOrder &order, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case PoNumberRole:
        return order.poNumber;
    case OrderRole:
        return QVariant::fromValue(order);
    case IdRole:
        return RecordIo::nullable(order.id);
    case StatusRole:
        return RecordEnums::name(order.status);
    case TotalAmountRole:
        return order.totalAmount;
    case LineCountRole:
        return int(order.items.size());
    case DateLineRole:
        // An order of 19 December 2026 over 1180 reads "19 Dec 2026 • ₹1180.00".
        return PurchaseTexts::date(order.orderDate) + QStringLiteral(" • ") + PurchaseTexts::plainMoney(order.totalAmount);
    case ItemsLineRole:
        // The word is not looked up, as every card writes it.
        return QString::number(order.items.size()) + QStringLiteral(" items");
    case ConvertedRole:
        // The id is tested first, so an order without one reads as not converted and the empty
        // optional is not dereferenced.
        return order.id && _converted.contains(*order.id);
    case TotalTextRole:
        return PurchaseTexts::plainMoney(order.totalAmount);
    }
    return {};
}

// ---- Purchase invoices ----

QHash<int, QByteArray> PurchaseInvoiceListModel::roleNames() const
{
    return {{InvoiceRole, "invoice"},   {IdRole, "invoiceId"},   {PiNumberRole, "piNumber"},
            {GrandTotalRole, "grandTotal"}, {DateLineRole, "dateLine"}, {TaxAmountTextRole, "taxAmountText"},
            {TotalTextRole, "totalText"}};
}

QVariant PurchaseInvoiceListModel::roleValue(const PurchaseInvoice &invoice, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case PiNumberRole:
        return invoice.piNumber;
    case InvoiceRole:
        return QVariant::fromValue(invoice);
    case IdRole:
        return RecordIo::nullable(invoice.id);
    case GrandTotalRole:
        return invoice.grandTotal;
    case DateLineRole:
        return PurchaseTexts::date(invoice.invoiceDate) + QStringLiteral(" • ") +
               PurchaseTexts::plainMoney(invoice.grandTotal);
    case TaxAmountTextRole:
        // Adding all four taxes works for both kinds of supply: 45 CGST + 45 SGST + 0 IGST + 10
        // cess and 0 + 0 + 90 + 10 both come to 100.
        return NumberText::fixed(invoice.totalCgst + invoice.totalSgst + invoice.totalIgst + invoice.totalCess, 2);
    case TotalTextRole:
        return PurchaseTexts::plainMoney(invoice.grandTotal);
    }
    return {};
}

// ---- Expenses ----

QHash<int, QByteArray> ExpenseCategoryListModel::roleNames() const
{
    return {{CategoryRole, "category"}, {IdRole, "categoryId"}, {NameRole, "name"}};
}

QVariant ExpenseCategoryListModel::roleValue(const ExpenseCategory &c, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return c.name;
    case CategoryRole:
        return QVariant::fromValue(c);
    case IdRole:
        return RecordIo::nullable(c.id);
    }
    return {};
}

QHash<int, QByteArray> ExpenseListModel::roleNames() const
{
    return {{ExpenseRole, "expense"},   {IdRole, "expenseId"}, {CategoryIdRole, "categoryId"},
            {DescriptionRole, "description"}, {AmountRole, "amount"}, {ExpenseDateRole, "expenseDate"}};
}

QVariant ExpenseListModel::roleValue(const Expense &e, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case DescriptionRole:
        return e.description.value_or(QString());
    case ExpenseRole:
        return QVariant::fromValue(e);
    case IdRole:
        return RecordIo::nullable(e.id);
    case CategoryIdRole:
        return RecordIo::nullable(e.categoryId);
    case AmountRole:
        return e.amount;
    case ExpenseDateRole:
        return e.expenseDate;
    }
    return {};
}
