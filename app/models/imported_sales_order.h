#pragma once

#include "record_enums.h"
#include "record_io.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A line of an order imported from the sales app (row of `imported_sales_order_items`). Reading never
// fails on what another program wrote: texts read as text, missing amounts as 0.
struct ImportedSalesOrderItem {
    Q_GADGET
    Q_PROPERTY(QString sourceItemName MEMBER sourceItemName)
    Q_PROPERTY(QString sourceDescription MEMBER sourceDescription)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double unitPrice MEMBER unitPrice)
    Q_PROPERTY(double lineTotal MEMBER lineTotal)
    Q_PROPERTY(QStringList validationMessages MEMBER validationMessages)

public:
    std::optional<qint64> id{};
    std::optional<qint64> importedOrderId{};
    QString sourceItemName{};
    QString sourceDescription{};
    double quantity = 0;
    double unitPrice = 0;
    double lineTotal = 0;
    std::optional<qint64> mappedItemId{};
    QStringList validationMessages{};

    // imported_order_id (the argument), source_item_name, source_description, quantity, unit_price,
    // line_total, mapped_item_id, validation_messages (JSON array text). No id: every insert is new.
    QVariantMap toMap(qint64 importedOrderId) const;
    static ImportedSalesOrderItem fromMap(const QVariantMap &row);
    static RecordIo::StatementColumns<ImportedSalesOrderItem> resolveColumns(const DbStatement &stmt);
    static ImportedSalesOrderItem fromStatement(const DbStatement &stmt,
                                                const RecordIo::StatementColumns<ImportedSalesOrderItem> &columns);

    bool operator==(const ImportedSalesOrderItem &) const = default;
};

// An order imported from the sales app, waiting for review (row of `imported_sales_orders`).
struct ImportedSalesOrder {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString sourceApp MEMBER sourceApp)
    Q_PROPERTY(QString sourceOrderNumber MEMBER sourceOrderNumber)
    Q_PROPERTY(QString customerName MEMBER customerName)
    Q_PROPERTY(double sourceGrandTotal MEMBER sourceGrandTotal)
    Q_PROPERTY(QString statusCode READ statusCode)
    Q_PROPERTY(QString statusLabel READ statusLabel)
    Q_PROPERTY(QStringList validationMessages MEMBER validationMessages)

public:
    std::optional<qint64> id{};
    QString sourceApp{};
    QString sourceOrderNumber{};
    std::optional<QString> sourceFile{};
    std::optional<QDateTime> sourceExportedAt{};
    std::optional<QDateTime> orderDate{};
    QString sourceStatus{};
    QString remarks{};
    QString customerName{};
    QString customerPhone{};
    QString customerEmail{};
    QString customerGstin{};
    QString customerAddress{};
    double sourceSubtotal = 0;
    double sourceGst = 0;
    double sourceGrandTotal = 0;
    std::optional<qint64> mappedCustomerId{};
    std::optional<qint64> createdInvoiceId{};
    ImportedSalesOrderStatus status = ImportedSalesOrderStatus::needsReview;
    QStringList validationMessages{};
    QString rawPayloadJson{};
    std::optional<QDateTime> createdAt{};
    std::optional<QDateTime> updatedAt{};
    QList<ImportedSalesOrderItem> items{};

    // 22 keys, "id" to "raw_payload_json", then "updated_at" as the local time of this call. Never
    // "created_at": the column default stamps the insert and an overwrite keeps it.
    QVariantMap toMap() const;
    static ImportedSalesOrder fromMap(const QVariantMap &row, const QList<ImportedSalesOrderItem> &items = {});
    // The same rules over a running statement's row (no map per row); lines are attached by the caller.
    static RecordIo::StatementColumns<ImportedSalesOrder> resolveColumns(const DbStatement &stmt);
    static ImportedSalesOrder fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<ImportedSalesOrder> &columns);

    // Values left out (or none) keep the current ones: a copy cannot clear mappedCustomerId.
    struct Changes {
        std::optional<QList<ImportedSalesOrderItem>> items{};
        std::optional<qint64> mappedCustomerId{};
        std::optional<ImportedSalesOrderStatus> status{};
        std::optional<QStringList> validationMessages{};
    };
    ImportedSalesOrder copyWith(const Changes &changes) const;

    QString statusCode() const { return ImportedSalesOrderStatuses::code(status); }
    QString statusLabel() const { return ImportedSalesOrderStatuses::label(status); }

    bool operator==(const ImportedSalesOrder &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};

namespace ImportedSalesOrderMessages {
// A JSON array's elements as texts; none, anything else and text that is not JSON give an empty list.
QStringList decode(const QVariant &value);
QStringList decodeCell(const RecordIo::Cell &cell);
QString encode(const QStringList &messages);
} // namespace ImportedSalesOrderMessages
