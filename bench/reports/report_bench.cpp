// The reports' hot paths on the purchasing benchmark's database:
//   report_bench [--documents N] [--scale F] [--runs R] [--cache DIR]
// prints, as medians: a GST month pick (GSTR-1 and 3B of a month, GSTR-9 of its financial year)
// against two floors, one pass over the year's rows reading once every value the summaries need
// from the documents and their lines, and the same pass over the list's tax summaries that the pick
// now reads instead; what the summaries cost (their building at a load, one document's change, their
// memory); and a change round of the sales figures with the home screen's figures bound, against
// the same round without them, in memory and with the changed document read again from the database.
#include "../purchases/purchase_data.h"

#include "../bench_shop.h"

#include "controllers/dashboard_figures.h"
#include "services/reports/gstr_service.h"
#include "utils/process_time_zone.h"
#include "views/home/home_dashboard.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <functional>

namespace {

double timed(int repeats, const std::function<void()> &f)
{
    return Bench::medianMs(repeats, [&f](int) { f(); });
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withScale().withRuns(21).withCache().parse(app);
    const int runs = args.runs();

    const QString cached = PurchaseData::ensureDatabase(args);
    Bench::Shop shop(cached, "report_bench");
    BillingController *billing = shop.billing();
    PurchaseController *purchase = shop.purchases();
    std::printf("database: %s: %lld sales documents, %lld purchase invoices, %lld items\n", qPrintable(cached),
                qlonglong(billing->invoices().size()), qlonglong(purchase->purchaseInvoices().size()),
                qlonglong(billing->items().size()));

    // The month with the most documents of the list's newest year.
    const QDate month(2025, 12, 1);
    const int year = GstrService::financialYearOf(month);
    const GstrService::Sources in{billing->invoices(), billing->customers(), purchase->purchaseInvoices(),
                                  &billing->documentIndex(),
                                  [billing](qint64 id) { return billing->customerById(id); }};
    volatile double sink = 0;
    const double pick = timed(runs, [&] {
        const auto all = GstrService::generateMonthAndYear(in, month);
        sink = sink + all.gstr1.totalInvoices + all.gstr9.gstr3b.netTotal();
    });
    // The floor over the records: the year's rows found from the index, and every value the summaries
    // need read once: of each document its kind (from the key), customer and six totals, of each line
    // the rate, the taxable value, the four taxes and the total; of each bill its day and four taxes.
    const DocumentIndex &index = billing->documentIndex();
    const int from = index.rowsDatedFrom(QDate(year + 1, 4, 1).startOfDay().toMSecsSinceEpoch());
    const int to = index.rowsDatedFrom(QDate(year, 4, 1).startOfDay().toMSecsSinceEpoch());
    const auto bills = [&] {
        double s = 0;
        for (const PurchaseInvoice &pi : purchase->purchaseInvoices())
            s += pi.invoiceDate.date().toJulianDay() + pi.totalCgst + pi.totalSgst + pi.totalIgst + pi.totalCess;
        return s;
    };
    const double floor = timed(runs, [&] {
        double s = 0;
        for (int r = from; r < to; ++r) {
            const DocumentKey &k = index.at(r);
            const Invoice &d = billing->invoices().at(r);
            s += k.julianDay + int(k.type) + k.cancelled + d.customerId + d.totalTaxableValue + d.totalCgst +
                 d.totalSgst + d.totalIgst + d.totalCess + d.grandTotal;
            for (const InvoiceItem &l : d.items)
                s += l.taxRate + l.taxableValue + l.cgst + l.sgst + l.igst + l.cess + l.total;
        }
        sink = sink + s + bills();
    });
    // The floor over the summaries the pick reads now: the same values, each document's from its
    // summary (the lines folded by rate into buckets, which only returned invoices keep), so it reads
    // less than the first; the bills as there. Neither reads the few texts the entries list (numbers,
    // GSTINs, reasons).
    const TaxSummaries &tax = *index.taxSummaries();
    const double summaryFloor = timed(runs, [&] {
        double s = 0;
        for (int r = from; r < to; ++r) {
            const DocumentTaxSummary &d = tax.at(r);
            const GstrService::TaxSums &t = d.totals;
            s += d.julianDay + int(d.type) + d.returned + d.customerId + t.taxable + t.cgst + t.sgst + t.igst +
                 t.cess + t.total + d.nilRated;
            for (const RateBucket &b : tax.rates(d))
                s += b.rate + b.sums.taxable + b.sums.cgst + b.sums.sgst + b.sums.igst + b.sums.cess + b.sums.total;
        }
        sink = sink + s + bills();
    });
    const auto [r1, r3] = GstrService::generateBoth(in, month, month.addMonths(1).addDays(-1));
    std::printf("GST month pick (%s, %d invoices; financial year %d-%d, %d rows):\n", qPrintable(r1.period),
                r1.totalInvoices, year, year + 1, to - from);
    std::printf("  floor over the documents and lines:     %8.2f ms\n", floor);
    std::printf("  floor over the tax summaries:           %8.2f ms\n", summaryFloor);
    std::printf("  GSTR-1 + 3B of the month, GSTR-9:       %8.2f ms  (%.2fx the first floor, %.2fx the second)\n", pick,
                pick / floor, pick / summaryFloor);

    // What the summaries cost: their part of a load, a document put back in its place (a payment's or
    // an edit's way into the list: its key and summary replaced), and their memory.
    const double building = timed(std::max(1, runs / 4), [&] { sink = sink + TaxSummaries::of(billing->invoices()).size(); });
    InvoiceListModel *list = billing->invoiceModel();
    const int middle = list->rowCount() / 2;
    const double placing = timed(runs, [&] { list->place(billing->invoices().at(middle)); });
    std::printf("tax summaries of %d documents:\n", tax.size());
    std::printf("  building them (part of the load):       %8.2f ms\n", building);
    std::printf("  one document placed again in the list:  %8.4f ms\n", placing);
    std::printf("  memory:                                 %8.1f MB (%.0f bytes a document)\n", double(tax.bytes()) / 1e6,
                double(tax.bytes()) / std::max(1, tax.size()));

    // A change round: an overdue invoice is paid, or unpaid again, and put back in the list, and the
    // figures are worked out again; each round changes the unpaid and overdue counts.
    const qint64 nowMs = billing->now().toMSecsSinceEpoch();
    int overdueRow = 0;
    while (overdueRow < list->rowCount() && !DashboardFigures::isOverdue(billing->documentIndex().at(overdueRow), nowMs))
        ++overdueRow;
    const Invoice unpaidDoc = billing->invoices().at(overdueRow);
    Invoice paidDoc = unpaidDoc;
    paidDoc.paidAmount = paidDoc.grandTotal;
    bool paidNow = false;
    const auto change = [&] {
        paidNow = !paidNow;
        list->place(paidNow ? paidDoc : unpaidDoc);
        billing->_invoicesChanged();
    };
    // The same round as the program runs it after a payment: the document read again from the
    // database before it is put back.
    const qint64 reloadId = *unpaidDoc.id;
    const auto reload = [&] { sink = sink + bool(Bench::run(billing->_reloadInvoice(reloadId))); };
    const double bare = timed(runs, change);
    const double bareReload = timed(runs, reload);
    double bound = 0, boundReload = 0;
    {
        HomeDashboard dashboard;
        const auto shown = [&] { sink = sink + dashboard.recentRows().size() + dashboard.collectRows().size(); };
        bound = timed(runs, [&] {
            change();
            shown();
        });
        boundReload = timed(runs, [&] {
            reload();
            shown();
        });
    }
    std::printf("change round of the sales figures (in memory / with the document read again):\n");
    std::printf("  bare:                                   %8.4f ms  %8.4f ms\n", bare, bareReload);
    std::printf("  with the home screen's figures bound:   %8.4f ms  %8.4f ms  (%.2fx / %.2fx the bare round)\n",
                bound, boundReload, bound / bare, boundReload / bareReload);
    return 0;
}
