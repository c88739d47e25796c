#include "purchase_invoice.h"

#include "utils/iso_date.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 11> kColumns = {
    "id",         "pi_number",  "supplier_id", "po_id",      "invoice_date", "total_taxable",
    "total_cgst", "total_sgst", "total_igst",  "total_cess", "grand_total",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

PurchaseInvoice decode(const RowSource &src)
{
    const RowReader r(src);
    PurchaseInvoice pi;
    pi.id = r.optionalInt(col("id"));
    pi.piNumber = r.requiredText(col("pi_number"));
    pi.supplierId = r.requiredInt(col("supplier_id"));
    pi.poId = r.optionalInt(col("po_id"));
    pi.invoiceDate = r.requiredDate(col("invoice_date"));
    pi.totalTaxable = r.realOr(col("total_taxable"), 0);
    pi.totalCgst = r.realOr(col("total_cgst"), 0);
    pi.totalSgst = r.realOr(col("total_sgst"), 0);
    pi.totalIgst = r.realOr(col("total_igst"), 0);
    pi.totalCess = r.realOr(col("total_cess"), 0);
    pi.grandTotal = r.realOr(col("grand_total"), 0);
    return pi;
}
} // namespace

QVariantMap PurchaseInvoice::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("pi_number"), piNumber},
        {QStringLiteral("supplier_id"), integer(supplierId)},
        {QStringLiteral("po_id"), nullable(poId)},
        {QStringLiteral("invoice_date"), IsoDate::dateText(invoiceDate)},
        {QStringLiteral("total_taxable"), totalTaxable},
        {QStringLiteral("total_cgst"), totalCgst},
        {QStringLiteral("total_sgst"), totalSgst},
        {QStringLiteral("total_igst"), totalIgst},
        {QStringLiteral("total_cess"), totalCess},
        {QStringLiteral("grand_total"), grandTotal},
    };
}

PurchaseInvoice PurchaseInvoice::fromMap(const QVariantMap &row, const QList<PurchaseOrderItem> &items)
{
    PurchaseInvoice pi = decode(MapSource(row, "PurchaseInvoice", kColumns));
    pi.items = items;
    return pi;
}

PurchaseInvoiceColumns PurchaseInvoice::resolveColumns(const DbStatement &stmt)
{
    return {resolveIndexes(stmt, kColumns)};
}

PurchaseInvoice PurchaseInvoice::fromStatement(const DbStatement &stmt, const PurchaseInvoiceColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "PurchaseInvoice", kColumns));
}
