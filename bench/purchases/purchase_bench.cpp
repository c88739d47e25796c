// The purchasing controller's hot paths on the billing benchmark's database with a purchasing side:
//   purchase_bench [--documents N] [--scale F] [--runs R] [--cache DIR]
// prints, as the median of R runs: the first load (loadAll) against its floor (the same statements
// stepped into locals), one save, rewrite, conversion and status change of a document with the resets
// they caused in the lists, the three totals of a year, and one keystroke of the invoice search.
// --scale shrinks the purchasing side (1 is 1,000 suppliers, 20,000 orders, 30,000 bills, 20,000 expenses).
#include "purchase_data.h"

#include "../bench_support.h"

#include "controllers/billing_controller.h"
#include "controllers/purchase_controller.h"
#include "services/database_service.h"
#include "utils/process_time_zone.h"
#include "views/purchases/purchase_search_models.h"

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

// Works from nanoseconds because the timer's own millisecond reading is a whole number: a
// keystroke of 250,000 ns comes out as 0.25 here, where elapsed() would give 0.
double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// Supplies the time that loadAll is divided by in the report. The statements have to keep matching
// what loadAll reads, joins and sort orders included, or the printed ratio compares unequal work.
double floorMs(const QString &path)
{
    return Bench::floorMs(
        path, {
                  "SELECT * FROM suppliers ORDER BY name ASC",
                  "SELECT * FROM purchase_orders ORDER BY order_date DESC, id DESC",
                  "SELECT poi.*, i.name AS item_name FROM purchase_order_items poi JOIN items i ON poi.item_id = i.id "
                  "ORDER BY poi.id",
                  "SELECT * FROM purchase_invoices ORDER BY invoice_date DESC, id DESC",
                  "SELECT pii.*, i.name AS item_name FROM purchase_invoice_items pii JOIN items i ON pii.item_id = "
                  "i.id ORDER BY pii.id",
                  "SELECT * FROM expense_categories ORDER BY name ASC",
                  "SELECT e.*, ec.name AS category_name FROM expenses e LEFT JOIN expense_categories ec ON "
                  "e.category_id = ec.id ORDER BY e.expense_date DESC, e.id DESC",
              });
}

// Model resets of the lists while a write runs: a write should place one record, never reset a list.
struct ResetCounter {
    int resets = 0;
    QList<QMetaObject::Connection> connections;
    // The lambdas capture this, so the counter has to stay at one address while connected; a copy
    // would hold the same handles while the signals still counted into the original.
    explicit ResetCounter(std::initializer_list<QAbstractItemModel *> models)
    {
        for (QAbstractItemModel *m : models)
            connections << QObject::connect(m, &QAbstractItemModel::modelReset, [this] { ++resets; });
    }
    // The connections name no receiver object, so they would not end with the counter by
    // themselves, and a surviving model would call a lambda holding a dead pointer. If a model is
    // already gone by now, disconnect just returns false for its handle.
    ~ResetCounter()
    {
        for (const auto &c : connections)
            QObject::disconnect(c);
    }
};

// Spreads five lines over the item list with a stride of 37: with 100 items, first 0 takes
// positions 0, 37, 74, 11 and 48. The list must not be empty, since its size is the divisor, and
// each picked item needs an id because it is dereferenced unchecked.
QList<PurchaseOrderItem> linesOf(const QList<Item> &items, int first, double quantity)
{
    QList<PurchaseOrderItem> lines;
    for (int i = 0; i < 5; ++i) {
        const Item &item = items.at((first + i * 37) % items.size());
        PurchaseOrderItem l;
        l.itemId = *item.id;
        l.quantity = quantity;
        l.rate = item.basePrice;
        l.taxRate = item.gstRate;
        l.taxableValue = quantity * item.basePrice;
        // The rate is a percentage for both halves together, hence 200: quantity 2 at a base price
        // of 500 and 18 percent gives 1000 taxable, 90 for each half and a total of 1180.
        l.cgst = l.sgst = l.taxableValue * item.gstRate / 200;
        l.total = l.taxableValue + l.cgst + l.sgst;
        lines << l;
    }
    return lines;
}

} // namespace

