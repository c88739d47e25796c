// The spreadsheet hot paths on the generated billing database:
//   spreadsheet_bench [--documents N] [--customers N] [--runs R] [--cache DIR]
// prints, as the median of R runs:
//   - the "All" invoice export (exportInvoices: filter, sort, both sheets, the file written), its peak
//     memory growth and the longest stall of the calling thread meanwhile, against the floor: the same
//     cells written by libxlsxwriter from values prepared beforehand, in the same run;
//   - the Export screen's count line for this week over the whole list;
//   - the import of a workbook of N customers (read, checked, inserted in one transaction), against its
//     floor: one libzip + QXmlStreamReader pass over the same file and one prepared insert per row.
#include "../billing/billing_data.h"
#include "../bench_shop.h"

#include "controllers/billing_controller.h"
#include "services/database_service.h"
#include "services/excel_export_service.h"
#include "services/import_service.h"
#include "services/xlsx/xlsx_writer.h"
#include "utils/process_time_zone.h"
#include "utils/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <sqlite3.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using Bench::median;
using Bench::resetPeak;
using Bench::run;
using Bench::statusKb;

// Elapsed time is read in nanoseconds and divided by a million, so paths well under a millisecond,
// such as the count line, keep their fraction. The clock keeps running, so a caller reads it
// before any clean-up that should stay untimed.
double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// The longest gap between turns of the calling thread's event loop while it is being watched.
class StallWatch : public QObject {
public:
    StallWatch()
    {
        // The interval sets the resolution: even an idle loop shows a gap of about a millisecond,
        // so only readings well above that mean the thread was held up.
        _timer.setInterval(1);
        QObject::connect(&_timer, &QTimer::timeout, this, [this] {
            const qint64 now = _clock.nsecsElapsed();
            // The timer can fire only when the event loop turns, so the time since the last tick
            // covers whatever kept the thread busy. Ticks at 1, 2 and 40 ms leave a longest gap of
            // 38 ms.
            _longest = std::max(_longest, now - _last);
            _last = now;
        });
    }
    // Clears the previous run's maximum, so one watch serves every run. The clock restarts along
    // with _last = 0, which makes the wait for the first tick count as a gap too.
    void start()
    {
        _longest = 0;
        _clock.start();
        _last = 0;
        _timer.start();
    }
    double stopMs()
    {
        _timer.stop();
        // The stretch since the last tick counts as well; without it, work that blocked the thread
        // right up to the stop would go unseen, as no later tick would record it.
        _longest = std::max(_longest, _clock.nsecsElapsed() - _last);
        return double(_longest) / 1e6;
    }

private:
    QTimer _timer;
    QElapsedTimer _clock;
    qint64 _last = 0, _longest = 0;
};

// Every cell of the invoice workbook, prepared: texts as UTF-8, numbers as doubles.
struct PreparedCell {
    QByteArray text;
    double number = 0;
    // Chooses which of the two fields holds the cell's value. It also keeps a number 0, which is
    // written, apart from an empty text, which the floor skips.
    bool isNumber = false;
};
using PreparedSheet = std::vector<std::vector<PreparedCell>>;

