/*
 * Builds a Customer from a map or from a database statement and writes it back as a map. Both ways
 * in end in the same decode, so a field rule changed there applies to both. For statements,
 * resolveColumns runs first and its result is handed to fromStatement. copyWith returns an edited
 * copy and leaves the original untouched.
 */
#include "customer.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 9> kColumns = {
    "id", "name", "phone", "email", "gstin", "address", "state_code", "city", "pincode",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

// Values are looked up by column name, so the reads need not follow the order of kColumns: email
// is read before phone here, though the table lists phone first.
Customer decode(const RowSource &src)
{
    const RowReader r(src);
    Customer c;
    c.id = r.optionalInt(col("id"));
    c.name = r.requiredText(col("name"));
    c.email = r.optionalText(col("email"));
    c.phone = r.optionalText(col("phone"));
    c.gstin = r.optionalText(col("gstin"));
    c.stateCode = r.requiredText(col("state_code"));
    c.city = r.optionalText(col("city"));
    c.pincode = r.optionalText(col("pincode"));
    c.address = r.optionalText(col("address"));
    return c;
}
} // namespace

QVariantMap Customer::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("name"), name},
        {QStringLiteral("phone"), nullable(phone)},
        {QStringLiteral("email"), nullable(email)},
        {QStringLiteral("gstin"), nullable(gstin)},
        {QStringLiteral("address"), nullable(address)},
        {QStringLiteral("state_code"), stateCode},
        {QStringLiteral("city"), nullable(city)},
        {QStringLiteral("pincode"), nullable(pincode)},
    };
}

Customer Customer::fromMap(const QVariantMap &row) { return decode(MapSource(row, "Customer", kColumns)); }

CustomerColumns Customer::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

Customer Customer::fromStatement(const DbStatement &stmt, const CustomerColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "Customer", kColumns));
}

Customer Customer::copyWith(const Changes &c) const
{
    // Starting from a full copy keeps id and companyId, which Changes does not carry.
    Customer out = *this;
    if (c.name)
        out.name = *c.name;
    // An absent value keeps the phone, so a copy can get a new phone or an empty one, but not go
    // back to none.
    if (c.phone)
        out.phone = c.phone;
    if (c.email)
        out.email = c.email;
    if (c.gstin)
        out.gstin = c.gstin;
    if (c.address)
        out.address = c.address;
    if (c.stateCode)
        out.stateCode = *c.stateCode;
    if (c.city)
        out.city = c.city;
    if (c.pincode)
        out.pincode = c.pincode;
    return out;
}
