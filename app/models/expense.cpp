/*
 * Maps expenses and their categories between stored rows and C++ values. Expenses come from a map
 * or a statement, both through decode, whereas categories are read from maps only. The category's
 * name on an expense row goes one way: it is checked on reading and left out of toMap.
 */
#include "expense.h"

#include "utils/iso_date.h"

using namespace RecordIo;

namespace {
// Nine names, though toMap writes eight: category_name is listed so that decode can look it up
// like the others.
constexpr std::array<std::string_view, 9> kColumns = {
    "id",           "category_id",  "description",       "amount",        "tax_amount",
    "expense_date", "payment_mode", "receipt_reference", "category_name",
};
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

Expense decode(const RowSource &src)
{
    const RowReader r(src);
    r.checkTextIfPresent(col("category_name"));
    Expense e;
    e.id = r.optionalInt(col("id"));
    e.categoryId = r.optionalInt(col("category_id"));
    e.description = r.optionalText(col("description"));
    // The amount is required, while a missing tax amount counts as 0: a row with amount 500 and no
    // tax amount gives 500 and 0.
    e.amount = r.requiredReal(col("amount"));
    e.taxAmount = r.realOr(col("tax_amount"), 0);
    e.expenseDate = r.requiredDate(col("expense_date"));
    e.paymentMode = r.optionalText(col("payment_mode"));
    e.receiptReference = r.optionalText(col("receipt_reference"));
    return e;
}

constexpr std::array<std::string_view, 2> kCategoryColumns = {"id", "name"};
} // namespace

QVariantMap Expense::toMap() const
{
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("category_id"), nullable(categoryId)},
        {QStringLiteral("description"), nullable(description)},
        {QStringLiteral("amount"), amount},
        {QStringLiteral("tax_amount"), taxAmount},
        {QStringLiteral("expense_date"), IsoDate::dateText(expenseDate)},
        {QStringLiteral("payment_mode"), nullable(paymentMode)},
        {QStringLiteral("receipt_reference"), nullable(receiptReference)},
    };
}

Expense Expense::fromMap(const QVariantMap &row) { return decode(MapSource(row, "Expense", kColumns)); }

ExpenseColumns Expense::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

Expense Expense::fromStatement(const DbStatement &stmt, const ExpenseColumns &columns)
{
    return decode(StatementSource(stmt, columns.index, "Expense", kColumns));
}

QVariantMap ExpenseCategory::toMap() const
{
    return {{QStringLiteral("id"), nullable(id)}, {QStringLiteral("name"), name}};
}

ExpenseCategory ExpenseCategory::fromMap(const QVariantMap &row)
{
    const MapSource src(row, "ExpenseCategory", kCategoryColumns);
    const RowReader r(src);
    ExpenseCategory c;
    // col() is tied to the expense table, which has no "name" column, so the category look-ups
    // call columnIndex with their own table.
    c.id = r.optionalInt(columnIndex(kCategoryColumns, "id"));
    c.name = r.requiredText(columnIndex(kCategoryColumns, "name"));
    return c;
}
