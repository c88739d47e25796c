#pragma once

#include "purchase_order.h"
#include "record_io.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A supplier's invoice as the business records it (row of `purchase_invoices`).
struct PurchaseInvoice {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString piNumber MEMBER piNumber)
    Q_PROPERTY(qint64 supplierId MEMBER supplierId)
    Q_PROPERTY(QDateTime invoiceDate MEMBER invoiceDate)
    Q_PROPERTY(double grandTotal MEMBER grandTotal)

public:
    std::optional<qint64> id{};
    QString piNumber{};
    qint64 supplierId = 0;
    std::optional<qint64> poId{};
    QDateTime invoiceDate{};
    double totalTaxable = 0;
    double totalCgst = 0;
    double totalSgst = 0;
    double totalIgst = 0;
    double totalCess = 0;
    double grandTotal = 0;
    QList<PurchaseOrderItem> items{};

    // The 11 columns, invoice_date as its day; the lines are not written.
    QVariantMap toMap() const;
    static PurchaseInvoice fromMap(const QVariantMap &row, const QList<PurchaseOrderItem> &items = {});
    static RecordIo::StatementColumns<PurchaseInvoice> resolveColumns(const DbStatement &stmt);
    static PurchaseInvoice fromStatement(const DbStatement &stmt,
                                         const RecordIo::StatementColumns<PurchaseInvoice> &columns);

    bool operator==(const PurchaseInvoice &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};
using PurchaseInvoiceColumns = RecordIo::StatementColumns<PurchaseInvoice>;
