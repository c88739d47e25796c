/*
 * Turns invoices into an Excel workbook with one sheet of documents and one of their item lines,
 * and works out the periods and file names for it. exportInvoices runs the heavy part on a pool
 * thread: inRangeSorted picks and orders the documents, buildWorkbook checks the row limit and
 * fills both sheets through RowWriter, and WorkbookFile stores the bytes. Standard exceptions
 * raised in that job come back as text in the outcome, whereas the synchronous functions let
 * theirs reach the caller. Column numbers in buildWorkbook are positions in the two header lists,
 * so the two must change together.
 */
#include "excel_export_service.h"

#include "xlsx/workbook_file.h"
#include "xlsx/xlsx_writer.h"

#include "l10n/app_translations.h"

#include <QCoroFuture>
#include <QLocale>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

using T = AppTranslations;

// A document's place in the order: its local date and time, then its number.
struct Sorted {
    qint64 key;
    // Borrowed from the caller's list, which must stay alive and unchanged while the pointer is in
    // use.
    const Invoice *doc;
};

qint64 sortKey(const QDateTime &when)
{
    // Days are scaled to milliseconds, and the time of day stays below 86,400,000, so a later date
    // always outranks a later time. One minute past midnight adds 60,000; the next midnight adds
    // 86,400,000. The clock time is used as it reads, without conversion to UTC.
    return when.date().toJulianDay() * 86400000 + when.time().msecsSinceStartOfDay();
}

std::vector<const Invoice *> inRangeSorted(const QList<Invoice> &invoices,
                                           const std::optional<InvoiceExportDateRange> &only)
{
    std::vector<Sorted> keyed;
    keyed.reserve(size_t(invoices.size()));
    for (const Invoice &doc : invoices) {
        // Without a range every document is taken.
        if (!only || only->contains(doc.invoiceDate))
            keyed.push_back({sortKey(doc.invoiceDate), &doc});
    }
    // Keys are worked out once per document rather than at each comparison. The sort is stable, so
    // documents equal in both time and number keep their order from the list.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Sorted &a, const Sorted &b) {
        if (a.key != b.key)
            return a.key < b.key;
        // Numbers compare as text, so "10" comes before "9". compareInvoices applies the same rule
        // and has to change with this one.
        return a.doc->invoiceNumber < b.doc->invoiceNumber;
    });
    std::vector<const Invoice *> out;
    out.reserve(keyed.size());
    for (const Sorted &s : keyed)
        out.push_back(s.doc);
    return out;
}

// "dd-MM-yyyy" without the format parser: it runs once per document.
QByteArray dayText(QDate d)
{
    // An invalid date gives empty bytes, which prepared() skips, so the cell stays blank.
    if (!d.isValid())
        return {};
    char buf[16];
    const int y = d.year();
    // 5 March 2024 gives "05-03-2024": ten characters and the closing zero, well within the
    // buffer.
    std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.day(), d.month(), y);
    return QByteArray(buf);
}

const QString &statusName(InvoiceStatus s)
{
    static const QString names[] = {QStringLiteral("DRAFT"), QStringLiteral("ISSUED"), QStringLiteral("CANCELLED"),
                                    QStringLiteral("PAID")};
    // The status value is the index, so the names must stay in the order of the enum, and a new
    // status needs its entry here.
    return names[int(s)];
}

const QString &paymentStatusName(double paid, double total)
{
    static const QString paidText = QStringLiteral("PAID"), partial = QStringLiteral("PARTIAL"),
                         due = QStringLiteral("DUE");
    // paymentStatusOf makes the decision from the two amounts; this only names its result. A value
    // outside the three cases falls through to DUE.
    switch (paymentStatusOf(paid, total)) {
    case PaymentStatus::PAID: return paidText;
    case PaymentStatus::PARTIAL: return partial;
    case PaymentStatus::DUE: return due;
    }
    return due;
}

// Writes one row of a document, each value checked first so a failure names document and column.
class RowWriter {
public:
    // Writer and headers are kept by reference and must outlive this object; buildWorkbook passes
    // the static header lists.
    RowWriter(XlsxWriter &writer, lxw_worksheet *sheet, const QStringList &headers)
        : _w(writer), _sheet(sheet), _headers(headers)
    {
    }

    void start(int row, const Invoice *doc)
    {
        // Every cell that follows goes to this row, and `doc` serves only to name the document in
        // an error. Call it before the first cell of each row.
        _row = row;
        _doc = doc;
    }

