/*
 * Converts stock movements between InventoryLog and database rows. Map rows and statement rows
 * share one decoder; statement reads first need the indexes from resolveColumns.
 */
#include "inventory_log.h"

#include "utils/iso_date.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 8> kColumns = {
    "id", "item_id", "transaction_type", "quantity", "taxable_amount", "gst_amount", "transaction_date",
    "reference_id",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

// The item id and transaction type are read as required, while missing amounts become 0 and the id
// and reference may be none.
InventoryLog decode(const RowSource &src)
{
    const RowReader r(src);
    // Built with an empty date so a bulk read does not ask the clock once per row.
    InventoryLog log{.transactionDate = QDateTime()};
    log.id = r.optionalInt(col("id"));
    log.itemId = r.requiredInt(col("item_id"));
    log.transactionType = r.requiredText(col("transaction_type"));
    log.quantity = r.realOr(col("quantity"), 0);
    log.taxableAmount = r.realOr(col("taxable_amount"), 0);
    log.gstAmount = r.realOr(col("gst_amount"), 0);
    // A row without a date takes the time of reading, so two reads of it can yield logs that
    // compare unequal. The clock is asked just for such rows.
    if (std::optional<QDateTime> d = r.strictOptionalDate(col("transaction_date")))
        log.transactionDate = *d;
    else
        log.transactionDate = QDateTime::currentDateTime();
    log.referenceId = r.optionalText(col("reference_id"));
    return log;
}
} // namespace

QVariantMap InventoryLog::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("item_id"), integer(itemId)},
        {QStringLiteral("transaction_type"), transactionType},
        {QStringLiteral("quantity"), quantity},
        {QStringLiteral("taxable_amount"), taxableAmount},
        {QStringLiteral("gst_amount"), gstAmount},
        {QStringLiteral("transaction_date"), IsoDate::dateTimeText(transactionDate)},
        {QStringLiteral("reference_id"), nullable(referenceId)},
    };
}

InventoryLog InventoryLog::fromMap(const QVariantMap &row) { return decode(MapSource(row, "InventoryLog", kColumns)); }

InventoryLogColumns InventoryLog::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

// The columns must come from resolveColumns on this same statement, since they hold its result
// positions.
InventoryLog InventoryLog::fromStatement(const DbStatement &stmt, const InventoryLogColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "InventoryLog", kColumns));
}
