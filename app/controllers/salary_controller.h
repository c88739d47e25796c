#pragma once

#include "salary_list_models.h"

#include "models/employee.h"
#include "models/salary_record.h"
#include "utils/registry.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class DatabaseService;
class QQmlEngine;
class QJSEngine;

// The payroll in memory: every employee and every monthly salary record, and every write of the two
// tables. Each write reports its outcome in a toast of its own and answers whether it was stored; the
// lists are always what the database last gave.
class SalaryController : public QObject, public Registrable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(EmployeeListModel *employees READ employeeModel CONSTANT)
    Q_PROPERTY(SalaryRecordListModel *salaryRecords READ salaryRecordModel CONSTANT)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The last full load's failure, empty after a load that worked.
    Q_PROPERTY(QString loadError READ loadError NOTIFY loadErrorChanged)
    Q_PROPERTY(bool hasEmployees READ hasEmployees NOTIFY employeesChanged)
    Q_PROPERTY(int activeEmployeeCount READ activeEmployeeCount NOTIFY employeesChanged)
    Q_PROPERTY(double activeMonthlyPayroll READ activeMonthlyPayroll NOTIFY employeesChanged)
    Q_PROPERTY(QString activeMonthlyPayrollText READ activeMonthlyPayrollText NOTIFY employeesChanged)
    Q_PROPERTY(double paidThisMonth READ paidThisMonth NOTIFY salaryRecordsChanged)
    Q_PROPERTY(QString paidThisMonthText READ paidThisMonthText NOTIFY salaryRecordsChanged)

public:
    using Clock = std::function<QDateTime()>;

    // The clock gives the current local date and time (the year of new codes, the current month of
    // the totals); an empty one means the wall clock. No default constructor: QML must not build an
    // empty controller of its own instead of asking create() for the registered one.
    explicit SalaryController(Clock clock, QObject *parent = nullptr);
    ~SalaryController() override;

    static SalaryController *create(QQmlEngine *, QJSEngine *);

    // Starts the first load without waiting for it; its failure is shown in a toast and kept in loadError.
    void onInit() override;

    // ---- Loading ----
    // Employees, then salary records, so the records find their employees. A failure reaches the caller.
    QCoro::Task<> loadAll();
    QCoro::Task<> loadEmployees();
    // Each record carries the employee of the list as it stands when the rows arrive.
    QCoro::Task<> loadSalaryRecords();
    // loadAll started without waiting; a failure is shown in a toast (the screen's "Try again").
    Q_INVOKABLE void reload();

    // ---- Writes: each one checks its input, shows its outcome and answers true once it is stored ----
    QCoro::Task<bool> addEmployee(Employee employee);
    // False, silently, without an id.
    QCoro::Task<bool> updateEmployee(Employee employee);
    // Refused while the employee has salary records.
    QCoro::Task<bool> deleteEmployee(qint64 employeeId);
    // Inserts a record without id, updates one with it.
    QCoro::Task<bool> saveSalaryRecord(SalaryRecord record);
    QCoro::Task<bool> deleteSalaryRecord(qint64 recordId);

    // The screen's confirmations start the deletes and leave the outcome to the toasts.
    Q_INVOKABLE void removeEmployee(const QVariant &employeeId);
    Q_INVOKABLE void removeSalaryRecord(const QVariant &recordId);

    // ---- Reads of the lists as they are now ----
    // "EMP/<year>/<serial>": one above the largest serial of this year's codes, at least four digits.
    Q_INVOKABLE QString generateEmployeeCode() const;
    double activeMonthlyPayroll() const { return _activePayroll; }
    int activeEmployeeCount() const { return _activeCount; }
    // Net salaries of the records paid from `from` to `to`, both included, whatever their month.
    double getPaidSalaryTotal(const QDateTime &from, const QDateTime &to) const;
    // From the first to the last day of the clock's month.
    double paidThisMonth() const;
    QString activeMonthlyPayrollText() const;
    QString paidThisMonthText() const;

    const QList<Employee> &employees() const { return _employees.rows(); }
    const QList<SalaryRecord> &salaryRecords() const { return _records.rows(); }
    EmployeeListModel *employeeModel() { return &_employees; }
    SalaryRecordListModel *salaryRecordModel() { return &_records; }
    bool hasEmployees() const { return !_employees.rows().isEmpty(); }
    // The first employee of the list with the id.
    std::optional<Employee> findEmployee(qint64 id) const;

    bool isLoading() const { return _loadRuns > 0; }
    QString loadError() const { return _loadError; }
    QDateTime now() const { return _clock(); }

signals:
    void employeesChanged();
    void salaryRecordsChanged();
    void isLoadingChanged();
    void loadErrorChanged();

private:
    // After a stored write the lists catch up: the employees read again, the records of a changed
    // employee given it again, the written record read again (or taken out when it is gone). A
    // failure of that is told on its own.
    QCoro::Task<> _reloadAfterWrite(bool employees, std::optional<qint64> renamedEmployee = std::nullopt,
                                    std::optional<qint64> recordId = std::nullopt);
    void _setLoadError(const QString &error);
    void _employeesReplaced();

    DatabaseService &db;
    Clock _clock;
    EmployeeListModel _employees;
    SalaryRecordListModel _records;
    double _activePayroll = 0;
    int _activeCount = 0;
    int _loadRuns = 0;
    QString _loadError;
};
