// Bulk invoice PDFs, as timed commands on generated data:
//   bulk_pdf_bench [--invoices N] [--documents D] [--runs R] [--cache DIR] [--out DIR]
// 1. Writing N ten-line invoices to disk with generateInvoicePdfs (worker thread, per-file sync),
//    against rendering the same invoices alone plus writing and syncing the same bytes alone; the
//    longest stall of the calling (UI) thread while it runs, and the peak memory before and after.
// 2. The screen's selection, count and sums over the billing list of a generated D-document database,
//    for one month and for all years, against the sqlite3 command-line tool's same query.
// Meaningful from a Release build.
#include "../bench_support.h"
#include "../billing/billing_data.h"

#include "controllers/billing_controller.h"
#include "services/bulk_invoice_pdf_service.h"
#include "services/database_service.h"
#include "services/pdf/pdf_service.h"
#include "utils/currency_format.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// The same n gives the same invoice, so repeated runs compare like with like. The first line of
// invoice 1 has quantity 1 and rate 47.75, hence 4.2975 of each tax and a total of 56.345; seller
// and buyer share state 27, so the 18 % splits into CGST and SGST.
Invoice tenLineInvoice(int n)
{
    auto profile = std::make_shared<CompanyProfile>();
    profile->companyName = QStringLiteral("Shree Ganesh Traders");
    profile->gstin = QStringLiteral("27AABCS1234F1Z5");
    profile->stateCode = QStringLiteral("27");
    profile->address = QStringLiteral("Shop 4, Laxmi Road, Pune 411030");
    profile->phone = QStringLiteral("9822012345");
    profile->bankName = QStringLiteral("HDFC Bank");
    profile->accountNo = QStringLiteral("50100234567890");
    profile->ifscCode = QStringLiteral("HDFC0000123");
    profile->upiId = QStringLiteral("shreeganesh@hdfcbank");
    auto customer = std::make_shared<Customer>();
    customer->name = QStringLiteral("Mehta Hardware Stores %1").arg(n % 97);
    customer->address = QStringLiteral("22 Station Road, Nashik");
    customer->stateCode = QStringLiteral("27");
    Invoice inv;
    inv.invoiceNumber = QStringLiteral("INV/2026/%1").arg(n, 4, 10, QLatin1Char('0'));
    // The day stays between 1 and 28, inside the March 2026 range writingToDisk asks for, so the
    // date rules out no invoice.
    inv.invoiceDate = QDateTime(QDate(2026, 3, 1 + n % 28), QTime(0, 0));
    inv.companyDetails = profile;
    inv.customer = customer;
    double sum = 0;
    for (int i = 0; i < 10; ++i) {
        InvoiceItem it;
        it.itemName = QStringLiteral("Stainless steel hinge %1 mm, pack of %2").arg(50 + (n + i) % 50).arg(1 + i);
        it.hsnCode = QStringLiteral("8302");
        it.quantity = 1 + i % 7;
        it.rate = 35.5 + ((n + i) % 40) * 12.25;
        it.taxRate = 18;
        it.taxableValue = it.quantity * it.rate;
        it.cgst = it.sgst = it.taxableValue * 0.09;
        it.total = it.taxableValue + it.cgst + it.sgst;
        inv.totalTaxableValue += it.taxableValue;
        inv.totalCgst += it.cgst;
        inv.totalSgst += it.sgst;
        sum += it.total;
        inv.items << it;
    }
    inv.grandTotal = std::round(sum);
    inv.roundOff = inv.grandTotal - sum;
    return inv;
}

