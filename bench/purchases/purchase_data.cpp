/*
 * Builds the benchmark's database by copying the billing one and adding suppliers, orders, bills
 * and expenses in a single transaction. The stages depend on their order: orders draw on the
 * suppliers, and the received ones are handed on to the bills, which turn some of them into
 * invoices and also raise the item stock and its log. One generator with a constant seed feeds all
 * the stages, so an extra draw anywhere changes the data that follows it. Callers get back the
 * path of the finished file, named after its sizes.
 */
#include "purchase_data.h"

#include "../billing/bench_sql.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <vector>

namespace PurchaseData {

// Rounds each count and keeps it at 1 or more, because the generator picks from ranges that start
// at 1: 1,000 suppliers at 0.01 become 10, and at 0.0001 become 1 instead of 0. The lines per
// document stay as they are, so a document costs the same at any scale. The values are positional
// and must follow the field order of Size.
Size Size::scaled(double factor) const
{
    const auto part = [factor](int n) { return std::max(1, int(std::lround(n * factor))); };
    return {part(suppliers), part(orders), part(bills), linesPerDocument, part(expenses)};
}

namespace {

using BenchSql::Stmt;

// The part of an item that the document lines need; gst is a percentage, as the division by 100
// further down shows.
struct ItemInfo {
    qint64 id;
    double price, gst;
};

double round2(double v) { return std::round(v * 100) / 100; }

// Document dates in order over the ten years up to 31 March 2026, so serials rise through each year.
std::vector<QDate> sortedDates(int n, std::mt19937_64 &rng)
{
    const QDate last(2026, 3, 31);
    const QDate first = last.addYears(-10);
    // Both ends are included, so an offset runs from 0 to 3652 and several documents can fall on
    // one day.
    std::uniform_int_distribution<int> day(0, int(first.daysTo(last)));
    std::vector<int> offsets(static_cast<std::size_t>(n));
    for (int &o : offsets)
        o = day(rng);
    std::sort(offsets.begin(), offsets.end());
    std::vector<QDate> dates;
    dates.reserve(std::size_t(n));
    for (int o : offsets)
        dates.push_back(first.addDays(o));
    return dates;
}

// Counts per calendar year in a map owned by the caller, so orders and bills are numbered
// separately. A year seen for the first time starts from the map's zero and gets 0001, as in
// PO/2024/0001. The padding is a minimum width: serial 12345 keeps its five digits.
QByteArray numbered(const char *prefix, const QDate &date, std::map<int, int> &serials)
{
    const int serial = ++serials[date.year()];
    return QByteArray(prefix) + '/' + QByteArray::number(date.year()) + '/' +
           QByteArray::number(serial).rightJustified(4, '0');
}

// Expects the copied database to hold at least one item and one expense category, since lines and
// expenses pick from those lists by random index and an empty list leaves no valid range.
void fill(sqlite3 *db, const Size &size)
{
    // The constant seed makes the data repeatable with the same standard library; the engine's
    // sequence is standardized, but how the distributions turn it into values is not.
    std::mt19937_64 rng(20260401);
    // Both bounds can be drawn, which is why the index picks below pass the size minus one.
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };

    std::vector<ItemInfo> items;
    {
        Stmt read(db, "SELECT id, price, tax_rate FROM items ORDER BY id");
        while (sqlite3_step(read.s) == SQLITE_ROW)
            items.push_back({sqlite3_column_int64(read.s, 0), sqlite3_column_double(read.s, 1),
                             sqlite3_column_double(read.s, 2)});
    }
    std::vector<qint64> categories;
    {
        Stmt read(db, "SELECT id FROM expense_categories ORDER BY id");
        while (sqlite3_step(read.s) == SQLITE_ROW)
            categories.push_back(sqlite3_column_int64(read.s, 0));
    }

