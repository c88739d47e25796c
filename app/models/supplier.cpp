/*
 * Reads supplier records from two kinds of row, a column map and a database statement, and writes
 * them back as a map. Both ways in meet in decode, which sees just a RowSource, so the field rules
 * are the same for each. For a statement, resolveColumns has to run first; its result is then
 * passed to fromStatement.
 */
#include "supplier.h"

using namespace RecordIo;

namespace {
// toMap spells these names again, so a column added here also needs a line in decode and one in
// toMap.
constexpr std::array<std::string_view, 14> kColumns = {
    "id",    "name",      "gstin",          "state_code", "address",     "city",  "pincode",
    "phone", "email",     "bank_name",      "account_number", "ifsc_code", "branch_name", "upi_id",
};
// Being consteval, the name lookup costs nothing per row at run time.
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

Supplier decode(const RowSource &src)
{
    const RowReader r(src);
    Supplier s;
    s.id = r.optionalInt(col("id"));
    // The name is the one required column; the others are read as optionals.
    s.name = r.requiredText(col("name"));
    s.gstin = r.optionalText(col("gstin"));
    s.stateCode = r.optionalText(col("state_code"));
    s.address = r.optionalText(col("address"));
    s.city = r.optionalText(col("city"));
    s.pincode = r.optionalText(col("pincode"));
    s.phone = r.optionalText(col("phone"));
    s.email = r.optionalText(col("email"));
    s.bankName = r.optionalText(col("bank_name"));
    s.accountNumber = r.optionalText(col("account_number"));
    s.ifscCode = r.optionalText(col("ifsc_code"));
    s.branchName = r.optionalText(col("branch_name"));
    s.upiId = r.optionalText(col("upi_id"));
    return s;
}
} // namespace

QVariantMap Supplier::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("gstin"), nullable(gstin)},
        {QStringLiteral("state_code"), nullable(stateCode)},
        {QStringLiteral("address"), nullable(address)},
        {QStringLiteral("city"), nullable(city)},
        {QStringLiteral("pincode"), nullable(pincode)},
        {QStringLiteral("phone"), nullable(phone)},
        {QStringLiteral("email"), nullable(email)},
        {QStringLiteral("bank_name"), nullable(bankName)},
        {QStringLiteral("account_number"), nullable(accountNumber)},
        {QStringLiteral("ifsc_code"), nullable(ifscCode)},
        {QStringLiteral("branch_name"), nullable(branchName)},
        {QStringLiteral("upi_id"), nullable(upiId)},
    };
}

Supplier Supplier::fromMap(const QVariantMap &row) { return decode(MapSource(row, "Supplier", kColumns)); }

SupplierColumns Supplier::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

// The columns must have been resolved on this same statement, as positions depend on its column
// order.
Supplier Supplier::fromStatement(const DbStatement &stmt, const SupplierColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "Supplier", kColumns));
}
