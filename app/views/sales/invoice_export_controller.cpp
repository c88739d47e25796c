/*
 * Turns a menu choice or a picked date range into one workbook of the billing store's documents.
 * Both entry points feed the same coroutine, which resolves the period, filters the store's list,
 * hands the result to the registered workbook writer and then has the written file opened. The
 * _exporting flag stays set across the coroutine's suspensions, so a second request made meanwhile
 * is dropped. An empty period or a failure reaches the user as a toast, a success as the exported
 * signal.
 */
#include "invoice_export_controller.h"

#include "controllers/billing_controller.h"
#include "l10n/app_translations.h"
#include "services/excel_export_service.h"
#include "services/sales_seams.h"
#include "utils/app_toast.h"
#include "utils/error_text.h"
#include "utils/registry.h"

#include <QPointer>

namespace {

using T = AppTranslations;

const ToastOptions kNoDataToast{.backgroundColor = QColor(0xFF, 0xF7, 0xED), .colorText = QColor(0xEB, 0x5C, 0x10)};
const ToastOptions kErrorToast{.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0xDC, 0x26, 0x26)};

} // namespace

// Without a registered store _billing stays null: the picker then goes by the system date and run
// returns at once.
InvoiceExportController::InvoiceExportController(QObject *parent)
    : InvoiceExportController(Registry::find<BillingController>(), parent)
{
}

InvoiceExportController::InvoiceExportController(BillingController *billing, QObject *parent)
    : QObject(parent), _billing(billing)
{
}

// The property is CONSTANT, so a QML binding does not notice a writer registered after it was
// read.
bool InvoiceExportController::available() const { return Registry::find<InvoiceWorkbookWriter>() != nullptr; }

// The store's clock comes first, so the picker and the resolved periods agree with it.
QDate InvoiceExportController::today() const { return _billing ? _billing->now().date() : QDate::currentDate(); }

QDateTime InvoiceExportController::pickerStart() const
{
    const QDate t = today();
    return QDate(t.year(), t.month(), 1).startOfDay();
}

QDateTime InvoiceExportController::pickerEnd() const { return today().startOfDay(); }

QVariantList InvoiceExportController::presets() const
{
    QVariantList out;
    // Indexed by the preset's number, so the order must stay that of InvoiceExportPreset, and the
    // loop's count must grow with it.
    const char *icons[] = {"receipt_long", "view_week", "calendar_month", "date_range"};
    for (int p = 0; p < 4; ++p)
        out << QVariantMap{{QStringLiteral("value"), p},
                           {QStringLiteral("label"), ExcelExportService::displayLabel(InvoiceExportPreset(p))},
                           {QStringLiteral("icon"), QString::fromLatin1(icons[p])}};
    return out;
}

void InvoiceExportController::exportPreset(int preset)
{
    // Custom is refused because it needs dates, and any number outside the enum is stopped before
    // run casts it.
    if (preset < int(InvoiceExportPreset::all) || preset >= int(InvoiceExportPreset::custom))
        return;
    // The coroutine runs at once up to its first suspension and carries on after the task object
    // is dropped. Nobody awaits it, so run has to deal with its own exceptions.
    auto running = run(preset, std::nullopt, std::nullopt);
    Q_UNUSED(running);
}

void InvoiceExportController::exportRange(const QDateTime &start, const QDateTime &end)
{
    auto running = run(int(InvoiceExportPreset::custom), start, end);
    Q_UNUSED(running);
}

QCoro::Task<> InvoiceExportController::run(int presetValue, std::optional<QDateTime> start, std::optional<QDateTime> end)
{
    auto *writer = Registry::find<InvoiceWorkbookWriter>();
    if (_exporting || !writer || !_billing)
        co_return;
    // The controller can be destroyed while the coroutine is suspended, so self is checked after
    // each co_await before a member is touched.
    QPointer<InvoiceExportController> self(this);
    _exporting = true;
    emit exportingChanged();
    const auto preset = InvoiceExportPreset(presetValue);
    try {
        // A preset may resolve to no range; the writer then gets nullopt for both ends.
        const auto range = ExcelExportService::resolveDateRange(preset, start, end, today());
        // Every document of the period: the list's chips, range and search do not narrow it.
        const QList<Invoice> docs = ExcelExportService::filterInvoices(_billing->invoices(), preset, start, end, today());
        if (docs.isEmpty()) {
            AppToast::showSnackbar(QStringLiteral("No Data"),
                                   T::tr("No invoices found for @preset",
                                         {{QStringLiteral("preset"), ExcelExportService::displayLabel(preset).toLower()}}),
                                   kNoDataToast);
        } else {
            auto writing = writer->exportInvoices(docs, ExcelExportService::fileLabel(preset),
                                                  range ? std::optional(range->first) : std::nullopt,
                                                  range ? std::optional(range->last) : std::nullopt);
            const InvoiceWorkbookWriter::Written written = co_await std::move(writing);
            if (!self)
                co_return;
            // An empty path is how the writer reports failure, with or without an error text.
            if (written.path.isEmpty()) {
                AppToast::showSnackbar(QStringLiteral("Error"),
                                       written.error.isEmpty()
                                           ? T::tr("Failed to generate Excel file")
                                           : T::tr("Failed to generate Excel file: @e", {{QStringLiteral("e"), written.error}}),
                                       kErrorToast);
            } else {
                auto opening = writer->openFile(written.path);
                co_await std::move(opening);
                if (!self)
                    co_return;
                emit exported(T::tr("@invoices invoice(s) exported to:\n\n@filePath",
                                    {{QStringLiteral("invoices"), QString::number(docs.size())},
                                     {QStringLiteral("filePath"), written.path}}));
            }
        }
    } catch (...) {
        // No member is used here, because the controller may already be gone when an exception
        // arrives after a suspension.
        AppToast::showSnackbar(QStringLiteral("Error"),
                               T::tr("An unexpected error occurred: @e", {{QStringLiteral("e"), errorText(std::current_exception())}}),
                               kErrorToast);
    }
    // Success, empty period and failure all meet here, so the flag is cleared on each of them. The
    // signal also makes QML read pickerStart and pickerEnd again.
    if (!self)
        co_return;
    _exporting = false;
    emit exportingChanged();
}
