// The import review queue on the generated billing database (disk-backed, the program's own
// synchronous setting):
//   imported_orders_bench [--documents N] [--orders N] [--runs R] [--cache DIR]
// prints, as the median of R runs:
//   - the import of a JSON file of N orders with 5 lines each (read off the UI thread, matched against
//     every customer and item, stored in one transaction) into an empty queue, and its re-import;
//   - refreshAll of that queue;
//   - one createInvoiceFromImported round trip, and the batch conversion of N ready orders per order.
#include "../billing/billing_data.h"
#include "../bench_shop.h"

#include "controllers/billing_controller.h"
#include "controllers/imported_sales_orders_controller.h"
#include "services/database_service.h"
#include "utils/app_toast.h"
#include "utils/process_time_zone.h"
#include "utils/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>
#include <random>
#include <vector>

namespace {

using Bench::median;
using Bench::run;

// Goes through nanoseconds because QElapsedTimer::elapsed() counts whole milliseconds, too coarse
// for a single conversion.
double ms(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

// What the database knows by name, for orderFile to draw from. Both lists need at least one entry,
// since the draw takes an index from 0 to size - 1.
struct Catalogue {
    QList<QStringList> customers; // name, phone, gstin
    QStringList items;
};

// Needs the shop's database open. A null phone or GSTIN becomes an empty string here, which
// orderFile tests for before it uses the field.
Catalogue readCatalogue()
{
    Catalogue c;
    for (const DbRow &r : run(DatabaseService::instance().rawQuery(QStringLiteral("SELECT name, phone, gstin FROM customers"))))
        c.customers << QStringList{r.at(0).toString(), r.at(1).toString(), r.at(2).toString()};
    for (const DbRow &r : run(DatabaseService::instance().rawQuery(QStringLiteral("SELECT name FROM items"))))
        c.items << r.at(0).toString();
    return c;
}

// n orders of 5 lines. With `allReady` every customer and line matches; otherwise one order in five has
// a customer nobody knows and one line in ten an unknown item. Customers are found by GSTIN, phone or
// name in turn.
QString orderFile(const QString &path, const Catalogue &cat, int n, const QString &prefix, bool allReady, unsigned seed)
{
    // The seed alone drives the draws, so the same seed and catalogue give the same orders again
    // with the same standard library.
    std::mt19937 rng(seed);
    const auto pick = [&](qsizetype size) { return qsizetype(std::uniform_int_distribution<qsizetype>(0, size - 1)(rng)); };
    QJsonArray orders;
    for (int i = 0; i < n; ++i) {
        const QStringList &c = cat.customers.at(pick(cat.customers.size()));
        QJsonObject customer;
        // Tested first, so orders 4, 9, 14 and so on are walk-ins whatever i % 3 says. A customer
        // without the GSTIN or phone whose turn it is falls through to the name.
        if (!allReady && i % 5 == 4)
            customer = {{QStringLiteral("name"), QStringLiteral("Walk-in %1").arg(i)}};
        else if (i % 3 == 0 && !c.at(2).isEmpty())
            customer = {{QStringLiteral("name"), c.at(0)}, {QStringLiteral("gst_number"), c.at(2).toLower()}};
        else if (i % 3 == 1 && !c.at(1).isEmpty())
            customer = {{QStringLiteral("name"), c.at(0)}, {QStringLiteral("phone"), c.at(1)}};
        else
            customer = {{QStringLiteral("name"), c.at(0).toUpper()}};
        QJsonArray items;
        for (int l = 0; l < 5; ++l) {
            // Lines are numbered through the file, and 7, 17, 27 are unknown: always the third
            // line (l = 2) of an odd i. With the walk-ins at i % 5 == 4, only orders ending in 0,
            // 2, 6 or 8 have everything known, four in ten.
            const QString name = !allReady && (i * 5 + l) % 10 == 7 ? QStringLiteral("Unknown item %1").arg(i)
                                                                   : cat.items.at(pick(cat.items.size()));
            // Whole quantities of 1 to 4 and whole prices of 10 to 499, so line_total is exact: 3
            // at 120 gives 360.
            const double qty = double(1 + pick(4));
            const double price = double(10 + pick(490));
            items.append(QJsonObject{{QStringLiteral("name"), name}, {QStringLiteral("quantity"), qty},
                                     {QStringLiteral("unit_price"), price}, {QStringLiteral("line_total"), qty * price}});
        }
        orders.append(QJsonObject{{QStringLiteral("order_number"), prefix + QString::number(i + 1)},
                                  {QStringLiteral("order_date"), QStringLiteral("2026-03-30T10:00:00")},
                                  {QStringLiteral("customer"), customer},
                                  {QStringLiteral("items"), items}});
    }
    // WriteOnly truncates, so a path can be used again for the next run. The file is flushed and
    // closed when f goes out of scope, before the caller gets the path to import.
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(QJsonDocument(QJsonObject{{QStringLiteral("source_app"), QStringLiteral("zub_sales")},
                                      {QStringLiteral("orders"), orders}})
                .toJson(QJsonDocument::Compact));
    return path;
}

// Deletes the rows behind the controller's back, so each call is followed by refreshAll before the
// next import.
void emptyQueue()
{
    run(DatabaseService::instance().rawQuery(QStringLiteral("DELETE FROM imported_sales_orders")));
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withNumber("orders", "Orders in the imported file.", 1000).withRuns(3).withCache().parse(app);
    BillingData::Size size;
    size.documents = args.documents();
    const int orderCount = args.number("orders");
    const int runs = args.runs();

    const QString cached = BillingData::ensureDatabase(size, args.cache());
    QTemporaryDir home;
    Bench::Shop shop(cached, "imported_orders_bench");
    ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    BillingController *billing = shop.billing();
    auto *queue = Registry::put(new ImportedSalesOrdersController(billing));
    run(queue->refreshAll());
    const Catalogue cat = readCatalogue();
    std::printf("database: %s, %lld documents, %lld customers, %lld items\n", qPrintable(cached),
                qlonglong(billing->invoices().size()), qlonglong(cat.customers.size()), qlonglong(cat.items.size()));

    // ---- Import and re-import ----
    const QString file = orderFile(home.filePath(QStringLiteral("orders.json")), cat, orderCount, QStringLiteral("SO-"), false, 7);
    std::vector<double> imports, reimports, refreshes;
    QString firstSummary, secondSummary;
    // The order matters: the first import must meet an empty queue, the second the orders the
    // first has just stored, and refreshAll the filled queue. Emptying stays outside the timer.
    for (int i = 0; i < runs; ++i) {
        emptyQueue();
        run(queue->refreshAll());
        QElapsedTimer t;
        t.start();
        const auto first = run(queue->importFromPath(file));
        imports.push_back(ms(t));
        t.restart();
        const auto second = run(queue->importFromPath(file));
        reimports.push_back(ms(t));
        // A failed import doesn't stop the run and its time still counts, so the word "failed" in
        // the printout marks that median as meaningless. The summaries printed are the last run's.
        firstSummary = first ? first->summary() : QStringLiteral("failed");
        secondSummary = second ? second->summary() : QStringLiteral("failed");
        t.restart();
        run(queue->refreshAll());
        refreshes.push_back(ms(t));
    }
    // Read before the queue is emptied for the conversions.
    const int ready = queue->countFor(ImportedSalesOrderStatus::ready);

    // ---- Conversions ----
    emptyQueue();
    run(queue->refreshAll());
    run(queue->importFromPath(orderFile(home.filePath(QStringLiteral("single.json")), cat, 21, QStringLiteral("ONE-"), true, 11)));
    std::vector<double> singles;
    for (const ImportedSalesOrder &o : queue->allOrders()) {
        // The file was made with allReady, so each order should have a mapped customer; the
        // pointer is dereferenced below without a check.
        const Customer *customer = nullptr;
        for (const Customer &c : billing->customers())
            if (c.id == o.mappedCustomerId)
                customer = &c;
        QList<InvoiceItem> lines;
        // Finds the full Item for each mapped line and prices it at the order's own rate. A line
        // whose item isn't found would be dropped silently.
        for (const ImportedSalesOrderItem &l : o.items)
            for (const Item &it : billing->items())
                if (it.id == l.mappedItemId)
                    lines << InvoiceItem::calculate({.item = it, .quantity = l.quantity, .rate = l.unitPrice});
        // Started after the lookups, so that only the conversion itself is measured.
        QElapsedTimer t;
        t.start();
        run(billing->createInvoiceFromImported(*customer, lines, *o.id));
        singles.push_back(ms(t));
    }
    std::vector<double> batches;
    int made = 0;
    // Each run imports orders of its own, R0-1, R0-2, then R1-1, R1-2, with another seed, so no
    // order number comes back after an earlier run has invoiced it.
    for (int i = 0; i < runs; ++i) {
        emptyQueue();
        run(queue->refreshAll());
        run(queue->importFromPath(orderFile(home.filePath(QStringLiteral("ready.json")), cat, orderCount,
                                            QStringLiteral("R%1-").arg(i), true, 13 + unsigned(i))));
        QElapsedTimer t;
        t.start();
        made = run(queue->convertReadyInBatch());
        // Time per invoice made: 1,000 invoices in 2,500 ms count as 2.5 ms. The max avoids a
        // division by zero when nothing was converted.
        batches.push_back(ms(t) / std::max(1, made));
    }

    std::printf("\nmedian of %d runs, %d orders of 5 lines:\n", runs, orderCount);
    std::printf("  import into an empty queue:       %8.1f ms  (%s; %d ready)\n", median(imports), qPrintable(firstSummary), ready);
    std::printf("  re-import of the same file:       %8.1f ms  (%s)\n", median(reimports), qPrintable(secondSummary));
    std::printf("  refreshAll of the queue:          %8.1f ms\n", median(refreshes));
    // The ratio on the batch line sets its time per order against this median: 2 ms against 4 ms
    // prints 0.50x, and below 1 the batch is the cheaper way.
    std::printf("  one createInvoiceFromImported:    %8.2f ms  (median of %zu)\n", median(singles), singles.size());
    std::printf("  batch conversion, per order:      %8.2f ms  (%.2fx one round trip, %d invoices)\n", median(batches),
                median(batches) / median(singles), made);

    // No limit is checked here, so the exit status says nothing about the timings.
    return 0;
}
