#include "payment.h"

#include "utils/iso_date.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 8> kColumns = {
    "id", "invoice_id", "customer_id", "payment_date", "amount", "payment_mode", "transaction_reference", "notes",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

Payment decode(const RowSource &src)
{
    const RowReader r(src);
    Payment p;
    p.id = r.optionalInt(col("id"));
    p.invoiceId = r.requiredInt(col("invoice_id"));
    p.customerId = r.requiredInt(col("customer_id"));
    p.paymentDate = r.requiredDate(col("payment_date"));
    p.amount = r.requiredReal(col("amount"));
    p.paymentMode = RecordEnums::parseOr(r.enumText(col("payment_mode")), PaymentMode::CASH);
    p.transactionReference = r.optionalText(col("transaction_reference"));
    p.notes = r.optionalText(col("notes"));
    return p;
}
} // namespace

QVariantMap Payment::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("invoice_id"), integer(invoiceId)},
        {QStringLiteral("customer_id"), integer(customerId)},
        {QStringLiteral("payment_date"), IsoDate::dateTimeText(paymentDate)},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("payment_mode"), RecordEnums::name(paymentMode)},
        {QStringLiteral("transaction_reference"), nullable(transactionReference)},
        {QStringLiteral("notes"), nullable(notes)},
    };
}

Payment Payment::fromMap(const QVariantMap &row) { return decode(MapSource(row, "Payment", kColumns)); }

PaymentColumns Payment::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

Payment Payment::fromStatement(const DbStatement &stmt, const PaymentColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "Payment", kColumns));
}