// Fills both sheets in the order filterInvoices returns, one summary row per document and one line
// row per item. It does the filtering, date formatting and UTF-8 conversion before the floor's
// clock starts, so floorExportMs times the writing alone.
void prepare(const QList<Invoice> &docs, PreparedSheet &summary, PreparedSheet &lines)
{
    const auto sorted = ExcelExportService::filterInvoices(docs, InvoiceExportPreset::all, std::nullopt,
                                                           std::nullopt, QDate::currentDate());
    const auto t = [](const QString &s) { return PreparedCell{s.toUtf8(), 0, false}; };
    const auto n = [](double v) { return PreparedCell{{}, v, true}; };
    // An absent optional becomes an empty text, so the row keeps its column count and the later
    // cells stay under their headers.
    const auto opt = [](const std::optional<QString> &v) { return v.value_or(QString()); };
    for (const Invoice &d : sorted) {
        // May be null: a document without a customer gets the name N/A and empty texts in the
        // other customer columns.
        const Customer *c = d.customer.get();
        const QString day = d.invoiceDate.date().toString(QStringLiteral("dd-MM-yyyy"));
        // The cells are positional and must follow the order of summaryHeaders(). The balance is
        // worked out here: a total of 1000 with 400 paid gives 600.
        summary.push_back({t(day), t(d.invoiceNumber), t(d.documentTypeLabel()), t(c ? c->name : QStringLiteral("N/A")),
                           t(c ? opt(c->gstin) : QString()), t(c ? opt(c->phone) : QString()),
                           t(c ? opt(c->email) : QString()), t(c ? c->stateCode : QString()),
                           t(c ? opt(c->address) : QString()), t(c ? c->stateCode : QString()), n(d.totalTaxableValue),
                           n(d.totalCgst), n(d.totalSgst), n(d.totalIgst), n(d.totalCess), n(d.roundOff),
                           n(d.grandTotal), n(d.paidAmount), n(d.grandTotal - d.paidAmount),
                           t(QStringLiteral("PARTIAL")), t(QStringLiteral("ISSUED")), t(opt(d.ewayBillNumber)),
                           t(opt(d.irnNumber)), t(opt(d.transporterGstin))});
        for (const InvoiceItem &l : d.items)
            lines.push_back({t(d.invoiceNumber), t(day), t(c ? c->name : QStringLiteral("N/A")),
                             t(c ? opt(c->gstin) : QString()), t(l.itemName), t(l.hsnCode), n(l.quantity), n(l.rate),
                             n(l.taxRate), n(l.taxableValue), n(l.cgst), n(l.sgst), n(l.igst), n(l.cess), n(l.total)});
    }
}

// The floor: libxlsxwriter alone writing the prepared cells, constant memory, one file.
double floorExportMs(const PreparedSheet &summary, const PreparedSheet &lines, const QString &dir)
{
    QElapsedTimer t;
    t.start();
    const QByteArray path = QFile::encodeName(dir + QStringLiteral("/floor.xlsx"));
    QByteArray tmp = QFile::encodeName(dir);
    lxw_workbook_options o{};
    // In constant memory mode libxlsxwriter holds only the current row and flushes it to a
    // temporary file when a later row begins. Cells must therefore be written row by row from the
    // top, as the loops below do; a cell for an earlier row would be dropped.
    o.constant_memory = LXW_TRUE;
    o.tmpdir = tmp.data();
    lxw_workbook *wb = workbook_new_opt(path.constData(), &o);
    const auto write = [](lxw_worksheet *ws, const PreparedSheet &rows, const QStringList &headers) {
        for (int c = 0; c < headers.size(); ++c)
            worksheet_write_string(ws, 0, lxw_col_t(c), headers.at(c).toUtf8().constData(), nullptr);
        // Row 0 holds the headers, so the data starts at row 1.
        lxw_row_t r = 1;
        for (const auto &row : rows) {
            for (size_t c = 0; c < row.size(); ++c) {
                if (row[c].isNumber)
                    worksheet_write_number(ws, r, lxw_col_t(c), row[c].number, nullptr);
                else if (!row[c].text.isEmpty())
                    worksheet_write_string(ws, r, lxw_col_t(c), row[c].text.constData(), nullptr);
            }
            ++r;
        }
    };
    write(workbook_add_worksheet(wb, "Invoices"), summary, ExcelExportService::summaryHeaders());
    write(workbook_add_worksheet(wb, "Invoice Items"), lines, ExcelExportService::itemHeaders());
    // Closing assembles the zip file from the temporary sheets and frees the workbook, so it
    // belongs inside the measured time and wb must not be used afterwards.
    workbook_close(wb);
    // Read before the file is removed, so the deletion is not part of the floor.
    const double elapsed = ms(t);
    QFile::remove(QString::fromLocal8Bit(path));
    return elapsed;
}

