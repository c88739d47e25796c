#include "item.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 10> kColumns = {
    "id", "name", "hsn_code", "unit", "price", "selling_price", "tax_rate", "cess_rate", "current_stock",
    "reorder_level",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

Item decode(const RowSource &src)
{
    const RowReader r(src);
    Item it;
    it.id = r.optionalInt(col("id"));
    it.itemName = r.requiredText(col("name"));
    it.hsnSacCode = r.textOr(col("hsn_code"), QString());
    it.unitOfMeasure = r.textOr(col("unit"), QStringLiteral("NOS"));
    it.basePrice = r.realOr(col("price"), 0);
    // Rows from before selling prices existed sell at their one price.
    it.sellingPrice = r.realOr(col("selling_price"), it.basePrice);
    it.gstRate = r.realOr(col("tax_rate"), 18);
    it.cessRate = r.realOr(col("cess_rate"), 0);
    it.currentStock = r.realOr(col("current_stock"), 0);
    it.reorderLevel = r.realOr(col("reorder_level"), 0);
    return it;
}
} // namespace

QVariantMap Item::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("name"), itemName},
        {QStringLiteral("hsn_code"), hsnSacCode},
        {QStringLiteral("unit"), unitOfMeasure},
        {QStringLiteral("price"), basePrice},
        {QStringLiteral("selling_price"), sellingPrice},
        {QStringLiteral("tax_rate"), gstRate},
        {QStringLiteral("cess_rate"), cessRate},
        {QStringLiteral("current_stock"), currentStock},
        {QStringLiteral("reorder_level"), reorderLevel},
    };
}

Item Item::fromMap(const QVariantMap &row) { return decode(MapSource(row, "Item", kColumns)); }

ItemColumns Item::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

Item Item::fromStatement(const DbStatement &stmt, const ItemColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "Item", kColumns));
}

Item Item::copyWith(const Changes &c) const
{
    Item out = *this;
    out.itemType = ItemType::GOODS;
    if (c.itemName)
        out.itemName = *c.itemName;
    if (c.hsnSacCode)
        out.hsnSacCode = *c.hsnSacCode;
    if (c.unitOfMeasure)
        out.unitOfMeasure = *c.unitOfMeasure;
    if (c.basePrice)
        out.basePrice = *c.basePrice;
    if (c.sellingPrice)
        out.sellingPrice = *c.sellingPrice;
    if (c.gstRate)
        out.gstRate = *c.gstRate;
    if (c.cessRate)
        out.cessRate = *c.cessRate;
    if (c.currentStock)
        out.currentStock = *c.currentStock;
    return out;
}
