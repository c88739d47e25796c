/*
 * Reads people on the payroll from maps or database statements and writes them back as maps.
 * fromMap and fromStatement differ only in the row source they wrap; decode holds the rules on
 * required, optional and defaulted values. The statement route needs the result of resolveColumns
 * before its first row is read.
 */
#include "employee.h"

#include "utils/iso_date.h"

using namespace RecordIo;

namespace {
constexpr std::array<std::string_view, 14> kColumns = {
    "id",           "employee_code",  "name",           "phone",      "email",   "designation", "department",
    "joining_date", "monthly_salary", "bank_name",      "account_number", "ifsc_code", "address", "is_active",
};
// consteval makes the compiler work out each look-up, so naming the columns adds no search per
// row.
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

Employee decode(const RowSource &src)
{
    const RowReader r(src);
    Employee e;
    e.id = r.optionalInt(col("id"));
    e.employeeCode = r.requiredText(col("employee_code"));
    e.name = r.requiredText(col("name"));
    e.phone = r.optionalText(col("phone"));
    e.email = r.optionalText(col("email"));
    e.designation = r.optionalText(col("designation"));
    e.department = r.optionalText(col("department"));
    e.joiningDate = r.requiredDate(col("joining_date"));
    // A missing salary reads as 0, while the joining date just above has no such fallback.
    e.monthlySalary = r.realOr(col("monthly_salary"), 0);
    e.bankName = r.optionalText(col("bank_name"));
    e.accountNumber = r.optionalText(col("account_number"));
    e.ifscCode = r.optionalText(col("ifsc_code"));
    e.address = r.optionalText(col("address"));
    // The presence test comes first so that a row without the value counts as active: 1 gives
    // true, 0 gives false, and no value gives true.
    e.isActive = !r.has(col("is_active")) || r.isOne(col("is_active"));
    return e;
}
} // namespace

QVariantMap Employee::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("employee_code"), employeeCode},
        {QStringLiteral("name"), name},
        {QStringLiteral("phone"), nullable(phone)},
        {QStringLiteral("email"), nullable(email)},
        {QStringLiteral("designation"), nullable(designation)},
        {QStringLiteral("department"), nullable(department)},
        {QStringLiteral("joining_date"), IsoDate::dateText(joiningDate)},
        {QStringLiteral("monthly_salary"), monthlySalary},
        {QStringLiteral("bank_name"), nullable(bankName)},
        {QStringLiteral("account_number"), nullable(accountNumber)},
        {QStringLiteral("ifsc_code"), nullable(ifscCode)},
        {QStringLiteral("address"), nullable(address)},
        {QStringLiteral("is_active"), integer(isActive ? 1 : 0)},
    };
}

Employee Employee::fromMap(const QVariantMap &row) { return decode(MapSource(row, "Employee", kColumns)); }

EmployeeColumns Employee::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

Employee Employee::fromStatement(const DbStatement &stmt, const EmployeeColumns &columns)
{
    // The indexes were resolved against kColumns, so the same table has to be passed here for
    // names and positions to agree.
    return decode(StatementSource(stmt, columns.index, "Employee", kColumns));
}