    void text(int column, const QString &value)
    {
        // Empty text writes no cell at all.
        if (value.isEmpty())
            return;
        // The length is counted in QString's UTF-16 units, before the conversion to UTF-8, where
        // one character can take several bytes.
        if (value.size() > XlsxWriter::kMaxTextLength)
            failAt(column, T::tr("the text is longer than 32,767 characters"));
        _w.writeText(_sheet, _row, column, value.toUtf8());
    }
    // Already checked and encoded (the texts a document repeats on each of its lines).
    void prepared(int column, const QByteArray &utf8)
    {
        if (!utf8.isEmpty())
            _w.writeText(_sheet, _row, column, utf8);
    }
    void number(int column, double value)
    {
        // A worksheet number cell has no form for NaN or infinity, so the export stops here with
        // the column named.
        if (!std::isfinite(value))
            failAt(column, T::tr("the amount is not a finite number"));
        _w.writeNumber(_sheet, _row, column, value);
    }
    QByteArray encode(int column, const QString &value)
    {
        // Writes nothing; `column` is there only so that a failure can name its heading. Pass the
        // same column to prepared() afterwards.
        if (value.size() > XlsxWriter::kMaxTextLength)
            failAt(column, T::tr("the text is longer than 32,767 characters"));
        return value.toUtf8();
    }

private:
    [[noreturn]] void failAt(int column, const QString &problem) const
    {
        // The throw ends the whole workbook, not just this row. The heading comes from the header
        // list, or is empty if the column lies outside it.
        throw XlsxWriteError(T::tr("Document @number, column \"@column\": @problem",
                                   {{QStringLiteral("number"), _doc ? _doc->invoiceNumber : QString()},
                                    {QStringLiteral("column"), _headers.value(column)},
                                    {QStringLiteral("problem"), problem}}));
    }

    XlsxWriter &_w;
    lxw_worksheet *_sheet;
    const QStringList &_headers;
    int _row = 0;
    const Invoice *_doc = nullptr;
};

void writeHeaders(XlsxWriter &w, lxw_worksheet *sheet, const QStringList &headers)
{
    // Headings take row 0, which is why the data on both sheets starts at row 1.
    for (int c = 0; c < headers.size(); ++c)
        w.writeText(sheet, 0, c, headers.at(c).toUtf8());
}

QString optionalText(const std::optional<QString> &v) { return v ? *v : QString(); }