// A customer workbook of n valid rows, each name unique.
QString customerWorkbook(const QString &path, int n)
{
    XlsxWriter w;
    lxw_worksheet *s = w.addSheet(QStringLiteral("Customers"));
    const QStringList headers{QStringLiteral("Customer Name*"), QStringLiteral("Phone"), QStringLiteral("Email"),
                              QStringLiteral("GSTIN"), QStringLiteral("Billing Address"), QStringLiteral("City"),
                              QStringLiteral("Pincode"), QStringLiteral("State Code")};
    for (int c = 0; c < headers.size(); ++c)
        w.write(s, 0, c, headers.at(c));
    for (int i = 0; i < n; ++i) {
        // Phone, pincode and state code go in as numbers, so the import also has to handle numeric
        // cells. Only odd rows carry a GSTIN, and they share the same one: row 0 has none, row 1
        // has it.
        const QList<XlsxValue> row{QStringLiteral("Bench Customer %1").arg(i), 9000000000.0 + i,
                                   QStringLiteral("shop%1@example.in").arg(i), i % 2 ? QStringLiteral("27AAPFU0939F1ZV") : QString(),
                                   QStringLiteral("%1 Market Road").arg(i), QStringLiteral("Pune"), 411001.0, 27.0};
        // Shifted by one because the headers take row 0: customer 0 lands in row 1.
        w.writeRow(s, i + 1, row);
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(w.finish());
    return path;
}

// The import's floor: every token of the sheet read once, then one prepared insert per row in one
// transaction.
double floorImportMs(const QString &xlsx, const QString &dbPath, int n)
{
    QElapsedTimer t;
    t.start();
    int err = 0;
    zip_t *z = zip_open(QFile::encodeName(xlsx).constData(), ZIP_RDONLY, &err);
    zip_file_t *f = zip_fopen(z, "xl/worksheets/sheet1.xml", 0);
    QXmlStreamReader x;
    char buf[1 << 16];
    qint64 tokens = 0;
    // The sheet is fed to the parser in chunks of at most 64 KB. When a chunk runs out in
    // mid-document, readNext() returns Invalid with a premature-end error, which the next
    // addData() lets it recover from, so the inner loop ends once per chunk and not only at the
    // end of the sheet.
    for (zip_int64_t got; (got = zip_fread(f, buf, sizeof buf)) > 0;) {
        x.addData(QByteArray(buf, qsizetype(got)));
        while (x.readNext() != QXmlStreamReader::Invalid)
            ++tokens;
    }
    zip_fclose(f);
    zip_discard(z);
    sqlite3 *db = nullptr;
    sqlite3_open(QFile::encodeName(dbPath).constData(), &db);
    // Takes the write lock at once and puts the inserts in a single transaction, so the floor does
    // not pay for a commit per row.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO customers (name, phone, email, gstin, address, city, pincode, state_code) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &s, nullptr);
    for (int i = 0; i < n; ++i) {
        const QByteArray name = QStringLiteral("Floor Customer %1").arg(i).toUtf8();
        const QByteArray phone = QByteArray::number(9000000000ll + i);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, since name and phone die at the end of
        // each turn while bindings outlast a reset. The literals below live as long as the
        // program, so SQLITE_STATIC spares them the copy.
        sqlite3_bind_text(s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, phone.constData(), int(phone.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 3, "shop@example.in", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 4, "", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 5, "Market Road", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 6, "Pune", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 7, "411001", -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 8, "27", -1, SQLITE_STATIC);
        sqlite3_step(s);
        // A stepped statement must be reset before new values can be bound to it; the compiled
        // statement is then used again for the next row.
        sqlite3_reset(s);
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(s);
    // Undoes the floor's rows, so the import that follows and the next run's floor meet a
    // customers table without them.
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    // Each row yields several tokens, so a count below n shows that the sheet was not read
    // through. It is only reported; the time is returned all the same.
    if (tokens < n)
        std::printf("floor read only %lld tokens\n", tokens);
    return ms(t);
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments()
        .withNumber("customers", "Rows of the imported workbook.", 10000)
        .withRuns(3)
        .withFlag("skip-export", "Leave the invoice export out.")
        .withCache()
        .parse(app);
    BillingData::Size size;
    size.documents = args.documents();
    const int importRows = args.number("customers");
    const int runs = args.runs();
    // With the flag set, nothing is prepared, the export loop ends before its first turn and its
    // vectors stay empty, so the report must skip their medians too.
    const bool exporting = !args.isSet("skip-export");

    const QString cached = BillingData::ensureDatabase(size, args.cache());
    // Declared before the shop and so destroyed after it; the folder and whatever is left in it go
    // at the end of main.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit()); // the exports land in a throw-away Documents folder
    QDir(home.path()).mkpath(QStringLiteral("Documents"));
    Bench::Shop shop(cached, "spreadsheet_bench");
    const QString &path = shop.path();
    const QDateTime now = Bench::Shop::now();
    BillingController *billing = shop.billing();
    qlonglong lineCount = 0;
    for (const Invoice &d : billing->invoices())
        lineCount += d.items.size();
    std::printf("database: %s, %lld documents, %lld lines\n", qPrintable(cached),
                qlonglong(billing->invoices().size()), lineCount);

    // ---- The "All" export ----
    PreparedSheet summary, lines;
    if (exporting)
        prepare(billing->invoices(), summary, lines);
    std::vector<double> floors, exports, stalls;
    long peakKb = 0;
    qint64 fileBytes = 0;
    StallWatch watch;
    for (int i = 0; exporting && i < runs; ++i) {
        // Floor and export take turns within a run, so a slow spell of the machine tends to touch
        // both sides of the ratio.
        floors.push_back(floorExportMs(summary, lines, home.path()));
        // The resident size just before the export is the baseline. The prepared cells are in it
        // and in the peak alike, so they cancel out: 200000 KB before and a peak of 260000 KB give
        // a growth of 60000 KB, printed as 58.6 MB.
        const long before = statusKb("VmRSS:");
        resetPeak();
        watch.start();
        QElapsedTimer t;
        t.start();
        const auto outcome = run(ExcelExportService::exportInvoices(billing->invoices(), QStringLiteral("All"),
                                                                    std::nullopt, std::nullopt, std::nullopt, now));
        exports.push_back(ms(t));
        stalls.push_back(watch.stopMs());
        peakKb = std::max(peakKb, statusKb("VmHWM:") - before);
        if (!outcome.ok()) {
            std::printf("export failed: %s\n", qPrintable(outcome.error));
            return 1;
        }
        fileBytes = QFileInfo(outcome.path).size();
        // Removed after its size is read, so exports do not pile up in the temporary folder from
        // run to run.
        QFile::remove(outcome.path);
    }
    // The prepared rows are needed only by the export floor; dropping them here keeps them from
    // taking memory during the count and the import.
    summary.clear();
    lines.clear();

    // ---- The count line ----
    std::vector<double> counts;
    int counted = 0;
    // A fixed number of rounds, independent of --runs. Working out the week's range is timed along
    // with the counting.
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer t;
        t.start();
        const auto week = ExcelExportService::resolveDateRange(InvoiceExportPreset::weekly, std::nullopt, std::nullopt,
                                                               now.date());
        counted = ExcelExportService::countInvoices(billing->invoices(), week);
        counts.push_back(ms(t));
    }

    // ---- The customer import ----
    const QString workbook = customerWorkbook(home.filePath(QStringLiteral("customers.xlsx")), importRows);
    std::vector<double> importFloors, imports;
    int inserted = 0;
    for (int i = 0; i < runs; ++i) {
        // The program's own connection is closed while the floor writes to the same file through a
        // separate one, and opened again before the import's clock starts, so neither step is in
        // the import's time.
        run(DatabaseService::instance().close());
        importFloors.push_back(floorImportMs(workbook, path, importRows));
        run(DatabaseService::instance().connect());
        QElapsedTimer t;
        t.start();
        const auto report = run(ImportService::importFile(MasterEntity::customers, workbook));
        imports.push_back(ms(t));
        // An import that gives no report shows as -1, which cannot be mistaken for one that
        // inserted 0 rows.
        inserted = report ? report->inserted : -1;
        // Takes out the rows by the name prefix customerWorkbook gives them, so every run imports
        // into a table without them. It must keep matching that prefix, and it runs after the time
        // is taken.
        run(DatabaseService::instance().rawQuery(QStringLiteral("DELETE FROM customers WHERE name LIKE 'Bench Customer %'")));
    }

    std::printf("\nmedian of %d runs:\n", runs);
    if (exporting) {
        std::printf("  floor: libxlsxwriter, prepared cells:   %9.1f ms  (%lld + %lld rows)\n", median(floors),
                    qlonglong(billing->invoices().size()), lineCount);
        std::printf("  \"All\" export (exportInvoices):         %9.1f ms  (%.2fx the floor), file %.1f MB\n",
                    median(exports), median(exports) / median(floors), double(fileBytes) / 1e6);
        // The largest growth over the runs, not a median; the file size above is the last run's.
        std::printf("  peak memory growth of an export:        %9.1f MB\n", double(peakKb) / 1024);
        std::printf("  longest stall of the calling thread:    %9.1f ms\n", median(stalls));
    }
    std::printf("  count line, this week (%d documents):  %9.3f ms\n", counted, median(counts));
    std::printf("  floor: zip + XML pass, prepared inserts: %8.1f ms  (%d rows)\n", median(importFloors), importRows);
    std::printf("  customer import (importFile):           %9.1f ms  (%.2fx the floor), %d inserted\n", median(imports),
                median(imports) / median(importFloors), inserted);

    return 0;
}
