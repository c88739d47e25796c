#pragma once

#include "record_io.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One stock movement of one item (row of `sys_inventory_logs`). Build it by field names:
//   InventoryLog{.itemId = 3, .transactionType = "IN", .quantity = 5, .referenceId = "INV/2026/0001"}
// A log built without a date carries the moment it was built.
struct InventoryLog {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(qint64 itemId MEMBER itemId)
    Q_PROPERTY(QString transactionType MEMBER transactionType)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double taxableAmount MEMBER taxableAmount)
    Q_PROPERTY(double gstAmount MEMBER gstAmount)
    Q_PROPERTY(QDateTime transactionDate MEMBER transactionDate)
    Q_PROPERTY(QVariant referenceId READ qmlReferenceId)

public:
    std::optional<qint64> id{};
    qint64 itemId = 0;
    QString transactionType{}; // "IN" received or returned, "OUT" sold
    double quantity = 0;     // never negative: the type gives the direction
    double taxableAmount = 0;
    double gstAmount = 0; // GST plus cess
    QDateTime transactionDate = QDateTime::currentDateTime();
    std::optional<QString> referenceId{}; // the document number; none for stock added by hand

    // transaction_date is the full local ISO-8601 date-time.
    QVariantMap toMap() const;
    static InventoryLog fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<InventoryLog> resolveColumns(const DbStatement &stmt);
    static InventoryLog fromStatement(const DbStatement &stmt,
                                      const RecordIo::StatementColumns<InventoryLog> &columns);

    bool operator==(const InventoryLog &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
    QVariant qmlReferenceId() const { return RecordIo::nullable(referenceId); }
};
using InventoryLogColumns = RecordIo::StatementColumns<InventoryLog>;