// The runs share one working copy and their writes stay in it, so later runs read slightly larger
// tables and must find orders that earlier ones have not used up. The controller, by contrast, is
// rebuilt in every run.
int main(int argc, char **argv)
{
    pinLocalTimeZone(); // as the program's entry does
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withScale().withRuns(5).withCache().parse(app);
    BillingData::Size billingSize;
    billingSize.documents = args.documents();
    const PurchaseData::Size size = PurchaseData::Size{}.scaled(args.scale());
    const int runs = args.runs();

    QElapsedTimer gen;
    gen.start();
    const QString cached = PurchaseData::ensureDatabase(billingSize, size, args.cache());
    std::printf("database: %s (%d sales documents; %d suppliers, %d orders and %d bills x %d lines, %d expenses), "
                "ready in %.0f ms\n",
                qPrintable(cached), billingSize.documents, size.suppliers, size.orders, size.bills, size.linesPerDocument,
                size.expenses, double(gen.elapsed()));
    // A disk-backed working copy beside the cached file, so the writes never touch it.
    const QString path = Bench::workingCopy(cached, "purchase_bench");
    run(DatabaseService::instance().connect());

    // A fixed clock on the last day of the generated data keeps the results independent of the day
    // the benchmark is run, and gives the bills saved below the latest date in the table.
    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0));
    const auto clock = [now] { return now; };
    BillingController billing(clock);
    run(billing.refreshData());

    std::vector<double> floors, loads, saves, rewrites, conversions, statuses, expenses, purchases, revenues, keystrokes;
    int resets = 0;
    floorMs(path); // warm the page cache
    for (int i = 0; i < runs; ++i) {
        // Measured inside the loop, right before the load, so that both read the same rows even
        // though earlier runs have added bills.
        floors.push_back(floorMs(path));
        // A new controller makes each loadAll a first load. The timer starts after construction,
        // which is therefore left out of the figure.
        auto *c = new PurchaseController(clock, &billing);
        QElapsedTimer t;
        t.start();
        const bool loaded = run(c->loadAll());
        loads.push_back(msSince(t));
        if (i == 0)
            std::printf("loaded%s %lld suppliers, %lld orders, %lld bills, %lld expenses\n", loaded ? "" : " (with a failure)",
                        qlonglong(c->suppliers().size()), qlonglong(c->purchaseOrders().size()),
                        qlonglong(c->purchaseInvoices().size()), qlonglong(c->expenses().size()));

        // Connected after loadAll, so resets caused by loading are not counted against the writes.
        ResetCounter counter({c->orderModel(), c->invoiceModel(), c->supplierModel(), c->expenseModel()});
        const qint64 supplier = *c->suppliers().at(i % c->suppliers().size()).id;
        PurchaseInvoice bill;
        // The process id and the run index keep the number distinct within the database: process
        // 4321 saves BENCH/4321/0, then BENCH/4321/1.
        bill.piNumber = QStringLiteral("BENCH/%1/%2").arg(QCoreApplication::applicationPid()).arg(i);
        bill.supplierId = supplier;
        bill.invoiceDate = now;
        t.restart();
        run(c->savePurchaseInvoice(bill, linesOf(billing.items(), i, 3)));
        saves.push_back(msSince(t));

        // Fetches the saved bill back from the list, since the rewrite needs the stored record.
        // This relies on the newest-first order, by date and then id, which puts the bill just
        // saved at the head.
        bill = c->purchaseInvoices().first();
        t.restart();
        // The start moves on by one and the quantity drops from 3 to 2, so the rewrite has real
        // changes to store.
        run(c->updatePurchaseInvoice(bill, linesOf(billing.items(), i + 1, 2)));
        rewrites.push_back(msSince(t));

        // One pass finds both candidates and stops as soon as it has them. They are copied out of
        // the list because the calls below change orders. An order that already has a bill is
        // skipped, and if no candidate is left the step is passed over and adds no sample.
        std::optional<PurchaseOrder> received, draft;
        for (const PurchaseOrder &o : c->purchaseOrders()) {
            if (!received && o.status == PurchaseOrderStatus::RECEIVED && !c->isConverted(*o.id))
                received = o;
            if (!draft && o.status == PurchaseOrderStatus::DRAFT)
                draft = o;
            if (received && draft)
                break;
        }
        if (received) {
            t.restart();
            run(c->convertPOToPurchaseInvoice(*received, QStringLiteral("BENCH-CONV/%1/%2")
                                                             .arg(QCoreApplication::applicationPid())
                                                             .arg(i)));
            conversions.push_back(msSince(t));
        }
        if (draft) {
            t.restart();
            run(c->updatePOStatus(*draft->id, PurchaseOrderStatus::SENT));
            statuses.push_back(msSince(t));
        }
        // Keeps the worst run, not the sum, so the printed count does not grow with the number of
        // runs.
        resets = std::max(resets, counter.resets);

        // The totals of a financial year, as the profit and loss screen asks for them.
        const QDateTime from(QDate(2024, 4, 1), QTime(0, 0)), to(QDate(2025, 3, 31), QTime(0, 0));
        // Repeats a short call 21 times and stores the median as the single sample of this run;
        // the report then takes the median of those. Adding to a volatile keeps the result in use,
        // so the optimizer cannot discard it.
        const auto timed = [](std::vector<double> &out, const std::function<double()> &f) {
            volatile double sink = 0;
            std::vector<double> each;
            for (int k = 0; k < 21; ++k) {
                QElapsedTimer s;
                s.start();
                sink = sink + f();
                each.push_back(msSince(s));
            }
            out.push_back(median(each));
        };
        timed(expenses, [&] { return c->getTotalExpenses(from, to); });
        timed(purchases, [&] { return c->getTotalPurchases(from, to); });
        timed(revenues, [&] { return c->getTotalRevenue(from, to); });

        // One keystroke of the invoice search: the query grows by a character.
        PurchaseInvoiceSearchModel search;
        search.setSource(c->invoiceModel());
        std::vector<double> each;
        // Follows the pattern of the generated bill numbers, such as PIN/2024/0100, apart from
        // case. Its 11 characters give 11 queries, from "p" to the full text.
        const QString typed = QStringLiteral("pin/2024/01");
        for (int k = 1; k <= typed.size(); ++k) {
            QElapsedTimer s;
            s.start();
            search.setQuery(typed.left(k));
            each.push_back(msSince(s));
        }
        // One sample per run, taken over all the prefixes, so a single slow query such as the
        // first letter does not set the figure.
        keystrokes.push_back(median(each));
        if (i == 0)
            std::printf("search \"%s\" finds %d of %lld bills\n", qPrintable(typed), search.count(),
                        qlonglong(c->purchaseInvoices().size()));
        delete c;
    }
    std::printf("\nmedian of %d runs:\n", runs);
    std::printf("  floor (same SQL stepped into locals): %8.1f ms\n", median(floors));
    // The ratio is taken between the two medians, not per run: a median load of 30 ms over a
    // median floor of 20 ms prints 1.50x.
    std::printf("  first load (loadAll):                 %8.1f ms  (%.2fx the floor)\n", median(loads),
                median(loads) / median(floors));
    std::printf("  save of a 5-line bill:                %8.2f ms\n", median(saves));
    std::printf("  rewrite of a 5-line bill:             %8.2f ms\n", median(rewrites));
    std::printf("  conversion of an order:               %8.2f ms\n", median(conversions));
    std::printf("  status change of an order:           %8.2f ms\n", median(statuses));
    std::printf("  list resets during the writes:        %8d\n", resets);
    std::printf("  total expenses of a year:             %8.3f ms\n", median(expenses));
    std::printf("  total purchases of a year:            %8.3f ms\n", median(purchases));
    std::printf("  total revenue of a year:              %8.3f ms\n", median(revenues));
    std::printf("  search keystroke over the bills:      %8.3f ms\n", median(keystrokes));
    // The connection is closed before its files are removed, since an open database file cannot be
    // deleted on some platforms.
    run(DatabaseService::instance().close());
    Bench::removeDatabaseFiles(path);
    return 0;
}
