/*
 * Runs the save of a payroll dialog: refusal() is asked first, then the busy flag goes up, write()
 * is awaited, and saved() is emitted if the record was stored. A save without a payroll
 * controller, or while another is running, returns false at once.
 */
#include "payroll_form.h"

#include "controllers/salary_controller.h"
#include "utils/app_toast.h"
#include "utils/scope_guard.h"

PayrollForm::PayrollForm(SalaryController *salary, QObject *parent)
    : QObject(parent), _payroll(salary), _today(salary ? salary->now() : QDateTime::currentDateTime())
{
}

std::optional<QString> PayrollForm::emptyToNull(const QString &text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
}

QDateTime PayrollForm::startOfDay(const QDate &day) { return QDateTime(day, QTime(0, 0)); }

void PayrollForm::save()
{
    // A QCoro task starts at once and runs on after its handle is dropped, so nobody has to wait
    // for it.
    auto running = saveNow();
    Q_UNUSED(running);
}

QCoro::Task<bool> PayrollForm::saveNow()
{
    if (_saving || !_payroll)
        co_return false;
    if (const auto refused = refusal()) {
        AppToast::showSnackbar(QStringLiteral("Error"), *refused);
        co_return false;
    }
    // The dialog can be destroyed during the wait; after it, members are touched only once this
    // pointer proves non-null.
    QPointer<PayrollForm> self(this);
    setSaving(true);
    // However the write ends, the buttons come back (unless the dialog went meanwhile).
    ScopeGuard ready([self] {
        if (self)
            self->setSaving(false);
    });
    auto writing = write();
    const bool stored = co_await std::move(writing);
    if (!self)
        co_return stored;
    // Done by hand rather than left to the guard, which would run only after saved(), so listeners
    // find the form no longer busy.
    ready.dismiss();
    setSaving(false);
    if (stored)
        emit saved();
    co_return stored;
}

void PayrollForm::setSaving(bool saving)
{
    if (saving == _saving)
        return;
    _saving = saving;
    emit savingChanged();
}
