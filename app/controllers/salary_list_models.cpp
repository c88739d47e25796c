#include "salary_list_models.h"

#include "l10n/app_translations.h"
#include "utils/number_text.h"


QString payrollAmountText(double amount) { return QStringLiteral("Rs. ") + NumberText::fixed(amount, 2); }


// ---- Employees ----

QHash<int, QByteArray> EmployeeListModel::roleNames() const
{
    return {{EmployeeRole, "employee"},     {IdRole, "employeeId"},        {NameRole, "name"},
            {InitialRole, "initial"},       {CodeRole, "employeeCode"},    {SubtitleRole, "subtitle"},
            {SalaryTextRole, "salaryText"}, {ActiveRole, "isActive"}};
}

QString EmployeeListModel::subtitleOf(const Employee &e)
{
    const QString designation = e.designation.value_or(QString());
    const QString department = e.department.value_or(QString());
    return e.employeeCode + QStringLiteral(" | ") +
           (designation.isEmpty() ? AppTranslations::tr("Employee") : designation) + QStringLiteral(" | ") +
           (department.isEmpty() ? AppTranslations::tr("General") : department);
}

QString EmployeeListModel::initialOf(const Employee &e)
{
    if (e.name.isEmpty())
        return QStringLiteral("?");
    // A surrogate pair or a letter with its marks is one character to the reader.
    const int length = e.name.at(0).isHighSurrogate() && e.name.size() > 1 ? 2 : 1;
    return e.name.left(length).toUpper();
}

QVariant EmployeeListModel::roleValue(const Employee &e, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return e.name;
    case EmployeeRole:
        return QVariant::fromValue(e);
    case IdRole:
        return RecordIo::nullable(e.id);
    case InitialRole:
        return initialOf(e);
    case CodeRole:
        return e.employeeCode;
    case SubtitleRole:
        return subtitleOf(e);
    case SalaryTextRole:
        return payrollAmountText(e.monthlySalary);
    case ActiveRole:
        return e.isActive;
    }
    return {};
}

// ---- Salary records ----

QHash<int, QByteArray> SalaryRecordListModel::roleNames() const
{
    return {{RecordRole, "record"},    {IdRole, "recordId"},   {EmployeeNameRole, "employeeName"},
            {SubtitleRole, "subtitle"}, {NetTextRole, "netText"}, {MonthRole, "salaryMonth"},
            {MonthTitleRole, "monthTitle"}};
}

void SalaryRecordListModel::resetRecords(QList<SalaryRecord> records, std::vector<qint64> payMs)
{
    Q_ASSERT(std::size_t(records.size()) == payMs.size());
    beginResetModel();
    _rows = std::move(records);
    _payMs = std::move(payMs);
    endResetModel();
}

QString SalaryRecordListModel::employeeNameOf(const SalaryRecord &r)
{
    return r.employee ? r.employee->name : AppTranslations::tr("Unknown Employee");
}

QString SalaryRecordListModel::subtitleOf(const SalaryRecord &r)
{
    QString out = r.formattedSalaryMonth() + QStringLiteral(" | ") + SalaryRecord::dayText(r.payDate);
    if (r.employee && !r.employee->employeeCode.isEmpty())
        out += QStringLiteral(" | ") + r.employee->employeeCode;
    return out;
}

QVariant SalaryRecordListModel::roleValue(const SalaryRecord &r, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case EmployeeNameRole:
        return employeeNameOf(r);
    case RecordRole:
        return QVariant::fromValue(r);
    case IdRole:
        return RecordIo::nullable(r.id);
    case SubtitleRole:
        return subtitleOf(r);
    case NetTextRole:
        return payrollAmountText(r.netSalary);
    case MonthRole:
        return r.salaryMonth;
    case MonthTitleRole:
        return r.formattedSalaryMonth();
    }
    return {};
}
