#include "invoice_item.h"

#include <cmath>

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 12> kColumns = {
    "id", "invoice_id", "item_id", "quantity", "rate", "taxable_value", "tax_rate", "cgst", "sgst", "igst", "cess",
    "total",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

InvoiceItem decode(const RowSource &src)
{
    const RowReader r(src);
    InvoiceItem line;
    line.id = r.optionalInt(col("id"));
    line.invoiceId = r.optionalInt(col("invoice_id"));
    line.itemId = r.optionalInt(col("item_id"));
    line.quantity = r.requiredReal(col("quantity"));
    line.rate = r.requiredReal(col("rate"));
    line.taxableValue = r.requiredReal(col("taxable_value"));
    line.taxRate = r.requiredReal(col("tax_rate"));
    line.cgst = r.requiredReal(col("cgst"));
    line.sgst = r.requiredReal(col("sgst"));
    line.igst = r.requiredReal(col("igst"));
    line.cess = r.realOr(col("cess"), 0);
    line.total = r.requiredReal(col("total"));
    return line;
}
} // namespace

InvoiceItem InvoiceItem::calculate(const LineCalcInput &in)
{
    const Item &item = in.item;
    const double rate = (in.rate && *in.rate > 0) ? *in.rate : item.sellingPrice;
    double taxable = rate * in.quantity;
    if (!(taxable > 0)) // also NaN
        taxable = 0;
    const double gstRate = item.gstRate;

    InvoiceItem line;
    line.itemId = item.id;
    line.itemName = item.itemName;
    line.hsnCode = item.hsnSacCode;
    line.quantity = in.quantity;
    line.rate = rate;
    line.taxableValue = taxable;
    line.taxRate = gstRate;
    if (in.isIntraState) {
        const double half = (gstRate / 2) * taxable / 100;
        line.cgst = half;
        line.sgst = half;
        line.igst = 0;
    } else {
        line.igst = taxable * gstRate / 100;
    }
    line.cess = item.cessRate * taxable / 100;
    line.total = taxable + line.cgst + line.sgst + line.igst + line.cess;
    return in.applyGst ? line : line.withoutGst();
}

InvoiceItem InvoiceItem::withoutGst() const
{
    InvoiceItem out = *this;
    out.taxRate = 0;
    out.cgst = 0;
    out.sgst = 0;
    out.igst = 0;
    out.cess = 0;
    out.discount = 0;
    out.total = taxableValue;
    return out;
}

QVariantMap InvoiceItem::toMap(qint64 parentId) const
{
    return {
        {QStringLiteral("invoice_id"), integer(parentId)},
        {QStringLiteral("item_id"), nullable(itemId)},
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

InvoiceItem InvoiceItem::fromMap(const QVariantMap &row) { return decode(MapSource(row, "InvoiceItem", kColumns)); }

InvoiceItemColumns InvoiceItem::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

InvoiceItem InvoiceItem::fromStatement(const DbStatement &stmt, const InvoiceItemColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "InvoiceItem", kColumns));
}
