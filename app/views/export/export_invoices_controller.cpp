/*
 * Lets the user choose which invoices to export by preset or by picked dates, shows how many
 * match, and then writes an Excel file or opens the send dialog. When the custom preset has no
 * dates yet, either action is parked in _pending, the range picker is requested, and rangePicked()
 * resumes the action once dates arrive. The export is a coroutine that can outlive this object, so
 * it checks a shared flag after each wait before touching members. The send path does its
 * filtering directly in the call.
 */
#include "export_invoices_controller.h"

#include "controllers/billing_controller.h"
#include "send_to_ca_controller.h"
#include "l10n/app_translations.h"
#include "l10n/language_service.h"
#include "services/url_launcher.h"
#include "utils/app_toast.h"
#include "utils/registry.h"
#include "views/dialogs/date_range_picker_controller.h"

#include <QColor>

#include <exception>

namespace {

using T = AppTranslations;

const ToastOptions kWarning{QColor(0xFF, 0xF7, 0xED), QColor(0xEB, 0x5C, 0x10)};
const ToastOptions kError{QColor(0xFE, 0xE2, 0xE2), QColor(0xDC, 0x26, 0x26)};

constexpr InvoiceExportPreset kPresets[] = {InvoiceExportPreset::all, InvoiceExportPreset::weekly,
                                            InvoiceExportPreset::monthly, InvoiceExportPreset::custom};

} // namespace

ExportInvoicesController::ExportInvoicesController(QObject *parent) : QObject(parent)
{
    // The lookup may yield null. The count is then 0, the invoice list empty, and the system clock
    // supplies today.
    _billing = Registry::find<BillingController>();
    if (_billing)
        connect(_billing, &BillingController::invoicesChanged, this, &ExportInvoicesController::recount);
    // The range and count lines are built here: read again in the new language.
    LanguageService::onLanguageChanged(this, [this] {
        emit selectionChanged();
        emit countChanged();
    });
    recount();
}

// runExport() keeps its own copy of this flag's handle, so a waiting export can still read it
// after the object is gone and stop.
ExportInvoicesController::~ExportInvoicesController() { *_alive = false; }

QString ExportInvoicesController::iconOf(InvoiceExportPreset preset)
{
    // Without a default case, a compiler with switch warnings on can point out a preset that has
    // no icon. The empty string below covers numbers outside the enum.
    switch (preset) {
    case InvoiceExportPreset::all: return QStringLiteral("inbox");
    case InvoiceExportPreset::weekly: return QStringLiteral("view_week");
    case InvoiceExportPreset::monthly: return QStringLiteral("calendar_month");
    case InvoiceExportPreset::custom: return QStringLiteral("date_range");
    }
    return {};
}

QVariantList ExportInvoicesController::presets() const
{
    QVariantList out;
    for (InvoiceExportPreset p : kPresets)
        out << QVariantMap{{QStringLiteral("preset"), int(p)},
                           {QStringLiteral("label"), ExcelExportService::displayLabel(p)},
                           {QStringLiteral("icon"), iconOf(p)}};
    return out;
}

QDate ExportInvoicesController::today() const
{
    // The billing controller's clock comes first, so the presets and the export's time stamp share
    // one source.
    return _billing ? _billing->now().date() : QDate::currentDate();
}

QString ExportInvoicesController::rangeLabel() const
{
    if (_preset == InvoiceExportPreset::all)
        return T::tr("All available invoices");
    if (_preset == InvoiceExportPreset::custom && !_custom)
        return T::tr("Choose a custom date range");
    const auto r = range();
    if (!r)
        return {};
    return DateRangePickerController::dayText(r->first) + QStringLiteral(" - ") +
           DateRangePickerController::dayText(r->last);
}

std::optional<InvoiceExportDateRange> ExportInvoicesController::range() const
{
    // Weekly and monthly are worked out afresh from today each time.
    if (_preset == InvoiceExportPreset::custom)
        return _custom;
    // Custom has returned above, so no custom dates need to be passed here.
    return ExcelExportService::resolveDateRange(_preset, std::nullopt, std::nullopt, today());
}

QString ExportInvoicesController::countText() const
{
    return T::tr("@currentInvoiceCount invoice(s) ready for export",
                 {{QStringLiteral("currentInvoiceCount"), QString::number(_count)}});
}

