/*
 * Keeps a date range, the positions of the billing invoices that fall in it and their sums, and
 * feeds the same invoices as rows to a list model. A change of range or of the billing list leads
 * to _recompute, which rebuilds positions, sums and rows together so that they agree. run copies
 * the matched invoices, hands them to the PDF service and reports through _setProgress and the
 * closing signals. Because it can outlive the controller, it consults the shared _alive flag
 * before touching members after the wait.
 */
#include "bulk_invoice_pdf_controller.h"

#include "billing_controller.h"

#include "l10n/app_translations.h"
#include "services/bulk_invoice_pdf_service.h"
#include "utils/app_toast.h"
#include "utils/currency_format.h"
#include "utils/registry.h"

#include <QLocale>

// ---- BulkInvoiceListModel ----

int BulkInvoiceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_rows.size());
}

QVariant BulkInvoiceListModel::data(const QModelIndex &index, int role) const
{
    // An index that is invalid, out of range or has a parent yields an empty value, so the
    // unchecked row access below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &r = _rows[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case NumberRole:
        return r.number;
    case CustomerRole:
        return r.customer.isEmpty() ? AppTranslations::tr("Unknown") : r.customer;
    case DateRole:
        // The C locale keeps month names in English whatever the system language, as in 05 Mar
        // 2025.
        return QLocale::c().toString(r.date, QStringLiteral("dd MMM yyyy"));
    case TotalRole:
        return CurrencyFormat::screen(r.grandTotal);
    default:
        return {};
    }
}

QHash<int, QByteArray> BulkInvoiceListModel::roleNames() const
{
    return {{NumberRole, "invoiceNumber"}, {CustomerRole, "customerName"}, {DateRole, "dateText"},
            {TotalRole, "formattedTotal"}};
}

void BulkInvoiceListModel::setRows(std::vector<Row> rows)
{
    // The replacement has to sit between the two reset calls: views drop their old indexes and
    // read the row count again afterwards.
    beginResetModel();
    _rows = std::move(rows);
    endResetModel();
}

// ---- BulkInvoicePdfController ----

BulkInvoicePdfController::BulkInvoicePdfController(QObject *parent)
    : BulkInvoicePdfController(Registry::find<BillingController>(), parent)
{
}

BulkInvoicePdfController::BulkInvoicePdfController(BillingController *billing, QObject *parent)
    : QObject(parent), _billing(billing)
{
    // The month so far: its first day to today.
    _today = (billing ? billing->now() : QDateTime::currentDateTime()).date();
    _start = QDate(_today.year(), _today.month(), 1);
    _end = _today;
    if (billing)
        connect(billing, &BillingController::invoicesChanged, this, &BulkInvoicePdfController::_recompute);
    // The signal reports later changes only, so the first list is worked out here.
    _recompute();
}

// A suspended run holds its own reference to the flag, so it can still read false after this
// object is gone.
BulkInvoicePdfController::~BulkInvoicePdfController() { *_alive = false; }

QString BulkInvoicePdfController::rangeText() const
{
    const QString f = QStringLiteral("dd MMM yyyy");
    return QLocale::c().toString(_start, f) + QStringLiteral(" - ") + QLocale::c().toString(_end, f);
}

QString BulkInvoicePdfController::totalText() const { return CurrencyFormat::pdf(_total); }
QString BulkInvoicePdfController::paidText() const { return CurrencyFormat::pdf(_paid); }

bool BulkInvoicePdfController::setRange(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid())
        return false;
    // Only the local calendar days count; the time of day is dropped.
    return setDays(start.toLocalTime().date(), end.toLocalTime().date());
}

bool BulkInvoicePdfController::setDays(QDate start, QDate end)
{
    if (_generating || !start.isValid() || !end.isValid() || end < start || start < firstSelectableDate().date() ||
        end > lastSelectableDate().date())
        return false;
    // Choosing the current range again succeeds without signals or a rebuild.
    if (start == _start && end == _end)
        return true;
    _start = start;
    _end = end;
    emit rangeChanged();
    _recompute();
    return true;
}

