#pragma once

#include "payroll_form.h"

#include "models/employee.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SalaryController;

// The employee dialog's working values: a new employee (with a proposed code) or the one given as
// `existing`. Everything typed stays when a check or the write fails, so the user can put it right.
class EmployeeFormController : public PayrollForm {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant existing READ existingForQml WRITE setExistingFromQml NOTIFY existingChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY existingChanged)
    Q_PROPERTY(QString code MEMBER _code NOTIFY textsChanged)
    Q_PROPERTY(QString name MEMBER _name NOTIFY textsChanged)
    Q_PROPERTY(QString designation MEMBER _designation NOTIFY textsChanged)
    Q_PROPERTY(QString department MEMBER _department NOTIFY textsChanged)
    Q_PROPERTY(QString monthlySalary MEMBER _monthlySalary NOTIFY textsChanged)
    Q_PROPERTY(QString phone MEMBER _phone NOTIFY textsChanged)
    Q_PROPERTY(QString email MEMBER _email NOTIFY textsChanged)
    Q_PROPERTY(QString bankName MEMBER _bankName NOTIFY textsChanged)
    Q_PROPERTY(QString accountNumber MEMBER _accountNumber NOTIFY textsChanged)
    Q_PROPERTY(QString ifscCode MEMBER _ifscCode NOTIFY textsChanged)
    Q_PROPERTY(QString address MEMBER _address NOTIFY textsChanged)
    Q_PROPERTY(bool isActive MEMBER _active NOTIFY textsChanged)
    Q_PROPERTY(QDateTime joiningDate READ joiningDate WRITE setJoiningDate NOTIFY joiningDateChanged)
    Q_PROPERTY(QString joiningDateText READ joiningDateText NOTIFY joiningDateChanged)
    // The days the joining date's picker offers: 1 January 2000 to a year after today.
    Q_PROPERTY(QDateTime firstJoiningDate READ firstJoiningDate CONSTANT)
    Q_PROPERTY(QDateTime lastJoiningDate READ lastJoiningDate CONSTANT)

public:
    // The registered payroll controller unless one is given.
    explicit EmployeeFormController(QObject *parent = nullptr);
    EmployeeFormController(SalaryController *salary, QObject *parent);

    void setExisting(std::optional<Employee> existing);
    bool editing() const { return _existing.has_value(); }

    QDateTime joiningDate() const { return _joiningDate; }
    void setJoiningDate(const QDateTime &date);
    QString joiningDateText() const;
    QDateTime firstJoiningDate() const;
    QDateTime lastJoiningDate() const;

    // "Please enter a valid amount", "Employee code, name, and salary are required", or none.
    std::optional<QString> refusal() const override;
    // The employee to write, from what is typed now.
    Employee build() const;

signals:
    void existingChanged();
    void textsChanged();
    void joiningDateChanged();

protected:
    QCoro::Task<bool> write() override;

private:
    QVariant existingForQml() const { return _existing ? QVariant::fromValue(*_existing) : QVariant(); }
    void setExistingFromQml(const QVariant &value);

    std::optional<Employee> _existing;
    QString _code, _name, _designation, _department, _monthlySalary, _phone, _email, _bankName, _accountNumber,
        _ifscCode, _address;
    bool _active = true;
    QDateTime _joiningDate;
};
