/*
 * Reads and writes one month's pay and builds the texts shown for it. Row maps and statements both
 * end in decode, which addresses columns by their place in kColumns, so both follow the same
 * rules. The month stays text throughout and becomes a date only to be checked or titled.
 */
#include "salary_record.h"

#include "utils/iso_date.h"

#include <QLocale>

using namespace RecordIo;

namespace {
// Resolved indexes follow this order. A renamed column must also change in decode and toMap.
constexpr std::array<std::string_view, 11> kColumns = {
    "id",         "employee_id", "salary_month", "pay_date",     "basic_salary",      "allowances",
    "deductions", "net_salary",  "payment_mode", "payment_reference", "notes",
};
// Evaluated while compiling, so a name that is not in kColumns stops the build.
consteval int col(std::string_view name) { return columnIndex(kColumns, name); }

SalaryRecord decode(const RowSource &src, const std::optional<Employee> &employee)
{
    const RowReader r(src);
    SalaryRecord s;
    s.id = r.optionalInt(col("id"));
    s.employeeId = r.requiredInt(col("employee_id"));
    s.salaryMonth = r.requiredText(col("salary_month"));
    s.payDate = r.requiredDate(col("pay_date"));
    s.basicSalary = r.realOr(col("basic_salary"), 0);
    s.allowances = r.realOr(col("allowances"), 0);
    s.deductions = r.realOr(col("deductions"), 0);
    // Must follow the three amounts it uses: 20000 + 1500 - 500 gives 21000. A stored net salary
    // wins even when it differs from that sum, and a stored 0 is kept.
    s.netSalary = r.optionalReal(col("net_salary")).value_or(s.basicSalary + s.allowances - s.deductions);
    s.paymentMode = r.textOr(col("payment_mode"), QStringLiteral("CASH"));
    s.paymentReference = r.optionalText(col("payment_reference"));
    s.notes = r.optionalText(col("notes"));
    s.employee = employee;
    return s;
}
} // namespace

QVariantMap SalaryRecord::toMap() const
{
    // An empty optional still gets its key, holding an invalid QVariant, which MapSource reads
    // back as null.
    return {
        {QStringLiteral("id"), nullable(id)},
        {QStringLiteral("employee_id"), integer(employeeId)},
        {QStringLiteral("salary_month"), salaryMonth},
        {QStringLiteral("pay_date"), IsoDate::dateText(payDate)},
        {QStringLiteral("basic_salary"), basicSalary},
        {QStringLiteral("allowances"), allowances},
        {QStringLiteral("deductions"), deductions},
        {QStringLiteral("net_salary"), netSalary},
        {QStringLiteral("payment_mode"), paymentMode},
        {QStringLiteral("payment_reference"), nullable(paymentReference)},
        {QStringLiteral("notes"), nullable(notes)},
    };
}

SalaryRecord SalaryRecord::fromMap(const QVariantMap &row, const std::optional<Employee> &employee)
{
    // The temporary source only refers to the row; it lives until decode has returned a record
    // with its own values.
    return decode(MapSource(row, "SalaryRecord", kColumns), employee);
}

SalaryRecordColumns SalaryRecord::resolveColumns(const DbStatement &stmt) { return {resolveIndexes(stmt, kColumns)}; }

SalaryRecord SalaryRecord::fromStatement(const DbStatement &stmt, const SalaryRecordColumns &columns,
                                         const std::optional<Employee> &employee)
{
    return decode(StatementSource(stmt, columns.index, "SalaryRecord", kColumns), employee);
}

QString SalaryRecord::monthKey(const QDateTime &date)
{
    // The local day decides the month: 20:00 UTC on 31 March gives "2024-04" where clocks are 5:30
    // ahead. The C locale keeps the digits Latin.
    return QLocale::c().toString(date.toLocalTime().date(), QStringLiteral("yyyy-MM"));
}

namespace {
// Month names are English whatever the interface language.
QString monthTitle(const QString &month, const QString &format)
{
    // A first day is added because the parser needs a full date: "2024-03" becomes "2024-03-01".
    const std::optional<QDateTime> first = IsoDate::parse(QString(month + QStringLiteral("-01")));
    if (!first)
        return month;
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(first->date(), format);
}
} // namespace

bool SalaryRecord::isMonthKey(const QString &month)
{
    // The length is checked first, so the positions read here and in the loop exist.
    if (month.size() != 7 || month.at(4) != QLatin1Char('-'))
        return false;
    // Compared with '0' and '9' directly, since QChar::isDigit would also accept digits of other
    // scripts.
    for (int i : {0, 1, 2, 3, 5, 6})
        if (month.at(i) < QLatin1Char('0') || month.at(i) > QLatin1Char('9'))
            return false;
    const int m = month.mid(5, 2).toInt();
    return m >= 1 && m <= 12 && IsoDate::parse(QString(month + QStringLiteral("-01"))).has_value();
}

QString SalaryRecord::dayText(const QDateTime &date)
{
    // Takes the day as the date holds it, without the change to local time that monthKey makes.
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(date.date(), QStringLiteral("dd MMM yyyy"));
}

QString SalaryRecord::shortMonthTitle(const QString &month) { return monthTitle(month, QStringLiteral("MMM yyyy")); }

QString SalaryRecord::formattedSalaryMonth() const { return monthTitle(salaryMonth, QStringLiteral("MMMM yyyy")); }

QString SalaryRecord::slipNumber() const
{
    // A record without an id borrows the employee's, so its slip number can change once it has
    // one.
    const qint64 number = id.value_or(employeeId);
    QString month = salaryMonth;
    month.remove(QLatin1Char('-'));
    // Padding does not cut: 7 becomes "0007" and 12345 stays whole.
    return QStringLiteral("PAY-") + month + QLatin1Char('-') + QString::number(number).rightJustified(4, QLatin1Char('0'));
}