QByteArray buildWorkbook(const std::vector<const Invoice *> &docs, qint64 maxDataRows)
{
    qint64 lines = 0;
    for (const Invoice *d : docs)
        lines += d->items.size();
    // Each sheet has its own rows, so the fuller one decides: 2 documents with 5 lines count as 5,
    // while 3 documents without lines count as 3. The check comes before the writer exists, so an
    // oversized export fails early.
    const qint64 most = std::max<qint64>(lines, qint64(docs.size()));
    if (most > maxDataRows)
        throw XlsxWriteError(T::tr("The period holds @count invoice lines; one sheet holds at most 1,048,575. "
                                   "Export a shorter period.",
                                   {{QStringLiteral("count"), QLocale(QLocale::English).toString(most)}}));

    XlsxWriter w;
    lxw_worksheet *summary = w.addSheet(QStringLiteral("Invoices"));
    lxw_worksheet *items = w.addSheet(QStringLiteral("Invoice Items"));
    static const QString na = QStringLiteral("N/A");

    const QStringList &sh = ExcelExportService::summaryHeaders();
    writeHeaders(w, summary, sh);
    RowWriter s(w, summary, sh);
    int row = 1;
    for (const Invoice *d : docs) {
        // The customer may be absent. The name then reads "N/A" and the contact columns 4 to 8
        // stay blank.
        const Customer *c = d->customer.get();
        s.start(row++, d);
        // Dates go in as text, so a spreadsheet does not treat them as date values.
        s.prepared(0, dayText(d->invoiceDate.date()));
        s.text(1, d->invoiceNumber);
        s.text(2, d->documentTypeLabel());
        s.text(3, c ? c->name : na);
        if (c) {
            s.text(4, optionalText(c->gstin));
            s.text(5, optionalText(c->phone));
            s.text(6, optionalText(c->email));
            s.text(7, c->stateCode);
            s.text(8, optionalText(c->address));
        }
        // The document's own place of supply comes first, then the customer's state code, then a
        // blank cell.
        s.text(9, !d->placeOfSupply.isEmpty() ? d->placeOfSupply : c ? c->stateCode : QString());
        s.number(10, d->totalTaxableValue);
        s.number(11, d->totalCgst);
        s.number(12, d->totalSgst);
        s.number(13, d->totalIgst);
        s.number(14, d->totalCess);
        s.number(15, d->roundOff);
        s.number(16, d->grandTotal);
        s.number(17, d->paidAmount);
        // Worked out here rather than read from the document. An overpaid one shows a negative
        // balance: 1000 less 1200 gives -200.
        s.number(18, d->grandTotal - d->paidAmount);
        // This column follows from the amounts, while the next shows the status stored in the
        // document; the two are independent.
        s.text(19, paymentStatusName(d->paidAmount, d->grandTotal));
        s.text(20, statusName(d->status));
        s.text(21, optionalText(d->ewayBillNumber));
        s.text(22, optionalText(d->irnNumber));
        s.text(23, optionalText(d->transporterGstin));
    }

    const QStringList &ih = ExcelExportService::itemHeaders();
    writeHeaders(w, items, ih);
    RowWriter l(w, items, ih);
    // The second sheet has its own row count, again starting below the headings.
    row = 1;
    for (const Invoice *d : docs) {
        // A document without lines appears on the summary sheet only.
        if (d->items.isEmpty())
            continue;
        const Customer *c = d->customer.get();
        // What every line of the document repeats is checked and encoded once.
        l.start(row, d);
        // The start() above must come first, so that a text that is too long is reported under
        // this document and not the previous one. It leaves `row` where it is; the loop below
        // advances it.
        const QByteArray number = l.encode(0, d->invoiceNumber);
        const QByteArray day = dayText(d->invoiceDate.date());
        const QByteArray name = l.encode(2, c ? c->name : na);
        const QByteArray gstin = l.encode(3, c ? optionalText(c->gstin) : QString());
        for (const InvoiceItem &line : d->items) {
            // The row moves on once per line, so a document with 3 lines beginning at row 4 fills
            // rows 4 to 6 and the next begins at 7.
            l.start(row++, d);
            l.prepared(0, number);
            l.prepared(1, day);
            l.prepared(2, name);
            l.prepared(3, gstin);
            l.text(4, line.itemName);
            l.text(5, line.hsnCode);
            l.number(6, line.quantity);
            l.number(7, line.rate);
            l.number(8, line.taxRate);
            l.number(9, line.taxableValue);
            l.number(10, line.cgst);
            l.number(11, line.sgst);
            l.number(12, line.igst);
            l.number(13, line.cess);
            l.number(14, line.total);
        }
    }
    return w.finish();
}

} // namespace

QString ExcelExportService::displayLabel(InvoiceExportPreset preset)
{
    switch (preset) {
    case InvoiceExportPreset::all: return QStringLiteral("All");
    case InvoiceExportPreset::weekly: return QStringLiteral("This Week");
    case InvoiceExportPreset::monthly: return QStringLiteral("This Month");
    case InvoiceExportPreset::custom: return QStringLiteral("Custom Range");
    }
    return {};
}

QString ExcelExportService::fileLabel(InvoiceExportPreset preset)
{
    // These are the display labels in file name form, with "Custom" shortened. safeFileLabel
    // leaves them unchanged, as it replaces an underscore with an underscore.
    switch (preset) {
    case InvoiceExportPreset::all: return QStringLiteral("All");
    case InvoiceExportPreset::weekly: return QStringLiteral("This_Week");
    case InvoiceExportPreset::monthly: return QStringLiteral("This_Month");
    case InvoiceExportPreset::custom: return QStringLiteral("Custom");
    }
    return {};
}

