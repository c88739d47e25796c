// The reports' hot paths on the purchasing benchmark's database:
//   report_bench [--documents N] [--scale F] [--runs R] [--cache DIR]
// prints, as medians: a GST month pick (GSTR-1 and 3B of a month, GSTR-9 of its financial year)
// against its floor, one pass over the year's rows of the list's index that reads once every value
// the summaries need; and a change round of the sales figures with the home screen's figures bound,
// against the same round without them.
#include "../purchases/purchase_data.h"

#include "../bench_support.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "services/database_service.h"
#include "services/reports/gstr_service.h"
#include "utils/process_time_zone.h"
#include "utils/registry.h"
#include "views/home/home_dashboard.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <functional>

using Bench::median;
using Bench::run;

namespace {

double timed(int repeats, const std::function<void()> &f)
{
    std::vector<double> each;
    for (int k = 0; k < repeats; ++k) {
        QElapsedTimer t;
        t.start();
        f();
        each.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return median(each);
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withScale().withRuns(21).withCache().parse(app);
    BillingData::Size billingSize;
    billingSize.documents = args.documents();
    const PurchaseData::Size size = PurchaseData::Size{}.scaled(args.scale());
    const int runs = args.runs();

    const QString cached = PurchaseData::ensureDatabase(billingSize, size, args.cache());
    const QString path = Bench::workingCopy(cached, "report_bench");
    run(DatabaseService::instance().connect());

    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0));
    const auto clock = [now] { return now; };
    auto *billing = Registry::put(new BillingController(clock));
    run(billing->refreshData());
    auto *purchase = Registry::put(new PurchaseController(clock, billing));
    run(purchase->loadAll());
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
    // The floor: the year's rows found from the index, and every value the summaries need read once:
    // of each document its kind (from the key), customer and six totals, of each line the rate, the
    // taxable value, the four taxes and the total; of each bill its day and four taxes.
    const DocumentIndex &index = billing->documentIndex();
    const int from = index.rowsDatedFrom(QDate(year + 1, 4, 1).startOfDay().toMSecsSinceEpoch());
    const int to = index.rowsDatedFrom(QDate(year, 4, 1).startOfDay().toMSecsSinceEpoch());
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
        for (const PurchaseInvoice &pi : purchase->purchaseInvoices())
            s += pi.invoiceDate.date().toJulianDay() + pi.totalCgst + pi.totalSgst + pi.totalIgst + pi.totalCess;
        sink = sink + s;
    });
    const auto [r1, r3] = GstrService::generateBoth(in, month, month.addMonths(1).addDays(-1));
    std::printf("GST month pick (%s, %d invoices; financial year %d-%d, %d rows):\n", qPrintable(r1.period),
                r1.totalInvoices, year, year + 1, to - from);
    std::printf("  floor (one pass reading each value):     %8.2f ms\n", floor);
    std::printf("  GSTR-1 + 3B of the month, GSTR-9:       %8.2f ms  (%.2fx the floor)\n", pick, pick / floor);

    // A change round: the figures worked out again after a document changed.
    const double bare = timed(runs, [&] { billing->_invoicesChanged(); });
    double bound = 0;
    {
        HomeDashboard dashboard;
        bound = timed(runs, [&] {
            billing->_invoicesChanged();
            sink = sink + dashboard.recentRows().size() + dashboard.collectRows().size();
        });
    }
    std::printf("change round of the sales figures:\n");
    std::printf("  bare:                                   %8.2f ms\n", bare);
    std::printf("  with the home screen's figures bound:   %8.2f ms  (%.2fx the bare round)\n", bound, bound / bare);

    Registry::clear();
    run(DatabaseService::instance().close());
    Bench::removeDatabaseFiles(path);
    return 0;
}
