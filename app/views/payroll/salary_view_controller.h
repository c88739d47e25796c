#pragma once

#include "payroll_search_models.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class SalaryController;

// What the payroll screen keeps while it is open: the two searches as typed and the chosen month, with
// the lists they give. Nothing of it is stored; a screen opened again starts empty, on "All".
class SalaryViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(EmployeeSearchModel *employees READ employees CONSTANT)
    Q_PROPERTY(SalaryRecordSearchModel *records READ records CONSTANT)
    Q_PROPERTY(SalaryMonthModel *months READ months CONSTANT)
    Q_PROPERTY(QString employeeQuery READ employeeQuery WRITE setEmployeeQuery NOTIFY employeeQueryChanged)
    Q_PROPERTY(QString recordQuery READ recordQuery WRITE setRecordQuery NOTIFY recordQueryChanged)
    // "yyyy-MM", or empty for "All". It stays chosen when its last record goes.
    Q_PROPERTY(QString selectedMonth READ selectedMonth WRITE setSelectedMonth NOTIFY selectedMonthChanged)

public:
    // The registered payroll controller unless one is given.
    explicit SalaryViewController(QObject *parent = nullptr);
    SalaryViewController(SalaryController *salary, QObject *parent);

    EmployeeSearchModel *employees() { return &_employees; }
    SalaryRecordSearchModel *records() { return &_records; }
    SalaryMonthModel *months() { return &_months; }

    QString employeeQuery() const { return _employees.query(); }
    void setEmployeeQuery(const QString &query);
    QString recordQuery() const { return _records.query(); }
    void setRecordQuery(const QString &query);
    QString selectedMonth() const { return _records.month(); }
    void setSelectedMonth(const QString &month);

    // A salary record needs an employee: false, with the toast "Add an employee first", while there is none.
    Q_INVOKABLE bool mayAddSalaryRecord() const;
    // Opens the slip preview of a record (a SalaryRecord).
    Q_INVOKABLE void openSalarySlip(const QVariant &record) const;

signals:
    void employeeQueryChanged();
    void recordQueryChanged();
    void selectedMonthChanged();

private:
    QPointer<SalaryController> _salary;
    EmployeeSearchModel _employees;
    SalaryRecordSearchModel _records;
    SalaryMonthModel _months;
};
