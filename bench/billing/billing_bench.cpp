// The billing controller's hot paths on a generated database:
//   billing_bench [--documents N] [--runs R] [--cache DIR]
// prints, as the median of R runs: the open of the data file (connect, and its integrity check
// alone); the full first load (refreshData), its peak memory growth and the longest turn the UI
// thread spent on it; the floor, the same SQL statements stepped into locals on one thread with a
// warm cache; one change round (_reloadInvoice with the figures, then with the derived lists); and a
// saveInvoice and an addPayment round trip (transaction, stock and list refresh, figures) on the
// disk-backed copy with the program's own journal settings, with the time of the save's COMMIT apart.
#include "billing_data.h"
#include "../bench_support.h"

#include "controllers/billing_controller.h"
#include "services/database_service.h"

#include "utils/process_time_zone.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

using Bench::median;
using Bench::resetPeak;
using Bench::run;
using Bench::statusKb;

// The statements of refreshData, each row's every column read into locals.
double floorMs(const QString &path)
{
    return Bench::floorMs(path, {
                                    "SELECT state_code, state_name FROM sys_state_codes ORDER BY state_code ASC",
                                    "SELECT * FROM company_profiles ORDER BY id LIMIT 1",
                                    "SELECT * FROM customers ORDER BY name ASC",
                                    "SELECT * FROM items ORDER BY name ASC",
                                    "SELECT * FROM invoices ORDER BY invoice_date DESC, id DESC",
                                    "SELECT ii.*, i.name AS item_name, i.hsn_code FROM invoice_items ii JOIN items i "
                                    "ON ii.item_id = i.id ORDER BY ii.id",
                                });
}

// Time spent in COMMIT statements, summed by SQLite's own profile callback on the worker.
std::atomic<qint64> commitNs{0}, sqlNs{0};

int profile(unsigned, void *, void *stmt, void *ns)
{
    const char *sql = sqlite3_sql(static_cast<sqlite3_stmt *>(stmt));
    if (sql && std::strncmp(sql, "COMMIT", 6) == 0)
        commitNs += *static_cast<qint64 *>(ns);
    sqlNs += *static_cast<qint64 *>(ns);
    if (std::getenv("BENCH_TRACE"))
        std::printf("  %8.3f ms  %.80s\n", double(*static_cast<qint64 *>(ns)) / 1e6, sql);
    return 0;
}

// Several of each write per run, so a median stands on more than one sample.
constexpr int kRounds = 5;

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Wall time from construction, and the CPU time the calling (UI) thread spent meanwhile: what a round
// trip costs the UI thread itself, apart from waiting for the database.
struct Spent {
    QElapsedTimer wall;
    double cpu0 = threadCpuMs();
    Spent() { wall.start(); }
};

struct Samples {
    std::vector<double> wall, ui;
    void add(const Spent &s)
    {
        wall.push_back(double(s.wall.nsecsElapsed()) / 1e6);
        ui.push_back(threadCpuMs() - s.cpu0);
    }
};

// The open check alone, as the open sequence runs it.
double quickCheckMs(const QString &path)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    QElapsedTimer t;
    t.start();
    sqlite3_exec(db, "PRAGMA quick_check", nullptr, nullptr, nullptr);
    const double ms = double(t.nsecsElapsed()) / 1e6;
    sqlite3_close(db);
    return ms;
}

