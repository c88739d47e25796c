/*
 * Builds a billing database of made-up customers, items, documents, stock movements and payments,
 * and hands back the path of the cached file. ensureDatabase gives writeOnce two callbacks:
 * createSchema has the program's own database service lay the tables down at the partial path,
 * then fill writes the rows through prepared statements inside one transaction. The random choices
 * in fill come from one seeded generator, so their order decides the contents. Documents refer to
 * customers and items by insertion number, so those two tables are filled first.
 */
#include "billing_data.h"
#include "bench_sql.h"

#include "services/database_service.h"

#include <QCoroTask>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <stdexcept>

namespace BillingData {

namespace {

using BenchSql::Stmt;

void execSql(sqlite3 *db, const char *sql) { BenchSql::exec(db, sql); }

// The service must be closed before the return, because writeOnce then opens the same file with
// plain SQLite. The environment variable still names the partial path afterwards, so a caller sets
// it again before its own connect.
void createSchema(const QString &path)
{
    qputenv("ZUB_DATABASE_PATH", path.toLocal8Bit());
    QEventLoop loop;
    std::exception_ptr error;
    // The coroutine reaches loop and error through the lambda object, so the lambda is a named
    // local that outlives the last suspension. A failure is caught and kept: if it escaped,
    // loop.quit() would be skipped and exec() would not return.
    auto run = [&]() -> QCoro::Task<> {
        try {
            auto c = DatabaseService::instance().connect();
            co_await std::move(c);
            auto d = DatabaseService::instance().close();
            co_await std::move(d);
        } catch (...) {
            error = std::current_exception();
        }
        loop.quit();
    };
    auto task = run();
    loop.exec();
    if (error)
        std::rethrow_exception(error);
}

double round2(double v) { return std::round(v * 100) / 100; }

void fill(sqlite3 *db, const Size &size)
{
    // The seed fixes the sequence and each draw moves it on, so adding, dropping or reordering a
    // draw changes the rows that follow.
    std::mt19937_64 rng(20260331);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };

    execSql(db, "BEGIN");
    execSql(db, "INSERT INTO company_profiles (company_name, gstin, state_code, address, city) VALUES "
                "('Kaveri Traders', '27ABCDE1234F1Z5', '27', '12 MG Road', 'Pune')");
    static const char *states[] = {"27", "27", "27", "29", "24", "07", "33", "09"};
    {
        Stmt ins(db, "INSERT INTO customers (name, phone, email, gstin, address, city, pincode, state_code) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= size.customers; ++i) {
            const QByteArray state = states[uniform(0, 7)];
            ins.text(1, QStringLiteral("Customer %1 Enterprises").arg(i).toUtf8())
                .text(2, QByteArray::number(9800000000LL + i))
                .text(3, QStringLiteral("buyer%1@example.in").arg(i).toUtf8());
            // The number opens with the customer's own state code; customer 1 in state 27 gets
            // 27AAAPL1001C1Z1. The term 1000 + i % 9000 keeps the middle at four digits.
            if (chance(0.6))
                ins.text(4, state + "AAAPL" + QByteArray::number(1000 + i % 9000) + "C1Z" + QByteArray::number(i % 10));
            else
                ins.null(4);
            ins.text(5, QStringLiteral("%1 Market Street").arg(i).toUtf8())
                .text(6, "City " + QByteArray::number(i % 300))
                .text(7, QByteArray::number(400000 + i % 99999))
                .text(8, state)
                .run();
        }
    }
    struct ItemInfo {
        double price, gst, stock;
    };
    // Indexed by item id, with slot 0 left unused; this relies on SQLite numbering the rows of an
    // empty table from 1.
    std::vector<ItemInfo> items(std::size_t(size.items) + 1);
    static const double rates[] = {0, 5, 12, 18, 18, 28};
    {
        Stmt ins(db, "INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                     "current_stock, reorder_level) VALUES (?, ?, 'NOS', ?, 0, ?, ?, ?, ?)");
        for (int i = 1; i <= size.items; ++i) {
            // Braces evaluate their values left to right, which keeps the three draws in a fixed
            // order.
            ItemInfo info{double(uniform(10, 5000)), rates[uniform(0, 5)], double(uniform(0, 2000))};
            items[std::size_t(i)] = info;
            ins.text(1, QStringLiteral("Product %1").arg(i, 4, 10, QLatin1Char('0')).toUtf8())
                .text(2, QByteArray::number(1000 + i % 8000))
                .real(3, info.gst)
                .real(4, round2(info.price * 0.7))
                .real(5, info.price)
                .real(6, info.stock)
                .real(7, chance(0.3) ? uniform(5, 50) : 0)
                .run();
        }
    }
    Stmt doc(db, "INSERT INTO invoices (invoice_number, customer_id, invoice_date, due_date, document_type, "
                 "converted_from_id, total_taxable_value, total_cgst, total_sgst, total_igst, total_cess, grand_total, "
                 "round_off, paid_amount, is_reverse_charge, registration_type, status) "
                 "VALUES (?, ?, ?, ?, ?, NULL, ?, ?, ?, ?, 0, ?, ?, ?, 0, 'REGULAR', ?)");
    Stmt line(db, "INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, cgst, "
                  "sgst, igst, cess, total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)");
    Stmt log(db, "INSERT INTO sys_inventory_logs (item_id, transaction_type, quantity, taxable_amount, gst_amount, "
                 "transaction_date, reference_id) VALUES (?, ?, ?, ?, ?, ?, ?)");
    Stmt pay(db, "INSERT INTO payments (invoice_id, customer_id, payment_date, amount, payment_mode, "
                 "transaction_reference) VALUES (?, ?, ?, ?, ?, ?)");
    Stmt stock(db, "UPDATE items SET current_stock = current_stock + ? WHERE id = ?");

