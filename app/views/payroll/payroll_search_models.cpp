/*
 * Supplies the payroll screen's two searchable lists and its month chips from the payroll's list
 * models. The two search models give their base class the source's size and the lower-cased keys
 * of a row, while the month model gathers the distinct months itself and rebuilds whenever the
 * records change. Sources are held by QPointer, so one that has been destroyed counts as having no
 * rows.
 */
#include "payroll_search_models.h"

#include <QSet>

#include <algorithm>

// ---- Employees ----

void EmployeeSearchModel::setSource(EmployeeListModel *source)
{
    _employees = source;
    watch(source);
}

int EmployeeSearchModel::sourceSize() const { return _employees ? _employees->size() : 0; }

void EmployeeSearchModel::keysOf(int sourceRow, QString *out) const
{
    // Fills four keys, the number passed to the RecordSearchModel constructor; the two must change
    // together.
    const Employee &e = _employees->at(sourceRow);
    out[0] = e.name.toLower();
    out[1] = e.employeeCode.toLower();
    // A missing department or designation is an empty key, which no query finds.
    out[2] = e.department.value_or(QString()).toLower();
    out[3] = e.designation.value_or(QString()).toLower();
}

// ---- Salary records ----

void SalaryRecordSearchModel::setSource(SalaryRecordListModel *source)
{
    _records = source;
    watch(source);
}

void SalaryRecordSearchModel::setMonth(const QString &month)
{
    if (month == _month)
        return;
    _month = month;
    emit monthChanged();
    // The month is tested in acceptsRow() and is no part of the keys or the query, so a new month
    // has to start the filtering itself.
    refilter();
}

int SalaryRecordSearchModel::sourceSize() const { return _records ? _records->size() : 0; }

void SalaryRecordSearchModel::keysOf(int sourceRow, QString *out) const
{
    const SalaryRecord &r = _records->at(sourceRow);
    // A record may come without its employee; both keys are then empty, and it can still be found
    // by payment mode or reference.
    out[0] = r.employee ? r.employee->name.toLower() : QString();
    out[1] = r.employee ? r.employee->employeeCode.toLower() : QString();
    out[2] = r.paymentMode.toLower();
    out[3] = r.paymentReference.value_or(QString()).toLower();
}

bool SalaryRecordSearchModel::acceptsRow(int sourceRow) const
{
    return _month.isEmpty() || _records->at(sourceRow).salaryMonth == _month;
}

// ---- Months ----

void SalaryMonthModel::setSource(SalaryRecordListModel *source)
{
    // Without this the former source would go on triggering rebuild(), and setting the same source
    // twice would rebuild twice for each change.
    if (_records)
        disconnect(_records, nullptr, this, nullptr);
    _records = source;
    if (source) {
        connect(source, &QAbstractItemModel::modelReset, this, &SalaryMonthModel::rebuild);
        connect(source, &QAbstractItemModel::rowsInserted, this, &SalaryMonthModel::rebuild);
        connect(source, &QAbstractItemModel::rowsRemoved, this, &SalaryMonthModel::rebuild);
        connect(source, &QAbstractItemModel::dataChanged, this, &SalaryMonthModel::rebuild);
    }
    rebuild();
}

void SalaryMonthModel::rebuild()
{
    // The records come newest month first, so a month is mostly the one just seen.
    QSet<QString> seen;
    // Saves a set insertion for each repeat in a run: 2025-03, 2025-03, 2025-02 inserts twice. The
    // set still catches a month that turns up again later.
    QString last;
    if (_records) {
        for (const SalaryRecord &r : _records->rows()) {
            if (r.salaryMonth == last)
                continue;
            last = r.salaryMonth;
            seen.insert(last);
        }
    }
    QStringList months(seen.begin(), seen.end());
    // The set has no order of its own. With year first and two-digit months, text order is date
    // order, so descending puts "2025-10" before "2025-09".
    std::sort(months.begin(), months.end(), std::greater<QString>());
    // Another record for a month already listed changes nothing here, and skipping the reset
    // spares the views from rebuilding their chips.
    if (months == _months)
        return;
    const int before = int(_months.size());
    beginResetModel();
    _months = std::move(months);
    // The labels run parallel to the months, as data() reads both by the same row, so both are
    // replaced within one reset.
    _labels.clear();
    for (const QString &m : std::as_const(_months))
        _labels << SalaryRecord::shortMonthTitle(m);
    endResetModel();
    // Swapping one month for another resets the model but leaves the count as it was, so no count
    // signal is sent.
    if (before != int(_months.size()))
        emit countChanged();
}

int SalaryMonthModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(_months.size()); }

QVariant SalaryMonthModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case MonthRole:
        return _months.at(index.row());
    case Qt::DisplayRole:
    case LabelRole:
        return _labels.at(index.row());
    }
    return {};
}

QHash<int, QByteArray> SalaryMonthModel::roleNames() const { return {{MonthRole, "month"}, {LabelRole, "label"}}; }
