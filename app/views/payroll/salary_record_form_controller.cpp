/*
 * Keeps the salary-record dialog's values, with the amounts as typed text, and turns them into a
 * SalaryRecord. The constructor sets today's pay date, the current month and a copy of the
 * employee list; after that, setExisting() loads a stored record or chooseEmployee() picks whom a
 * new one pays. Each change of an amount emits amountsChanged, on which the net text is read
 * again. On save, refusal() runs before write(), which hands build() to saveSalaryRecord for new
 * and edited records alike.
 */
#include "salary_record_form_controller.h"

#include "controllers/salary_controller.h"
#include "controllers/salary_list_models.h"
#include "l10n/app_translations.h"
#include "utils/decimal_input.h"
#include "utils/number_text.h"
#include "utils/registry.h"

namespace {

// An amount as typed: blank is 0; text that does not read, or a negative amount, is none.
std::optional<double> typedAmount(const QString &text)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> v = DecimalInput::readPaise(text);
    if (!v || *v < 0)
        return std::nullopt;
    return v;
}

} // namespace

SalaryRecordFormController::SalaryRecordFormController(QObject *parent)
    : SalaryRecordFormController(Registry::find<SalaryController>(), parent)
{
}

SalaryRecordFormController::SalaryRecordFormController(SalaryController *salary, QObject *parent)
    : PayrollForm(salary, parent)
{
    _payDate = startOfDay(_today.date());
    _month = SalaryRecord::monthKey(_today);
    if (salary)
        _employees = salary->employees();
}

void SalaryRecordFormController::setExistingFromQml(const QVariant &value)
{
    // A value that holds no SalaryRecord is ignored and leaves the form untouched.
    if (value.isValid() && value.canConvert<SalaryRecord>())
        setExisting(value.value<SalaryRecord>());
}

void SalaryRecordFormController::setExisting(std::optional<SalaryRecord> existing)
{
    _existing = std::move(existing);
    // With none given, the form goes over to a new record but keeps the values it has.
    if (_existing) {
        const SalaryRecord &r = *_existing;
        _employeeId = r.employeeId;
        _month = r.salaryMonth;
        _payDate = r.payDate;
        _basic = NumberText::fixed(r.basicSalary, 2);
        _allowances = NumberText::fixed(r.allowances, 2);
        _deductions = NumberText::fixed(r.deductions, 2);
        _mode = r.paymentMode;
        _reference = r.paymentReference.value_or(QString());
        _notes = r.notes.value_or(QString());
    }
    // All signals wait until the last field is set, so a handler that reads several properties
    // never sees a mix of the old and the new record.
    emit existingChanged();
    emit employeeChanged();
    emit monthChanged();
    emit amountsChanged();
    emit paymentModeChanged();
    emit textsChanged();
    emit payDateChanged();
}

void SalaryRecordFormController::setEmployeeFromQml(const QVariant &value)
{
    if (value.isValid() && value.canConvert<Employee>())
        setEmployee(value.value<Employee>());
}

void SalaryRecordFormController::setEmployee(const Employee &employee)
{
    // The choice is made by id, so an employee without one cannot be chosen.
    if (employee.id)
        chooseEmployee(QVariant::fromValue(*employee.id));
}

void SalaryRecordFormController::chooseEmployee(const QVariant &employeeId)
{
    // A stored record keeps its employee, and its basic salary must not be overwritten by the
    // employee's present monthly salary.
    if (_existing || !employeeId.isValid())
        return;
    const qint64 id = employeeId.toLongLong();
    for (const Employee &e : std::as_const(_employees)) {
        // An employee without an id compares unequal to every number and is passed over. If no
        // employee matches, the loop ends with nothing changed and no signal sent.
        if (e.id != id)
            continue;
        _employeeId = id;
        // Only the basic salary is replaced; allowances and deductions keep what was typed. A
        // monthly salary of 25000 becomes "25000.00".
        _basic = NumberText::fixed(e.monthlySalary, 2);
        emit employeeChanged();
        emit amountsChanged();
        return;
    }
}

QVariantList SalaryRecordFormController::employeeOptions() const
{
    // The extra entry needs the employee carried by the record itself, and it goes first, ahead of
    // the listed ones.
    QVariantList out;
    // Editing: the record's employee whatever became of it, so the drop-down shows whom it pays.
    if (_existing && _existing->employee && std::none_of(_employees.begin(), _employees.end(), [this](const Employee &e) {
            return e.id == _existing->employeeId;
        }))
        out.append(QVariantMap{{QStringLiteral("value"), _existing->employeeId},
                               {QStringLiteral("text"), _existing->employee->name + QStringLiteral(" (") +
                                                            _existing->employee->employeeCode + QLatin1Char(')')}});
    for (const Employee &e : _employees) {
        if (!e.id)
            continue;
        out.append(QVariantMap{{QStringLiteral("value"), *e.id},
                               {QStringLiteral("text"), e.name + QStringLiteral(" (") + e.employeeCode + QLatin1Char(')')}});
    }
    return out;
}

