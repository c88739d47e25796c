/*
 * Holds one payroll record as a value type, with defaults for a fresh record: no id, a salary of
 * 0, active. It is filled from a map or a statement row, and toMap gives the values back under
 * their column names.
 */
#pragma once

#include "record_io.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// A person on the payroll (row of `employees`).
struct Employee {
    // Six of the fields have a property; phone, email, designation, department, address and the
    // bank details have none.
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(QString employeeCode MEMBER employeeCode)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QDateTime joiningDate MEMBER joiningDate)
    Q_PROPERTY(double monthlySalary MEMBER monthlySalary)
    Q_PROPERTY(bool isActive MEMBER isActive)

public:
    std::optional<qint64> id{};
    QString employeeCode{};
    QString name{};
    std::optional<QString> phone{};
    std::optional<QString> email{};
    std::optional<QString> designation{};
    std::optional<QString> department{};
    QDateTime joiningDate{};
    double monthlySalary = 0;
    std::optional<QString> bankName{};
    std::optional<QString> accountNumber{};
    std::optional<QString> ifscCode{};
    std::optional<QString> address{};
    bool isActive = true;

    // All 14 columns, joining_date as its day, is_active as 1 or 0.
    QVariantMap toMap() const;
    // is_active reads true for 1 and for none, false for anything else.
    static Employee fromMap(const QVariantMap &row);
    // Resolve the columns before reading rows, then pass the result to fromStatement.
    static RecordIo::StatementColumns<Employee> resolveColumns(const DbStatement &stmt);
    static Employee fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<Employee> &columns);

    // Salaries are compared as exact doubles, and the id counts too.
    bool operator==(const Employee &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};
using EmployeeColumns = RecordIo::StatementColumns<Employee>;