const QStringList &ExcelExportService::summaryHeaders()
{
    // The position of a heading is its column number in the summary loop of buildWorkbook, 0 for
    // the date to 23 for the transporter. A heading added in the middle shifts every number after
    // it.
    static const QStringList h{
        QStringLiteral("Date"),           QStringLiteral("Invoice No"),      QStringLiteral("Document Type"),
        QStringLiteral("Customer Name"),  QStringLiteral("Customer GSTIN"),  QStringLiteral("Phone"),
        QStringLiteral("Email"),          QStringLiteral("Billing State"),   QStringLiteral("Billing Address"),
        QStringLiteral("Place of Supply"), QStringLiteral("Taxable Value"),  QStringLiteral("CGST"),
        QStringLiteral("SGST"),           QStringLiteral("IGST"),            QStringLiteral("CESS"),
        QStringLiteral("Round Off"),      QStringLiteral("Grand Total"),     QStringLiteral("Paid Amount"),
        QStringLiteral("Balance Due"),    QStringLiteral("Payment Status"),  QStringLiteral("Invoice Status"),
        QStringLiteral("E-way Bill No"),  QStringLiteral("IRN"),             QStringLiteral("Transporter GSTIN"),
    };
    return h;
}

const QStringList &ExcelExportService::itemHeaders()
{
    // Columns 0 to 14 of the item loop, under the same rule. Number and date stand the other way
    // round from the summary sheet.
    static const QStringList h{
        QStringLiteral("Invoice No"),    QStringLiteral("Date"),       QStringLiteral("Customer Name"),
        QStringLiteral("Customer GSTIN"), QStringLiteral("Item Description"), QStringLiteral("HSN/SAC"),
        QStringLiteral("Quantity"),      QStringLiteral("Rate"),       QStringLiteral("GST %"),
        QStringLiteral("Taxable Value"), QStringLiteral("CGST"),       QStringLiteral("SGST"),
        QStringLiteral("IGST"),          QStringLiteral("CESS"),       QStringLiteral("Line Total"),
    };
    return h;
}

std::optional<InvoiceExportDateRange> ExcelExportService::resolveDateRange(InvoiceExportPreset preset,
                                                                           std::optional<QDateTime> start,
                                                                           std::optional<QDateTime> end, QDate today)
{
    switch (preset) {
    case InvoiceExportPreset::all:
        return std::nullopt;
    case InvoiceExportPreset::weekly: {
        // Calendar days, not 24-hour steps: a week with a clock change still names Monday to Sunday.
        const QDate monday = today.addDays(1 - today.dayOfWeek());
        // Monday is day 1 and Sunday day 7, so Wednesday 15 May 2024 steps back 2 days to the 13th
        // and the range ends on the 19th. A Sunday steps back 6 and still belongs to the week that
        // is ending.
        return InvoiceExportDateRange{monday, monday.addDays(6)};
    }
    case InvoiceExportPreset::monthly: {
        const QDate first(today.year(), today.month(), 1);
        // One day before the first of the next month gives the right end for any length: February
        // 2024 ends on the 29th, and December runs over into January first.
        return InvoiceExportDateRange{first, first.addMonths(1).addDays(-1)};
    }
    case InvoiceExportPreset::custom: {
        // Missing and invalid dates are refused alike, by an exception that filterInvoices passes
        // on to its own caller.
        if (!start || !end || !start->isValid() || !end->isValid())
            throw std::invalid_argument("Custom export requires start and end dates.");
        // Times of day are dropped before the comparison, so 18:00 to 09:00 on the same date is a
        // valid range of one day.
        const QDate first = start->date(), last = end->date();
        if (last < first)
            throw std::invalid_argument("Export end date cannot be before start date.");
        return InvoiceExportDateRange{first, last};
    }
    }
    return std::nullopt;
}

int ExcelExportService::countInvoices(const QList<Invoice> &invoices, const std::optional<InvoiceExportDateRange> &range)
{
    // No range means the whole list, as in inRangeSorted. Both use the same contains() test, so
    // this count matches the documents an export with that range would take.
    if (!range)
        return int(invoices.size());
    int n = 0;
    for (const Invoice &doc : invoices)
        n += range->contains(doc.invoiceDate) ? 1 : 0;
    return n;
}

QList<Invoice> ExcelExportService::filterInvoices(const QList<Invoice> &invoices, InvoiceExportPreset preset,
                                                  std::optional<QDateTime> start, std::optional<QDateTime> end,
                                                  QDate today)
{
    // The range is settled first, so a bad custom period throws before any document is looked at.
    const auto range = resolveDateRange(preset, start, end, today);
    const std::vector<const Invoice *> chosen = inRangeSorted(invoices, range);
    // Sized once: growing a list of 100,000 documents moves every one of them at each step.
    QList<Invoice> out;
    out.reserve(qsizetype(chosen.size()));
    // The result holds Invoice values of its own, so it does not depend on `invoices` staying
    // alive.
    for (const Invoice *doc : chosen)
        out.append(*doc);
    return out;
}