int SalaryRecordFormController::employeeIndex() const
{
    if (!_employeeId)
        return -1;
    // Searches the options rather than _employees because the extra entry shifts the rows. With
    // employees 3, 5 and 8 listed and a record for 9, the options are 9, 3, 5, 8, so 9 is at index
    // 0 and 3 at index 1. An id found nowhere gives -1, which is no selection.
    const QVariantList options = employeeOptions();
    for (qsizetype i = 0; i < options.size(); ++i)
        if (options.at(i).toMap().value(QStringLiteral("value")).toLongLong() == *_employeeId)
            return int(i);
    return -1;
}

void SalaryRecordFormController::setBasicSalary(const QString &text)
{
    // Writing back the same text sends no signal, so a field bound both ways does not set off
    // another round. The other two amounts work alike.
    if (text == _basic)
        return;
    _basic = text;
    emit amountsChanged();
}

void SalaryRecordFormController::setAllowances(const QString &text)
{
    if (text == _allowances)
        return;
    _allowances = text;
    emit amountsChanged();
}

void SalaryRecordFormController::setDeductions(const QString &text)
{
    if (text == _deductions)
        return;
    _deductions = text;
    emit amountsChanged();
}

double SalaryRecordFormController::net() const
{
    const auto read = [](const QString &t) { return DecimalInput::readPaise(t).value_or(0); };
    // The sum is rounded again because adding doubles can leave a tiny remainder, as 0.1 + 0.2
    // does. For example, 25000 + 1500.50 - 500 gives 26000.50, while 100 + 0 - 150 gives -50.
    return DecimalInput::toPaise(read(_basic) + read(_allowances) - read(_deductions));
}

QString SalaryRecordFormController::netText() const
{
    return AppTranslations::tr("Net Salary: Rs. @netSalary", {{QStringLiteral("netSalary"), NumberText::fixed(net(), 2)}});
}

QVariantList SalaryRecordFormController::paymentModes()
{
    // Each mode shows in the user's language; the code itself is stored.
    static const char *const labels[] = {QT_TRANSLATE_NOOP("AppTranslations", "CASH"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "UPI"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "BANK"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "CARD"),
                                         QT_TRANSLATE_NOOP("AppTranslations", "CHEQUE")};
    QVariantList out;
    // The labels are matched to kPaymentModes by position only: a mode added, removed or moved
    // there needs the same change in the array above, or texts go to the wrong codes or the index
    // runs past the array. The translation is looked up on each call, as the array holds just the
    // source texts.
    for (int i = 0; i < kPaymentModes.size(); ++i)
        out.append(QVariantMap{{QStringLiteral("value"), kPaymentModes.at(i)},
                               {QStringLiteral("text"), AppTranslations::translate(QString::fromLatin1(labels[i]))}});
    return out;
}

void SalaryRecordFormController::setPayDate(const QDateTime &date)
{
    // An invalid date keeps the last good one, so build() does not pick up an empty pay date from
    // here.
    if (!date.isValid() || date == _payDate)
        return;
    _payDate = date;
    emit payDateChanged();
}

QString SalaryRecordFormController::payDateText() const { return SalaryRecord::dayText(_payDate); }

QDateTime SalaryRecordFormController::firstPayDate() const { return startOfDay(QDate(2020, 1, 1)); }

QDateTime SalaryRecordFormController::lastPayDate() const { return startOfDay(_today.date().addDays(365)); }

std::optional<QString> SalaryRecordFormController::refusal() const
{
    const std::optional<double> allowances = typedAmount(_allowances), deductions = typedAmount(_deductions);
    // Read without typedAmount() so that a negative basic salary is not reported as unreadable.
    // "-5" passes the first test and is refused by the second, as a blank one is, whereas "-5" in
    // allowances or deductions gets the first message.
    const std::optional<double> basic =
        _basic.trimmed().isEmpty() ? 0.0 : DecimalInput::readPaise(_basic);
    if (!basic || !allowances || !deductions)
        return AppTranslations::tr("Please enter a valid amount");
    // The month must be one that exists: "2025-13" would give an employee a second salary for nothing.
    if (!_employeeId || *basic <= 0 || !SalaryRecord::isMonthKey(_month.trimmed()))
        return AppTranslations::tr("Employee, salary month, and salary amount are required");
    return std::nullopt;
}

SalaryRecord SalaryRecordFormController::build() const
{
    SalaryRecord r;
    // The id is what tells an edited record from a new one, since both go through the same call.
    if (_existing)
        r.id = _existing->id;
    // The fallbacks to 0 here and below serve a direct call to build(); on the way through
    // saveNow(), refusal() has already turned down a missing employee and unreadable amounts.
    r.employeeId = _employeeId.value_or(0);
    r.salaryMonth = _month.trimmed();
    r.payDate = _payDate;
    r.basicSalary = DecimalInput::readPaise(_basic).value_or(0);
    r.allowances = DecimalInput::readPaise(_allowances).value_or(0);
    r.deductions = DecimalInput::readPaise(_deductions).value_or(0);
    // Worked out by the same function as the net panel, so the stored net is the amount shown.
    r.netSalary = net();
    r.paymentMode = _mode;
    r.paymentReference = emptyToNull(_reference);
    r.notes = emptyToNull(_notes);
    return r;
}

// The record is built at the call, so later typing does not alter what is being written.
QCoro::Task<bool> SalaryRecordFormController::write() { return _payroll->saveSalaryRecord(build()); }