// Times the steps apart before the real run, so the final ratio has something to stand against.
// count must be at least 1, as the warm-up renders the first invoice.
void writingToDisk(int count, const QString &outRoot)
{
    QList<Invoice> invoices;
    for (int i = 1; i <= count; ++i)
        invoices << tenLineInvoice(i);
    // The theme and one render are paid for here, so first-use costs stay out of the timings.
    PdfService::preloadTheme();
    (void)PdfService::renderNow(invoices.first());

    // Rendering alone.
    QElapsedTimer t;
    t.start();
    std::vector<QByteArray> bytes;
    bytes.reserve(std::size_t(count));
    for (const Invoice &inv : invoices)
        bytes.push_back(PdfService::renderNow(inv));
    const double renderMs = double(t.nsecsElapsed()) / 1e6;

    // Writing and syncing the same bytes alone.
    QTemporaryDir alone(outRoot + QStringLiteral("/bytes-XXXXXX"));
    t.restart();
    for (std::size_t i = 0; i < bytes.size(); ++i)
        BulkInvoicePdfService::writeFile(alone.filePath(QStringLiteral("%1.pdf").arg(i)), bytes[i]);
    const double writeMs = double(t.nsecsElapsed()) / 1e6;
    qint64 totalBytes = 0;
    for (const QByteArray &b : bytes)
        totalBytes += b.size();
    // Gives the rendered PDFs back before memory is measured; clear() alone would keep the
    // vector's own storage.
    bytes.clear();
    bytes.shrink_to_fit();

    // Both in turn on this thread: what the run costs without its worker.
    QTemporaryDir inTurn(outRoot + QStringLiteral("/turn-XXXXXX"));
    t.restart();
    // Each PDF is rendered, written and dropped in its own turn, so unlike the two stages above
    // this never holds them all.
    for (int i = 0; i < count; ++i)
        BulkInvoicePdfService::writeFile(inTurn.filePath(QStringLiteral("%1.pdf").arg(i)), PdfService::renderNow(invoices[i]));
    const double inTurnMs = double(t.nsecsElapsed()) / 1e6;

    // The run itself, with the caller's thread watched every 5 ms and the peak memory taken afresh.
    const long rssBefore = Bench::statusKb("VmRSS:");
    // VmHWM is a high-water mark for the whole process; without the reset the renders above could
    // show as the run's peak.
    Bench::resetPeak();
    // A blocked event loop delays the tick, and the delay shows as the gap since the last one.
    // With a free thread the gap is about 5 ms, the timer's own interval, so a reading near that
    // is not a stall.
    qint64 longestStallMs = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer watch;
    watch.setTimerType(Qt::PreciseTimer);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        longestStallMs = std::max(longestStallMs, sinceTick.elapsed());
        sinceTick.restart();
    });
    watch.start(5);
    t.restart();
    const BulkInvoicePdfResult result = Bench::run(BulkInvoicePdfService::generateInvoicePdfs(
        invoices, nullptr, QDate(2026, 3, 1), QDate(2026, 3, 31), {}, QDateTime::currentDateTime()));
    const double runMs = double(t.nsecsElapsed()) / 1e6;
    watch.stop();
    const long peakDuring = Bench::statusKb("VmHWM:");

    std::printf("writing %d ten-line invoices (%.1f MB of PDF)\n", count, double(totalBytes) / 1e6);
    std::printf("  rendering alone                 %8.0f ms\n", renderMs);
    std::printf("  writing + syncing alone         %8.0f ms\n", writeMs);
    std::printf("  both in turn on one thread      %8.0f ms\n", inTurnMs);
    // Below 1 means rendering and writing overlapped: 400 ms and 600 ms alone against a run of 800
    // ms print 0.80x.
    std::printf("  generateInvoicePdfs             %8.0f ms  (%.2fx the two alone)\n", runMs, runMs / (renderMs + writeMs));
    std::printf("  longest UI-thread stall         %8lld ms\n", static_cast<long long>(longestStallMs));
    std::printf("  memory before / peak during run %8ld / %ld KB\n", rssBefore, peakDuring);
    std::printf("  files written                   %8lld in %s\n", static_cast<long long>(result.files.size()),
                qPrintable(result.directory));
    // Deletes the folder with all it holds, which relies on main having pointed HOME at a
    // temporary folder first.
    QDir(result.directory).removeRecursively();
}

// The time covers starting the process, opening the file, the query and its output, with a wait of
// at most 60 seconds. If sqlite3 cannot be started, out comes back empty and the time says nothing
// about the query.
double cliMs(const QString &db, const QString &sql, QString *out)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {db, sql});
    p.waitForFinished(60000);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    return ms;
}