bool ExcelExportService::compareInvoices(const Invoice &a, const Invoice &b)
{
    // Same order as inRangeSorted, for callers that compare two documents directly. The keys are
    // worked out again on each call.
    const qint64 ka = sortKey(a.invoiceDate), kb = sortKey(b.invoiceDate);
    if (ka != kb)
        return ka < kb;
    return a.invoiceNumber < b.invoiceNumber;
}

std::optional<QByteArray> ExcelExportService::buildInvoicesWorkbookBytes(const QList<Invoice> &invoices,
                                                                         qint64 maxDataRows)
{
    // No range is applied here: the list is taken whole and merely sorted. An XlsxWriteError goes
    // through to the caller; nullopt stands for an empty result alone.
    QByteArray bytes = buildWorkbook(inRangeSorted(invoices, std::nullopt), maxDataRows);
    if (bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

QCoro::Task<InvoiceExportOutcome> ExcelExportService::exportInvoices(QList<Invoice> invoices, QString label,
                                                                     std::optional<QDate> first,
                                                                     std::optional<QDate> last,
                                                                     std::optional<InvoiceExportDateRange> only,
                                                                     QDateTime now, qint64 maxDataRows)
{
    // An invalid `now` asks for the current time; passing a valid one makes the file name
    // predictable.
    if (!now.isValid())
        now = QDateTime::currentDateTime();
    // `first` and `last` only appear in the name, while `only` picks the documents, so the caller
    // has to keep them in agreement.
    const QString fileName = invoiceFileName(first, label, last, now);
    // The pool thread reads the shared list; the controller's next change detaches its own copy.
    auto future = QtConcurrent::run([invoices = std::move(invoices), only, fileName, maxDataRows]() {
        InvoiceExportOutcome out;
        try {
            // These pointers lead into the captured list, which the lambda owns until the job is
            // over.
            const auto docs = inRangeSorted(invoices, only);
            const QByteArray bytes = buildWorkbook(docs, maxDataRows);
            // Returning here means that no file is written for an empty workbook.
            if (bytes.isEmpty()) {
                out.error = T::tr("The workbook came out empty");
                return out;
            }
            out.path = WorkbookFile::saveNew(fileName, bytes);
            // Reached only once the file is saved, so a failed export does not report a document
            // count from this job.
            out.documents = int(docs.size());
        } catch (const XlsxWriteError &e) {
            out.error = e.message();
        } catch (const std::bad_alloc &) {
            // std::bad_alloc is itself a std::exception, so its handler has to stand before the
            // general one or it would never be reached.
            out.error = T::tr("Not enough memory");
        } catch (const std::exception &e) {
            out.error = QString::fromUtf8(e.what());
        }
        return out;
    });
    // The caller's coroutine is suspended, not its thread blocked, while the pool job runs.
    co_return co_await future;
}

QString ExcelExportService::invoiceFileName(std::optional<QDate> first, const QString &label,
                                            std::optional<QDate> last, const QDateTime &now)
{
    // Label "This Week" for 13 to 19 May 2024, exported on the 15th at 09:30:00, gives
    // Invoices_This_Week_20240513_to_20240519_20240515_093000.xlsx.
    QStringList parts{QStringLiteral("Invoices")};
    const QString safe = safeFileLabel(label);
    if (!safe.isEmpty())
        parts << safe;
    // The period is named only when both ends are present and valid; half a period is left out.
    if (first && last && first->isValid() && last->isValid())
        parts << first->toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("_to_") +
                     last->toString(QStringLiteral("yyyyMMdd"));
    // The time goes down to the second, so exports of the same period made at different seconds
    // get different names.
    parts << now.toString(QStringLiteral("yyyyMMdd_HHmmss"));
    return parts.join(QLatin1Char('_')) + QStringLiteral(".xlsx");
}

QString ExcelExportService::safeFileLabel(const QString &label)
{
    // A whole run of other characters becomes one underscore: "Q1 / North" gives "Q1_North".
    // Letters outside A to Z count as other characters too. The pattern is static, so it is built
    // once.
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9]+"));
    // Trimming first keeps outer spaces from turning into underscores. A blank label ends up
    // empty, and invoiceFileName then leaves that part out.
    QString out = label.trimmed();
    out.replace(unsafe, QStringLiteral("_"));
    return out;
}