    // One transaction for all the inserts; otherwise SQLite would commit each statement on its
    // own, which is far slower on disk.
    BenchSql::exec(db, "BEGIN");
    // State 27 fills three of the eight places, so about 37 percent of the suppliers get it. Their
    // bills split the tax in two halves, while those of the others carry it as one amount.
    static const char *states[] = {"27", "27", "27", "29", "24", "07", "33", "09"};
    // Indexed by supplier number from 1, so place 0 stays unused. The same number is later stored
    // as supplier_id, which holds as long as the inserts start on an empty table and receive the
    // ids 1, 2, 3 and so on.
    std::vector<QByteArray> supplierState(std::size_t(size.suppliers) + 1);
    {
        Stmt ins(db, "INSERT INTO suppliers (name, gstin, state_code, address, city, phone, email) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)");
        for (int i = 1; i <= size.suppliers; ++i) {
            const QByteArray state = states[uniform(0, 7)];
            supplierState[std::size_t(i)] = state;
            ins.text(1, QStringLiteral("Supplier %1 Wholesale").arg(i, 4, 10, QLatin1Char('0')).toUtf8());
            // About 70 percent get a GSTIN and the rest NULL, so both cases occur. The remainder
            // keeps the middle at four digits and the whole at 15 characters: supplier 1 in state
            // 27 gets 27AABCS1001D1Z1.
            if (chance(0.7))
                ins.text(2, state + "AABCS" + QByteArray::number(1000 + i % 9000) + "D1Z" + QByteArray::number(i % 10));
            else
                ins.null(2);
            ins.text(3, state)
                .text(4, QByteArray::number(i) + " Mandi Road")
                .text(5, "City " + QByteArray::number(i % 200))
                .text(6, QByteArray::number(9700000000LL + i))
                .text(7, "sales" + QByteArray::number(i) + "@supplier.in")
                .run();
        }
    }

    static const char *statuses[] = {"DRAFT", "SENT", "RECEIVED", "CANCELLED"};
    // Parallel to the supplier list below: the same index gives an order and its supplier, so both
    // must be appended together.
    std::vector<qint64> receivedOrders;
    std::vector<int> receivedSupplier;
    {
        Stmt ins(db, "INSERT INTO purchase_orders (po_number, supplier_id, order_date, status, total_amount) "
                     "VALUES (?, ?, ?, ?, ?)");
        Stmt line(db, "INSERT INTO purchase_order_items (po_id, item_id, quantity, rate, total) VALUES (?, ?, ?, ?, ?)");
        Stmt total(db, "UPDATE purchase_orders SET total_amount = ? WHERE id = ?");
        std::map<int, int> serials;
        for (const QDate &date : sortedDates(size.orders, rng)) {
            const int supplier = uniform(1, size.suppliers);
            const char *status = statuses[uniform(0, 3)];
            // The order goes in with a total of 0 because its lines need the new id first; the sum
            // is written back after the last line.
            const qint64 id = ins.text(1, numbered("PO", date, serials))
                                  .integer(2, supplier)
                                  .text(3, date.toString(Qt::ISODate).toLatin1())
                                  .text(4, status)
                                  .real(5, 0)
                                  .run();
            double sum = 0;
            for (int l = 0; l < size.linesPerDocument; ++l) {
                const ItemInfo &item = items[std::size_t(uniform(0, int(items.size()) - 1))];
                const double qty = uniform(1, 50);
                // The purchase rate is 70 percent of the item's price, rounded to two decimals: a
                // price of 49.98 gives 34.99. Order totals are quantity times rate with no tax
                // added.
                const double rate = round2(item.price * 0.7);
                line.integer(1, id).integer(2, item.id).real(3, qty).real(4, rate).real(5, qty * rate).run();
                sum += qty * rate;
            }
            total.real(1, sum).integer(2, id).run();
            if (QByteArray(status) == "RECEIVED") {
                receivedOrders.push_back(id);
                receivedSupplier.push_back(supplier);
            }
        }
    }

