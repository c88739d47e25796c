#pragma once

#include "document_numbering.h"
#include "placed_list_model.h"
#include "record_list_model.h"

#include "models/expense.h"
#include "models/purchase_invoice.h"
#include "models/purchase_order.h"
#include "models/supplier.h"

#include <QSet>
#include <QtQml/qqmlregistration.h>

// What a purchasing list keeps of each record besides it, worked out once when it enters the list, so
// totals and numbering read neither dates nor number texts again.
struct DatedKey {
    qint64 id = 0;
    qint64 dateMs = 0;
    double amount = 0;                // what the record adds to its list's total
    DocumentNumbering::Serial number; // in the series of its kind ("PO", "PIN"); none for expenses

    static DatedKey of(const PurchaseOrder &order);
    static DatedKey of(const PurchaseInvoice &invoice);
    static DatedKey of(const Expense &expense);
};

namespace PurchaseNumbering {
inline const QString kOrderPrefix = QStringLiteral("PO");
inline const QString kInvoicePrefix = QStringLiteral("PIN");
} // namespace PurchaseNumbering

class SupplierListModel : public RecordListModel<Supplier> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { SupplierRole = Qt::UserRole + 1, IdRole, NameRole, GstinRole, PhoneRole, EmailRole, StateCodeRole };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;
    // The row of the first supplier with that id, or -1.
    int rowOfId(qint64 id) const;
    const Supplier *find(qint64 id) const;

protected:
    QVariant roleValue(const Supplier &s, int role) const override;
};

// Every purchase order, newest order date first. An order counts as converted while a loaded purchase
// invoice names it; the controller keeps that set.
class PurchaseOrderListModel : public PlacedListModel<PurchaseOrder, DatedKey> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        OrderRole = Qt::UserRole + 1,
        IdRole,
        PoNumberRole,
        StatusRole,
        TotalAmountRole,
        LineCountRole,
        DateLineRole,
        ItemsLineRole,
        ConvertedRole,
        TotalTextRole,
    };
    using PlacedListModel::PlacedListModel;
    QHash<int, QByteArray> roleNames() const override;

    bool isConverted(qint64 orderId) const { return _converted.contains(orderId); }
    // Redraws the rows whose flag changed.
    void setConverted(QSet<qint64> orderIds);

protected:
    QVariant roleValue(const PurchaseOrder &order, int role) const override;

private:
    QSet<qint64> _converted;
};

// Every purchase invoice, newest invoice date first.
class PurchaseInvoiceListModel : public PlacedListModel<PurchaseInvoice, DatedKey> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        InvoiceRole = Qt::UserRole + 1,
        IdRole,
        PiNumberRole,
        GrandTotalRole,
        DateLineRole,
        TaxAmountTextRole,
        TotalTextRole,
    };
    using PlacedListModel::PlacedListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const PurchaseInvoice &invoice, int role) const override;
};

class ExpenseCategoryListModel : public RecordListModel<ExpenseCategory> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { CategoryRole = Qt::UserRole + 1, IdRole, NameRole };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const ExpenseCategory &c, int role) const override;
};

// Every expense, newest expense date first.
class ExpenseListModel : public PlacedListModel<Expense, DatedKey> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role { ExpenseRole = Qt::UserRole + 1, IdRole, CategoryIdRole, DescriptionRole, AmountRole, ExpenseDateRole };
    using PlacedListModel::PlacedListModel;
    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant roleValue(const Expense &e, int role) const override;
};

namespace PurchaseTexts {
// "19 Dec 2026" whatever the interface language.
QString date(const QDateTime &value);
// The list screens' money: "₹" and two decimals, no grouping.
QString plainMoney(double amount);
} // namespace PurchaseTexts
