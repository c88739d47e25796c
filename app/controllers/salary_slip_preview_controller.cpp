/*
 * Prepares a salary slip for preview and draws it again when its data or the company profile
 * changes. The employee and the record arrive separately from QML or together through show, and
 * nothing is drawn until both are there. Each change announces documentChanged first and then
 * calls rerender, which takes the current profile from the billing controller. The static open
 * settles which employee belongs to a record before it pushes the screen.
 */
#include "salary_slip_preview_controller.h"

#include "billing_controller.h"
#include "salary_controller.h"

#include "l10n/app_translations.h"
#include "services/pdf/salary_pdf_service.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/navigator.h"

SalarySlipPreviewController::SalarySlipPreviewController(QObject *parent)
    : SalarySlipPreviewController(Registry::find<BillingController>(), parent)
{
}

SalarySlipPreviewController::SalarySlipPreviewController(BillingController *billing, QObject *parent)
    : PdfPreviewController(parent), _billing(billing)
{
    // Without a billing controller the slip is still drawn, just with no company profile.
    if (billing)
        connect(billing, &BillingController::companyProfileChanged, this, &SalarySlipPreviewController::rerender);
}

void SalarySlipPreviewController::setEmployee(const QVariant &employee)
{
    if (!employee.isValid() || !employee.canConvert<Employee>())
        return; // QML binds before the screen's values are set
    const Employee e = employee.value<Employee>();
    // An equal value set again by a binding costs no new rendering.
    if (_employee == e)
        return;
    _employee = e;
    emit documentChanged();
    // Does nothing while the record is still missing; whichever of the two setters comes second
    // triggers the first drawing.
    rerender();
}

void SalarySlipPreviewController::setRecord(const QVariant &record)
{
    if (!record.isValid() || !record.canConvert<SalaryRecord>())
        return;
    const SalaryRecord r = record.value<SalaryRecord>();
    if (_record == r)
        return;
    _record = r;
    emit documentChanged();
    rerender();
}

void SalarySlipPreviewController::show(const Employee &employee, const SalaryRecord &record)
{
    // Both halves are in place before the signal, so the slip is never drawn with one old and one
    // new half.
    _employee = employee;
    _record = record;
    emit documentChanged();
    rerender();
}

QString SalarySlipPreviewController::shareFileName() const
{
    if (!_employee || !_record)
        return QStringLiteral("salary_slip.pdf");
    return SalaryPdfService::fileName(*_employee, *_record);
}

void SalarySlipPreviewController::rerender()
{
    if (!_employee || !_record)
        return;
    // Stays empty when the billing controller is gone or has no profile yet.
    std::optional<CompanyProfile> profile;
    if (_billing && _billing->companyProfile())
        profile = *_billing->companyProfile();
    const Employee employee = *_employee;
    const SalaryRecord record = *_record;
    // The lambda refers to the locals above, so it has to run before rerender returns.
    showRendered([&] { return SalaryPdfService::renderNow(profile, employee, record); });
}

bool SalarySlipPreviewController::open(const SalaryRecord &record)
{
    // The attached employee wins; the payroll list is asked only when the record carries none.
    std::optional<Employee> employee = record.employee;
    if (!employee) {
        if (const SalaryController *salary = Registry::find<SalaryController>())
            employee = salary->findEmployee(record.employeeId);
    }
    if (!employee) {
        AppToast::showSnackbar(QStringLiteral("Missing Employee"), AppTranslations::tr("Employee record not found"));
        return false;
    }
    Navigator::instance()->pushScreen(Navigator::screenUrl(QStringLiteral("SalarySlipPreviewView.qml")),
                                      {{QStringLiteral("employee"), QVariant::fromValue(*employee)},
                                       {QStringLiteral("record"), QVariant::fromValue(record)}},
                                      QStringLiteral("SalarySlipPreviewView"));
    return true;
}
