// The payroll's hot paths on a generated database:
//   payroll_bench [--employees N] [--months M] [--runs R] [--cache DIR]
// 500 employees paid for 120 months (60,000 salary records) by default. Prints, as the median of R runs:
// the floor (the two statements of the load stepped into locals on one thread with a warm cache), the
// full load (SalaryController::loadAll), a keystroke in each search and a month chip over every record,
// the three summary figures, a salary record saved with its reload (the screen's lists attached), and
// one salary slip rendered.
#include "../bench_support.h"

#include "controllers/salary_controller.h"
#include "services/database_service.h"
#include "services/pdf/salary_pdf_service.h"
#include "utils/process_time_zone.h"
#include "views/payroll/payroll_search_models.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace {

using Bench::median;
using Bench::run;

// Goes through nanoseconds because QElapsedTimer::elapsed() gives whole milliseconds: 250,000 ns
// comes out as 0.25 here, where elapsed() would give 0 for a short step such as the summary
// figures.
double msSince(const QElapsedTimer &t) { return double(t.nsecsElapsed()) / 1e6; }

void check(int rc, sqlite3 *db)
{
    // A step reports success as SQLITE_ROW or SQLITE_DONE, while open, exec and prepare report
    // SQLITE_OK, so one test serves them all. The text thrown is the connection's latest error, so
    // the check has to come straight after the call it is about.
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

// Employees of ten departments, a tenth of them gone, each paid every month for `months` months up to
// March 2026, on the last day of the month or the first of the next, in one of the five modes.
QString ensureDatabase(int employees, int months, const QString &cacheDir)
{
    QDir().mkpath(cacheDir);
    // The name carries both counts, as in payroll_500x120.db, so each size has its own cached
    // file. An existing file is returned unread; after a change to the generator below it has to
    // be deleted by hand to take effect.
    const QString path = QDir(cacheDir).filePath(QStringLiteral("payroll_%1x%2.db").arg(employees).arg(months));
    if (QFile::exists(path))
        return path;
    // Built under another name and renamed at the very end, so an interrupted run never leaves a
    // half-filled file under the cached name. What such a run left behind is removed first.
    const QString building = path + QStringLiteral(".building");
    QFile::remove(building);
    // The path must be in the environment before connect. The program's own connection opens the
    // new file first because no table is created here, and the INSERTs need employees and
    // salary_records to exist. It is closed again before the raw connection takes over.
    qputenv("ZUB_DATABASE_PATH", building.toLocal8Bit());
    run(DatabaseService::instance().connect());
    run(DatabaseService::instance().close());

    sqlite3 *db = nullptr;
    check(sqlite3_open(building.toUtf8().constData(), &db), db);
    // One transaction round all the rows; without it SQLite would commit each of the 60,000
    // inserts separately.
    check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
    // The fixed seed, with the sequence the standard lays down for mt19937, gives the same data on
    // every machine, as long as the calls to rng keep their order.
    std::mt19937 rng(30);
    const char *departments[] = {"Front", "Stores", "Accounts", "Kitchen", "Delivery",
                                 "Sales", "Service", "Office", "Packing", "Security"};
    const char *modes[] = {"CASH", "UPI", "BANK", "CARD", "CHEQUE"};
    sqlite3_stmt *e = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO employees (employee_code, name, designation, department, joining_date, "
                             "monthly_salary, bank_name, account_number, ifsc_code, is_active) "
                             "VALUES (?, ?, ?, ?, ?, ?, 'State Bank of India', ?, 'SBIN0001234', ?)",
                             -1, &e, nullptr),
          db);
    std::vector<double> salaries;
    for (int i = 1; i <= employees; ++i) {
        const QByteArray code = QStringLiteral("EMP/2016/%1").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
        const QByteArray name = QStringLiteral("Employee %1 Kumar").arg(i).toUtf8();
        // From 12000 to 51900 in steps of 100, with 50 paise more for odd numbers, so the sums are
        // not all whole rupees.
        const double salary = 12000 + double(rng() % 400) * 100 + 0.5 * (i % 2);
        salaries.push_back(salary);
        const QByteArray account = QByteArray::number(1000000000LL + i);
        // SQLITE_TRANSIENT makes SQLite copy the bytes, as these arrays die at the end of each
        // round; the string literals outlive the statement and are bound as SQLITE_STATIC.
        sqlite3_bind_text(e, 1, code.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(e, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(e, 3, i % 3 ? "Assistant" : "Supervisor", -1, SQLITE_STATIC);
        sqlite3_bind_text(e, 4, departments[i % 10], -1, SQLITE_STATIC);
        sqlite3_bind_text(e, 5, "2016-04-01", -1, SQLITE_STATIC);
        sqlite3_bind_double(e, 6, salary);
        sqlite3_bind_text(e, 7, account.constData(), -1, SQLITE_TRANSIENT);
        // Every tenth employee is inactive. The same remainder picks departments[0], so the
        // inactive ones are all in Front.
        sqlite3_bind_int(e, 8, i % 10 == 0 ? 0 : 1);
        check(sqlite3_step(e), db);
        // Readies the statement for the next row. A reset keeps the old bindings, so every
        // parameter has to be bound again in each round.
        sqlite3_reset(e);
    }
    sqlite3_finalize(e);
    sqlite3_stmt *r = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO salary_records (employee_id, salary_month, pay_date, basic_salary, "
                             "allowances, deductions, net_salary, payment_mode, payment_reference, notes) "
                             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                             -1, &r, nullptr),
          db);
    // Counting from the first of a month keeps addMonths from ever having to shorten a day. With
    // 120 months the earliest is m = 119, April 2016, the month of the joining date.
    const QDate last(2026, 3, 1);
    for (int m = months - 1; m >= 0; --m) {
        const QDate month = last.addMonths(-m);
        const QByteArray key = month.toString(QStringLiteral("yyyy-MM")).toUtf8();
        for (int i = 1; i <= employees; ++i) {
            // Every fourth employee is paid on the first of the next month: for 2026-03, employee
            // 1 on 2026-03-31 and employee 4 on 2026-04-01. Salary month and month of payment
            // therefore differ for a quarter of the records.
            const QDate paid = i % 4 ? month.addMonths(1).addDays(-1) : month.addMonths(1);
            const QByteArray payDate = paid.toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            const double allowances = double(rng() % 20) * 50;
            const double deductions = double(rng() % 10) * 100;
            const char *mode = modes[(i + m) % 5];
            const QByteArray reference = QStringLiteral("REF%1-%2").arg(m).arg(i).toUtf8();
            // Relies on the fresh employees table having numbered its rows 1, 2, 3 in the order of
            // the inserts above; salaries is read by the same number less one.
            sqlite3_bind_int64(r, 1, i);
            sqlite3_bind_text(r, 2, key.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(r, 3, payDate.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(r, 4, salaries[size_t(i - 1)]);
            sqlite3_bind_double(r, 5, allowances);
            sqlite3_bind_double(r, 6, deductions);
            // Allowances reach 950 and deductions 900, so the net pay stays at 11100 or more.
            sqlite3_bind_double(r, 7, salaries[size_t(i - 1)] + allowances - deductions);
            sqlite3_bind_text(r, 8, mode, -1, SQLITE_STATIC);
            // The first two letters pick out CASH and CARD, which get no reference; CHEQUE also
            // begins with C but keeps one. The explicit NULL is needed because the previous row's
            // reference would otherwise still be bound.
            if (mode[0] == 'C' && mode[1] == 'A')
                sqlite3_bind_null(r, 9);
            else
                sqlite3_bind_text(r, 9, reference.constData(), -1, SQLITE_TRANSIENT);
            if (i % 50 == 0)
                sqlite3_bind_text(r, 10, "Festival advance adjusted", -1, SQLITE_STATIC);
            else
                sqlite3_bind_null(r, 10);
            check(sqlite3_step(r), db);
            sqlite3_reset(r);
        }
    }
    sqlite3_finalize(r);
    check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db);
    // Both statements are finalized by now, without which sqlite3_close would refuse. Closing
    // before the rename lets SQLite finish with any journal kept beside the file under its old
    // name.
    sqlite3_close(db);
    QFile::rename(building, path);
    return path;
}

// The two statements of loadAll, every column of every row read into locals.
double floorMs(const QString &path)
{
    // The sorting is part of the floor. These statements have to follow any change to those of
    // loadAll, or the ratio printed at the end compares different work.
    return Bench::floorMs(path, {
                                    "SELECT * FROM employees ORDER BY is_active DESC, name ASC",
                                    "SELECT * FROM salary_records ORDER BY salary_month DESC, pay_date DESC, id DESC",
                                });
}

} // namespace

int main(int argc, char **argv)
{
    pinLocalTimeZone();
    // The slip reads its fonts from the program's resources; no window is opened.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Bench::Options args;
    args.withNumber("employees", "Number of employees.", 500)
        .withNumber("months", "Months paid to each.", 120)
        .withRuns(5)
        .withCache()
        .parse(app);
    // Zero and negative counts are raised to 1, as the runs below take the first employee and the
    // first record of the lists.
    const int employees = std::max(1, args.number("employees"));
    const int months = std::max(1, args.number("months"));
    const int runs = args.runs();

    QElapsedTimer gen;
    gen.start();
    const QString cached = ensureDatabase(employees, months, args.cache());
    std::printf("database: %s (%d employees x %d months), ready in %.0f ms\n", qPrintable(cached), employees,
                months, double(gen.elapsed()));
    // The runs save records, so they work on a copy and the cached file keeps exactly its
    // generated rows for the next time.
    const QString path = Bench::workingCopy(cached, "payroll_bench");
    run(DatabaseService::instance().connect());

    // The controller's clock stands in the last generated month, so the figures for this month do
    // not depend on the day the benchmark is run.
    const QDateTime now(QDate(2026, 3, 31), QTime(12, 0));
    std::vector<double> floors, loads, keystrokes, employeeKeystrokes, chips, tiles, saves, slips;
    floorMs(path); // warm the page cache
    for (int i = 0; i < runs; ++i) {
        floors.push_back(floorMs(path));
        // A new controller for each run, so loadAll starts from empty lists every time. The floor
        // is taken just before it, on the same rows, which grow by one saved record per run.
        auto *c = new SalaryController([now] { return now; });
        QElapsedTimer t;
        t.start();
        run(c->loadAll());
        loads.push_back(msSince(t));
        if (i == 0)
            std::printf("loaded %lld employees, %lld salary records\n", qlonglong(c->employees().size()),
                        qlonglong(c->salaryRecords().size()));

        // The screen's lists, as they stand while it is open.
        SalaryRecordSearchModel records;
        records.setSource(c->salaryRecordModel());
        EmployeeSearchModel staff;
        staff.setSource(c->employeeModel());
        SalaryMonthModel monthChips;
        monthChips.setSource(c->salaryRecordModel());

        t.restart();
        records.setQuery(QStringLiteral("u"));
        keystrokes.push_back(msSince(t));
        // Cleared after the time is noted and before the timer restarts, so the month chip below
        // filters every record and the clearing is not counted.
        records.setQuery(QString());
        t.restart();
        staff.setQuery(QStringLiteral("k"));
        employeeKeystrokes.push_back(msSince(t));
        t.restart();
        // A month from the middle of the chips rather than one at either end; looking it up is
        // part of the time.
        records.setMonth(monthChips.months().value(monthChips.count() / 2));
        chips.push_back(msSince(t));
        records.setMonth(QString());

        t.restart();
        // The sum means nothing in itself; storing it in a volatile keeps the compiler from
        // dropping the three calls.
        volatile double figures = c->activeEmployeeCount() + c->activeMonthlyPayroll() + c->paidThisMonth();
        Q_UNUSED(figures);
        tiles.push_back(msSince(t));

        SalaryRecord r;
        r.employeeId = *c->employees().first().id;
        // Each run saves a month after the last generated one, the default five runs 2026-04 to
        // 2026-08, so none repeats a month already there for this employee.
        r.salaryMonth = QStringLiteral("2026-%1").arg(4 + i, 2, 10, QLatin1Char('0'));
        r.payDate = now;
        r.basicSalary = 20000;
        r.netSalary = 20000;
        t.restart();
        const bool saved = run(c->saveSalaryRecord(r));
        saves.push_back(msSince(t));
        if (!saved)
            std::printf("the salary record was not saved\n");

        // Taken after the save, because the reload that follows a save can replace the list and
        // leave an earlier reference dangling.
        const SalaryRecord &first = c->salaryRecords().first();
        const CompanyProfile profile;
        SalaryPdfService::renderNow(profile, *first.employee, first); // fonts read once
        t.restart();
        const QByteArray pdf = SalaryPdfService::renderNow(profile, *first.employee, first);
        slips.push_back(msSince(t));
        if (i == 0)
            std::printf("one slip: %lld bytes\n", qlonglong(pdf.size()));
        delete c;
    }
    std::printf("\nmedian of %d runs at %d employees and %d salary records:\n", runs, employees, employees * months);
    std::printf("  floor (same SQL stepped into locals):   %8.1f ms\n", median(floors));
    // The ratio is between the two medians, not the median of each run's ratio: loads of 150 ms
    // over floors of 100 ms print 1.50x.
    std::printf("  full load (loadAll):                    %8.1f ms  (%.2fx the floor)\n", median(loads),
                median(loads) / median(floors));
    std::printf("  record search keystroke:                %8.2f ms\n", median(keystrokes));
    std::printf("  employee search keystroke:              %8.2f ms\n", median(employeeKeystrokes));
    std::printf("  month chip:                             %8.2f ms\n", median(chips));
    std::printf("  summary tiles:                          %8.3f ms\n", median(tiles));
    std::printf("  record save with its reload:            %8.1f ms\n", median(saves));
    std::printf("  one salary slip rendered:               %8.2f ms\n", median(slips));
    // The connection is closed before the working copy and its companion files are deleted.
    run(DatabaseService::instance().close());
    Bench::removeDatabaseFiles(path);
    return 0;
}