    // A null log marks a type that moves no stock; the shares add up to 1.
    struct TypeInfo {
        const char *name, *prefix, *log;
        double share;
    };
    static const TypeInfo types[] = {{"INVOICE", "INV", "OUT", 0.70},        {"ESTIMATE", "EST", nullptr, 0.08},
                                     {"PROFORMA", "PI", nullptr, 0.05},      {"DELIVERY_CHALLAN", "DC", nullptr, 0.05},
                                     {"CREDIT_NOTE", "CN", "IN", 0.07},      {"DEBIT_NOTE", "DN", "OUT", 0.05}};
    static const char *modes[] = {"UPI", "BANK_TRANSFER", "CASH", "CREDIT_CARD", "CHEQUE"};
    const QDate last(2026, 3, 31); // fixed, so the file never depends on the day it was made
    const QDate first = last.addYears(-10);
    const int span = int(first.daysTo(last));
    // Dates in order, so serials rise through each year as a real business's would.
    std::vector<int> offsets(std::size_t(size.documents));
    for (int &o : offsets)
        o = uniform(0, span);
    std::sort(offsets.begin(), offsets.end());
    std::map<std::pair<int, int>, int> serials;
    for (int n = 0; n < size.documents; ++n) {
        double pick = std::uniform_real_distribution<double>(0, 1)(rng);
        int t = 0;
        // Takes shares off until pick falls inside one: 0.76 less 0.70 leaves 0.06, below 0.08, so
        // ESTIMATE. The t < 5 bound gives a rounding remainder to the last type.
        while (t < 5 && pick >= types[t].share) {
            pick -= types[t].share;
            ++t;
        }
        const TypeInfo &type = types[t];
        const QDate date = first.addDays(offsets[std::size_t(n)]);
        // Counts per type and calendar year, from 1, as a new map entry starts at 0: the first
        // invoice of 2017 is INV/2017/0001. Serials above 9999 keep all their digits.
        const int serial = ++serials[{t, date.year()}];
        const QByteArray number = QByteArray(type.prefix) + '/' + QByteArray::number(date.year()) + '/' +
                                  QByteArray::number(serial).rightJustified(4, '0');
        const int customer = uniform(1, size.customers);
        const bool intra = chance(0.6);
        struct L {
            int item;
            double qty, rate, gst, taxable, tax;
        };
        std::vector<L> lines;
        double taxable = 0, cgst = 0, sgst = 0, igst = 0;
        for (int l = 0; l < size.linesPerDocument; ++l) {
            const int item = uniform(1, size.items);
            const ItemInfo &info = items[std::size_t(item)];
            const double qty = uniform(1, 10);
            const double lt = info.price * qty;
            const double tax = lt * info.gst / 100;
            lines.push_back({item, qty, info.price, info.gst, lt, tax});
            taxable += lt;
            if (intra) {
                cgst += tax / 2;
                sgst += tax / 2;
            } else {
                igst += tax;
            }
        }
        // A sum of 1234.40 gives a grand total of 1234 and a round_off of -0.40, so the stored
        // parts still add up.
        const double sum = taxable + cgst + sgst + igst;
        const double grand = std::round(sum);
        const bool isInvoice = t == 0;
        double paid = 0;
        // About 42 % of invoices end up paid in full and 18 % in part; the others keep 0.
        if (isInvoice && chance(0.6))
            paid = chance(0.7) ? grand : round2(grand * uniform(10, 90) / 100.0);
        const QByteArray dateText = date.toString(Qt::ISODate).toLatin1();
        doc.text(1, number).integer(2, customer).text(3, dateText);
        if (isInvoice && chance(0.5))
            doc.text(4, date.addDays(30).toString(Qt::ISODate).toLatin1());
        else
            doc.null(4);
        // Types 1 to 3 are cancelled about 40.6 % of the time (0.4, plus 1 % of the rest), the
        // other types 1 %.
        const char *status = (t >= 1 && t <= 3 && chance(0.4)) || chance(0.01) ? "CANCELLED" : "DRAFT";
        const qint64 id = doc.text(5, type.name)
                              .real(6, taxable)
                              .real(7, cgst)
                              .real(8, sgst)
                              .real(9, igst)
                              .real(10, grand)
                              .real(11, grand - sum)
                              .real(12, paid)
                              .text(13, status)
                              .run();
        const QByteArray when = dateText + "T11:30:00.000";
        for (const L &l : lines) {
            line.integer(1, id).integer(2, l.item).real(3, l.qty).real(4, l.rate).real(5, l.gst).real(6, l.taxable);
            line.real(7, intra ? l.tax / 2 : 0).real(8, intra ? l.tax / 2 : 0).real(9, intra ? 0 : l.tax);
            line.real(10, l.taxable + l.tax).run();
            // Quantities in the log stay positive and the type gives the direction; the sign
            // appears in the stock update. Four units on a credit note add 4 to the stock and log
            // both amounts as 0.
            if (type.log) {
                const bool out = QByteArray(type.log) == "OUT";
                log.integer(1, l.item).text(2, type.log).real(3, l.qty).real(4, out ? l.taxable : 0);
                log.real(5, out ? l.tax : 0).text(6, when).text(7, number).run();
                stock.real(1, out ? -l.qty : l.qty).integer(2, l.item).run();
            }
        }
        if (paid > 0) {
            // The exact comparison holds because a full payment is a copy of grand. The second
            // part is what the first leaves, so both add up to paid: 1001 becomes 500.50 and
            // 500.50.
            const bool split = paid == grand && chance(0.3);
            const double firstPart = split ? round2(grand / 2) : paid;
            pay.integer(1, id).integer(2, customer).text(3, when).real(4, firstPart).text(5, modes[uniform(0, 4)]);
            pay.text(6, "Initial Payment").run();
            if (split) {
                pay.integer(1, id).integer(2, customer).text(3, date.addDays(10).toString(Qt::ISODate).toLatin1() + "T09:00:00.000");
                pay.real(4, round2(paid - firstPart)).text(5, "CASH").text(6, "Balance").run();
            }
        }
    }
    execSql(db, "COMMIT");
}

} // namespace

// The file name carries the document count and no other size. After a change to the other sizes or
// to fill, raise the v1 or delete the file, or the earlier one is returned.
QString ensureDatabase(const Size &size, const QString &cacheDir)
{
    QDir().mkpath(cacheDir);
    const QString path = QDir(cacheDir).filePath(QStringLiteral("billing_%1docs_v1.db").arg(size.documents));
    BenchSql::writeOnce(path, createSchema, [&size](sqlite3 *db) { fill(db, size); });
    return path;
}

} // namespace BillingData
