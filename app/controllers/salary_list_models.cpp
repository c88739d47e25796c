/*
 * Turns payroll rows into what QML delegates show and keeps the salary list in order as single
 * records change. Each model's roleValue answers a role either with a field or with a text from
 * the static helpers beside it. The salary model holds two parallel arrays, the rows and their pay
 * instants, so every change has to touch both at the same index. resetRecords takes a full load in
 * the order it arrives, and place then finds its slot by binary search, which works only while the
 * list follows sortsBefore.
 */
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
    // Upper case can be longer than what was cut: a name starting with "ß" gives "SS".
    return e.name.left(length).toUpper();
}

QVariant EmployeeListModel::roleValue(const Employee &e, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return e.name;
    // The whole record in a QVariant, the form SalarySlipPreviewController::setEmployee accepts.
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
    // Checked in debug builds only; the caller owes one instant per record, in the same order. The
    // records are not sorted here.
    Q_ASSERT(std::size_t(records.size()) == payMs.size());
    beginResetModel();
    _rows = std::move(records);
    _payMs = std::move(payMs);
    endResetModel();
}

bool SalaryRecordListModel::sortsBefore(const SalaryRecord &a, qint64 aPayMs, const SalaryRecord &b, qint64 bPayMs)
{
    // The database's default text order is by code unit, as QString compares.
    if (const int c = QString::compare(a.salaryMonth, b.salaryMonth); c != 0)
        return c > 0;
    // Reached only for equal months. A full tie answers false both ways, as a strict ordering
    // must.
    if (aPayMs != bPayMs)
        return aPayMs > bPayMs;
    // A record without an id counts as 0 and so goes behind those with positive ids.
    return a.id.value_or(0) > b.id.value_or(0);
}

void SalaryRecordListModel::place(SalaryRecord record)
{
    // The old row leaves before the search, because a changed month or pay date may move the
    // record elsewhere. Views see a removal and an insertion, not a move.
    if (record.id)
        removeRecord(*record.id);
    const qint64 ms = record.payDate.toMSecsSinceEpoch();
    // Rows before lo sort before the record, rows from hi on do not. With months 2025-03, 2025-02,
    // 2025-01 and a new 2025-02 paid later than the listed one, mid 1 sets hi to 1, mid 0 sets lo
    // to 1, and the record goes in at 1.
    qsizetype lo = 0, hi = _rows.size();
    while (lo < hi) {
        const qsizetype mid = (lo + hi) / 2;
        if (sortsBefore(_rows.at(mid), _payMs[std::size_t(mid)], record, ms))
            lo = mid + 1;
        else
            hi = mid;
    }
    beginInsertRows({}, int(lo), int(lo));
    _rows.insert(lo, std::move(record));
    _payMs.insert(_payMs.begin() + lo, ms);
    endInsertRows();
}

bool SalaryRecordListModel::removeRecord(qint64 id)
{
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        // An optional without a value never equals an id, so unsaved records are passed over.
        if (_rows.at(i).id != id)
            continue;
        beginRemoveRows({}, int(i), int(i));
        _rows.removeAt(i);
        _payMs.erase(_payMs.begin() + i);
        endRemoveRows();
        return true;
    }
    return false;
}

void SalaryRecordListModel::setEmployeeOf(qint64 employeeId, const std::optional<Employee> &employee)
{
    // sortsBefore does not look at the employee, so the rows can stay where they are.
    qsizetype first = -1, last = -1;
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        if (_rows.at(i).employeeId != employeeId)
            continue;
        _rows[i].employee = employee;
        if (first < 0)
            first = i;
        // The stretch may span other employees' rows: matches at 1 and 4 announce 1 to 4.
        last = i;
    }
    // One signal for the whole stretch: whoever keeps figures of the rows works them out once.
    if (first >= 0)
        emit dataChanged(index(int(first)), index(int(last)));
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
