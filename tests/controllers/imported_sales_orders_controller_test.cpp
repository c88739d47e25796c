// The review controller: filtering, manual mapping, revalidation, and conversions checked in every table
// an invoice touches, through the sqlite3 tool.
#include "billing_fixture.h"

#include "controllers/imported_sales_orders_controller.h"
#include "utils/registry.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace BillingFixture;
using Status = ImportedSalesOrderStatus;

namespace {

// Every row a conversion may touch: invoices, their lines, movements, stock, and the queue.
QString converted()
{
    // Five sections divided by "--", each ordered by id, so the whole text can be compared as one
    // string. Taken before and after an attempt, equal texts show that nothing in these columns
    // changed. A NULL prints as an empty field.
    return cli(u"SELECT id, invoice_number, customer_id, total_taxable_value, total_cgst, total_sgst, total_igst, "
               "grand_total, registration_type FROM invoices ORDER BY id; SELECT '--';"
               "SELECT invoice_id, item_id, quantity, rate, taxable_value, cgst, sgst, igst, total FROM invoice_items "
               "ORDER BY id; SELECT '--';"
               "SELECT item_id, transaction_type, quantity, taxable_amount, gst_amount, reference_id "
               "FROM sys_inventory_logs ORDER BY id; SELECT '--';"
               "SELECT id, current_stock FROM items ORDER BY id; SELECT '--';"
               "SELECT source_order_number, status, created_invoice_id FROM imported_sales_orders ORDER BY id"_s);
}

// Builds one order in the shape the import reads. Without a gstin argument, gst_number is written
// as an empty string.
QJsonObject order(const QString &number, const QString &customer, const QJsonArray &items, const QString &gstin = {})
{
    return {{u"order_number"_s, number},
            {u"customer"_s, QJsonObject{{u"name"_s, customer}, {u"gst_number"_s, gstin}}},
            {u"items"_s, items}};
}

// The line total is computed here from quantity and price, so a quantity of -5 at 10 yields -50
// rather than a total that disagrees with its line.
QJsonObject line(const QString &name, double quantity, double price)
{
    return {{u"name"_s, name}, {u"quantity"_s, quantity}, {u"unit_price"_s, price}, {u"line_total"_s, quantity * price}};
}

} // namespace