void ExportInvoicesController::recount()
{
    int count = 0;
    // Counted in place: the list is never copied or sorted for the line.
    if (_billing && !(_preset == InvoiceExportPreset::custom && !_custom))
        count = ExcelExportService::countInvoices(_billing->invoices(), range());
    // A language change leaves the number alone, which is why the constructor emits countChanged
    // itself instead of relying on this method.
    if (count == _count)
        return;
    _count = count;
    emit countChanged();
}

void ExportInvoicesController::selectPreset(int preset)
{
    // Guards the cast below, since the number arrives as a plain int. The upper limit relies on
    // custom having the highest value in the enum.
    if (preset < 0 || preset > int(InvoiceExportPreset::custom))
        return;
    const auto chosen = InvoiceExportPreset(preset);
    // The preset does not switch yet: rangePicked() does that, so cancelling the picker keeps the
    // former choice. This comes before the equality test so that choosing custom again reopens the
    // picker.
    if (chosen == InvoiceExportPreset::custom) {
        requestRange(Pending::select);
        return;
    }
    if (chosen == _preset)
        return;
    _preset = chosen;
    emit selectionChanged();
    recount();
}

void ExportInvoicesController::editCustomRange() { requestRange(Pending::select); }

void ExportInvoicesController::requestRange(Pending then)
{
    // A newer request replaces the action that an earlier one left waiting.
    _pending = then;
    // The stored range, or the first of this month to today.
    const QDate t = today();
    // With no stored range and today at 18 March 2026, the picker opens with 1 to 18 March.
    const QDate start = _custom ? _custom->first : QDate(t.year(), t.month(), 1);
    const QDate end = _custom ? _custom->last : t;
    emit pickRangeRequested(start.startOfDay(), end.startOfDay());
}

void ExportInvoicesController::rangePicked(const QDateTime &start, const QDateTime &end)
{
    // Cleared before any return, so a refused range cannot leave an export or a send waiting for
    // some later pick.
    const Pending then = std::exchange(_pending, Pending::none);
    const QDate first = start.isValid() ? start.toLocalTime().date() : QDate();
    // A missing end means a single day: 5 March alone becomes 5 to 5 March.
    const QDate last = end.isValid() ? end.toLocalTime().date() : first;
    if (!first.isValid() || !last.isValid() || last < first)
        return; // the picker never returns such a range; nothing changes
    // Both members must be set before the waiting action resumes; otherwise its check for a custom
    // preset without dates would ask for the range again.
    _custom = InvoiceExportDateRange{first, last};
    _preset = InvoiceExportPreset::custom;
    emit selectionChanged();
    recount();
    if (then == Pending::exportAfter)
        exportToExcel();
    else if (then == Pending::sendAfter)
        sendToCa();
}

// Drops only the waiting action; the preset and any stored range stay as they were.
void ExportInvoicesController::rangeCancelled() { _pending = Pending::none; }

void ExportInvoicesController::setExporting(bool on)
{
    if (on == _exporting)
        return;
    _exporting = on;
    emit exportingChanged();
}

void ExportInvoicesController::exportToExcel()
{
    // One export at a time: runExport() sets this flag before its first wait and clears it on its
    // exits while the object lives.
    if (_exporting)
        return;
    if (_preset == InvoiceExportPreset::custom && !_custom) {
        requestRange(Pending::exportAfter);
        return;
    }
    // The coroutine starts at once and runs to its first wait. Letting go of the QCoro task does
    // not cancel it, so it finishes through the event loop.
    auto running = runExport();
    Q_UNUSED(running);
}

bool ExportInvoicesController::warnWhenEmpty(const std::optional<InvoiceExportDateRange> &range,
                                             const QList<Invoice> &all)
{
    // True means the user has been told and the caller must stop. Callers pass the range they
    // resolved themselves, so the check fits the data they are about to use.
    if (ExcelExportService::countInvoices(all, range) != 0)
        return false;
    AppToast::showSnackbar(QStringLiteral("No Data"),
                           T::tr("No invoices found for @selectedPreset",
                                 {{QStringLiteral("selectedPreset"), selectedLabel().toLower()}}),
                           kWarning);
    return true;
}