void BulkInvoicePdfController::_recompute()
{
    _matching.clear();
    _total = _paid = 0;
    std::vector<BulkInvoiceListModel::Row> rows;
    if (_billing) {
        const QList<Invoice> &docs = _billing->invoices();
        const DocumentIndex &index = _billing->invoiceModel()->documentIndex();
        const DocumentIndex::Keys &keys = index.keys();
        // The positions serve both lists: docs[i] gives the texts and keys[i] the amounts and day
        // of the same invoice.
        _matching = BulkInvoicePdfService::select(docs, index, _start, _end);
        rows.reserve(_matching.size());
        for (const qsizetype i : _matching) {
            const Invoice &doc = docs[i];
            const DocumentKey &k = keys[std::size_t(i)];
            _total += k.grandTotal;
            _paid += k.paidAmount;
            rows.push_back({doc.invoiceNumber, doc.customer ? doc.customer->name : QString(),
                            QDate::fromJulianDay(k.julianDay), k.grandTotal});
        }
    }
    _model.setRows(std::move(rows));
    emit matchingChanged();
}

void BulkInvoicePdfController::_setProgress(bool generating, int done, int total)
{
    if (generating == _generating && done == _generated && total == _totalCount)
        return;
    _generating = generating;
    _generated = done;
    _totalCount = total;
    emit progressChanged();
}

void BulkInvoicePdfController::generate()
{
    // A QCoro task starts at once and goes on after its handle is destroyed, so dropping it does
    // not cancel the run.
    auto running = run();
    Q_UNUSED(running);
}

QCoro::Task<bool> BulkInvoicePdfController::run()
{
    if (_generating || !_billing)
        co_return false;
    if (_matching.empty()) {
        AppToast::showSnackbar(QStringLiteral("No Data"), AppTranslations::tr("No invoices found in the selected date range"),
                               {.backgroundColor = QColor(0xFF, 0xF7, 0xED), .colorText = QColor(0xEB, 0x5C, 0x10)});
        co_return false;
    }
    // A snapshot: what changes in the list while the run goes on is not written.
    QList<Invoice> invoices;
    invoices.reserve(qsizetype(_matching.size()));
    for (const qsizetype i : _matching)
        invoices << _billing->invoices()[i];
    const int total = int(invoices.size());
    // Set before the first suspension, so that a second run and setDays are refused until this one
    // ends.
    _setProgress(true, 0, total);

    // These copies live in the coroutine frame and the callback; after the wait, members may be
    // touched only once *alive proves true.
    auto alive = _alive;
    QPointer<BulkInvoicePdfController> self(this);
    auto progress = [alive, self](int done, int all) {
        if (*alive && self)
            self->_setProgress(true, done, all);
    };
    BulkInvoicePdfResult result;
    QString failure;
    try {
        auto writing = BulkInvoicePdfService::generateInvoicePdfs(std::move(invoices), _billing->companyProfile(), _start,
                                                                  _end, progress, _billing->now());
        result = co_await std::move(writing);
    } catch (const std::exception &e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!failure.isEmpty()) {
        const QString message = AppTranslations::tr("Failed to generate invoice PDFs: @e", {{QStringLiteral("e"), failure}});
        AppToast::showSnackbar(QStringLiteral("Error"), message,
                               {.backgroundColor = QColor(0xFE, 0xE2, 0xE2), .colorText = QColor(0xDC, 0x26, 0x26)});
        if (*alive) {
            // The counts stay where the run stopped, for instance 3 of 10, while isGenerating
            // turns false.
            _setProgress(false, _generated, _totalCount);
            emit failed(message);
        }
        co_return false;
    }
    // Every file is written: that is the outcome, whatever the file manager does with the folder.
    auto opening = BulkInvoicePdfService::openOutputDirectory(result.directory);
    Q_UNUSED(opening);
    // The files exist even though the controller does not, so the result is still true; no signal
    // is emitted.
    if (!*alive)
        co_return true;
    // lastFolder has progressChanged as its notify signal, so it must be stored before
    // _setProgress emits it.
    _lastFolder = result.directory;
    _setProgress(false, _generated, _totalCount);
    emit finished(int(result.files.size()), result.directory);
    co_return true;
}
