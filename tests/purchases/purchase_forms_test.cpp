/*
 * Drives the order and invoice forms, the order search model and the two detail screens as plain
 * objects, with no window open. Before a test, init() connects a new database, and start() seeds
 * two items and a supplier and then registers the controllers that the forms draw on. A form test
 * then follows a user's path: start the form, choose an item by its row, set texts, add the line,
 * and compare the display rows or the built lines. Tests that write documents with SQL helpers
 * must await loadAll() before they look at them. cleanup() takes the set-up down again, so no test
 * leans on rows left by another.
 */
#include "controllers/purchase_fixture.h"

#include "utils/registry.h"
#include "views/purchases/purchase_forms.h"
#include "views/purchases/purchase_screens.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace PurchaseFixture;

// The two purchase forms' arithmetic and refusals, and the texts of the detail screens, worked out by
// hand.
class PurchaseFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Both pointers are assigned by start() and are good until cleanup() clears the registry; the
    // next init() replaces them.
    BillingController *_billing = nullptr;
    PurchaseController *_purchase = nullptr;
    // Database ids, for SQL and stockOf(). The forms' chooseItem() and chooseSupplier() take a row
    // in their list instead, so the two kinds of number must not be mixed.
    qint64 _pen = 0, _cess = 0, _supplier = 0;

    // Items by name: Cess Tin (price 100, GST 28 %, cess 12 %), Pen (price 100, GST 18 %).
    void start()
    {
        // Seeding comes before the controllers are registered. Several tests choose an item
        // straight after startCreate(), without a load of their own, so the items have to be in
        // the database by then.
        _pen = addShop();
        exec(QStringLiteral("UPDATE items SET price = 100 WHERE id = ?"), {_pen});
        _cess = addItem(QStringLiteral("Cess Tin"), 0, 28);
        exec(QStringLiteral("UPDATE items SET price = 100, cess_rate = 12 WHERE id = ?"), {_cess});
        _supplier = addSupplier(QStringLiteral("Mehta Paper Mart"));
        std::tie(_billing, _purchase) = registerControllers();
    }

    // Both helpers read the maps that the form hands to the view. A missing key yields an empty
    // string and so fails the comparison, but an index past the end is a precondition breach of
    // at(), so the line must exist first.
    static QString captionOf(const QVariantList &lines, int i) { return lines.at(i).toMap().value("caption").toString(); }
    static QString amountOf(const QVariantList &lines, int i) { return lines.at(i).toMap().value("amount").toString(); }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        // The environment must exist before the database is opened, and the connection must be
        // awaited before start() runs its first statement. Qt Test calls init() and cleanup()
        // around each data row too, so rows of one table don't share stock or document numbers.
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        start();
    }
    void cleanup()
    {
        // The registered objects go before the environment, so that they are not left holding a
        // database whose home has already been removed.
        Registry::clear();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    void orderLinesFromTaxInclusivePrices_data()
    {
        // A row in the form's item list, which is in name order: 0 is Cess Tin, 1 is Pen.
        QTest::addColumn<int>("itemRow");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price"); // typed over the proposed one; "-" keeps it
        // The price the form fills in when the item is chosen, with tax included: 100 x 1.18 =
        // 118.00 for Pen.
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lineAmount");
        // The rate is worked back from the proposal: 118.00 / 1.18 = 100 before tax, and two of
        // them make 200. The amount of an order line carries no tax.
        QTest::newRow("100 at 18 %: 118.00 proposed, 2 make 200")
            << 1 << "2" << "-" << "118.00" << "Qty: 2.0 x ₹100.00" << "₹200.00";
        // GST and cess are added before they are applied: 100 x (1 + 0.28 + 0.12) = 140, and 140 /
        // 1.40 leads back to 100. Applying one on top of the other would propose 143.36.
        QTest::newRow("28 % GST and 12 % cess: 140.00 proposed") << 0 << "1" << "-" << "140.00" << "Qty: 1.0 x ₹100.00"
                                                                 << "₹100.00";
        // 100 / 1.18 = 84.7457…, which is rounded to 84.75 for display.
        QTest::newRow("100 typed at 18 %: 84.75") << 1 << "1" << "100" << "118.00" << "Qty: 1.0 x ₹84.75" << "₹84.75";
        // An empty price is not read as zero and not refused: the line takes the item's own price
        // of 100 before tax, so three make 300.
        QTest::newRow("price cleared: the purchase price") << 1 << "3" << "" << "118.00" << "Qty: 3.0 x ₹100.00" << "₹300.00";
        QTest::newRow("quantity left empty: 1") << 1 << "" << "-" << "118.00" << "Qty: 1.0 x ₹100.00" << "₹100.00";
    }
    void orderLinesFromTaxInclusivePrices()
    {
        QFETCH(int, itemRow);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, proposed);
        QFETCH(QString, caption);
        QFETCH(QString, lineAmount);
        PurchaseOrderForm form;
        form.startCreate();
        // The item is chosen before the price is typed, because choosing it writes the proposed
        // price into the same field.
        form.chooseItem(itemRow);
        QCOMPARE(form.priceText(), proposed);
        form.setQuantityText(quantity);
        // The empty string is a case of its own in the table, a price the user has cleared, so
        // "leave it alone" needs a separate marker.
        if (price != QLatin1String("-"))
            form.setPriceText(price);
        QVERIFY(form.addLine());
        // The "lines" property gives the formatted maps for the view, while lines() gives the
        // stored values. The first is checked for its texts, the second for the exact rate.
        const QVariantList lines = form.property("lines").toList();
        QCOMPARE(captionOf(lines, 0), caption);
        QCOMPARE(amountOf(lines, 0), lineAmount);
        // Unrounded where it is kept.
        if (price == QLatin1String("100"))
            QCOMPARE(form.lines().first().rate, 100 / 1.18);
        // The entry row starts again.
        QCOMPARE(form.quantityText(), QStringLiteral("1"));
        QCOMPARE(form.priceText(), QString());
        // With -1 no item is chosen, so a further line needs a new choice.
        QCOMPARE(form.itemRow(), -1);
    }

    void linesRefused_data()
    {
        // Each row spoils one field and keeps the other two valid, so a refusal can be put down to
        // that field.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("tax");
        QTest::newRow("quantity abc") << "abc" << "10" << "18";
        // A parser that stopped at the comma would read 1, and one that skipped it would read
        // 1000. The form refuses the text instead of choosing between them.
        QTest::newRow("1,000 is no 1") << "1,000" << "10" << "18";
        QTest::newRow("quantity 0") << "0" << "10" << "18";
        QTest::newRow("negative quantity") << "-2" << "10" << "18";
        QTest::newRow("negative price") << "1" << "-10" << "18";
        QTest::newRow("tax 101 %") << "1" << "10" << "101";
        QTest::newRow("tax text") << "1" << "10" << "GST";
    }
    void linesRefused()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, tax);
        Toasts t;
        PurchaseInvoiceForm bill;
        bill.startCreate();
        bill.chooseItem(1);
        bill.setQuantityText(quantity);
        bill.setPriceText(price);
        bill.setTaxText(tax);
        QVERIFY(!bill.addLine());
        QVERIFY(bill.lines().isEmpty());
        QStringList expected{"Error | Please enter a valid amount"};
        // The order form is given no tax text here, so it takes part only in the rows whose tax is
        // valid. There the same wrong quantity or price must raise a second, identical message,
        // and the expected list grows to two.
        if (tax == QLatin1String("18")) {
            PurchaseOrderForm order;
            order.startCreate();
            order.chooseItem(1);
            order.setQuantityText(quantity);
            order.setPriceText(price);
            QVERIFY(!order.addLine());
            QVERIFY(order.lines().isEmpty());
            expected << expected.first();
        }
        // Comparing the whole list also catches a form that reports one refusal twice.
        QCOMPARE(t.take(), expected);
    }

    void invoiceLinesBothWays_data()
    {
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price"); // "-" keeps the proposed one
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("lineAmount");
        QTest::addColumn<QString>("summary");
        // 118 / 1.18 = 100 before tax; two make 200, the tax is 36 and the amount 236. The caption
        // shows the rate before tax, while the amount of an invoice line includes it, unlike that
        // of an order line.
        QTest::newRow("2 x 118 incl. 18 %: 236") << true << "2" << "118" << "18" << "118.00"
                                                 << "2.0 x ₹100.00 + 18.0% tax" << "₹236.00" << "Tax: ₹36.00|Total: ₹236.00";
        // 100 / 1.18 = 84.7457… and the tax is 15.2542…. Shown as 84.75 and 15.25, they still add
        // up to the 100 that was typed.
        QTest::newRow("100 incl. 18 %: 84.75 before tax, 100 in all")
            << true << "1" << "100" << "18" << "118.00" << "1.0 x ₹84.75 + 18.0% tax" << "₹100.00"
            << "Tax: ₹15.25|Total: ₹100.00";
        // The typed price is already before tax: 3 x 250 = 750, 12 % of it is 90, together 840.
        // The typed 12 % applies although Pen itself carries 18 %.
        QTest::newRow("3 x 250 excl. 12 %: 840") << false << "3" << "250" << "12" << "100.00"
                                                 << "3.0 x ₹250.00 + 12.0% tax" << "₹840.00" << "Tax: ₹90.00|Total: ₹840.00";
        QTest::newRow("excl., price cleared: the purchase price") << false << "1" << "" << "18" << "100.00"
                                                                  << "1.0 x ₹100.00 + 18.0% tax" << "₹118.00"
                                                                  << "Tax: ₹18.00|Total: ₹118.00";
        // An empty tax field counts as 18 %, not as no tax: 118.00 / 1.18 = 100 and 18 of tax.
        QTest::newRow("empty tax: 18 %") << true << "1" << "-" << "" << "118.00" << "1.0 x ₹100.00 + 18.0% tax"
                                         << "₹118.00" << "Tax: ₹18.00|Total: ₹118.00";
    }
    void invoiceLinesBothWays()
    {
        QFETCH(bool, inclusive);
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        QFETCH(QString, tax);
        QFETCH(QString, proposed);
        QFETCH(QString, caption);
        QFETCH(QString, lineAmount);
        QFETCH(QString, summary);
        PurchaseInvoiceForm form;
        form.startCreate();
        // The database is new for each row, so the proposed number is the first of its series.
        QCOMPARE(form.number(), QStringLiteral("PIN/2026/0001"));
        // Tax and mode are set before the item is chosen, because the proposal depends on the
        // mode: 118.00 with tax, 100.00 without.
        form.setTaxText(tax);
        form.setInclusive(inclusive);
        form.chooseItem(1);
        QCOMPARE(form.priceText(), proposed);
        form.setQuantityText(quantity);
        if (price != QLatin1String("-"))
            form.setPriceText(price);
        QVERIFY(form.addLine());
        const QVariantList lines = form.property("lines").toList();
        QCOMPARE(captionOf(lines, 0), caption);
        QCOMPARE(amountOf(lines, 0), lineAmount);
        QCOMPARE(form.taxSummary() + '|' + form.totalSummary(), summary);
        // The tax travels as two halves; the mode and the tax stay for the next line.
        const PurchaseOrderItem built = form.builtLines().first();
        // A tax of 36 must be held as 18 and 18. The form builds lines without IGST, whatever the
        // supplier.
        QCOMPARE(built.cgst, built.sgst);
        // QCOMPARE allows doubles a relative difference, which shrinks to nothing against zero, so
        // this passes only for an exact 0.
        QCOMPARE(built.igst, 0.0);
        QCOMPARE(built.total, built.taxableValue + built.cgst + built.sgst);
        QCOMPARE(form.inclusive(), inclusive);
        // Choosing Pen and adding the line must both leave the typed tax as it was, the empty text
        // included.
        QCOMPARE(form.taxText(), tax);
    }

    void switchingTheModeClearsThePrice()
    {
        PurchaseInvoiceForm form;
        form.startCreate();
        form.chooseItem(1);
        QCOMPARE(form.priceText(), QStringLiteral("118.00"));
        // The form starts in the inclusive mode, so this picks the mode it is already in, and the
        // price is cleared all the same.
        form.choosePriceMode(true); // the chosen chip too
        QCOMPARE(form.priceText(), QString());
        form.choosePriceMode(false);
        // The price is still empty, so the line falls back to the item's price before tax, hence
        // the rate of 100 below.
        QVERIFY(form.addLine());
        QCOMPARE(form.lines().first().rate, 100.0);
        QCOMPARE(form.priceLabel(), QStringLiteral("Price (Excl. GST)"));
        // The detail screen's copy always takes prices with GST.
        form.setAlwaysInclusive(true);
        // The form was in the exclusive mode, so the setting has to switch the mode at once as
        // well as block later changes, which the next call tries.
        QVERIFY(form.inclusive());
        form.choosePriceMode(false);
        QVERIFY(form.inclusive());
        QCOMPARE(form.priceLabel(), QStringLiteral("Purchase Price (Incl. GST)"));
        QCOMPARE(form.priceHint(), QStringLiteral("Price including tax"));
    }

    void theSameItemTwiceIsTwoLines()
    {
        PurchaseOrderForm form;
        form.startCreate();
        // The first addLine() clears the choice, so the item is chosen again for the second line.
        // Equal items are not merged into one line of two.
        form.chooseItem(1);
        QVERIFY(form.addLine());
        form.chooseItem(1);
        QVERIFY(form.addLine());
        QCOMPARE(form.lines().size(), 2);
        form.removeLine(0);
        QCOMPARE(form.lines().size(), 1);
        // One line of 1 x 100 is left, so the total has to be worked out again after the removal.
        QCOMPARE(form.totalText(), QStringLiteral("Total: ₹100.00"));
    }

    void incompleteFormsAreRefusedAndKept()
    {
        Toasts t;
        PurchaseInvoiceForm bill;
        bill.startCreate();
        bill.chooseItem(1);
        QVERIFY(bill.addLine());
        QVERIFY(!bill.submit()); // no supplier
        bill.chooseSupplier(0);
        // Spaces alone count as no number. The supplier is chosen by now and a line is there, so
        // the number is the one gap left.
        bill.setNumber(QStringLiteral("   "));
        QVERIFY(!bill.submit());
        PurchaseOrderForm order;
        order.startCreate();
        order.chooseSupplier(0);
        QVERIFY(!order.submit()); // no line
        // The two forms word their refusals differently, and the list holds them in the order of
        // the three submits.
        QCOMPARE(t.take(), (QStringList{"Error | Fill all required fields", "Error | Fill all required fields",
                                        "Error | Select a supplier and add items"}));
        // A refused submit must not clear what was entered, so the line survives both attempts.
        QCOMPARE(bill.lines().size(), 1);
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_invoices"), QStringLiteral("0"));
    }

    void aSubmittedFormWaitsForTheWrite()
    {
        PurchaseInvoiceForm bill;
        bill.startCreate();
        bill.chooseSupplier(0);
        bill.chooseItem(1);
        QVERIFY(bill.addLine());
        // The spy is set up before submit(), so the signal can't slip past it however soon the
        // write ends.
        QSignalSpy finished(&bill, &PurchaseFormBase::finished);
        QVERIFY(bill.submit());
        QVERIFY(bill.busy());
        QVERIFY(!bill.submit()); // one write at a time
        // wait() runs the event loop, which the write needs in order to report back. Until then
        // busy() stays true and a further submit() returns false.
        QVERIFY(finished.wait(5000));
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!bill.busy());
        // Pen starts with 10 in stock and the bill adds the default quantity of 1.
        QCOMPARE(stockOf(_pen), QStringLiteral("11.0"));
        // The same number again fails in the database: finished(false), the form keeps its lines.
        QVERIFY(bill.submit());
        // wait() looks for a new signal; the one recorded for the first submit doesn't satisfy it.
        // submit() returning true means only that the write has begun, so the duplicate number
        // shows up here.
        QVERIFY(finished.wait(5000));
        // The spy keeps earlier signals, so the second result is the last entry and not the first.
        QCOMPARE(finished.last().first().toBool(), false);
        QCOMPARE(bill.lines().size(), 1);
    }

    void editingLoadsTheStoredDocument()
    {
        // A bill line of 10 IGST and none of CGST or SGST goes back as 5 and 5 (the controller then
        // splits it by the supplier's state).
        const qint64 b = addBill(QStringLiteral("B-1"), _supplier, QStringLiteral("2026-03-01"));
        exec(QStringLiteral("INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, tax_rate, taxable_value, "
                            "igst, total) VALUES (?, ?, 1, 100, 10, 100, 10, 110)"),
             {b, _pen});
        // An order whose supplier row is gone.
        cli(QStringLiteral("INSERT INTO purchase_orders (po_number, supplier_id, order_date) VALUES ('PO/2026/0001', 999, "
                           "'2026-03-02')"));
        // The rows above were written behind the controller's back, and startEdit() can find them
        // only after this load.
        await(_purchase->loadAll());
        PurchaseInvoiceForm bill;
        QVERIFY(bill.startEdit(b));
        QCOMPARE(bill.property("title").toString(), QStringLiteral("Edit Purchase Invoice – B-1"));
        QCOMPARE(bill.confirmText(), QStringLiteral("Update"));
        QCOMPARE(bill.supplierName(), QStringLiteral("Mehta Paper Mart"));
        const PurchaseOrderItem line = bill.builtLines().first();
        QCOMPARE(line.cgst, 5.0);
        QCOMPARE(line.sgst, 5.0);
        QCOMPARE(line.igst, 0.0);
        // Moving the tax from IGST into two halves must not change the sum: 100 + 5 + 5 = 110.
        QCOMPARE(line.total, 110.0);

        PurchaseOrderForm order;
        QVERIFY(order.startEdit(_purchase->purchaseOrders().first().id.value()));
        // Supplier 999 matches no row of the list, so the form opens with nothing chosen. The
        // order has no lines either, and the single message of submit() covers both gaps.
        QCOMPARE(order.supplierRow(), -1);
        Toasts t;
        QVERIFY(!order.submit());
        QCOMPARE(t.take(), QStringList{"Error | Select a supplier and add items"});
    }

    void searchModelsFollowWritesWithoutAReset()
    {
        const qint64 a = addOrder(QStringLiteral("PO/2026/0001"), _supplier, QStringLiteral("2026-03-02"));
        const qint64 b = addOrder(QStringLiteral("PO/2026/0002"), _supplier, QStringLiteral("2026-03-03"));
        addOrderLine(a, _pen, 1, 10);
        addOrderLine(b, _pen, 1, 10);
        await(_purchase->loadAll());
        PurchaseOrderSearchModel drafts;
        drafts.setSource(_purchase->orderModel());
        drafts.setStatusFilter(QStringLiteral("DRAFT"));
        // The tester checks the model's signals against its contents through the writes below, and
        // reports a mismatch as a test failure.
        QAbstractItemModelTester tester(&drafts, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(drafts.count(), 2);
        // The spies come after the first fill, so they count only what the later writes cause.
        // Views keep their scroll position and selection through row signals but lose them on a
        // reset, hence the zero expected below.
        QSignalSpy resets(&drafts, &QAbstractItemModel::modelReset);
        QSignalSpy removed(&drafts, &QAbstractItemModel::rowsRemoved);
        QSignalSpy inserted(&drafts, &QAbstractItemModel::rowsInserted);
        // Leaves the filter: one row out, the other kept.
        QVERIFY(await(_purchase->updatePOStatus(b, PurchaseOrderStatus::SENT)));
        QCOMPARE(drafts.count(), 1);
        QCOMPARE(removed.size(), 1);
        QCOMPARE(drafts.data(drafts.index(0), PurchaseOrderListModel::PoNumberRole).toString(), QStringLiteral("PO/2026/0001"));
        // A new draft comes in at the top.
        PurchaseOrder po;
        // No number is set: the controller gives the order the next one after 0001 and 0002, which
        // is 0003.
        po.supplierId = _supplier;
        QVERIFY(await(_purchase->savePurchaseOrder(po, {orderLine(_pen, 1, 5)})));
        QCOMPARE(drafts.count(), 2);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(drafts.data(drafts.index(0), PurchaseOrderListModel::PoNumberRole).toString(), QStringLiteral("PO/2026/0003"));
        QCOMPARE(resets.size(), 0);
        // A keystroke that changes the matches wholly resets.
        drafts.setQuery(QStringLiteral("0001"));
        // Of the two drafts left, 0001 and 0003, the query keeps one.
        QCOMPARE(drafts.count(), 1);
        QCOMPARE(drafts.data(drafts.index(0), PurchaseOrderListModel::PoNumberRole).toString(), QStringLiteral("PO/2026/0001"));
    }

    void detailTexts()
    {
        const qint64 po = addOrder(QStringLiteral("PO/2026/0001"), _supplier, QStringLiteral("2026-03-02"), "SENT", 2);
        // The bill is tied to the order, which feeds the "Ref PO" line below and later keeps the
        // order from being converted.
        const qint64 b = addBill(QStringLiteral("B-1"), _supplier, QStringLiteral("2026-03-05"), po, 1);
        exec(QStringLiteral("UPDATE purchase_invoices SET total_taxable = 1, total_cgst = 0.06, total_sgst = 0.06 WHERE id = ?"), {b});
        // 2.5 x 0.4 = 1 before tax, and 12.5 % of it is two halves of 0.0625, shown as 0.06 each.
        exec(QStringLiteral("INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, tax_rate, taxable_value, "
                            "cgst, sgst, total) VALUES (?, ?, 2.5, 0.4, 12.5, 1, 0.0625, 0.0625, 1.125)"),
             {b, _pen});
        exec(QStringLiteral("INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, tax_rate, taxable_value, "
                            "total) VALUES (?, ?, 3, 1234.5, 0, 3703.5, 3703.5)"),
             {b, _pen});
        await(_purchase->loadAll());
        PurchaseInvoiceDetailScreen detail;
        // The lookup result is dereferenced unchecked, so the bill must have been loaded by then.
        detail.setInvoice(QVariant::fromValue(*_purchase->invoiceById(b)));
        const QVariantList rows = detail.rows();
        // 12.5 % shows as 13; a line without tax has no GST line; quantities 2.50 and 3.
        QCOMPARE(rows.at(0).toMap().value("gst").toString(), QStringLiteral("GST 13% | CGST ₹0.06 + SGST ₹0.06"));
        QCOMPARE(rows.at(0).toMap().value("quantity").toString(), QStringLiteral("2.50"));
        QCOMPARE(rows.at(1).toMap().value("gst").toString(), QString());
        QCOMPARE(rows.at(1).toMap().value("quantity").toString(), QStringLiteral("3"));
        QCOMPARE(rows.at(1).toMap().value("rate").toString(), QStringLiteral("₹ 1,234.50"));
        QCOMPARE(detail.invoiceLines(), (QStringList{"B-1", "05 Mar 2026", "Ref PO: PO/2026/0001"}));

        PurchaseOrderDetailScreen order;
        order.setOrder(QVariant::fromValue(*_purchase->orderById(po)));
        QCOMPARE(order.bannerText(), QStringLiteral("Sent to Supplier"));
        QCOMPARE(order.statusColor(), QColor(0xF0, 0x6A, 0x32));
        QCOMPARE(order.menuEntries(po, true).size(), 3);
        // A sent order can't be converted yet; the status stands in the way here, before the bill
        // comes into it.
        QVERIFY(!order.showConvert());
        // The list catches up with a status change; the screen follows it.
        QSignalSpy changed(&order, &PurchaseOrderDetailScreen::changed);
        QVERIFY(await(_purchase->updatePOStatus(po, PurchaseOrderStatus::RECEIVED)));
        // The number of signals is left open: a status change may reach the screen in more than
        // one step. What counts is that the texts follow without another setOrder().
        QVERIFY(!changed.isEmpty());
        QCOMPARE(order.bannerText(), QStringLiteral("Goods Received"));
        QVERIFY(!order.showConvert()); // B-1 names it
        // The order was stored with a total of 2 and without lines, so the count comes from the
        // lines and the amount from the stored total.
        QCOMPARE(order.convertSummary(po), QStringLiteral("0 item(s) • ₹2.00"));
    }
};

// The test class is defined in this source file, so the code moc generates for it has to be
// included below the class.
QTEST_MAIN(PurchaseFormsTest)
#include "purchase_forms_test.moc"
