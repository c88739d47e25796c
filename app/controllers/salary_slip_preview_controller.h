#pragma once

#include "pdf_preview_controller.h"

#include "models/employee.h"
#include "models/salary_record.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class BillingController;

// The preview of one salary slip: the employee and the record it was opened with, and the company
// profile as it is now, rendered again whenever that profile changes. Later edits of the employee or
// the record do not reach an open preview. The slip is always A4, so there is no paper choice.
class SalarySlipPreviewController : public PdfPreviewController {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant employee READ employeeForQml WRITE setEmployee NOTIFY documentChanged)
    Q_PROPERTY(QVariant record READ recordForQml WRITE setRecord NOTIFY documentChanged)
    Q_PROPERTY(QString employeeName READ employeeName NOTIFY documentChanged)

public:
    // The billing controller (for the company profile) is looked up in the registry when none is given.
    explicit SalarySlipPreviewController(QObject *parent = nullptr);
    SalarySlipPreviewController(BillingController *billing, QObject *parent);

    void setEmployee(const QVariant &employee);
    void setRecord(const QVariant &record);
    void show(const Employee &employee, const SalaryRecord &record);
    QString employeeName() const { return _employee ? _employee->name : QString(); }

    bool offersPageFormats() const override { return false; }
    // "salary_slip_<month>_<code>.pdf", also the print job's name.
    QString shareFileName() const override;

    // Opens the preview of the record over the current screen: with the employee attached to it, else
    // the first of the payroll's employees with its id; "Employee record not found" when there is none.
    static bool open(const SalaryRecord &record);

signals:
    void documentChanged();

protected:
    QString printJobName() const override { return shareFileName(); }
    void rerender() override;

private:
    QVariant employeeForQml() const { return _employee ? QVariant::fromValue(*_employee) : QVariant(); }
    QVariant recordForQml() const { return _record ? QVariant::fromValue(*_record) : QVariant(); }

    QPointer<BillingController> _billing;
    std::optional<Employee> _employee;
    std::optional<SalaryRecord> _record;
};
