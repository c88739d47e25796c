/*
 * Backs the payroll screen with an employee search, a record search and the list of months, all
 * fed from the salary controller's models. The record search and the months share one source, so a
 * change of the records reaches both. Without a controller no source is set and the lists stay
 * empty.
 */
#include "salary_view_controller.h"

#include "controllers/salary_controller.h"
#include "controllers/salary_slip_preview_controller.h"
#include "l10n/app_translations.h"
#include "utils/app_toast.h"
#include "utils/registry.h"

SalaryViewController::SalaryViewController(QObject *parent)
    : SalaryViewController(Registry::find<SalaryController>(), parent)
{
}

SalaryViewController::SalaryViewController(SalaryController *salary, QObject *parent) : QObject(parent), _salary(salary)
{
    // The sources are there before any view asks for the roles.
    if (salary) {
        _employees.setSource(salary->employeeModel());
        _records.setSource(salary->salaryRecordModel());
        _months.setSource(salary->salaryRecordModel());
    }
}

void SalaryViewController::setEmployeeQuery(const QString &query)
{
    // The query is kept in the search model alone, so the comparison is made there and no second
    // copy can drift from it.
    if (query == _employees.query())
        return;
    _employees.setQuery(query);
    emit employeeQueryChanged();
}

void SalaryViewController::setRecordQuery(const QString &query)
{
    if (query == _records.query())
        return;
    _records.setQuery(query);
    emit recordQueryChanged();
}

void SalaryViewController::setSelectedMonth(const QString &month)
{
    if (month == _records.month())
        return;
    _records.setMonth(month);
    emit selectedMonthChanged();
}

bool SalaryViewController::mayAddSalaryRecord() const
{
    // A missing controller counts as having no employees. A refusal also shows a toast, so this
    // belongs in a click handler, not in a binding that may be evaluated again.
    if (_salary && _salary->hasEmployees())
        return true;
    AppToast::showSnackbar(QStringLiteral("Employee Required"), AppTranslations::tr("Add an employee first"));
    return false;
}

void SalaryViewController::openSalarySlip(const QVariant &record) const
{
    // Anything that does not convert to a SalaryRecord is ignored without a message.
    if (record.canConvert<SalaryRecord>())
        SalarySlipPreviewController::open(record.value<SalaryRecord>());
}
