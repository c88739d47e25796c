/*
 * Keeps the employee dialog's fields as typed text and turns them into an Employee to store. The
 * constructor fills in today's joining date and a proposed code; setExisting() then replaces the
 * fields with those of a stored employee. On save, saveNow() in the base class asks refusal()
 * first and calls write() only when nothing is refused. write() sends the result of build() to
 * updateEmployee or addEmployee, depending on whether _existing is set.
 */
#include "employee_form_controller.h"

#include "controllers/salary_controller.h"
#include "l10n/app_translations.h"
#include "utils/decimal_input.h"
#include "utils/number_text.h"
#include "utils/registry.h"

namespace {

QString orEmpty(const std::optional<QString> &value) { return value.value_or(QString()); }

} // namespace

EmployeeFormController::EmployeeFormController(QObject *parent)
    : EmployeeFormController(Registry::find<SalaryController>(), parent)
{
}

EmployeeFormController::EmployeeFormController(SalaryController *salary, QObject *parent)
    : PayrollForm(salary, parent)
{
    _joiningDate = startOfDay(_today.date());
    // Proposed from the list as it is when the dialog opens; the user may type any other unique code.
    if (salary)
        _code = salary->generateEmployeeCode();
}

void EmployeeFormController::setExistingFromQml(const QVariant &value)
{
    // A value that holds no Employee is ignored: the fields and the add or edit mode stay as they
    // were.
    if (value.isValid() && value.canConvert<Employee>())
        setExisting(value.value<Employee>());
}

void EmployeeFormController::setExisting(std::optional<Employee> existing)
{
    _existing = std::move(existing);
    // With none given, the form goes over to adding but the texts stay as they are. The signals
    // follow either way, after the last field is set, so a handler that reads several fields sees
    // them all from one employee.
    if (_existing) {
        const Employee &e = *_existing;
        _code = e.employeeCode;
        _name = e.name;
        _designation = orEmpty(e.designation);
        _department = orEmpty(e.department);
        _monthlySalary = NumberText::fixed(e.monthlySalary, 2);
        _phone = orEmpty(e.phone);
        _email = orEmpty(e.email);
        _bankName = orEmpty(e.bankName);
        _accountNumber = orEmpty(e.accountNumber);
        _ifscCode = orEmpty(e.ifscCode);
        _address = orEmpty(e.address);
        _active = e.isActive;
        _joiningDate = e.joiningDate;
    }
    emit existingChanged();
    emit textsChanged();
    emit joiningDateChanged();
}

void EmployeeFormController::setJoiningDate(const QDateTime &date)
{
    // An invalid date keeps the last good one, and an equal date sends no signal, so a two-way
    // binding settles.
    if (!date.isValid() || date == _joiningDate)
        return;
    _joiningDate = date;
    emit joiningDateChanged();
}

QString EmployeeFormController::joiningDateText() const { return SalaryRecord::dayText(_joiningDate); }

QDateTime EmployeeFormController::firstJoiningDate() const { return startOfDay(QDate(2000, 1, 1)); }

QDateTime EmployeeFormController::lastJoiningDate() const { return startOfDay(_today.date().addDays(365)); }

std::optional<QString> EmployeeFormController::refusal() const
{
    // A blank salary is 0 and so refused below; text that does not read as an amount is said so, never
    // taken as 0.
    const bool blank = _monthlySalary.trimmed().isEmpty();
    const std::optional<double> salary = blank ? 0.0 : DecimalInput::readPaise(_monthlySalary);
    if (!salary)
        return AppTranslations::tr("Please enter a valid amount");
    if (_code.trimmed().isEmpty() || _name.trimmed().isEmpty() || *salary <= 0)
        return AppTranslations::tr("Employee code, name, and salary are required");
    return std::nullopt;
}

Employee EmployeeFormController::build() const
{
    Employee e;
    // Only the id is taken from the stored employee; the rest comes from the form. A field added
    // to the dialog must therefore be both loaded in setExisting() and set here.
    if (_existing)
        e.id = _existing->id;
    e.employeeCode = _code.trimmed();
    e.name = _name.trimmed();
    e.phone = emptyToNull(_phone);
    e.email = emptyToNull(_email);
    e.designation = emptyToNull(_designation);
    e.department = emptyToNull(_department);
    e.bankName = emptyToNull(_bankName);
    e.accountNumber = emptyToNull(_accountNumber);
    e.ifscCode = emptyToNull(_ifscCode);
    e.address = emptyToNull(_address);
    e.joiningDate = _joiningDate;
    // The fallback to 0 matters only when build() is called without refusal(), which turns
    // unreadable text down before a save gets here.
    e.monthlySalary = DecimalInput::readPaise(_monthlySalary).value_or(0);
    e.isActive = _active;
    return e;
}

QCoro::Task<bool> EmployeeFormController::write()
{
    // build() runs at the call, before the wait, so what is typed while the write runs does not
    // reach this record. _payroll is not checked here because saveNow() has done so.
    return _existing ? _payroll->updateEmployee(build()) : _payroll->addEmployee(build());
}