void ExportInvoicesController::sendToCa()
{
    if (_preset == InvoiceExportPreset::custom && !_custom) {
        requestRange(Pending::sendAfter);
        return;
    }
    try {
        const auto range = ExcelExportService::resolveDateRange(
            _preset, _custom ? std::optional(_custom->firstDay()) : std::nullopt,
            _custom ? std::optional(_custom->lastDay()) : std::nullopt, today());
        const QList<Invoice> all = _billing ? _billing->invoices() : QList<Invoice>();
        if (warnWhenEmpty(range, all))
            return;
        QList<Invoice> docs = ExcelExportService::filterInvoices(
            all, _preset, _custom ? std::optional(_custom->firstDay()) : std::nullopt,
            _custom ? std::optional(_custom->lastDay()) : std::nullopt, today());
        // One dialog at a time: the previous one's controller goes with its dialog.
        for (auto *old : findChildren<SendToCaController *>(Qt::FindDirectChildrenOnly))
            old->deleteLater();
        // The new controller becomes a child of this object, which is how the next call finds it
        // for deletion. Creating it after the loop keeps it out of that sweep.
        emit sendToCaReady(new SendToCaController(std::move(docs), range, selectedLabel(), this));
    } catch (const std::exception &e) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               T::tr("An unexpected error occurred: @e", {{QStringLiteral("e"), QString::fromUtf8(e.what())}}),
                               kError);
    }
}

QCoro::Task<> ExportInvoicesController::runExport()
{
    // Copied into the coroutine's frame because the member itself cannot be read once the object
    // is destroyed.
    auto alive = _alive;
    setExporting(true);
    QString failure;
    std::optional<InvoiceExportOutcome> outcome;
    try {
        const auto range = ExcelExportService::resolveDateRange(
            _preset, _custom ? std::optional(_custom->firstDay()) : std::nullopt,
            _custom ? std::optional(_custom->lastDay()) : std::nullopt, today());
        const QList<Invoice> all = _billing ? _billing->invoices() : QList<Invoice>();
        if (warnWhenEmpty(range, all)) {
            setExporting(false);
            co_return;
        }
        // The list goes to the pool thread shared; filtering, sorting and writing all happen there.
        const QString label = ExcelExportService::fileLabel(_preset);
        const QDateTime now = _billing ? _billing->now() : QDateTime::currentDateTime();
        // The range's two days are passed separately as well as in the range itself; all three are
        // empty when no range applies.
        auto exporting = ExcelExportService::exportInvoices(all, label, range ? std::optional(range->first) : std::nullopt,
                                                            range ? std::optional(range->last) : std::nullopt, range,
                                                            now);
        // Control returns to the event loop here, and the object may be destroyed before the
        // coroutine resumes.
        outcome = co_await std::move(exporting);
    } catch (const std::exception &e) {
        // Only the text is kept here. The toast waits until the flag has been checked, because an
        // exception may also arrive after the object is gone.
        failure = QString::fromUtf8(e.what());
    }
    if (!*alive)
        co_return;
    if (!failure.isEmpty()) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               T::tr("An unexpected error occurred: @e", {{QStringLiteral("e"), failure}}), kError);
        setExporting(false);
        co_return;
    }
    // Failures come in two forms: an exception, handled above, and an outcome that carries its own
    // error text.
    if (!outcome->ok()) {
        AppToast::showSnackbar(QStringLiteral("Error"),
                               T::tr("Failed to generate Excel file: @e", {{QStringLiteral("e"), outcome->error}}),
                               kError);
        setExporting(false);
        co_return;
    }
    const QString path = outcome->path;
    auto opening = UrlLauncher::openFile(path);
    co_await std::move(opening);
    // Opening the file is a second wait, so the flag is checked again before the signal is
    // emitted.
    if (!*alive)
        co_return;
    // The number comes from the finished export and not from _count, which may have changed
    // meanwhile if invoices were added or another preset was chosen.
    emit exportSucceeded(outcome->documents, path,
                         T::tr("@filteredInvoices invoice(s) exported to:\n\n@filePath",
                               {{QStringLiteral("filteredInvoices"), QString::number(outcome->documents)},
                                {QStringLiteral("filePath"), path}}));
    setExporting(false);
}
