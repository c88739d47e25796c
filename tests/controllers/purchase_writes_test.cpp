/*
 * Runs the purchasing controller's writes against a new database per test and compares the stored
 * rows, the toasts and the in-memory lists with expected text. A test fills the shop, starts the
 * controllers, calls a write, awaits it and reads the tables back. Suppliers, orders and older
 * bills are inserted before _c.start(), because the lists are loaded there. Expected strings name
 * items by id, 1 for Pen and 2 for Ink, so shop() has to create them in that order.
 */
#include "purchase_fixture.h"

#include "utils/number_text.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

using namespace PurchaseFixture;

// Purchase orders and purchase invoices: what each write leaves in the four purchase tables, the stock
// movements and the items' stock, read back with the sqlite3 tool.
class PurchaseWritesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Declared after _env, so that even without cleanup() the controllers are destroyed before the
    // environment they run in.
    Controllers _c;
    // Row ids, set by shop() for each test. Data functions run before init() and shop(), so they
    // cannot rely on these and write literal ids or flags instead.
    qint64 _pen = 0, _ink = 0, _local = 0, _outside = 0;

    // Dereferences the controller held by _c, so it may be called only between _c.start() and
    // cleanup().
    PurchaseController &pc() { return *_c.purchase; }

    // The shop of 27 with Pen (id 1, stock 10) and Ink (id 2, stock 5), both at 18 %; a supplier in 27
    // and one in 29.
    void shop()
    {
        _pen = addShop();
        _ink = addItem(QStringLiteral("Ink"), 5, 18);
        _local = addSupplier(QStringLiteral("Mehta Paper Mart"), QStringLiteral("27"));
        _outside = addSupplier(QStringLiteral("Karnataka Stationers"), QStringLiteral("29"));
    }

    // Saves through the controller, so stock and movement rows come with the bill, whereas
    // addBill() inserts a bare header. Supplier 0 stands for _local. The id is looked up by number
    // and is 0 when no such row exists; a failed save only warns, and the test then fails at its
    // own comparisons.
    qint64 savedBill(const QString &number, QList<PurchaseOrderItem> lines, qint64 supplier = 0)
    {
        const bool ok = await(pc().savePurchaseInvoice(bill(number, supplier ? supplier : _local), lines));
        if (!ok)
            qWarning("the bill was not saved");
        return cli(QStringLiteral("SELECT id FROM purchase_invoices WHERE pi_number = '%1'").arg(number)).toLongLong();
    }

    // Writes an order with one line straight into the tables. Call it before _c.start(), or
    // orderById() will not find the order. The total is quantity x rate without tax: 2 x 100 gives
    // 200.
    qint64 order(double qty, double rate, qint64 item, qint64 supplier, const QString &status = QStringLiteral("RECEIVED"))
    {
        const qint64 id = addOrder(QStringLiteral("PO/2026/0001"), supplier, QStringLiteral("2026-03-20"), status, qty * rate);
        addOrderLine(id, item, qty, rate);
        return id;
    }

    // The six header sums of a bill, joined by '|' as the tool prints them. Real columns keep a
    // decimal, hence "300.0|27.0|27.0|0.0|0.0|354.0".
    QString totals(const QString &number)
    {
        return cli(QStringLiteral("SELECT total_taxable, total_cgst, total_sgst, total_igst, total_cess, grand_total "
                                  "FROM purchase_invoices WHERE pi_number = '%1'")
                       .arg(number));
    }

