#pragma once

#include "employee.h"
#include "record_io.h"

#include <QDateTime>
#include <QObject>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One month's pay of one employee (row of `salary_records`).
struct SalaryRecord {
    Q_GADGET
    Q_PROPERTY(QVariant id READ qmlId)
    Q_PROPERTY(qint64 employeeId MEMBER employeeId)
    Q_PROPERTY(QString salaryMonth MEMBER salaryMonth)
    Q_PROPERTY(QDateTime payDate MEMBER payDate)
    Q_PROPERTY(double basicSalary MEMBER basicSalary)
    Q_PROPERTY(double allowances MEMBER allowances)
    Q_PROPERTY(double deductions MEMBER deductions)
    Q_PROPERTY(double netSalary MEMBER netSalary)
    Q_PROPERTY(QString paymentMode MEMBER paymentMode)
    Q_PROPERTY(QString formattedSalaryMonth READ formattedSalaryMonth)
    Q_PROPERTY(QString slipNumber READ slipNumber)

public:
    std::optional<qint64> id{};
    qint64 employeeId = 0;
    QString salaryMonth{}; // "yyyy-MM"
    QDateTime payDate{};
    double basicSalary = 0;
    double allowances = 0;
    double deductions = 0;
    double netSalary = 0;
    QString paymentMode = QStringLiteral("CASH"); // CASH, UPI, BANK, CARD, CHEQUE as the payroll screen offers
    std::optional<QString> paymentReference{};
    std::optional<QString> notes{};
    std::optional<Employee> employee{}; // looked up by the caller; not stored

    // The 11 columns, pay_date as its day; the employee is not written.
    QVariantMap toMap() const;
    // A null net_salary reads as basic + allowances - deductions.
    static SalaryRecord fromMap(const QVariantMap &row, const std::optional<Employee> &employee = std::nullopt);
    static RecordIo::StatementColumns<SalaryRecord> resolveColumns(const DbStatement &stmt);
    static SalaryRecord fromStatement(const DbStatement &stmt, const RecordIo::StatementColumns<SalaryRecord> &columns,
                                      const std::optional<Employee> &employee = std::nullopt);

    // "2024-03" of a date.
    static QString monthKey(const QDateTime &date);
    // Four Latin digits, "-" and a month 01 to 12, nothing around them.
    static bool isMonthKey(const QString &month);
    // "05 Apr 2024", in English whatever the interface language.
    static QString dayText(const QDateTime &date);
    // "Mar 2024" of a stored month; the text unchanged when it is not one.
    static QString shortMonthTitle(const QString &month);
    // "March 2024"; the stored month unchanged when it is not "yyyy-MM".
    QString formattedSalaryMonth() const;
    // "PAY-202403-0007": the month without "-", then the id (or the employee id) padded to four digits.
    QString slipNumber() const;

    bool operator==(const SalaryRecord &) const = default;

private:
    QVariant qmlId() const { return RecordIo::nullable(id); }
};
using SalaryRecordColumns = RecordIo::StatementColumns<SalaryRecord>;
