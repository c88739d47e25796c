// The hot paths of the catalogue and expense screens on the purchasing benchmark's database:
//   catalogue_bench [--documents N] [--scale F] [--runs R] [--cache DIR]
// prints, as medians: one change of the expense filters with its total, the invoice history of an
// item that a fifth of the invoices hold, the load and first screen of an item's 5,000 movements, and
// one keystroke of the catalogue search and of the add-stock picker's (which sorts what it finds).
#include "../purchases/purchase_data.h"

#include "../bench_shop.h"

#include "utils/process_time_zone.h"
#include "views/catalogue/add_stock_form.h"
#include "views/catalogue/catalogue_screens.h"
#include "views/catalogue/expense_screens.h"
#include "views/catalogue/item_history_screens.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>
#include <functional>

using Bench::medianMs;
using Bench::run;

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withScale().withRuns(21).withCache().parse(app);
    const int runs = args.runs();

    const QString cached = PurchaseData::ensureDatabase(args);
    Bench::Shop shop(cached, "catalogue_bench");

    // The first item (by name) goes on the first line of every fifth sales invoice.
    run([]() -> QCoro::Task<> {
        auto op = DatabaseService::instance().transaction<int>(std::function<int(DbExecutor &)>([](DbExecutor &ex) {
            ex.rawUpdate(QStringLiteral(
                "UPDATE invoice_items SET item_id = (SELECT id FROM items ORDER BY name LIMIT 1) WHERE id IN "
                "(SELECT min(ii.id) FROM invoice_items ii JOIN invoices i ON i.id = ii.invoice_id "
                "WHERE i.document_type = 'INVOICE' GROUP BY ii.invoice_id HAVING ii.invoice_id % 5 = 0)"),
                         {});
            return 0;
        }));
        co_await std::move(op);
    }());

    BillingController *billing = shop.billing();
    PurchaseController *purchases = shop.purchases();
    std::printf("database: %s: %lld documents, %lld items, %lld expenses\n", qPrintable(cached),
                qlonglong(billing->invoices().size()), qlonglong(billing->items().size()),
                qlonglong(purchases->expenses().size()));

    // ---- Expenses: a category, a range of one financial year and a search, then back to all ----
    ExpenseFilterModel filter;
    filter.setSource(purchases->expenseModel(), purchases);
    const auto categories = purchases->expenseCategories();
    volatile double sink = 0;
    const double expenseMs = medianMs(runs * 4, [&](int k) {
        switch (k % 4) {
        case 0:
            filter.setCategory(categories.at((k / 4) % categories.size()).id);
            break;
        case 1:
            filter.setRange(QDate(2024, 4, 1), QDate(2025, 3, 31));
            break;
        case 2:
            filter.setQuery(QStringLiteral("rent"));
            break;
        default:
            filter.setCategory(std::nullopt);
            filter.setRange(QDate(), QDate());
            filter.setQuery(QString());
        }
        sink = sink + filter.total();
    });

    // ---- Invoice history of the item on a fifth of the invoices ----
    const qint64 target = *billing->items().first().id;
    ItemInvoiceHistoryScreen history;
    int historyEntries = 0;
    const double historyMs = medianMs(runs, [&](int) {
        history.setItem(QVariant::fromValue(billing->items().first()));
        historyEntries = history.invoiceCount();
    });

    // ---- Stock history: 5,000 movements of one item, loaded and their first screen read ----
    run([](qint64 item) -> QCoro::Task<> {
        auto op = DatabaseService::instance().transaction<int>(std::function<int(DbExecutor &)>([item](DbExecutor &ex) {
            for (int i = 0; i < 5000; ++i)
                ex.rawInsert(QStringLiteral("INSERT INTO sys_inventory_logs (item_id, transaction_type, quantity, "
                                            "taxable_amount, gst_amount, transaction_date, reference_id) VALUES "
                                            "(?, ?, ?, ?, ?, ?, ?)"),
                             {item, i % 3 ? QStringLiteral("OUT") : QStringLiteral("IN"), 1 + i % 7, 50.0 * (1 + i % 7),
                              9.0 * (1 + i % 7),
                              QDateTime(QDate(2020, 1, 1), QTime(9, 0)).addSecs(qint64(i) * 3600).toString(Qt::ISODate),
                              QStringLiteral("BENCH/%1").arg(i)});
            return 0;
        }));
        co_await std::move(op);
    }(target));
    InventoryLogScreen logs;
    logs.setItem(QVariant::fromValue(billing->items().first()));
    int logRows = 0;
    const double logMs = medianMs(runs, [&](int) {
        QEventLoop loop;
        const auto done = QObject::connect(&logs, &InventoryLogScreen::stateChanged, &loop, [&] {
            if (logs.state() != QLatin1String("loading"))
                loop.quit();
        });
        logs.load();
        if (logs.state() == QLatin1String("loading"))
            loop.exec();
        QObject::disconnect(done);
        QAbstractItemModel *m = logs.logs();
        logRows = m->rowCount();
        for (int r = 0; r < std::min(logRows, 20); ++r) {
            for (const int role : {Qt::UserRole + 2, Qt::UserRole + 3, Qt::UserRole + 4})
                sink = sink + m->index(r, 0).data(role).toString().size();
        }
    });

    // ---- Catalogue search: typing a name one key at a time ----
    CatalogueSearchModel catalogue;
    catalogue.setSource(billing->itemModel());
    const QString typed = QStringLiteral("item 1");
    const double keyMs = medianMs(runs * int(typed.size()), [&](int k) {
        catalogue.setQuery(typed.left(1 + k % int(typed.size())));
    });

    // ---- Add-stock picker: the same keys, every match sorted by name ----
    StockPickerModel picker;
    picker.setSource(billing->itemModel());
    const double pickMs = medianMs(runs * int(typed.size()), [&](int k) {
        picker.setQuery(typed.left(1 + k % int(typed.size())));
    });

    std::printf("\nmedians:\n");
    std::printf("  expense filter change with its total (%lld expenses): %8.3f ms\n", qlonglong(purchases->expenses().size()),
                expenseMs);
    std::printf("  invoice history of an item (%d invoices):             %8.3f ms\n", historyEntries, historyMs);
    std::printf("  stock history load and first screen (%d movements): %8.3f ms\n", logRows, logMs);
    std::printf("  catalogue search keystroke (%lld items):               %8.3f ms\n", qlonglong(billing->items().size()), keyMs);
    std::printf("  add-stock picker keystroke (%lld items):               %8.3f ms\n", qlonglong(billing->items().size()), pickMs);
    return 0;
}