// The longest the UI thread went without serving its event loop while `task` ran: a timer ticking
// every millisecond notes the widest gap between two ticks.
template <typename T>
double longestTurnMs(QCoro::Task<T> &&task)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed(), widest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        widest = std::max(widest, now - last);
        last = now;
    });
    tick.start();
    run(std::move(task));
    widest = std::max(widest, clock.nsecsElapsed() - last);
    return double(widest) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone(); // as the program's entry does
    QCoreApplication app(argc, argv);
    Bench::Options args;
    args.withDocuments().withRuns(5).withCache().parse(app);
    BillingData::Size size;
    size.documents = args.documents();
    const int runs = args.runs();

    QElapsedTimer gen;
    gen.start();
    const QString cached = BillingData::ensureDatabase(size, args.cache());
    std::printf("database: %s (%d documents x %d lines, %d customers, %d items), ready in %.0f ms\n",
                qPrintable(cached), size.documents, size.linesPerDocument, size.customers, size.items,
                double(gen.elapsed()));
    // Work on a copy, so the change rounds never touch the cached file.
    const QString path = Bench::workingCopy(cached, "billing_bench");
    QElapsedTimer opening;
    opening.start();
    run(DatabaseService::instance().connect());
    const double connectMs = double(opening.nsecsElapsed()) / 1e6;

    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0));
    std::vector<double> floors, loads, firstTurns, turns, checks, commits, sqls;
    Samples rounds, roundsWithLists, saves, payments;
    const DbRows pragmas = run(DatabaseService::instance().rawQuery(QStringLiteral(
        "SELECT (SELECT synchronous FROM pragma_synchronous), (SELECT journal_mode FROM pragma_journal_mode)")));
    std::printf("working copy %s: synchronous %s, journal mode %s\n", qPrintable(path),
                qPrintable(pragmas.first().at(0).toString()), qPrintable(pragmas.first().at(1).toString()));
    run(DatabaseService::instance().withConnection<int>(std::function<int(DbExecutor &)>([](DbExecutor &ex) {
        sqlite3_trace_v2(ex.handle(), SQLITE_TRACE_PROFILE, profile, nullptr);
        return 0;
    })));
    long peakGrowthKb = 0;
    floorMs(path); // warm the page cache
    for (int i = 0; i < runs; ++i) {
        floors.push_back(floorMs(path));
        checks.push_back(quickCheckMs(path));
        auto *c = new BillingController([now] { return now; });
        const long before = statusKb("VmRSS:");
        resetPeak();
        QElapsedTimer t;
        t.start();
        firstTurns.push_back(longestTurnMs(c->refreshData()));
        loads.push_back(double(t.nsecsElapsed()) / 1e6);
        peakGrowthKb = std::max(peakGrowthKb, statusKb("VmHWM:") - before);
        // A second load replaces a full list, as a refresh after an import does.
        turns.push_back(longestTurnMs(c->refreshData()));
        if (i == 0)
            std::printf("loaded %lld documents, %lld customers, %lld items; outstanding %.2f\n",
                        qlonglong(c->invoices().size()), qlonglong(c->customers().size()),
                        qlonglong(c->items().size()), c->totalOutstanding());

        // Change rounds: a payment lands on a document in the middle of the list and it is re-read;
        // the last also builds the derived lists, as the screens do when they are told.
        for (int k = 0; k < kRounds + 1; ++k) {
            const qint64 id = *c->invoices().at(c->invoices().size() / 2 + k).id;
            run(DatabaseService::instance().rawQuery(
                QStringLiteral("UPDATE invoices SET paid_amount = paid_amount + 1 WHERE id = ?"), {id}));
            const Spent spent;
            auto reloaded = run(c->_reloadInvoice(id));
            qsizetype listed = 0;
            if (k == kRounds)
                listed = c->unpaidInvoices().size() + c->overdueInvoices().size() + c->thisMonthInvoices().size();
            (k < kRounds ? rounds : roundsWithLists).add(spent);
            if (k == kRounds && i == 0)
                std::printf("change round re-read %s; derived lists hold %lld documents\n",
                            qPrintable(reloaded ? reloaded->invoiceNumber : QStringLiteral("none")),
                            qlonglong(listed));
        }
        // Payments on open invoices in the middle of the list.
        int paid = 0;
        for (int k = int(c->invoices().size()) / 2; k < c->invoices().size() && paid < kRounds; ++k) {
            const Invoice d = c->invoices().at(k);
            if (d.documentType != DocumentType::INVOICE || d.grandTotal - d.paidAmount < 1)
                continue;
            const Spent spent;
            run(c->addPayment(d, PaymentMode::CASH, QStringLiteral("bench"), 1));
            payments.add(spent);
            ++paid;
        }
        // saveInvoice round trips: a line of an item in stock, a first payment, everything written and
        // the list and figures brought up to date.
        for (int k = 0; k < kRounds; ++k) {
            c->selectCustomer(c->customers().first());
            for (const Item &item : c->items()) {
                if (item.currentStock >= 1 && c->addMasterItemToInvoice(item, 1, item.sellingPrice))
                    break;
            }
            const qsizetype listed = c->invoices().size();
            commitNs = 0;
            sqlNs = 0;
            const Spent spent;
            run(c->saveInvoice(PaymentMode::CASH, 10));
            saves.add(spent);
            commits.push_back(double(commitNs) / 1e6);
            sqls.push_back(double(sqlNs) / 1e6);
            if (c->invoices().size() != listed + 1)
                std::printf("saveInvoice round trip did not save (%lld lines in the draft)\n",
                            qlonglong(c->invoiceItems().size()));
        }
        delete c;
    }
    std::printf("\nmedian of %d runs at %d documents:\n", runs, size.documents);
    std::printf("  open of the data file (connect, once): %7.1f ms\n", connectMs);
    std::printf("    its integrity check (quick_check):  %7.1f ms  (%.0f %% of the first load)\n", median(checks),
                100 * median(checks) / median(loads));
    std::printf("  floor (same SQL stepped into locals): %8.1f ms\n", median(floors));
    std::printf("  full first load (refreshData):        %8.1f ms  (%.2fx the floor)\n", median(loads),
                median(loads) / median(floors));
    std::printf("  longest UI-thread turn, first load:   %8.1f ms\n", median(firstTurns));
    std::printf("  longest UI-thread turn, a reload:     %8.1f ms\n", median(turns));
    std::printf("  peak memory growth of a load (VmHWM): %8.1f MB\n", double(peakGrowthKb) / 1024);
    std::printf("  round trips (wall time; of it, the UI thread's own CPU time):\n");
    std::printf("  change round (_reloadInvoice + figures): %5.2f ms  (UI %.2f ms)\n", median(rounds.wall),
                median(rounds.ui));
    std::printf("  same, with the derived lists built:   %8.2f ms  (UI %.2f ms)\n", median(roundsWithLists.wall),
                median(roundsWithLists.ui));
    std::printf("  saveInvoice round trip (1 line):      %8.2f ms  (UI %.2f ms; COMMIT %.2f ms)\n", median(saves.wall),
                median(saves.ui), median(commits));
    std::printf("    of which SQL statements in all:      %8.2f ms\n", median(sqls));
    if (!payments.wall.empty())
        std::printf("  addPayment round trip:                %8.2f ms  (UI %.2f ms)\n", median(payments.wall),
                    median(payments.ui));
    run(DatabaseService::instance().close());
    Bench::removeDatabaseFiles(path);
    return 0;
}