    {
        Stmt ins(db, "INSERT INTO purchase_invoices (pi_number, supplier_id, po_id, invoice_date, total_taxable, "
                     "total_cgst, total_sgst, total_igst, total_cess, grand_total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, ?)");
        Stmt line(db, "INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, tax_rate, taxable_value, cgst, "
                      "sgst, igst, cess, total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)");
        Stmt log(db, "INSERT INTO sys_inventory_logs (item_id, transaction_type, quantity, taxable_amount, gst_amount, "
                     "transaction_date, reference_id) VALUES (?, 'IN', ?, ?, ?, ?, ?)");
        Stmt stock(db, "UPDATE items SET current_stock = current_stock + ? WHERE id = ?");
        std::map<int, int> serials;
        std::size_t nextReceived = 0;
        for (const QDate &date : sortedDates(size.bills, rng)) {
            // One in ten is made from a received order, each order once; most received orders stay open.
            const bool fromOrder = nextReceived < receivedOrders.size() && chance(0.1);
            // A bill made from an order has to name that order's supplier. At full scale roughly
            // 3,000 of the 30,000 bills use up an order, out of about 5,000 received, so the
            // benchmark still finds some to convert.
            const int supplier = fromOrder ? receivedSupplier[nextReceived] : uniform(1, size.suppliers);
            const bool inter = supplierState[std::size_t(supplier)] != "27";
            const QByteArray number = numbered("PIN", date, serials);
            const QByteArray dateText = date.toString(Qt::ISODate).toLatin1();
            struct L {
                qint64 item;
                double qty, rate, gst, taxable, tax;
            };
            // The lines are held back until the bill is stored: its row needs their totals, and
            // they need its id.
            std::vector<L> lines;
            double taxable = 0, tax = 0;
            for (int l = 0; l < size.linesPerDocument; ++l) {
                const ItemInfo &item = items[std::size_t(uniform(0, int(items.size()) - 1))];
                const double qty = uniform(1, 50);
                const double rate = round2(item.price * 0.7);
                // Ten units at 70 with 18 percent give 700 taxable and 126 tax. That is stored as
                // 63 and 63 for a supplier in state 27, or as 126 in the igst column for another;
                // the total is 826 either way.
                lines.push_back({item.id, qty, rate, item.gst, qty * rate, qty * rate * item.gst / 100});
                taxable += qty * rate;
                tax += qty * rate * item.gst / 100;
            }
            ins.text(1, number).integer(2, supplier);
            // Advances to the next received order only after its supplier was read above, so order
            // and supplier stay paired and no order is billed twice.
            if (fromOrder)
                ins.integer(3, receivedOrders[nextReceived++]);
            else
                ins.null(3);
            const qint64 id = ins.text(4, dateText)
                                  .real(5, taxable)
                                  .real(6, inter ? 0 : tax / 2)
                                  .real(7, inter ? 0 : tax / 2)
                                  .real(8, inter ? tax : 0)
                                  .real(9, taxable + tax)
                                  .run();
            const QByteArray when = dateText + "T16:00:00.000";
            for (const L &l : lines) {
                line.integer(1, id).integer(2, l.item).real(3, l.qty).real(4, l.rate).real(5, l.gst).real(6, l.taxable);
                line.real(7, inter ? 0 : l.tax / 2).real(8, inter ? 0 : l.tax / 2).real(9, inter ? l.tax : 0);
                line.real(10, l.taxable + l.tax).run();
                // The log refers to the bill by its number, not its row id, and records the same
                // quantity that the next statement adds to the stock, so the two move together.
                log.integer(1, l.item).real(2, l.qty).real(3, l.taxable).real(4, l.tax).text(5, when).text(6, number).run();
                stock.real(1, l.qty).integer(2, l.item).run();
            }
        }
    }

    {
        static const char *modes[] = {"CASH", "UPI", "BANK", "CARD", "CHEQUE"};
        Stmt ins(db, "INSERT INTO expenses (category_id, description, amount, tax_amount, expense_date, payment_mode, "
                     "receipt_reference) VALUES (?, ?, ?, ?, ?, ?, ?)");
        int n = 0;
        for (const QDate &date : sortedDates(size.expenses, rng)) {
            ++n;
            // Amounts are whole numbers from 50 to 25,000. About 40 percent of the expenses also
            // carry a tax of 18 percent, so 1,000 is stored with 180, and the others with 0.
            const double amount = uniform(50, 25000);
            ins.integer(1, categories[std::size_t(uniform(0, int(categories.size()) - 1))])
                .text(2, "Expense " + QByteArray::number(n))
                .real(3, amount)
                .real(4, chance(0.4) ? round2(amount * 0.18) : 0)
                .text(5, date.toString(Qt::ISODate).toLatin1())
                .text(6, modes[uniform(0, 4)])
                .text(7, "RCPT-" + QByteArray::number(n))
                .run();
        }
    }
    BenchSql::exec(db, "COMMIT");
}

} // namespace

// The billing database is made first because the new file starts as its copy. The file name holds
// the document and bill counts; the bill count stands for the whole purchasing size, which works
// while all its parts are scaled by one factor.
QString ensureDatabase(const BillingData::Size &billing, const Size &size, const QString &cacheDir)
{
    const QString base = BillingData::ensureDatabase(billing, cacheDir);
    const QString path =
        QDir(cacheDir).filePath(QStringLiteral("purchases_%1docs_%2pi_v1.db").arg(billing.documents).arg(size.bills));
    // The first callback provides the starting file and the second fills it. QFile::copy does not
    // overwrite, so an existing target fails just like an unreadable source, and the exception
    // stops the build before anything is inserted.
    BenchSql::writeOnce(
        path,
        [&base](const QString &partial) {
            if (!QFile::copy(base, partial))
                throw std::runtime_error("cannot copy the billing database");
        },
        [&size](sqlite3 *db) { fill(db, size); });
    return path;
}

// Derives both sizes from the options in the same way as the benchmark's main, which does it
// itself because it also prints them.
QString ensureDatabase(const Bench::Options &args)
{
    BillingData::Size billing;
    billing.documents = args.documents();
    return ensureDatabase(billing, Size{}.scaled(args.scale()), args.cache());
}

} // namespace PurchaseData