// Each test gets a fresh database from init() and then calls start() itself, because some tests
// need another GSTIN. Orders enter through import(), which writes a real JSON file and runs the
// controller's own import, so mappings and statuses come from the code under test. After that a
// test compares the controller's copy, read through find() or state(), with the rows on disk, read
// through cli().
class ImportedSalesOrdersControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Plain pointers into the Registry, which owns both controllers; they hold good until
    // Registry::clear() or Registry::remove().
    BillingController *_billing = nullptr;
    ImportedSalesOrdersController *_c = nullptr;
    // These watch the three models during a whole test and fail it when a model breaks the item
    // model contract, for example with wrong row signals.
    std::unique_ptr<QAbstractItemModelTester> _ordersTester, _customersTester, _itemsTester;
    QTemporaryDir _dir;
    // Counts up over the whole run and is not reset between tests, since _dir is shared by them
    // and file names must not repeat.
    int _files = 0;

    // Acme Traders in 27 with a GSTIN; Asha (1) in 27 and Ravi (2) in 29; Pen (1) stock 10 at 18 %,
    // selling price 100; Soap (2) stock 5 at 5 %.
    void start(const QString &gstin = u"27ABCDE1234F1Z5"_s)
    {
        // The rows must be in the database before the controllers are made, because their lists
        // are read on loading. The order of the inserts fixes the ids that the expected texts rely
        // on.
        addProfile(u"Acme Traders"_s, gstin, u"27"_s);
        addCustomer(u"Asha"_s, u"27"_s);
        addCustomer(u"Ravi"_s, u"29"_s);
        addItem(u"Pen"_s, 10, 18);
        addItem(u"Soap"_s, 5, 5);
        // The clock stands still at 10 May 2026, 11:00, which keeps the year in expected numbers
        // such as INV/2026/0001 independent of the day the test runs.
        _billing = Registry::put(new BillingController([] { return at(2026, 5, 10, 11); }));
        // The billing lists have to be loaded first: conversion looks up customers and items in
        // them.
        await(_billing->initialLoad().wait());
        _c = Registry::put(new ImportedSalesOrdersController(_billing));
        // Attached before refreshAll(), so the testers also see the models being filled.
        _ordersTester = std::make_unique<QAbstractItemModelTester>(_c->ordersModel());
        _customersTester = std::make_unique<QAbstractItemModelTester>(_c->customerChoices());
        _itemsTester = std::make_unique<QAbstractItemModelTester>(_c->itemChoices());
        await(_c->refreshAll());
    }

    QString file(const QJsonArray &orders)
    {
        const QString path = _dir.filePath(u"orders_%1.json"_s.arg(++_files));
        QFile f(path);
        const QByteArray bytes = QJsonDocument(QJsonObject{{u"source_app"_s, u"zub_sales"_s}, {u"orders"_s, orders}}).toJson();
        // The size check catches a short write as well as a failed open. The QFile closes when the
        // function returns, which flushes the bytes before the caller hands the path to the
        // import.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    void import(const QJsonArray &orders)
    {
        // Catches the import's own toast and throws it away, so a recorder that a test opens later
        // holds just what the tested action says.
        Toasts t;
        QVERIFY(await(_c->importFromPath(file(orders))));
        t.take();
    }
    // Returns a copy of the order as the controller holds it now. After a change it has to be
    // called again; an earlier copy keeps its old values. An unknown number ends the program, as a
    // test could not go on sensibly.
    ImportedSalesOrder find(const QString &number) const
    {
        for (const ImportedSalesOrder &o : _c->allOrders())
            if (o.sourceOrderNumber == number)
                return o;
        qFatal("no order %s", qPrintable(number));
    }
    // Dereferences the id without a check, which holds because orders here come from storage and
    // carry one.
    qint64 idOf(const QString &number) const { return *find(number).id; }
    // Puts status, customer, messages and lines into one comparable text. An order with both lines
    // mapped and no complaints reads "READY customer=1 [] {Pencil=1; Soap=2}"; "-" stands for no
    // mapping, and a line's own messages follow its mapping after a space.
    QString state(const QString &number) const
    {
        const ImportedSalesOrder o = find(number);
        QStringList lines;
        for (const ImportedSalesOrderItem &l : o.items)
            lines << l.sourceItemName + u"="_s + (l.mappedItemId ? QString::number(*l.mappedItemId) : u"-"_s) +
                         (l.validationMessages.isEmpty() ? QString() : u" "_s + l.validationMessages.join(u", "_s));
        return u"%1 customer=%2 [%3] {%4}"_s.arg(o.statusCode(),
                                                 o.mappedCustomerId ? QString::number(*o.mappedCustomerId) : u"-"_s,
                                                 o.validationMessages.join(u"; "_s), lines.join(u"; "_s));
    }

private slots:
    void initTestCase() { initTestProcess(); }

    // Runs before each test function and each data row, so ids and invoice numbers start from 1
    // again.
    void init() { _env = std::make_unique<TestEnv>(); }

    void cleanup()
    {
        // The testers go first because they point at models that belong to the controller, then
        // the controllers, and the environment last, since the controllers work on its database.
        _ordersTester.reset();
        _customersTester.reset();
        _itemsTester.reset();
        Registry::clear();
        _c = nullptr;
        _billing = nullptr;
        _env.reset();
    }

    void searchAndFilter()
    {
        start();
        import({order(u"SO-ACME-1"_s, u"Asha"_s, {line(u"Pen"_s, 1, 10)}), order(u"SO-2"_s, u"ACME Traders"_s, {}),
                order(u"SO-3"_s, u"Ravi"_s, {line(u"Ink"_s, 1, 10)}), order(u"SO-4"_s, u"Ravi"_s, {line(u"Soap"_s, 1, 1)})});
        // Reads the filtered list afresh on each call and keeps its order, so one comparison
        // covers both selection and sorting.
        const auto shown = [this] {
            QStringList out;
            for (const ImportedSalesOrder &o : _c->filteredOrders())
                out << o.sourceOrderNumber;
            return out.join(u',');
        };
        // Newest first: one import stamps its orders alike, so the later id leads.
        QCOMPARE(shown(), u"SO-4,SO-3,SO-2,SO-ACME-1"_s);
        // The text is trimmed and compared without regard to case, against order number and
        // customer name alike: SO-ACME-1 matches by its number, SO-2 by "ACME Traders".
        _c->setSearchText(u"  acme "_s);
        QCOMPARE(shown(), u"SO-2,SO-ACME-1"_s);
        // The counts ignore the search. SO-4 is hidden at this point but still counted, with
        // SO-ACME-1, as ready; SO-2 and SO-3 need review.
        QCOMPARE(_c->countFor(Status::ready), 2);
        QCOMPARE(_c->countFor(u"NEEDS_REVIEW"_s), 2);
        // Cleared first, so that the status filter alone decides what the next comparison shows.
        _c->setSearchText({});
        _c->setStatusFilter(u"READY"_s);
        QCOMPARE(shown(), u"SO-4,SO-ACME-1"_s);
        // A filter that names no status shows the full list instead of an empty one.
        _c->setStatusFilter(u"nonsense"_s);
        QCOMPARE(shown(), u"SO-4,SO-3,SO-2,SO-ACME-1"_s);
        QCOMPARE(_c->statusChips().at(1).toMap().value(u"count"_s).toInt(), 2);
    }

    // One conversion, checked in every table it writes.
    void convert_data()
    {
        // The last column is the complete text converted() must give. The stock part is the same
        // in each row: Pen goes from 10 to 8, Soap stays at 5.
        QTest::addColumn<QString>("customer");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("profileGstin");
        QTest::addColumn<QString>("tables");

        // 2 Pens at 100 before tax, 18 %: 200 taxable, 18 + 18 inside the state, 36 across.
        QTest::newRow("inside the state, the file's price")
            << "Asha" << 100.0 << "27ABCDE1234F1Z5"
            << "1|INV/2026/0001|1|200.0|18.0|18.0|0.0|236.0|REGULAR\n--\n1|1|2.0|100.0|200.0|18.0|18.0|0.0|236.0\n--\n"
               "1|OUT|2.0|200.0|36.0|INV/2026/0001\n--\n1|8.0\n2|5.0\n--\nSO-1|INVOICED|1";
        // Ravi's state 29 differs from the business's 27, so the 36 of tax lands in the IGST
        // column and the other two stay at 0. The movement's gst_amount is 36 either way.
        QTest::newRow("across states") << "Ravi" << 100.0 << "27ABCDE1234F1Z5"
                                       << "1|INV/2026/0001|2|200.0|0.0|0.0|36.0|236.0|REGULAR\n--\n"
                                          "1|1|2.0|100.0|200.0|0.0|0.0|36.0|236.0\n--\n"
                                          "1|OUT|2.0|200.0|36.0|INV/2026/0001\n--\n1|8.0\n2|5.0\n--\nSO-1|INVOICED|1";
        // The expected tables equal those of the first row: a price of 0 is replaced by the Pen's
        // 100 before tax is worked out.
        QTest::newRow("price 0 takes the catalogue's selling price")
            << "Asha" << 0.0 << "27ABCDE1234F1Z5"
            << "1|INV/2026/0001|1|200.0|18.0|18.0|0.0|236.0|REGULAR\n--\n1|1|2.0|100.0|200.0|18.0|18.0|0.0|236.0\n--\n"
               "1|OUT|2.0|200.0|36.0|INV/2026/0001\n--\n1|8.0\n2|5.0\n--\nSO-1|INVOICED|1";
        // The Pen's 18 % is ignored, the invoice is marked EXEMPT_UNREGISTERED, and the total
        // stays at the taxable 200.
        QTest::newRow("a business without GSTIN bills without tax")
            << "Asha" << 100.0 << ""
            << "1|INV/2026/0001|1|200.0|0.0|0.0|0.0|200.0|EXEMPT_UNREGISTERED\n--\n1|1|2.0|100.0|200.0|0.0|0.0|0.0|200.0\n--\n"
               "1|OUT|2.0|200.0|0.0|INV/2026/0001\n--\n1|8.0\n2|5.0\n--\nSO-1|INVOICED|1";
    }
    void convert()
    {
        QFETCH(QString, customer);
        QFETCH(double, price);
        QFETCH(QString, profileGstin);
        QFETCH(QString, tables);
        start(profileGstin);
        // The file's own totals (999) play no part.
        QJsonObject o = order(u"SO-1"_s, customer, {line(u"Pen"_s, 2, price)});
        o.insert(u"grand_total"_s, 999);
        import({o});
        Toasts t;
        QVERIFY(await(_c->convertToInvoice(idOf(u"SO-1"_s))));
        QCOMPARE(t.take(), QStringList{u"Success | Invoice INV/2026/0001 created from imported order"_s});
        QCOMPARE(converted(), tables);
        // The controller's own copy must carry the invoice id too, not just the row on disk.
        QCOMPARE(find(u"SO-1"_s).createdInvoiceId, std::optional<qint64>(1));
        // The billing controller's item list has to follow the sale without being asked; otherwise
        // its screens would go on showing 10.
        QCOMPARE(_billing->items().first().currentStock, 8.0);
        // A second attempt makes nothing.
        QVERIFY(!await(_c->convertToInvoice(idOf(u"SO-1"_s))));
        QCOMPARE(t.take(), QStringList{u"Skipped | Already converted to invoice"_s});
        // Comparing the whole snapshot again also rules out a second stock movement, which would
        // leave 6 Pens.
        QCOMPARE(converted(), tables);
    }

    void refusals_data()
    {
        QTest::addColumn<QJsonObject>("file");
        QTest::addColumn<QString>("toast");

        QTest::newRow("no customer") << order(u"SO-1"_s, u"Mehta"_s, {line(u"Pen"_s, 1, 1)})
                                     << "Mapping needed | Map a customer first";
        // One unmapped line holds back the entire order; the mapped Pen is not billed by itself.
        QTest::newRow("a line not mapped") << order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 1, 1), line(u"Ink"_s, 1, 1)})
                                           << "Mapping needed | Map every item first";
        // An order without lines counts as not fully mapped, so no empty invoice comes out of it.
        QTest::newRow("no lines") << order(u"SO-1"_s, u"Asha"_s, {}) << "Mapping needed | Map every item first";
        // Customer and item both match here, which leaves the quantity as the sole ground for
        // refusal. An OUT movement of -5 would turn a stock of 10 into 15.
        QTest::newRow("quantity -5 would raise the stock") << order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, -5, 10)})
                                                           << "Invalid item | Quantity must be greater than 0";
        // The import finds "Late" in the database and maps it, yet the conversion looks in the
        // loaded list, where it is absent.
        QTest::newRow("an item the catalogue list does not hold")
            << order(u"SO-1"_s, u"Asha"_s, {line(u"Late"_s, 1, 1)}) << "Mapping needed | Mapped item missing in catalog";
    }
    void refusals()
    {
        // Within this test the name hides the file() helper; import() below still reaches the
        // helper, being a method of its own.
        QFETCH(QJsonObject, file);
        QFETCH(QString, toast);
        start();
        // In the database but not in the controller's list, which was read before.
        addItem(u"Late"_s, 4);
        import({file});
        // Taken after the import, so a difference later can come only from the refused conversion.
        const QString before = converted();
        const QString status = find(u"SO-1"_s).statusCode();
        Toasts t;
        QVERIFY(!await(_c->convertToInvoice(idOf(u"SO-1"_s))));
        QCOMPARE(t.take(), QStringList{toast});
        QCOMPARE(converted(), before);
        // A refusal leaves the status as the import set it, so the order can be corrected and
        // tried again.
        QCOMPARE(find(u"SO-1"_s).statusCode(), status);
    }

    // Two clicks before the first conversion is done, or a copy older than a conversion made
    // elsewhere: exactly one invoice.
    void secondClickDuringTheFirst()
    {
        start();
        import({order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 2, 100)})});
        Toasts t;
        const qint64 id = idOf(u"SO-1"_s);
        // Both calls are made before either is awaited, which puts the second in line while the
        // first is under way. Awaiting in between would test a plain repeat instead.
        auto first = _c->convertToInvoice(id);
        auto second = _c->convertToInvoice(id);
        QVERIFY(await(std::move(first)));
        QVERIFY(!await(std::move(second)));
        QCOMPARE(t.take(), QStringList({u"Success | Invoice INV/2026/0001 created from imported order"_s,
                                        u"Skipped | Already converted to invoice"_s}));
        // With 2 Pens sold once, 8 remain; a conversion that ran twice would leave 6 and a second
        // invoice.
        QCOMPARE(cli(u"SELECT count(*) FROM invoices; SELECT current_stock FROM items WHERE id = 1"_s), u"1\n8.0"_s);
    }

    void batchMeetsAnOrderConvertedMeanwhile()
    {
        start();
        import({order(u"A"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)}), order(u"B"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)}),
                order(u"C"_s, u"Asha"_s, {line(u"Soap"_s, 1, 40)})});
        // B became an invoice behind the controller's back: its copy still says READY.
        const qint64 elsewhere = addDoc({u"INV/2026/0050"_s, u"2026-05-01"_s, u"INVOICE"_s, 118, 0, 1});
        // Written straight to the database, so the controller gets no signal and its list grows
        // stale.
        exec(u"UPDATE imported_sales_orders SET status = 'INVOICED', created_invoice_id = ? WHERE source_order_number = 'B'"_s,
             {elsewhere});
        // Makes sure the starting point is right: if the copy already said INVOICED, the batch
        // would not try B and the test would prove nothing.
        QCOMPARE(find(u"B"_s).statusCode(), u"READY"_s);
        Toasts t;
        // Down the list as shown, newest first: C, B, A.
        QCOMPARE(await(_c->convertReadyInBatch()), 2);
        // Numbering goes on from the 0050 entered by hand. C takes 0051 and A takes 0052, so the
        // skipped B uses up no number.
        QCOMPARE(t.take(), QStringList({u"Success | Invoice INV/2026/0051 created from imported order"_s,
                                        u"Skipped | Already converted to invoice"_s,
                                        u"Success | Invoice INV/2026/0052 created from imported order"_s}));
        // The outside invoice has id 1, C's has 2 and A's has 3. Only C and A move stock, which
        // gives two log rows, Pen 10 - 1 = 9 and Soap 5 - 1 = 4.
        QCOMPARE(cli(u"SELECT source_order_number, status, created_invoice_id FROM imported_sales_orders ORDER BY id;"
                     "SELECT count(*) FROM invoices; SELECT count(*) FROM sys_inventory_logs;"
                     "SELECT current_stock FROM items ORDER BY id"_s),
                 u"A|INVOICED|3\nB|INVOICED|1\nC|INVOICED|2\n3\n2\n9.0\n4.0"_s);
        // Being skipped also brings the stale copy up to date with the invoice made elsewhere.
        QCOMPARE(find(u"B"_s).createdInvoiceId, std::optional<qint64>(elsewhere));
    }

    void markingRejectedLeavesNoInvoice()
    {
        start();
        import({order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 2, 100)})});
        // The trigger rejects an update that sets created_invoice_id, so creating the invoice
        // succeeds as far as marking the order and fails there. Everything written for it up to
        // that point has to be rolled back.
        exec(u"CREATE TRIGGER refuse BEFORE UPDATE OF created_invoice_id ON imported_sales_orders "
             "BEGIN SELECT RAISE(ABORT, 'marking refused'); END"_s);
        const QString before = converted();
        Toasts t;
        QVERIFY(!await(_c->convertToInvoice(idOf(u"SO-1"_s))));
        QCOMPARE(t.take(), QStringList{u"Error | Failed to create invoice from imported order: marking refused"_s});
        // Invoice, lines, movement, stock and queue are as before: one transaction covers them
        // together.
        QCOMPARE(converted(), before);
        // The lists in memory must not run ahead of the database either, so neither the invoice
        // nor the INVOICED status may show up there.
        QCOMPARE(_billing->invoices().size(), 0);
        QCOMPARE(find(u"SO-1"_s).statusCode(), u"READY"_s);
    }

    // A mapping saved from a copy older than a conversion leaves the invoice's mark alone.
    void staleMappingSaveKeepsTheInvoice()
    {
        start();
        import({order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 2, 100)})});
        const qint64 elsewhere = addDoc({u"INV/2026/0050"_s, u"2026-05-01"_s});
        // No WHERE is needed, as the queue holds a single order.
        exec(u"UPDATE imported_sales_orders SET status = 'INVOICED', created_invoice_id = ?"_s, {elsewhere});
        await(_c->setMappedCustomer(idOf(u"SO-1"_s), 2));
        // The new customer is stored, but status and invoice id keep the values from the database.
        // Had the stale READY been written back, the order could be invoiced a second time.
        QCOMPARE(cli(u"SELECT status, created_invoice_id, mapped_customer_id FROM imported_sales_orders"_s),
                 u"INVOICED|%1|2"_s.arg(elsewhere));
        Toasts t;
        QVERIFY(!await(_c->convertToInvoice(idOf(u"SO-1"_s))));
        QCOMPARE(t.take(), QStringList{u"Skipped | Already converted to invoice"_s});
        QCOMPARE(cli(u"SELECT count(*) FROM invoices"_s), u"1"_s);
    }

    void batchGoesOnPastARefusal()
    {
        start();
        // A customer the billing list has not read yet: matched by the import, refused by the conversion.
        addCustomer(u"Newcomer"_s);
        import({order(u"A"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)}), order(u"B"_s, u"Newcomer"_s, {line(u"Pen"_s, 1, 100)}),
                order(u"C"_s, u"Ravi"_s, {line(u"Soap"_s, 1, 40)})});
        Toasts t;
        // The batch runs C, B, A. B is refused in the middle, and the returned count covers just
        // the two that became invoices.
        QCOMPARE(await(_c->convertReadyInBatch()), 2);
        // Toasts come in processing order, so index 1 belongs to B.
        QCOMPARE(t.take().at(1), u"Mapping needed | Map a customer first"_s);
        QCOMPARE(find(u"B"_s).statusCode(), u"READY"_s);
        QCOMPARE(find(u"C"_s).statusCode(), u"INVOICED"_s);
    }

    // Manual changes and what the order's status and messages become.
    void manualChanges()
    {
        start();
        import({order(u"SO-1"_s, u"Mehta"_s, {line(u"Pencil"_s, 1, 10), line(u"Soap"_s, 2, 40)})});
        const qint64 id = idOf(u"SO-1"_s);
        // The line is addressed by its own id throughout; the checks below show that saving the
        // order does not renumber it.
        const qint64 pencil = *find(u"SO-1"_s).items.at(0).id;
        QCOMPARE(state(u"SO-1"_s), u"NEEDS_REVIEW customer=- [Item \"Pencil\" needs manual mapping; Customer \"Mehta\" "
                                   "needs manual mapping] {Pencil=-; Soap=2}"_s);
        // Two changes asked for at once: the second runs on what the first stored.
        auto a = _c->setMappedItem(id, pencil, 1);
        // Started before the first is awaited. If it worked on a copy taken earlier, it would
        // write the Pencil line back unmapped and the order would not become READY.
        auto b = _c->setMappedCustomer(id, 1);
        await(std::move(a));
        await(std::move(b));
        QCOMPARE(state(u"SO-1"_s), u"READY customer=1 [] {Pencil=1; Soap=2}"_s);
        QCOMPARE(*find(u"SO-1"_s).items.at(0).id, pencil); // lines keep their ids
        // An empty optional takes the mapping away again.
        await(_c->setMappedItem(id, pencil, std::nullopt));
        // Unmapping by hand puts a message on the line as well as on the order; after the import
        // above, only the order had one.
        QCOMPARE(state(u"SO-1"_s), u"NEEDS_REVIEW customer=1 [Item \"Pencil\" needs manual mapping] "
                                   "{Pencil=- Item needs manual mapping; Soap=2}"_s);
        // Set aside, an order stays aside whatever is mapped; Restore matches it again.
        await(_c->setStatus(id, Status::ignored));
        // The mapping itself is stored; it shows up as Pencil=1 after the revalidation below.
        await(_c->setMappedItem(id, pencil, 1));
        QCOMPARE(find(u"SO-1"_s).statusCode(), u"IGNORED"_s);
        await(_c->revalidate(id));
        // The hand-picked customer stays, but matching does not find it: back to review.
        QCOMPARE(state(u"SO-1"_s), u"NEEDS_REVIEW customer=1 [Item \"Pencil\" needs manual mapping; Customer \"Mehta\" "
                                   "needs manual mapping] {Pencil=1; Soap=2}"_s);
        // The customer comes into the catalogue: matched at the next revalidation.
        exec(u"UPDATE customers SET name = 'Mehta' WHERE id = 2"_s);
        // Both rows are renamed behind the controllers, and no list is reloaded here; the next
        // revalidation still has to find them. Customer 2, now matched by name, then replaces the
        // hand-picked 1.
        exec(u"UPDATE items SET name = 'Pencil' WHERE id = 1"_s);
        await(_c->revalidate(id));
        QCOMPARE(state(u"SO-1"_s), u"READY customer=2 [] {Pencil=1; Soap=2}"_s);
    }

    void revalidateKeepsAnInvoicedOrderInvoiced()
    {
        start();
        import({order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)})});
        const qint64 id = idOf(u"SO-1"_s);
        QVERIFY(await(_c->convertToInvoice(id)));
        await(_c->revalidate(id));
        // Neither matching again nor a new customer may turn the order back to READY, since that
        // would offer it for conversion once more.
        await(_c->setMappedCustomer(id, 2));
        QCOMPARE(cli(u"SELECT status, created_invoice_id FROM imported_sales_orders"_s), u"INVOICED|1"_s);
        QCOMPARE(_c->countFor(Status::ready), 0);
        // Ignored and restored, it is an invoiced order again.
        await(_c->setStatus(id, Status::ignored));
        await(_c->revalidate(id));
        // The invoice id outlives the time as IGNORED, and revalidation goes by it instead of by
        // the mappings, which would give READY.
        QCOMPARE(find(u"SO-1"_s).statusCode(), u"INVOICED"_s);
    }

    void savingLines_data()
    {
        // Quantity and price are text because saveItem() takes what was typed in the dialog and
        // does the reading itself.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("refusal");

        QTest::newRow("no name") << "  " << "1" << "10" << "Item name is required";
        QTest::newRow("quantity 0") << "Oil" << "0" << "10" << "Quantity must be greater than 0";
        QTest::newRow("quantity unreadable") << "Oil" << "two" << "10" << "Quantity must be greater than 0";
        // An empty price is not read as 0: it is refused, while a typed 0 is accepted in the last
        // row.
        QTest::newRow("no price") << "Oil" << "1" << "" << "Unit price cannot be negative";
        QTest::newRow("negative price") << "Oil" << "1" << "-1" << "Unit price cannot be negative";
        QTest::newRow("a price of 0 is accepted") << "Oil" << "3" << "0" << "";
    }
    void savingLines()
    {
        QFETCH(QString, name);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, refusal);
        start();
        import({order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)})});
        const QString before = cli(u"SELECT * FROM imported_sales_order_items"_s);
        Toasts t;
        // The two -1 stand for a new line and for no catalogue item. The call hands back the
        // refusal at once, or an empty text when the line is accepted; the saving then goes on by
        // itself.
        QCOMPARE(_c->saveItem(idOf(u"SO-1"_s), -1, -1, u" note "_s, name, quantity, price), refusal);
        if (!refusal.isEmpty()) {
            QCOMPARE(t.take(), QStringList{u"Invalid item | "_s + refusal});
            QCOMPARE(cli(u"SELECT * FROM imported_sales_order_items"_s), before);
            return;
        }
        // There is no task to await here, so the test polls until the second line appears in the
        // controller's copy.
        QTRY_COMPARE(find(u"SO-1"_s).items.size(), 2);
        // Name and description are stored trimmed, the line total is worked out as 3 × 0 = 0, and
        // the missing mapping prints as an empty field.
        QCOMPARE(cli(u"SELECT source_item_name, source_description, quantity, unit_price, line_total, mapped_item_id, "
                     "validation_messages FROM imported_sales_order_items ORDER BY id"_s),
                 u"Pen||1.0|100.0|100.0|1|[]\nOil|note|3.0|0.0|0.0||[\"Item needs manual mapping\"]"_s);
        // One new unmapped line is enough to take a READY order back to review.
        QCOMPARE(state(u"SO-1"_s), u"NEEDS_REVIEW customer=1 [Item \"Oil\" needs manual mapping] "
                                   "{Pen=1; Oil=- Item needs manual mapping}"_s);
    }

    void editingALineKeepsItsPlace()
    {
        start();
        import({order(u"SO-1"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100), line(u"Ink"_s, 1, 5)})});
        const ImportedSalesOrder o = find(u"SO-1"_s);
        // Replaces the unmapped Ink line by Soap, mapped to item 2. The name is trimmed and the
        // total becomes 2.5 × 40 = 100.
        QVERIFY(await(_c->saveImportedItem(*o.id, o.items.at(1).id, 2, u""_s, u" Soap "_s, 2.5, 40)));
        QCOMPARE(cli(u"SELECT id, source_item_name, quantity, unit_price, line_total, mapped_item_id "
                     "FROM imported_sales_order_items ORDER BY id"_s),
                 u"1|Pen|1.0|100.0|100.0|1\n2|Soap|2.5|40.0|100.0|2"_s);
        // With its last unmapped line gone, the order becomes READY without a separate
        // revalidation.
        QCOMPARE(find(u"SO-1"_s).statusCode(), u"READY"_s);
        // In the fresh database the Pen line has id 1, as the comparison above shows.
        await(_c->deleteImportedItem(*o.id, 1));
        QCOMPARE(cli(u"SELECT group_concat(source_item_name) FROM imported_sales_order_items"_s), u"Soap"_s);
    }

    void deletingOrders()
    {
        start();
        import({order(u"A"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)}), order(u"B"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)})});
        QVERIFY(await(_c->convertToInvoice(idOf(u"A"_s))));
        Toasts t;
        QVERIFY(!await(_c->deleteOrder(idOf(u"A"_s))));
        QCOMPARE(t.take(), QStringList{u"Cannot delete | Invoiced orders stay in the queue, so a new import of them is "
                                       "caught as a duplicate"_s});
        QVERIFY(await(_c->deleteOrder(idOf(u"B"_s))));
        // Deleting B takes its line along; the one line left belongs to A.
        QCOMPARE(cli(u"SELECT source_order_number FROM imported_sales_orders; "
                     "SELECT count(*) FROM imported_sales_order_items"_s),
                 u"A\n1"_s);
        QCOMPARE(_c->totalCount(), 1);
    }

    // The screen's actions started and the controller destroyed before the database answers (the
    // program closing): the writes already sent finish, nothing resumes on the destroyed controller,
    // and the ones still waiting in its queue never start.
    void destroyedWhileWritesWait()
    {
        start();
        import({order(u"A"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)}), order(u"B"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)})});
        Toasts t;
        // These calls return no task to wait for. The write for A is sent at once, while the
        // removal of B waits its turn in the controller's queue.
        _c->ignoreOrder(idOf(u"A"_s));
        _c->removeOrder(idOf(u"B"_s));
        _c->refresh();
        // Done here rather than left to cleanup(), because the models disappear with the
        // controller in the middle of the test.
        _ordersTester.reset();
        _customersTester.reset();
        _itemsTester.reset();
        QVERIFY(Registry::remove<ImportedSalesOrdersController>());
        _c = nullptr;
        // Closing lets the write already sent finish, so the rows read next are final.
        await(DatabaseService::instance().close());
        // A was ignored before the end came; B is still there because its removal had not begun.
        QCOMPARE(cli(u"SELECT source_order_number, status FROM imported_sales_orders ORDER BY id"_s),
                 u"A|IGNORED\nB|READY"_s);
        // The success messages would come from code resuming on the controller, so an empty list
        // shows that none did.
        QCOMPARE(t.take(), QStringList{});
    }

    void importToasts()
    {
        start();
        Toasts t;
        QVERIFY(!await(_c->importFromPath(_dir.filePath(u"gone.json"_s))));
        QCOMPARE(t.take(), QStringList{u"Import failed | File does not exist"_s});
        // A readable file without orders counts as a successful import, unlike the missing file
        // above.
        QVERIFY(await(_c->importFromPath(file({}))));
        QCOMPARE(t.take(), QStringList{u"Import complete | 0 new, 0 updated, 0 duplicate, 0 skipped. No orders found in file."_s});
        // A second import while one runs is refused.
        auto first = _c->importFromPath(file({order(u"A"_s, u"Asha"_s, {line(u"Pen"_s, 1, 100)}), QJsonObject{}}));
        // The flag is up as soon as the call returns, before anything is awaited, and this is what
        // lets the next call be turned away.
        QVERIFY(_c->isImporting());
        QVERIFY(!await(_c->importFromPath(file({}))));
        QVERIFY(await(std::move(first)));
        // The refusal is shown first, as the running import reports only at its end. The empty
        // object in the file has no order number and is skipped without stopping order A.
        QCOMPARE(t.take(), QStringList({u"Import failed | Another import is still running"_s,
                                        u"Import complete | 1 new, 0 updated, 0 duplicate, 1 skipped. Skipped order with "
                                        "missing order number."_s}));
        QVERIFY(!_c->isBusy());
        QCOMPARE(_c->totalCount(), 1);
    }

    // What choosing a catalogue item in the line dialog fills in.
    void prefill_data()
    {
        // "original" is the name the line came with. A name counts as typed by the user only if it
        // is not blank and differs from it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("filled");

        QTest::newRow("new line, empty fields") << "" << "" << "" << "Pen|100";
        // A price of 0 is treated as not yet filled in, like an empty field.
        QTest::newRow("the source name unchanged") << "Pen blue" << "Pen blue" << "0" << "Pen|100";
        // "abc" is no number, so the selling price replaces it.
        QTest::newRow("a name typed over it stays") << "Gel pen" << "Pen blue" << "abc" << "Gel pen|100";
        QTest::newRow("a price typed stays") << "  " << "" << "12.5" << "Pen|12.5";
    }
    void prefill()
    {
        QFETCH(QString, name);
        QFETCH(QString, original);
        QFETCH(QString, price);
        QFETCH(QString, filled);
        start();
        const QVariantMap m = _c->prefillFor(1, name, original, price);
        QCOMPARE(m.value(u"name"_s).toString() + u"|"_s + m.value(u"price"_s).toString(), filled);
        QCOMPARE(_c->itemStockLine(1), u"Stock: 10 · GST 18%"_s);
    }

    void catalogueChoices()
    {
        start();
        CatalogueChoiceModel *items = _c->itemChoices();
        // Two items plus the leading row for no mapping.
        QCOMPARE(items->rowCount(), 3);
        QCOMPARE(items->data(items->index(0), CatalogueChoiceModel::LabelRole).toString(), u"— Unmapped —"_s);
        QCOMPARE(items->data(items->index(1), CatalogueChoiceModel::LabelRole).toString(), u"Pen (GST 18%)"_s);
        QCOMPARE(items->data(items->index(1), CatalogueChoiceModel::DetailRole).toString(), u"Pen (₹100.00)"_s);
        QCOMPARE(items->rowOfId(2), 2);
        // An id the list does not hold falls back to row 0, which reads as unmapped; that row in
        // turn answers with the id -1.
        QCOMPARE(items->rowOfId(99), 0);
        QCOMPARE(items->idAt(0), -1);
        exec(u"UPDATE customers SET gstin = '29AAPFU0939F1ZV' WHERE id = 2"_s);
        // Only the billing controller is told to reload. The choices offered by the import
        // controller have to follow by themselves.
        await(_billing->reloadCustomers());
        CatalogueChoiceModel *customers = _c->customerChoices();
        QCOMPARE(customers->data(customers->index(2), CatalogueChoiceModel::LabelRole).toString(),
                 u"Ravi · 29AAPFU0939F1ZV"_s);
        QCOMPARE(customers->rowOfId(2), 2);
    }
};

// Runs on a core application without a GUI. As the Q_OBJECT class is declared in a .cpp file, the
// moc output has to be included after it.
QTEST_GUILESS_MAIN(ImportedSalesOrdersControllerTest)
#include "imported_sales_orders_controller_test.moc"
