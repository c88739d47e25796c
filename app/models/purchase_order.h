#pragma once

#include "record_enums.h"
#include "record_io.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A line of a purchase order or of a purchase invoice (rows of `purchase_order_items` and
// `purchase_invoice_items`, joined with the item's name as `item_name`). It keeps neither its own id nor
// its parent's.
struct PurchaseOrderItem {
    Q_GADGET
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double taxRate MEMBER taxRate)
    Q_PROPERTY(double taxableValue MEMBER taxableValue)
    Q_PROPERTY(double total MEMBER total)

public:
    qint64 itemId = 0;
    double quantity = 0;
    double rate = 0;
    double taxRate = 0;
    double taxableValue = 0;
    double cgst = 0;
    double sgst = 0;
    double igst = 0;
    double cess = 0;
    double total = 0;
    std::optional<QString> itemName{};

    // The line's own columns (item_id .. total); the caller adds "po_id" or "pi_id".
    QVariantMap toMap() const;
    static PurchaseOrderItem fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<PurchaseOrderItem> resolveColumns(const DbStatement &stmt);
    static PurchaseOrderItem fromStatement(const DbStatement &stmt,
                                           const RecordIo::StatementColumns<PurchaseOrderItem> &columns);

    bool operator==(const PurchaseOrderItem &) const = default;
};
using PurchaseOrderItemColumns = RecordIo::StatementColumns<PurchaseOrderItem>;

// An order to a supplier (row of `purchase_orders`).
struct PurchaseOrder {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString poNumber MEMBER poNumber)
    Q_PROPERTY(qint64 supplierId MEMBER supplierId)
    Q_PROPERTY(QDateTime orderDate MEMBER orderDate)
    Q_PROPERTY(PurchaseOrderStatus status MEMBER status)
    Q_PROPERTY(double totalAmount MEMBER totalAmount)

public:
    std::optional<qint64> id{};
    QString poNumber{};
    qint64 supplierId = 0;
    QDateTime orderDate{};
    PurchaseOrderStatus status = PurchaseOrderStatus::DRAFT;
    double totalAmount = 0;
    std::optional<QString> notes{};
    QList<PurchaseOrderItem> items{};

    // order_date as its day; status by member name; the lines are not written.
    QVariantMap toMap() const;
    static PurchaseOrder fromMap(const QVariantMap &row, const QList<PurchaseOrderItem> &items = {});
    static RecordIo::StatementColumns<PurchaseOrder> resolveColumns(const DbStatement &stmt);
    static PurchaseOrder fromStatement(const DbStatement &stmt,
                                       const RecordIo::StatementColumns<PurchaseOrder> &columns);

    bool operator==(const PurchaseOrder &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};
using PurchaseOrderColumns = RecordIo::StatementColumns<PurchaseOrder>;