void selection(int documents, int runs, const QString &cache)
{
    // The braces set the first field of Size; the others keep their defaults.
    const QString db = BillingData::ensureDatabase({documents}, cache);
    // Set after ensureDatabase, which points the same variable at its partial path when it has to
    // create the file.
    qputenv("ZUB_DATABASE_PATH", db.toLocal8Bit());
    Bench::run(DatabaseService::instance().connect());
    BillingController billing([] { return QDateTime(QDate(2026, 3, 31), QTime(10, 0)); });
    Bench::run(billing.refreshData());
    // These are references into the controller, so it must not be refreshed while they are in use.
    const QList<Invoice> &docs = billing.invoices();
    const DocumentIndex &index = billing.invoiceModel()->documentIndex();
    const DocumentIndex::Keys &keys = index.keys();
    // Both start at opposite extremes, so the first key replaces them.
    QDate first = QDate(9999, 1, 1), last = QDate(1, 1, 1);
    for (const DocumentKey &k : keys) {
        first = std::min(first, QDate::fromJulianDay(k.julianDay));
        last = std::max(last, QDate::fromJulianDay(k.julianDay));
    }
    // The month of the latest document; the range ends at that document's date, not at the month's
    // end.
    const QDate month(last.year(), last.month(), 1);
    std::printf("selection over %lld documents (%s to %s)\n", static_cast<long long>(docs.size()),
                qPrintable(first.toString(Qt::ISODate)), qPrintable(last.toString(Qt::ISODate)));
    for (const auto &[label, start] : {std::pair{"one month", month}, std::pair{"all years", first}}) {
        std::vector<double> ours;
        std::size_t count = 0;
        double total = 0, paid = 0;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer t;
            t.start();
            // The result holds positions in the list, and the keys are read at the same positions,
            // so the sums need no Invoice.
            const std::vector<qsizetype> picked = BulkInvoicePdfService::select(docs, index, start, last);
            double sumTotal = 0, sumPaid = 0;
            for (const qsizetype i : picked) {
                sumTotal += keys[std::size_t(i)].grandTotal;
                sumPaid += keys[std::size_t(i)].paidAmount;
            }
            ours.push_back(double(t.nsecsElapsed()) / 1e6);
            count = picked.size();
            total = sumTotal;
            paid = sumPaid;
        }
        // Restates the selection in SQL, so the printed counts and sums can be held against each
        // other. substr cuts a time of day off, and ISO dates sort as text in date order. arg()
        // replaces %1 and %2 and leaves %.2f alone, since no digit follows its percent sign.
        const QString sql = QStringLiteral("SELECT COUNT(*), printf('%.2f', SUM(grand_total)), printf('%.2f', SUM(paid_amount)) "
                                           "FROM invoices WHERE document_type = 'INVOICE' AND status <> 'CANCELLED' "
                                           "AND substr(invoice_date, 1, 10) BETWEEN '%1' AND '%2'")
                                .arg(start.toString(Qt::ISODate), last.toString(Qt::ISODate));
        std::vector<double> theirs;
        QString answer;
        // Starts a new process each time; answer keeps the last reply, printed beside the figures
        // computed here.
        for (int r = 0; r < runs; ++r)
            theirs.push_back(cliMs(db, sql, &answer));
        std::printf("  %-10s ours %7.2f ms (%zu invoices, %.2f, %.2f)   sqlite3 CLI %7.2f ms (%s)\n", label,
                    Bench::median(ours), count, total, paid, Bench::median(theirs), qPrintable(answer));
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Read when QGuiApplication is built, so it must come first; offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Bench::Options args;
    args.withNumber("invoices", "Invoices written to disk.", 1000)
        .withDocuments()
        .withRuns(5)
        .withCache(QDir::tempPath() + QStringLiteral("/tarvellon-bench"))
        .withFolder("out", "Folder the documents folder is made in.", QDir::tempPath())
        .parse(app);
    // Lives to the end of main, when its destructor removes the folder and what the run left in
    // it.
    QTemporaryDir home(args.value("out") + QStringLiteral("/bulk-bench-XXXXXX"));
    // The run's folder goes under this home's documents folder, never the user's own.
    qputenv("HOME", home.path().toLocal8Bit());
    // Qt looks in this directory for the documents folder setting before falling back to .config
    // under HOME, so a value left over could lead back to the user's own folder.
    qunsetenv("XDG_CONFIG_HOME");
    writingToDisk(args.number("invoices"), home.path());
    selection(args.documents(), args.runs(), args.cache());
    return 0;
}
