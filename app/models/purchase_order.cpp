#include "purchase_order.h"

#include "utils/iso_date.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 13> kLineColumns = {
    "id",   "po_id", "item_id", "quantity", "rate", "tax_rate", "taxable_value",
    "cgst", "sgst",  "igst",    "cess",     "total", "item_name",
};
consteval int lc(std::string_view name) { return columnIndex(kLineColumns, name); }

PurchaseOrderItem decodeLine(const RowSource &src)
{
    const RowReader r(src);
    r.checkIntegerIfPresent(lc("id"));
    r.checkIntegerIfPresent(lc("po_id"));
    PurchaseOrderItem line;
    line.itemId = r.requiredInt(lc("item_id"));
    line.quantity = r.requiredReal(lc("quantity"));
    line.rate = r.requiredReal(lc("rate"));
    line.taxRate = r.realOr(lc("tax_rate"), 0);
    line.taxableValue = r.realOr(lc("taxable_value"), 0);
    line.cgst = r.realOr(lc("cgst"), 0);
    line.sgst = r.realOr(lc("sgst"), 0);
    line.igst = r.realOr(lc("igst"), 0);
    line.cess = r.realOr(lc("cess"), 0);
    line.total = r.requiredReal(lc("total"));
    line.itemName = r.optionalText(lc("item_name"));
    return line;
}

constexpr std::array<std::string_view, 7> kColumns = {
    "id", "po_number", "supplier_id", "order_date", "status", "total_amount", "notes",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

PurchaseOrder decode(const RowSource &src)
{
    const RowReader r(src);
    PurchaseOrder po;
    po.id = r.optionalInt(col("id"));
    po.poNumber = r.requiredText(col("po_number"));
    po.supplierId = r.requiredInt(col("supplier_id"));
    po.orderDate = r.requiredDate(col("order_date"));
    po.status = RecordEnums::parseOr(r.enumText(col("status")), PurchaseOrderStatus::DRAFT);
    po.totalAmount = r.realOr(col("total_amount"), 0);
    po.notes = r.optionalText(col("notes"));
    return po;
}
} // namespace

QVariantMap PurchaseOrderItem::toMap() const
{
    return {
        {QStringLiteral("item_id"), integer(itemId)},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("rate"), rate},
        {QStringLiteral("tax_rate"), taxRate},
        {QStringLiteral("taxable_value"), taxableValue},
        {QStringLiteral("cgst"), cgst},
        {QStringLiteral("sgst"), sgst},
        {QStringLiteral("igst"), igst},
        {QStringLiteral("cess"), cess},
        {QStringLiteral("total"), total},
    };
}

PurchaseOrderItem PurchaseOrderItem::fromMap(const QVariantMap &row)
{
    return decodeLine(MapSource(row, "PurchaseOrderItem", kLineColumns));
}

PurchaseOrderItemColumns PurchaseOrderItem::resolveColumns(const DbStatement &stmt)
{
    return {resolveIndexes(stmt, kLineColumns)};
}

PurchaseOrderItem PurchaseOrderItem::fromStatement(const DbStatement &stmt, const PurchaseOrderItemColumns &columns)
{
    return decodeLine(StatementSource(stmt, columns.index, "PurchaseOrderItem", kLineColumns));
}

QVariantMap PurchaseOrder::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("po_number"), poNumber},
        {QStringLiteral("supplier_id"), integer(supplierId)},
        {QStringLiteral("order_date"), IsoDate::dateText(orderDate)},
        {QStringLiteral("status"), RecordEnums::name(status)},
        {QStringLiteral("total_amount"), totalAmount},
        {QStringLiteral("notes"), nullable(notes)},
    };
}

PurchaseOrder PurchaseOrder::fromMap(const QVariantMap &row, const QList<PurchaseOrderItem> &items)
{
    PurchaseOrder po = decode(MapSource(row, "PurchaseOrder", kColumns));
    po.items = items;
    return po;
}

PurchaseOrderColumns PurchaseOrder::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

PurchaseOrder PurchaseOrder::fromStatement(const DbStatement &stmt, const PurchaseOrderColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "PurchaseOrder", kColumns));
}