private slots:
    void initTestCase() { initTestProcess(); }
    // Runs before each data row as well as before each plain test, so rows of one table cannot see
    // each other's writes.
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        // The toast queue is a single instance that outlives the test, so messages of the previous
        // one are dropped here.
        ToastQueue::instance()->clear();
    }
    void cleanup()
    {
        // The purchasing controller was given a plain pointer to the billing controller, so
        // _c.reset() drops the model testers first, then purchasing, then billing. The environment
        // goes last.
        _c.reset();
        _env.reset();
    }

    // ---- Purchase invoices ----

    void savingABillBringsStockIn_data()
    {
        // An empty supplierState is stored as NULL, which leaves the GSTIN to tell the supplier's
        // state.
        QTest::addColumn<QString>("supplierState");
        QTest::addColumn<QVariant>("supplierGstin");
        QTest::addColumn<QList<double>>("inkQuantities");
        QTest::addColumn<QString>("inkStock");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("headerTotals");
        // 3 x 100 = 300 taxable; 18 % of it is 54, split into 27 and 27; 300 + 54 = 354.
        QTest::newRow("stock 5 + 3 = 8 with one IN row") << "27" << QVariant() << QList<double>{3} << "8.0"
                                                         << "2:3.0:PIN/2026/0001" << "300.0|27.0|27.0|0.0|0.0|354.0";
        // 5 + 3 + 2 = 10 in stock. The two lines are not merged into one movement: each keeps its
        // own row under the same reference. Taxable 500 plus 90 tax makes 590.
        QTest::newRow("two lines of one item: two rows, stock raised twice")
            << "27" << QVariant() << QList<double>{3, 2} << "10.0" << "2:3.0:PIN/2026/0001 2:2.0:PIN/2026/0001"
            << "500.0|45.0|45.0|0.0|0.0|590.0";
        // line() hands over CGST and SGST halves here too, so the controller must work out the
        // split itself from the supplier: 27 + 27 becomes 54 in the IGST column.
        QTest::newRow("supplier of another state: the tax is IGST")
            << "29" << QVariant() << QList<double>{3} << "8.0" << "2:3.0:PIN/2026/0001" << "300.0|0.0|0.0|54.0|0.0|354.0";
        // The first two digits of the GSTIN are the state code, so 29 against the shop's 27 makes
        // the purchase inter-state.
        QTest::newRow("no state code, a GSTIN of 29: IGST") << "" << QVariant("29AAACR5055K1Z5") << QList<double>{3}
                                                              << "8.0" << "2:3.0:PIN/2026/0001"
                                                              << "300.0|0.0|0.0|54.0|0.0|354.0";
        QTest::newRow("no state code, a GSTIN of 27: halves") << "" << QVariant("27AAPFU0939F1ZV") << QList<double>{3}
                                                                << "8.0" << "2:3.0:PIN/2026/0001"
                                                                << "300.0|27.0|27.0|0.0|0.0|354.0";
    }
    void savingABillBringsStockIn()
    {
        QFETCH(QString, supplierState);
        QFETCH(QVariant, supplierGstin);
        QFETCH(QList<double>, inkQuantities);
        QFETCH(QString, inkStock);
        QFETCH(QString, moves);
        QFETCH(QString, headerTotals);
        shop();
        // Added before _c.start(), so that the supplier is already stored when the controller
        // loads its lists.
        const qint64 supplier =
            addSupplier(QStringLiteral("Supplier"), supplierState.isEmpty() ? QVariant() : QVariant(supplierState), supplierGstin);
        _c.start();
        Toasts t;
        QList<PurchaseOrderItem> lines;
        for (double q : inkQuantities)
            lines << line(_ink, q, 100);
        // A spy records only what is emitted after it is made, so it is set up after the initial
        // load, whose own reset does not count, and before the save.
        QSignalSpy resets(pc().invoiceModel(), &QAbstractItemModel::modelReset);
        QVERIFY(await(pc().savePurchaseInvoice(bill(QStringLiteral("PIN/2026/0001"), supplier), lines)));
        QCOMPARE(stockOf(_ink), inkStock);
        // Pen is not on the bill, so its stock must stay at 10.
        QCOMPARE(stockOf(_pen), QStringLiteral("10.0"));
        QCOMPARE(movements(), moves);
        QCOMPARE(totals(QStringLiteral("PIN/2026/0001")), headerTotals);
        // The line's movement carries its taxable value and all of its tax.
        QCOMPARE(cli("SELECT taxable_amount, gst_amount FROM sys_inventory_logs ORDER BY id LIMIT 1"),
                 QStringLiteral("%1|%2").arg(NumberText::shortest(inkQuantities.first() * 100),
                                             NumberText::shortest(inkQuantities.first() * 18)));
        QCOMPARE(t.take(), QStringList{"Success | Purchase Invoice PIN/2026/0001 saved. Stock updated."});
        // Placed in the list and the catalogue caught up, without a reset of either.
        QCOMPARE(resets.size(), 0);
        QCOMPARE(pc().purchaseInvoices().size(), 1);
        QCOMPARE(pc().purchaseInvoices().first().items.size(), inkQuantities.size());
        // The number is formatted with one decimal to match the text of the sqlite3 tool: 8
        // becomes "8.0".
        QCOMPARE(QString::number(_c.billing->items().at(0).currentStock, 'f', 1), inkStock); // Ink sorts first
    }

    void aFailedBillLeavesEveryTableAsItWas_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<qint64>("secondItem");
        QTest::addColumn<QString>("toast");
        // Item 1 is Pen and valid, so the repeated number is the only reason for this row to fail.
        QTest::newRow("number already stored") << "PIN/2026/0001" << qint64(1)
                                               << "Error | Failed to save Purchase Invoice: UNIQUE constraint failed: "
                                                  "purchase_invoices.pi_number";
        QTest::newRow("failing statement mid-batch: unknown item on line 2")
            << "PIN/2026/0002" << qint64(999) << "Error | Failed to save Purchase Invoice: FOREIGN KEY constraint failed";
    }
    void aFailedBillLeavesEveryTableAsItWas()
    {
        QFETCH(QString, number);
        QFETCH(qint64, secondItem);
        QFETCH(QString, toast);
        shop();
        _c.start();
        savedBill(QStringLiteral("PIN/2026/0001"), {line(_pen, 1, 10)});
        Toasts t;
        // Taken after the first bill is stored, so the comparison also proves that this bill, its
        // lines, its movement and Pen's stock of 11 survive the failure.
        const QString before = purchaseSnapshot();
        QVERIFY(!await(pc().savePurchaseInvoice(bill(number, _local), {line(_ink, 2, 10), line(secondItem, 1, 10)})));
        QCOMPARE(purchaseSnapshot(), before);
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 1);
        // Only the beginning is compared, because the database's error text may go on after the
        // part that matters.
        QVERIFY2(toasts.first().startsWith(toast), qPrintable(toasts.first()));
        // The list in memory must not keep the refused bill either.
        QCOMPARE(pc().purchaseInvoices().size(), 1);
    }

    void billsRefusedBeforeAnyWrite_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<PurchaseOrderItem>("badLine");
        QTest::addColumn<QString>("toast");
        // Item 2 is Ink, written as a number because this function runs before shop() has set
        // _ink.
        const PurchaseOrderItem fine = line(2, 1, 10);
        // Copies the valid line and changes one field. The derived amounts stay those of 1 x 10 at
        // 18 %, 10 taxable and 11.8 in total, so the refusal has to come from the changed field
        // itself.
        auto with = [&](auto change) {
            PurchaseOrderItem l = fine;
            change(l);
            return l;
        };
        const QString credit = QStringLiteral("Error | A purchase invoice cannot carry a credit note number");
        const QString amount = QStringLiteral("Error | Please enter a valid amount");
        QTest::newRow("credit note number CN/2026/0003") << "CN/2026/0003" << fine << credit;
        // This number lacks the CN/ prefix. It is refused because the test stores a credit note
        // under it, so a check of the prefix alone would let it through.
        QTest::newRow("number of a stored credit note") << "CN-OLD-7" << fine << credit;
        QTest::newRow("blank number") << "   " << fine << "Error | Fill all required fields";
        QTest::newRow("quantity 0") << "B-1" << with([](auto &l) { l.quantity = 0; }) << amount;
        QTest::newRow("negative quantity") << "B-1" << with([](auto &l) { l.quantity = -2; }) << amount;
        QTest::newRow("negative price") << "B-1" << with([](auto &l) { l.rate = -5; }) << amount;
        QTest::newRow("tax 101 %") << "B-1" << with([](auto &l) { l.taxRate = 101; }) << amount;
        // Comparisons with NaN are false, so a plain "quantity <= 0" test would not catch it.
        QTest::newRow("quantity not a number")
            << "B-1" << with([](auto &l) { l.quantity = std::numeric_limits<double>::quiet_NaN(); }) << amount;
        QTest::newRow("price beyond the input bound") << "B-1" << with([](auto &l) { l.rate = 2e11; }) << amount;
    }
    void billsRefusedBeforeAnyWrite()
    {
        QFETCH(QString, number);
        QFETCH(PurchaseOrderItem, badLine);
        QFETCH(QString, toast);
        shop();
        // Written before the load. It is needed by the CN-OLD-7 row and does no harm to the
        // others.
        addDoc({.number = QStringLiteral("CN-OLD-7"), .date = QStringLiteral("2025-01-05"), .type = QStringLiteral("CREDIT_NOTE")});
        _c.start();
        Toasts t;
        const QString before = purchaseSnapshot();
        // The doubtful line comes second, after a valid one, so a check that stopped at the first
        // line would be noticed.
        QVERIFY(!await(pc().savePurchaseInvoice(bill(number, _local), {line(_pen, 1, 10), badLine})));
        QCOMPARE(purchaseSnapshot(), before);
        QCOMPARE(t.take(), QStringList{toast});
        // A lower-case prefix is no credit note number and is taken.
        QVERIFY(await(pc().savePurchaseInvoice(bill(QStringLiteral("cn/2026/0003"), _local), {line(_pen, 1, 10)})));
    }

    // The expected values follow from Pen 10 + 2 = 12 and Ink 5 + 10 = 15 after the first save. A
    // rewrite takes the old quantities back and brings the new ones in.
    void rewritingABillMovesOnlyTheDifference_data()
    {
        QTest::addColumn<QString>("newNumber");
        QTest::addColumn<QList<double>>("newInk"); // Ink quantities of the new lines
        QTest::addColumn<bool>("keepPen");
        // -1 selects the supplier of state 29. A flag is used because the real id does not exist
        // yet when the table is built.
        QTest::addColumn<qint64>("supplier"); // 0: the same
        QTest::addColumn<QString>("stocks");  // Pen|Ink
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("headerTotals");
        // Stored: Ink 10 and Pen 2 under PIN/2026/0001; stock Pen 12, Ink 15.
        QTest::newRow("10 to 4: stock lower by 6, one IN row of 4")
            << "PIN/2026/0001" << QList<double>{4} << true << qint64(0) << "12.0|9.0"
            << "2:4.0:PIN/2026/0001 1:2.0:PIN/2026/0001" << "600.0|54.0|54.0|0.0|0.0|708.0";
        // With its line gone Pen falls from 12 back to 10, and its movement row disappears instead
        // of being balanced by another one.
        QTest::newRow("Pen's line removed: its stock and row go back")
            << "PIN/2026/0001" << QList<double>{10} << false << qint64(0) << "10.0|15.0" << "2:10.0:PIN/2026/0001"
            << "1000.0|90.0|90.0|0.0|0.0|1180.0";
        // Movements refer to the bill by its number, not its id, so a new number must reach them
        // as well. Otherwise a later rewrite would look for rows under a number they do not carry.
        QTest::newRow("renamed: the rows move to the new number")
            << "SUP-77" << QList<double>{10} << true << qint64(0) << "12.0|15.0" << "2:10.0:SUP-77 1:2.0:SUP-77"
            << "1200.0|108.0|108.0|0.0|0.0|1416.0";
        // Quantities are unchanged, so stock stays put; only the 216 of tax moves from the two
        // halves of 108 into IGST.
        QTest::newRow("supplier of another state: IGST")
            << "PIN/2026/0001" << QList<double>{10} << true << qint64(-1) << "12.0|15.0"
            << "2:10.0:PIN/2026/0001 1:2.0:PIN/2026/0001" << "1200.0|0.0|0.0|216.0|0.0|1416.0";
    }
    void rewritingABillMovesOnlyTheDifference()
    {
        QFETCH(QString, newNumber);
        QFETCH(QList<double>, newInk);
        QFETCH(bool, keepPen);
        QFETCH(qint64, supplier);
        QFETCH(QString, stocks);
        QFETCH(QString, moves);
        QFETCH(QString, headerTotals);
        shop();
        _c.start();
        // Ink is saved first and Pen second, which is why the expected movements list item 2
        // before item 1.
        const qint64 id = savedBill(QStringLiteral("PIN/2026/0001"), {line(_ink, 10, 100), line(_pen, 2, 100)});
        // Pins the starting stock, so that a wrong result below can be blamed on the rewrite and
        // not on the first save.
        QCOMPARE(cli("SELECT group_concat(current_stock, '|') FROM items"), QStringLiteral("12.0|15.0"));
        QList<PurchaseOrderItem> lines;
        for (double q : newInk)
            lines << line(_ink, q, 100);
        if (keepPen)
            lines << line(_pen, 2, 100);
        Toasts t;
        PurchaseInvoice edited = bill(newNumber, supplier < 0 ? _outside : _local, id);
        QVERIFY(await(pc().updatePurchaseInvoice(edited, lines)));
        QCOMPARE(cli("SELECT group_concat(current_stock, '|') FROM items"), stocks);
        // A row of the old quantity left behind would show here: 10 to 4 must leave one IN row of
        // 4, not the row of 10 beside a correction.
        QCOMPARE(movements(), moves);
        QCOMPARE(totals(newNumber), headerTotals);
        // The new lines replace the stored ones; lines merely added would give a higher count.
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_invoice_items"), QString::number(lines.size()));
        QCOMPARE(t.take(), QStringList{"Success | Purchase Invoice " + newNumber + " updated. Stock adjusted."});
        QCOMPARE(pc().purchaseInvoices().first().piNumber, newNumber);
        // The billing list is sorted by name, so index 1 is Pen, and the first part of stocks is
        // Pen's figure. The list in memory must agree with the table.
        QCOMPARE(_c.billing->items().at(1).currentStock, stocks.section(u'|', 0, 0).toDouble());
    }

    void rewritingARecordWithoutIdWritesNothing()
    {
        shop();
        _c.start();
        savedBill(QStringLiteral("PIN/2026/0001"), {line(_ink, 10, 100)});
        Toasts t;
        const QString before = purchaseSnapshot();
        // bill() is called without an id. The number matches a stored bill, yet the record must
        // not be matched by number and rewritten.
        QVERIFY(!await(pc().updatePurchaseInvoice(bill(QStringLiteral("PIN/2026/0001"), _local), {line(_ink, 4, 100)})));
        QCOMPARE(purchaseSnapshot(), before);
        QCOMPARE(t.take(), QStringList{"Error | Failed to update Purchase Invoice: the purchase invoice has not been "
                                       "saved yet"});
    }

    // Both rewrites are requested before either is awaited. Stock goes 15, then 11 with 6 on the
    // bill, then 7 with 2. If the second still took back the original 10, the result would be 11 -
    // 10 + 2 = 3.
    void twoRewritesInFlightEndAsTheLast()
    {
        shop();
        _c.start();
        const qint64 id = savedBill(QStringLiteral("PIN/2026/0001"), {line(_ink, 10, 100)});
        auto first = pc().updatePurchaseInvoice(bill(QStringLiteral("PIN/2026/0001"), _local, id), {line(_ink, 6, 100)});
        auto second = pc().updatePurchaseInvoice(bill(QStringLiteral("PIN/2026/0001"), _local, id), {line(_ink, 2, 100)});
        QVERIFY(await(std::move(first)));
        QVERIFY(await(std::move(second)));
        QCOMPARE(stockOf(_ink), QStringLiteral("7.0"));
        // One row of the last quantity: the second rewrite has to remove the row left by the
        // first, not just the original one.
        QCOMPARE(movements(), QStringLiteral("2:2.0:PIN/2026/0001"));
    }

    // The bill and the credit note both concern Pen. Deleting the note must choose movement rows
    // by the note's own reference; choosing by item would take the bill's row along.
    void aCreditNoteDeletedWithTheBillsItemsLeavesTheBillsRows()
    {
        shop();
        _c.start();
        savedBill(QStringLiteral("PIN/2026/0001"), {line(_pen, 3, 10)});
        auto &b = *_c.billing;
        b.selectCustomer(b.customers().first());
        // Index 1 is Pen because the billing list is sorted by name, with Ink at 0.
        QVERIFY(b.addMasterItemToInvoice(b.items().at(1), 1, 100)); // Pen
        await(b.saveDocument(QStringLiteral("Returned"), DocumentType::CREDIT_NOTE, std::nullopt, std::nullopt));
        // 10 in the shop, 3 from the bill and 1 returned by the customer make 14.
        QCOMPARE(stockOf(_pen), QStringLiteral("14.0"));
        const qint64 note = cli("SELECT id FROM invoices WHERE invoice_number = 'CN/2026/0001'").toLongLong();
        QVERIFY(await(b.deleteInvoice(note)));
        // Only the returned piece leaves again: 14 - 1 = 13, with the bill's 3 still counted.
        QCOMPARE(stockOf(_pen), QStringLiteral("13.0"));
        QCOMPARE(movements(), QStringLiteral("1:3.0:PIN/2026/0001"));
    }

    void aFailedReloadAfterTheCommitIsNoFailedSave()
    {
        shop();
        _c.start();
        // The stored row no longer reads as a record once written: the save has happened, the re-read fails.
        exec(QStringLiteral("CREATE TRIGGER spoil AFTER INSERT ON purchase_invoices BEGIN "
                            "UPDATE purchase_invoices SET invoice_date = 'soon' WHERE id = NEW.id; END"));
        Toasts t;
        // The result must be true: a caller told false might save again, although bill and stock
        // are already written.
        QVERIFY(await(pc().savePurchaseInvoice(bill(QStringLiteral("PIN/2026/0001"), _local), {line(_ink, 3, 100)})));
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 2);
        // The reload error comes first and names the bill as saved; the cause follows the colon
        // and is not compared.
        QVERIFY2(toasts.at(0).startsWith("Error | Purchase Invoice PIN/2026/0001 saved, but the list could not be "
                                         "refreshed: "),
                 qPrintable(toasts.at(0)));
        QCOMPARE(toasts.at(1), QStringLiteral("Success | Purchase Invoice PIN/2026/0001 saved. Stock updated."));
        // 5 + 3 = 8 and a single bill: the failed re-read neither undid nor repeated the write.
        QCOMPARE(stockOf(_ink), QStringLiteral("8.0"));
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_invoices"), QStringLiteral("1"));
    }

    // ---- Conversion ----

    void conversionPricesTheLinesFromTheItems_data()
    {
        // gst and cess are set on the item itself, since an order line carries no tax. typed is
        // the number passed to the conversion, stored the one expected in the table.
        QTest::addColumn<double>("gst");
        QTest::addColumn<double>("cess");
        QTest::addColumn<bool>("interState");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("headerTotals");
        QTest::addColumn<QString>("lineTaxes"); // cgst|sgst|igst|cess|total of the one line
        QTest::newRow("2 x 100 at 18 %: 200 + 18 + 18 = 236")
            << 18.0 << 0.0 << false << "PIN/2026/0001" << "PIN/2026/0001" << "200.0|18.0|18.0|0.0|0.0|236.0"
            << "18.0|18.0|0.0|0.0|236.0";
        QTest::newRow("supplier of another state: IGST 36")
            << 18.0 << 0.0 << true << "PIN/2026/0001" << "PIN/2026/0001" << "200.0|0.0|0.0|36.0|0.0|236.0"
            << "0.0|0.0|36.0|0.0|236.0";
        // 28 % of 200 is 56, so 28 and 28; 12 % of 200 is 24 cess, kept in its own column. 200 +
        // 56 + 24 = 280.
        QTest::newRow("28 % GST and 12 % cess: cess apart")
            << 28.0 << 12.0 << false << "PIN/2026/0001" << "PIN/2026/0001" << "200.0|28.0|28.0|0.0|24.0|280.0"
            << "28.0|28.0|0.0|24.0|280.0";
        // With no bill stored yet, the suggested number is the first of the clock's year.
        QTest::newRow("blank number: the suggestion") << 18.0 << 0.0 << false << "  " << "PIN/2026/0001"
                                                      << "200.0|18.0|18.0|0.0|0.0|236.0" << "18.0|18.0|0.0|0.0|236.0";
        QTest::newRow("spaces around the number are dropped")
            << 18.0 << 0.0 << false << "  KS/881 " << "KS/881" << "200.0|18.0|18.0|0.0|0.0|236.0"
            << "18.0|18.0|0.0|0.0|236.0";
    }
    void conversionPricesTheLinesFromTheItems()
    {
        QFETCH(double, gst);
        QFETCH(double, cess);
        QFETCH(bool, interState);
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        QFETCH(QString, headerTotals);
        QFETCH(QString, lineTaxes);
        shop();
        // Set before _c.start(), so the tables and the loaded item list hold the same rates.
        exec(QStringLiteral("UPDATE items SET tax_rate = ?, cess_rate = ? WHERE id = ?"), {gst, cess, _ink});
        const qint64 po = order(2, 100, _ink, interState ? _outside : _local);
        _c.start();
        Toasts t;
        QVERIFY(await(pc().convertPOToPurchaseInvoice(*pc().orderById(po), typed)));
        QCOMPARE(totals(stored), headerTotals);
        // The bill has one line, so these amounts must equal the header sums checked above.
        QCOMPARE(cli("SELECT cgst, sgst, igst, cess, total FROM purchase_invoice_items"), lineTaxes);
        // The bill points back to its order and takes its date from the clock, 31 March, not the
        // order's 20 March.
        QCOMPARE(cli("SELECT po_id, invoice_date FROM purchase_invoices"), QStringLiteral("%1|2026-03-31").arg(po));
        QCOMPARE(stockOf(_ink), QStringLiteral("7.0"));
        QCOMPARE(movements(), "2:2.0:" + stored);
        // order() stores the status RECEIVED, and it must still be that after the conversion.
        QCOMPARE(cli("SELECT status FROM purchase_orders"), QStringLiteral("RECEIVED"));
        QCOMPARE(t.take(), QStringList{"Success | Purchase Invoice " + stored + " saved. Stock updated."});
        QVERIFY(pc().isConverted(po));
    }

    void anOrderIsConvertedOnce()
    {
        shop();
        const qint64 po = order(2, 100, _ink, _local);
        _c.start();
        // A copy made before the first conversion, to be passed in again once the bill exists.
        const PurchaseOrder stale = *pc().orderById(po);
        QVERIFY(await(pc().convertPOToPurchaseInvoice(stale, QStringLiteral("B-1"))));
        Toasts t;
        const QString before = purchaseSnapshot();
        // The screen's copy still says nothing of the bill: the transaction does.
        QVERIFY(!await(pc().convertPOToPurchaseInvoice(stale, QStringLiteral("B-2"))));
        // The number B-2 is free, so the refusal can only come from the order already having a
        // bill. Stock must not rise a second time.
        QCOMPARE(purchaseSnapshot(), before);
        QCOMPARE(t.take(), QStringList{"Error | This purchase order has already been converted"});
        // And the order it names cannot be deleted.
        QVERIFY(!await(pc().deletePurchaseOrder(po)));
        QCOMPARE(t.take(), QStringList{"Cannot Delete | Purchase Order has 1 purchase invoice(s)."});
        QCOMPARE(purchaseSnapshot(), before);
    }

    // start(false) skips the billing refresh, so no items are in memory. The conversion must still
    // price and move Ink from the tables: 5 + 2 = 7.
    void conversionMovesStockWhileTheItemListIsEmpty()
    {
        shop();
        const qint64 po = order(2, 100, _ink, _local);
        _c.start(false);
        // Guards the premise: with items loaded, the test would prove nothing.
        QVERIFY(_c.billing->items().isEmpty());
        QVERIFY(await(pc().convertPOToPurchaseInvoice(*pc().orderById(po), QStringLiteral("B-1"))));
        QCOMPARE(stockOf(_ink), QStringLiteral("7.0"));
        QCOMPARE(movements(), QStringLiteral("2:2.0:B-1"));
    }

    // ---- Purchase orders ----

    void ordersAreNumberedFromWhatIsStored_data()
    {
        // The rule behind the rows: take the highest whole-number tail among numbers starting
        // PO/2026/, add one and pad to at least four digits. The year comes from the controller's
        // clock.
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QString>("next");
        QTest::newRow("none this year") << QStringList{"PO/2025/0007"} << "PO/2026/0001";
        // Counting rows would give 2 + 1 = 0003, which is taken; the highest tail gives 0004.
        QTest::newRow("jam: 0001-0003 stored, 0001 deleted") << QStringList{"PO/2026/0002", "PO/2026/0003"}
                                                             << "PO/2026/0004";
        QTest::newRow("PO/2025/2026 and SUP-2026-77 do not count for 2026")
            << QStringList{"PO/2025/2026", "SUP-2026-77", "PO/2026/0002"} << "PO/2026/0003";
        // Four digits are a minimum width, not a limit, so the number grows to five.
        QTest::newRow("10000 follows 9999") << QStringList{"PO/2026/9999"} << "PO/2026/10000";
        QTest::newRow("a tail with letters does not count") << QStringList{"PO/2026/0005a", "PO/2026/0002"}
                                                            << "PO/2026/0003";
        // 00012 is read as 12, and the next number is padded to the usual four digits again.
        QTest::newRow("leading zeros read by value") << QStringList{"PO/2026/00012"} << "PO/2026/0013";
        // The prefix is matched with its case, so po/2026/0004 does not raise the count.
        QTest::newRow("other prefixes and letter cases") << QStringList{"PIN/2026/0009", "po/2026/0004"}
                                                         << "PO/2026/0001";
    }
    void ordersAreNumberedFromWhatIsStored()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, next);
        shop();
        // Each stored order is dated January 2026, even one numbered PO/2025, so the year that
        // counts is the one in the number and not the order's date.
        for (const QString &n : stored)
            addOrder(n, _local, QStringLiteral("2026-01-10"));
        _c.start();
        QCOMPARE(pc().generatePONumber(), next);
        PurchaseOrder po;
        po.supplierId = _local;
        // The number in the record is not used on a first save; the controller assigns its own.
        po.poNumber = QStringLiteral("ignored");
        Toasts t;
        QVERIFY(await(pc().savePurchaseOrder(po, {orderLine(_pen, 2, 100)})));
        QCOMPARE(t.take(), QStringList{"Success | Purchase Order " + next + " saved"});
        QCOMPARE(cli("SELECT po_number FROM purchase_orders ORDER BY id DESC LIMIT 1"), next);
        // The new order bears the clock's date, later than the January ones, and so stands first
        // in the list.
        QCOMPARE(pc().purchaseOrders().first().poNumber, next);
    }

    // The highest matching tail is 4, so 0005 follows and the gap at 3 stays open. The PO/ number
    // stored among the bills does not count, although its tail is 9.
    void invoiceSuggestionsFollowTheSameRule()
    {
        shop();
        for (const char *n : {"PIN/2026/0002", "PIN/2025/2026", "SUP-2026-77", "PIN/2026/0004", "PO/2026/0009"})
            addBill(QString::fromLatin1(n), _local, QStringLiteral("2026-02-01"));
        _c.start();
        QCOMPARE(pc().generatePINumber(), QStringLiteral("PIN/2026/0005"));
    }

    // Both saves are requested before either is awaited. The number has to be settled when the
    // order is written; one fixed at the time of the call would be PO/2026/0001 twice.
    void twoOrdersSavedAtOnceGetTwoNumbers()
    {
        shop();
        _c.start();
        PurchaseOrder po;
        po.supplierId = _local;
        auto first = pc().savePurchaseOrder(po, {orderLine(_pen, 1, 10)});
        auto second = pc().savePurchaseOrder(po, {orderLine(_ink, 1, 10)});
        QVERIFY(await(std::move(first)));
        QVERIFY(await(std::move(second)));
        QCOMPARE(cli("SELECT group_concat(po_number, ' ') FROM purchase_orders"), QStringLiteral("PO/2026/0001 PO/2026/0002"));
    }

    void savingAnOrderMovesNoStock()
    {
        shop();
        _c.start();
        PurchaseOrder po;
        po.supplierId = _local;
        po.totalAmount = 999; // recomputed from the lines
        QVERIFY(await(pc().savePurchaseOrder(po, {orderLine(_pen, 2, 100), orderLine(_ink, 1, 84.75)})));
        // 2 x 100 + 1 x 84.75 = 284.75. Date and status were not set by the test, so the clock's
        // day and DRAFT are filled in; nothing follows the last '|' because there are no notes.
        QCOMPARE(cli("SELECT po_number, supplier_id, order_date, status, total_amount, notes FROM purchase_orders"),
                 QStringLiteral("PO/2026/0001|%1|2026-03-31|DRAFT|284.75|").arg(_local));
        QCOMPARE(cli("SELECT group_concat(item_id || 'x' || quantity || '@' || rate, ' ') FROM purchase_order_items"),
                 QStringLiteral("1x2.0@100.0 2x1.0@84.75"));
        // Goods come in with the bill, not the order, so there must be no movement and both stocks
        // stay as shop() made them.
        QCOMPARE(cli("SELECT COUNT(*) FROM sys_inventory_logs"), QStringLiteral("0"));
        QCOMPARE(cli("SELECT group_concat(current_stock, '|') FROM items"), QStringLiteral("10.0|5.0"));
    }

    void rewritingAnOrderKeepsItsNotesAndReplacesItsLines()
    {
        shop();
        const qint64 po = addOrder(QStringLiteral("PO/2026/0001"), _local, QStringLiteral("2026-03-02"));
        exec(QStringLiteral("UPDATE purchase_orders SET notes = 'Call before delivery' WHERE id = ?"), {po});
        addOrderLine(po, _pen, 5, 10);
        _c.start();
        PurchaseOrder edited = *pc().orderById(po);
        // Absent notes mean "leave them as stored", not "clear them".
        edited.notes.reset(); // the form carries none
        edited.supplierId = _outside;
        Toasts t;
        QVERIFY(await(pc().updatePurchaseOrder(edited, {orderLine(_ink, 3, 20)})));
        // Supplier and total change, 3 x 20 = 60, while number, notes and the order date of 2
        // March remain; the clock's date must not replace it.
        QCOMPARE(cli("SELECT po_number, supplier_id, order_date, status, total_amount, notes FROM purchase_orders"),
                 QStringLiteral("PO/2026/0001|%1|2026-03-02|DRAFT|60.0|Call before delivery").arg(_outside));
        QCOMPARE(cli("SELECT group_concat(item_id || 'x' || quantity, ' ') FROM purchase_order_items"), QStringLiteral("2x3.0"));
        QCOMPARE(t.take(), QStringList{"Success | Purchase Order PO/2026/0001 updated"});
        QCOMPARE(pc().purchaseOrders().first().items.size(), 1);

        // Without an id nothing is written.
        const QString before = purchaseSnapshot();
        // The rest of the record still matches the stored order, so the missing id is the one
        // thing that stops the write.
        edited.id.reset();
        QVERIFY(!await(pc().updatePurchaseOrder(edited, {orderLine(_ink, 1, 1)})));
        QCOMPARE(purchaseSnapshot(), before);
        QCOMPARE(t.take(), QStringList{"Error | Failed to update PO: the purchase order has not been saved yet"});
    }

    void orderStatusesAndDeletion()
    {
        shop();
        const qint64 po = addOrder(QStringLiteral("PO/2026/0001"), _local, QStringLiteral("2026-03-02"));
        addOrderLine(po, _pen, 5, 10);
        _c.start();
        Toasts t;
        QVERIFY(await(pc().updatePOStatus(po, PurchaseOrderStatus::SENT)));
        QCOMPARE(cli("SELECT status FROM purchase_orders"), QStringLiteral("SENT"));
        QCOMPARE(pc().purchaseOrders().first().status, PurchaseOrderStatus::SENT);
        QVERIFY(await(pc().updatePOStatus(po, PurchaseOrderStatus::RECEIVED)));
        QCOMPARE(cli("SELECT status FROM purchase_orders"), QStringLiteral("RECEIVED"));
        // Marking an order as received is a status only; stock waits for the bill.
        QCOMPARE(cli("SELECT COUNT(*) FROM sys_inventory_logs"), QStringLiteral("0"));
        // Successful status changes raise no toast, unlike saving and deleting.
        QVERIFY(t.take().isEmpty());

        // No order has this id. An UPDATE that matches no row is no error in SQL, so the
        // controller has to notice it and report it.
        QVERIFY(!await(pc().updatePOStatus(po + 1, PurchaseOrderStatus::SENT)));
        QCOMPARE(t.take(), QStringList{"Error | Failed to change PO status: This document no longer exists"});

        QVERIFY(await(pc().deletePurchaseOrder(po)));
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_orders"), QStringLiteral("0"));
        // The order's lines must go with it; none may remain without their order.
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_order_items"), QStringLiteral("0"));
        QCOMPARE(t.take(), QStringList{"Deleted | Purchase Order removed"});
        QVERIFY(pc().purchaseOrders().isEmpty());
        // A second deletion finds no row and must fail instead of reporting success again.
        QVERIFY(!await(pc().deletePurchaseOrder(po)));
        QCOMPARE(t.take(), QStringList{"Error | Failed to delete PO: This document no longer exists"});
    }

    void orderLinesRefused_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<double>("rate");
        QTest::newRow("quantity 0") << 0.0 << 10.0;
        QTest::newRow("negative quantity") << -1.0 << 10.0;
        QTest::newRow("negative price") << 1.0 << -10.0;
        // Infinity passes a plain "not negative" check, so it needs a bound or a test for finite
        // values.
        QTest::newRow("infinite price") << 1.0 << std::numeric_limits<double>::infinity();
    }
    void orderLinesRefused()
    {
        QFETCH(double, quantity);
        QFETCH(double, rate);
        shop();
        _c.start();
        PurchaseOrder po;
        po.supplierId = _local;
        Toasts t;
        QVERIFY(!await(pc().savePurchaseOrder(po, {orderLine(_pen, quantity, rate)})));
        QCOMPARE(t.take(), QStringList{"Error | Please enter a valid amount"});
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_orders"), QStringLiteral("0"));
        // 0 means that no supplier is chosen. The line is valid this time, so the message must be
        // about the supplier.
        po.supplierId = 0;
        QVERIFY(!await(pc().savePurchaseOrder(po, {orderLine(_pen, 1, 1)})));
        QCOMPARE(t.take(), QStringList{"Error | Select a supplier and add items"});
    }

    // The list runs from the newest date to the oldest. The saved bill has the highest id but a
    // date between the other two, so placing it at either end would show.
    void writesPutTheDocumentInItsPlace()
    {
        shop();
        addBill(QStringLiteral("B-new"), _local, QStringLiteral("2026-03-30"));
        addBill(QStringLiteral("B-old"), _local, QStringLiteral("2026-01-01"));
        _c.start();
        QSignalSpy resets(pc().invoiceModel(), &QAbstractItemModel::modelReset);
        PurchaseInvoice mid = bill(QStringLiteral("B-mid"), _local);
        // bill() sets 31 March, which would put the bill first; February moves it to the middle.
        mid.invoiceDate = at(2026, 2, 14);
        QVERIFY(await(pc().savePurchaseInvoice(mid, {line(_pen, 1, 10)})));
        QStringList order;
        for (const PurchaseInvoice &pi : pc().purchaseInvoices())
            order << pi.piNumber;
        QCOMPARE(order, (QStringList{"B-new", "B-mid", "B-old"}));
        // No reset means that the one row was put in its place without rebuilding the list, which
        // would cost a view its selection and scroll position.
        QCOMPARE(resets.size(), 0);
    }
};

// Supplies main() with the application object that the models and signals run under. The class
// with Q_OBJECT is declared in a .cpp, so its moc output has to be included after it.
QTEST_MAIN(PurchaseWritesTest)
#include "purchase_writes_test.moc"
