#pragma once

#include "payroll_form.h"

#include "models/employee.h"
#include "models/salary_record.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SalaryController;

// The salary-record dialog's working values: a new record (for the employee given as `employee`, if
// any) or the one given as `existing`, whose employee cannot be changed. The net panel follows every
// change of the three amounts. Everything typed stays when a check or the write fails.
class SalaryRecordFormController : public PayrollForm {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant existing READ existingForQml WRITE setExistingFromQml NOTIFY existingChanged)
    Q_PROPERTY(QVariant employee WRITE setEmployeeFromQml READ employeeForQml NOTIFY employeeChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY existingChanged)
    // {value: id, text: "Name (CODE)"} for every employee, in the payroll's order.
    Q_PROPERTY(QVariantList employeeOptions READ employeeOptions CONSTANT)
    Q_PROPERTY(int employeeIndex READ employeeIndex NOTIFY employeeChanged)
    Q_PROPERTY(QString month MEMBER _month NOTIFY monthChanged)
    Q_PROPERTY(QString basicSalary READ basicSalary WRITE setBasicSalary NOTIFY amountsChanged)
    Q_PROPERTY(QString allowances READ allowances WRITE setAllowances NOTIFY amountsChanged)
    Q_PROPERTY(QString deductions READ deductions WRITE setDeductions NOTIFY amountsChanged)
    Q_PROPERTY(QString netText READ netText NOTIFY amountsChanged)
    Q_PROPERTY(QString paymentMode MEMBER _mode NOTIFY paymentModeChanged)
    Q_PROPERTY(int paymentModeIndex READ paymentModeIndex NOTIFY paymentModeChanged)
    // {value: "CASH", text: its translation} for the five modes.
    Q_PROPERTY(QVariantList paymentModes READ paymentModes CONSTANT)
    Q_PROPERTY(QString reference MEMBER _reference NOTIFY textsChanged)
    Q_PROPERTY(QString notes MEMBER _notes NOTIFY textsChanged)
    Q_PROPERTY(QDateTime payDate READ payDate WRITE setPayDate NOTIFY payDateChanged)
    Q_PROPERTY(QString payDateText READ payDateText NOTIFY payDateChanged)
    // The days the pay date's picker offers: 1 January 2020 to a year after today.
    Q_PROPERTY(QDateTime firstPayDate READ firstPayDate CONSTANT)
    Q_PROPERTY(QDateTime lastPayDate READ lastPayDate CONSTANT)

public:
    static inline const QStringList kPaymentModes{QStringLiteral("CASH"), QStringLiteral("UPI"), QStringLiteral("BANK"),
                                                  QStringLiteral("CARD"), QStringLiteral("CHEQUE")};

    explicit SalaryRecordFormController(QObject *parent = nullptr);
    SalaryRecordFormController(SalaryController *salary, QObject *parent);

    void setExisting(std::optional<SalaryRecord> existing);
    bool editing() const { return _existing.has_value(); }
    // Chooses the employee of a new record and puts its monthly salary into "Basic Salary *", replacing
    // what was typed there. Ignored while editing.
    Q_INVOKABLE void chooseEmployee(const QVariant &employeeId);
    void setEmployee(const Employee &employee);

    QVariantList employeeOptions() const;
    int employeeIndex() const;
    QString basicSalary() const { return _basic; }
    void setBasicSalary(const QString &text);
    QString allowances() const { return _allowances; }
    void setAllowances(const QString &text);
    QString deductions() const { return _deductions; }
    void setDeductions(const QString &text);
    // basic + allowances - deductions of the amounts as typed (blank or unreadable as 0), rounded to paise.
    double net() const;
    // "Net Salary: Rs. -50.00"
    QString netText() const;
    int paymentModeIndex() const { return int(kPaymentModes.indexOf(_mode)); }
    static QVariantList paymentModes();
    QDateTime payDate() const { return _payDate; }
    void setPayDate(const QDateTime &date);
    QString payDateText() const;
    QDateTime firstPayDate() const;
    QDateTime lastPayDate() const;

    std::optional<QString> refusal() const override;
    SalaryRecord build() const;

signals:
    void existingChanged();
    void employeeChanged();
    void monthChanged();
    void amountsChanged();
    void paymentModeChanged();
    void textsChanged();
    void payDateChanged();

protected:
    QCoro::Task<bool> write() override;

private:
    QVariant existingForQml() const { return _existing ? QVariant::fromValue(*_existing) : QVariant(); }
    void setExistingFromQml(const QVariant &value);
    QVariant employeeForQml() const { return _employeeId ? QVariant::fromValue(*_employeeId) : QVariant(); }
    void setEmployeeFromQml(const QVariant &value);

    QList<Employee> _employees; // as the payroll listed them when the dialog opened
    std::optional<SalaryRecord> _existing;
    std::optional<qint64> _employeeId;
    QString _month, _basic, _allowances = QStringLiteral("0.00"), _deductions = QStringLiteral("0.00");
    QString _mode = QStringLiteral("CASH"), _reference, _notes;
    QDateTime _payDate;
};
