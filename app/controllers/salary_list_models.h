#pragma once

#include "record_list_model.h"

#include "models/employee.h"
#include "models/salary_record.h"

#include <QtQml/qqmlregistration.h>

#include <vector>

// The payroll's employees as the screen lists them: active first, then by name.
class EmployeeListModel : public RecordListModel<Employee> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        EmployeeRole = Qt::UserRole + 1,
        IdRole,
        NameRole,
        InitialRole,
        CodeRole,
        SubtitleRole,
        SalaryTextRole,
        ActiveRole,
    };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

    // The code, the designation (or "Employee") and the department (or "General"), joined by " | ".
    static QString subtitleOf(const Employee &e);
    // The first character of the name in upper case, "?" for an empty name.
    static QString initialOf(const Employee &e);

protected:
    QVariant roleValue(const Employee &e, int role) const override;
};

// The salary records, newest month first. The pay date of every record is also kept as an instant, so
// the paid totals compare numbers instead of date-times.
class SalaryRecordListModel : public RecordListModel<SalaryRecord> {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        RecordRole = Qt::UserRole + 1,
        IdRole,
        EmployeeNameRole,
        SubtitleRole,
        NetTextRole,
        MonthRole,
        MonthTitleRole,
    };
    using RecordListModel::RecordListModel;
    QHash<int, QByteArray> roleNames() const override;

    void resetRecords(QList<SalaryRecord> records, std::vector<qint64> payMs);
    // Milliseconds since the epoch of each record's pay date, row by row.
    const std::vector<qint64> &payMs() const { return _payMs; }

    // Puts a record read again where the order wants it, in place of the row with its id.
    void place(SalaryRecord record);
    // Takes out the row with the id; false when there is none.
    bool removeRecord(qint64 id);
    // Attaches the employee (none: a record without its employee) to every record of that employee id.
    void setEmployeeOf(qint64 employeeId, const std::optional<Employee> &employee);
    // a before b: the later month first, then the later pay date, then the higher id.
    static bool sortsBefore(const SalaryRecord &a, qint64 aPayMs, const SalaryRecord &b, qint64 bPayMs);

    // The employee's name, or "Unknown Employee".
    static QString employeeNameOf(const SalaryRecord &r);
    // The month title, the pay date as "dd MMM yyyy" and, when known, the employee code, joined by " | ".
    static QString subtitleOf(const SalaryRecord &r);

protected:
    QVariant roleValue(const SalaryRecord &r, int role) const override;

private:
    std::vector<qint64> _payMs;
};

// "Rs. 1500.00": screen amounts of the payroll, two decimals, no grouping.
QString payrollAmountText(double amount);
