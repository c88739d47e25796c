/*
 * Runs the purchase screens in a real window at a wide and a mobile width and checks both what
 * they show and what they store. A test seeds the database, opens a list through the sidebar, then
 * works menus, pickers and dialogs by object name, and compares texts, toasts and SQL results.
 * seed() must run before the screen is opened, since opening it registers the controllers. Writes
 * and list updates finish after the click that starts them, so their results are polled for
 * instead of read at once. The menu helpers hide the difference between the pop-up on wide windows
 * and the sheet on mobile.
 */
#include "purchase_screen_harness.h"

#include "views/purchases/purchase_screens.h"

#include <QAbstractItemModelTester>

using namespace PurchaseFixture;

// The purchase order and purchase invoice screens, reached from the sidebar of the real frame and
// driven by clicks and keys; what they leave is read back from the database.
class PurchaseScreensTest : public QObject {
    Q_OBJECT

    PurchaseScreenHarness _h;
    // Database ids, used in SQL and in expected results. Cards are addressed by their place in the
    // list, which is a different number.
    qint64 _pen = 0, _ink = 0, _mehta = 0, _karnataka = 0, _received = 0, _draft = 0;
    // The button that opened the last menu; closeMenu() asks it whether the menu has really gone.
    QString _menuButton;

    // Acme Traders of 27; Pen (stock 10, price 50) and Ink Bottle (stock 5, price 100), both at 18 %;
    // Mehta Paper Mart of 27 and Karnataka Stationers of 29; one order of each status.
    void seed()
    {
        _pen = addShop();
        _ink = addItem(QStringLiteral("Ink Bottle"), 5, 18);
        // At 100 the price with 18 % tax is 118.00, a figure that the form tests come back to.
        exec(QStringLiteral("UPDATE items SET price = 100 WHERE id = ?"), {_ink});
        _mehta = exec(QStringLiteral("INSERT INTO suppliers (name, gstin, state_code, phone, email) VALUES "
                                     "('Mehta Paper Mart', '27AAPFU0939F1ZV', '27', '9822012345', 'orders@mehta.in')"));
        _karnataka = addSupplier(QStringLiteral("Karnataka Stationers"), QStringLiteral("29"));
        // The lists show the newest date first, so the cards are 0003 (received), 0002 (sent),
        // 0001 (draft) and 2025/0009 (cancelled), numbered 0 to 3. Tests rely on these places.
        _draft = addOrder(QStringLiteral("PO/2026/0001"), _mehta, QStringLiteral("2026-03-02"), "DRAFT", 100);
        addOrderLine(_draft, _pen, 2, 50);
        const qint64 sent = addOrder(QStringLiteral("PO/2026/0002"), _mehta, QStringLiteral("2026-03-10"), "SENT", 5);
        addOrderLine(sent, _pen, 1, 5);
        _received = addOrder(QStringLiteral("PO/2026/0003"), _karnataka, QStringLiteral("2026-03-20"), "RECEIVED", 200);
        addOrderLine(_received, _ink, 2, 100);
        // The oldest order is inserted last, so a list that followed the order of insertion would
        // put it in the wrong place.
        addOrder(QStringLiteral("PO/2025/0009"), _mehta, QStringLiteral("2025-12-19"), "CANCELLED", 0);
    }

    // The values of the menu on show, in the order they are drawn.
    QStringList menuValues(int width) const
    {
        const QString prefix = _h.menuEntry(width);
        QList<QQuickItem *> found;
        // The lambda calls itself for the children, which is why it is held in a std::function. It
        // follows the tree of visual items from the window's root, so a menu is found wherever it
        // hangs.
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *i) {
            // Entries may exist while they are hidden, so the name alone is not enough to say that
            // a menu is open.
            if (i->objectName().startsWith(prefix) && AppWindow::shown(i))
                found << i;
            for (QQuickItem *c : i->childItems())
                walk(c);
        };
        walk(_h.w.view()->contentItem());
        // The tree's order need not be the order on the screen, so entries are sorted by their
        // height in the scene.
        std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList values;
        for (QQuickItem *i : found)
            values << i->objectName().mid(prefix.size());
        // Cutting the prefix off leaves the plain value: "appMenuPopup.entry.sent" becomes "sent".
        // Tests can then compare one list for both widths. The result is empty while no menu is on
        // show.
        return values;
    }

    bool openMenu(const QString &button, int width)
    {
        _menuButton = button;
        // Succeeds once at least one entry is on show. A failed click returns false at once,
        // without the two seconds of waiting.
        return _h.w.click(button) && QTest::qWaitFor([&] { return !menuValues(width).isEmpty(); }, 2000);
    }
    // Picks the entry and waits for the menu to be gone.
    bool chooseMenu(const QString &value, int width)
    {
        return _h.w.click(_h.menuEntry(width) + value) &&
               QTest::qWaitFor([&] { return menuValues(width).isEmpty(); }, 2000);
    }
    void closeMenu(int width)
    {
        QTest::keyClick(_h.w.view(), Qt::Key_Escape);
        // Gone once its button has let it go, not when its entries start to fade.
        QQuickItem *button = _h.w.item(_menuButton);
        // If the button can't be found, the condition stays false until the time runs out. Either
        // way a menu that stays open gives only a warning here, and the test fails at its next
        // step.
        if (!QTest::qWaitFor([&] { return menuValues(width).isEmpty() && button && button->property("openMenu").isNull(); },
                             2000))
            qWarning("the menu did not close");
        // A short further pause in which events still run, before the caller clicks again.
        QTest::qWait(50);
    }

    bool pickCombo(const QString &combo, int row)
    {
        // The row is the place in the opened list, counted from 0, and not a database id.
        return _h.w.click(combo + QStringLiteral(".box")) &&
               _h.w.click(combo + QStringLiteral(".option") + QString::number(row));
    }

    bool pick(const QString &field, const QString &picker, const QString &query)
    {
        // Typing has to wait until the picker is open, or the keys would go to the form behind it.
        if (!_h.w.click(field + QStringLiteral(".button")) || !_h.w.waitOpened(picker))
            return false;
        _h.w.keyClicks(query); // the search field has the focus
        // The first match is taken, so the query must bring the wanted entry to the top. Waiting
        // for the picker to close keeps it from covering the next click.
        return _h.w.click(picker + QStringLiteral(".row0")) && _h.waitClosed(picker);
    }

private slots:
    void initTestCase() { _h.initProcess(); }
    // This runs for each width as well, so the 390 run starts from a new database and not from
    // what the 1280 run left.
    void init() { _h.begin(); }
    void cleanup() { _h.end(); }

    void ordersAreFilteredBySearchAndStatus_data() { _h.widths(); }
    void ordersAreFilteredBySearchAndStatus()
    {
        QFETCH(int, width);
        seed();
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_orders"), QStringLiteral("PurchaseOrderView")));
        auto *screen = _h.w.top()->findChild<PurchaseOrdersScreen *>(QStringLiteral("purchaseOrders.screen"));
        QVERIFY(screen);
        // It watches the model behind the cards while chips and search change it, and turns
        // inconsistent row signals into failures.
        QAbstractItemModelTester tester(screen->orders(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(_h.rows(QStringLiteral("purchaseOrders.card")), 4);
        QCOMPARE(_h.w.text("purchaseOrders.card0.number"), QStringLiteral("PO/2026/0003"));
        QCOMPARE(_h.w.text("purchaseOrders.card0.dateLine"), QStringLiteral("20 Mar 2026 • ₹200.00"));
        // The count is of lines, not of pieces: the order has one line of two Ink Bottles.
        QCOMPARE(_h.w.text("purchaseOrders.card0.itemsLine"), QStringLiteral("1 items"));
        QCOMPARE(_h.w.text("purchaseOrders.card0.status.text"), QStringLiteral("RECEIVED"));
        _h.w.shot(QStringLiteral("orders-%1").arg(width));

        QVERIFY(_h.w.click(QStringLiteral("purchaseOrders.chip.CANCELLED")));
        // The cards follow the filter a little later, so the count is polled until it fits.
        QTRY_COMPARE(_h.rows(QStringLiteral("purchaseOrders.card")), 1);
        QCOMPARE(_h.w.text("purchaseOrders.card0.number"), QStringLiteral("PO/2025/0009"));
        QVERIFY(_h.w.click(QStringLiteral("purchaseOrders.chip.ALL")));
        QTRY_COMPARE(_h.rows(QStringLiteral("purchaseOrders.card")), 4);

        // The search waits for the typing to pause.
        QVERIFY(_h.w.type(QStringLiteral("purchaseOrders.search"), QStringLiteral("po/2026")));
        // Read without waiting, so the four cards are still there. The next check polls until the
        // three orders of 2026 are left, and the lower-case query shows that case doesn't matter.
        QCOMPARE(_h.rows(QStringLiteral("purchaseOrders.card")), 4);
        QTRY_COMPARE(_h.rows(QStringLiteral("purchaseOrders.card")), 3);
        // These keys go to the field that still has the focus and extend its text to
        // "po/2026/0002". The "x" after them makes a query that nothing matches.
        _h.w.keyClicks(QStringLiteral("/0002"));
        QTRY_COMPARE(_h.rows(QStringLiteral("purchaseOrders.card")), 1);
        _h.w.keyClicks(QStringLiteral("x"));
        QTRY_VERIFY(_h.w.shown(QStringLiteral("purchaseOrders.empty")));
        QCOMPARE(_h.w.text("purchaseOrders.empty.text"), QStringLiteral("No purchase orders found"));
    }

    void menusFollowTheStatus_data() { _h.widths(); }
    void menusFollowTheStatus()
    {
        QFETCH(int, width);
        seed();
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_orders"), QStringLiteral("PurchaseOrderView")));
        // One list per card, from the top: received, sent, draft, cancelled. A cancelled order can
        // only be deleted, and "edit" is offered for the draft alone.
        const QList<QStringList> expected{{"convert", "cancelled", "delete"},
                                          {"received", "cancelled", "delete"},
                                          {"edit", "sent", "cancelled", "delete"},
                                          {"delete"}};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(openMenu(QStringLiteral("purchaseOrders.card%1.menu").arg(i), width));
            QCOMPARE(menuValues(width), expected.at(i));
            // The title and subtitle belong to the mobile sheet, so they are checked at that width
            // only.
            if (i == 0 && _h.mobile(width)) {
                QCOMPARE(_h.w.text("appMenuSheet.title"), QStringLiteral("PO/2026/0003"));
                QCOMPARE(_h.w.text("appMenuSheet.subtitle"), QStringLiteral("₹200.00"));
                _h.w.shot(QStringLiteral("order-sheet-%1").arg(width));
            }
            if (i == 2 && !_h.mobile(width))
                _h.w.shot(QStringLiteral("order-menu-%1").arg(width));
            closeMenu(width);
        }
        // Mark as Sent on the draft: written, and the card follows.
        QVERIFY(openMenu(QStringLiteral("purchaseOrders.card2.menu"), width));
        QVERIFY(chooseMenu(QStringLiteral("sent"), width));
        // The write runs on after the menu has closed, so the database is polled first and then
        // the card.
        QTRY_COMPARE(cli(QStringLiteral("SELECT status FROM purchase_orders WHERE id = %1").arg(_draft)), QStringLiteral("SENT"));
        QTRY_COMPARE(_h.w.text("purchaseOrders.card2.status.text"), QStringLiteral("SENT"));
        QVERIFY(openMenu(QStringLiteral("purchaseOrders.card2.menu"), width));
        // The same card now has the menu of a sent order: "received" has taken the place of "edit"
        // and "sent".
        QCOMPARE(menuValues(width), (QStringList{"received", "cancelled", "delete"}));
        closeMenu(width);
    }

    void convertingAReceivedOrder_data() { _h.widths(); }
    void convertingAReceivedOrder()
    {
        QFETCH(int, width);
        seed();
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_orders"), QStringLiteral("PurchaseOrderView")));
        Toasts toasts;
        QVERIFY(openMenu(QStringLiteral("purchaseOrders.card0.menu"), width));
        QVERIFY(chooseMenu(QStringLiteral("convert"), width));
        QVERIFY(_h.w.waitOpened(QStringLiteral("convertDialog")));
        QCOMPARE(_h.w.text("convertDialog.converting"), QStringLiteral("Converting: PO/2026/0003"));
        QCOMPARE(_h.w.text("convertDialog.summary"), QStringLiteral("1 item(s) • ₹200.00"));
        // No bill has been seeded, so the proposed number is the first of the series.
        QCOMPARE(_h.w.text("convertDialog.number.input"), QStringLiteral("PIN/2026/0001"));
        _h.w.shot(QStringLiteral("convert-%1").arg(width));
        // A blank number is refused and the dialog stays.
        QVERIFY(_h.w.type(QStringLiteral("convertDialog.number"), QStringLiteral("   ")));
        QVERIFY(_h.w.click(QStringLiteral("convertDialog.convert")));
        // The refusal comes with the click itself, before any write, so the toast can be read
        // without waiting.
        QCOMPARE(toasts.take(), QStringList{"Required | Please enter the invoice number"});
        QVERIFY(_h.w.opened(QStringLiteral("convertDialog")));
        // The spaces around the number must be trimmed; the query below expects plain KS/881.
        QVERIFY(_h.w.type(QStringLiteral("convertDialog.number"), QStringLiteral(" KS/881 ")));
        QVERIFY(_h.w.click(QStringLiteral("convertDialog.convert")));
        QVERIFY(_h.waitClosed(QStringLiteral("convertDialog")));
        // The supplier is of state 29 and the shop of 27, so the whole tax is IGST: 2 x 100 = 200,
        // 18 % is 36, together 236, with no CGST. The bill also keeps the order's id, which is
        // what ends the offer to convert.
        QTRY_COMPARE(cli("SELECT pi_number, po_id, total_taxable, total_cgst, total_igst, grand_total FROM purchase_invoices"),
                     QStringLiteral("KS/881|%1|200.0|0.0|36.0|236.0").arg(_received));
        // Ink Bottle had 5 in stock and the order brings 2. Stock moves with the bill, not with
        // the order's status.
        QCOMPARE(stockOf(_ink), QStringLiteral("7.0"));
        QCOMPARE(toasts.take(), QStringList{"Success | Purchase Invoice KS/881 saved. Stock updated."});
        // Converted once: the menu no longer offers it.
        QVERIFY(openMenu(QStringLiteral("purchaseOrders.card0.menu"), width));
        QCOMPARE(menuValues(width), (QStringList{"cancelled", "delete"}));
        closeMenu(width);
    }

    void theOrderFormPricesAndRefuses_data() { _h.widths(); }
    void theOrderFormPricesAndRefuses()
    {
        QFETCH(int, width);
        seed();
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_orders"), QStringLiteral("PurchaseOrderView")));
        Toasts toasts;
        QVERIFY(_h.w.click(QStringLiteral("purchaseOrders.new")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("poForm")));
        // Nothing chosen: refused, and the form stays.
        QVERIFY(_h.w.click(QStringLiteral("poForm.confirm")));
        // Taking the toasts also empties the collection, so each later check sees only what came
        // after this one.
        QCOMPARE(toasts.take(), QStringList{"Error | Select a supplier and add items"});
        QVERIFY(_h.w.opened(QStringLiteral("poForm")));

        QVERIFY(pickCombo(QStringLiteral("poForm.supplier"), 1)); // Mehta Paper Mart (after Karnataka)
        QVERIFY(pickCombo(QStringLiteral("poForm.item"), 0));     // Ink Bottle: 100 at 18 %
        QCOMPARE(_h.w.text("poForm.price.input"), QStringLiteral("118.00"));
        // Text, a grouped number and zero are each refused, and after each try no line may have
        // appeared.
        for (const QString &bad : {QStringLiteral("abc"), QStringLiteral("1,000"), QStringLiteral("0")}) {
            QVERIFY(_h.w.type(QStringLiteral("poForm.quantity"), bad));
            QVERIFY(_h.w.click(QStringLiteral("poForm.add")));
            QCOMPARE(toasts.take(), QStringList{"Error | Please enter a valid amount"});
            QVERIFY(!_h.w.item(QStringLiteral("poForm.line0")));
        }
        // Only the quantity is typed again: the refused attempts have left the item and its
        // proposed price of 118.00 in place.
        QVERIFY(_h.w.type(QStringLiteral("poForm.quantity"), QStringLiteral("2")));
        QVERIFY(_h.w.click(QStringLiteral("poForm.add")));
        // 118.00 / 1.18 = 100 before tax, twice 200.
        QTRY_COMPARE(_h.w.text("poForm.line0.caption"), QStringLiteral("Qty: 2.0 x ₹100.00"));
        QCOMPARE(_h.w.text("poForm.line0.amount"), QStringLiteral("₹200.00"));
        // The entry row starts again; the same item again, at 100 including GST.
        QCOMPARE(_h.w.text("poForm.quantity.input"), QStringLiteral("1"));
        // Adding a line clears the chosen item, so it is picked again. It becomes a second line
        // and doesn't raise the first one's quantity.
        QVERIFY(pickCombo(QStringLiteral("poForm.item"), 0));
        QVERIFY(_h.w.type(QStringLiteral("poForm.price"), QStringLiteral("100")));
        QVERIFY(_h.w.click(QStringLiteral("poForm.add")));
        QTRY_COMPARE(_h.w.text("poForm.line1.caption"), QStringLiteral("Qty: 1.0 x ₹84.75"));
        // 200 + 84.745763 = 284.745763, rounded for display.
        QCOMPARE(_h.w.text("poForm.total"), QStringLiteral("Total: ₹284.75"));
        _h.w.shot(QStringLiteral("po-form-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("poForm.confirm")));
        QVERIFY(_h.waitClosed(QStringLiteral("poForm")));
        QCOMPARE(toasts.take(), QStringList{"Success | Purchase Order PO/2026/0004 saved"});
        // The unrounded rate of 100 / 1.18 must reach the database. The query rounds to six places
        // so that the last binary digits of the sum can't upset the comparison of texts.
        QCOMPARE(cli("SELECT supplier_id, status, order_date, round(total_amount, 6) FROM purchase_orders WHERE po_number = "
                     "'PO/2026/0004'"),
                 QStringLiteral("%1|DRAFT|2026-03-31|284.745763").arg(_mehta));
        QCOMPARE(cli("SELECT group_concat(quantity || 'x' || round(rate, 6), ' ') FROM purchase_order_items WHERE po_id = "
                     "(SELECT id FROM purchase_orders WHERE po_number = 'PO/2026/0004')"),
                 QStringLiteral("2.0x100.0 1.0x84.745763"));
        // An order is only a request for goods, so saving it must not log a stock movement.
        QCOMPARE(cli("SELECT COUNT(*) FROM sys_inventory_logs"), QStringLiteral("0"));
        // The new order is dated 31 March, after the other four, so it takes the top place.
        QTRY_COMPARE(_h.w.text("purchaseOrders.card0.number"), QStringLiteral("PO/2026/0004"));
    }

    void theInvoiceFormPricesBothWays_data() { _h.widths(); }
    void theInvoiceFormPricesBothWays()
    {
        QFETCH(int, width);
        seed();
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_invoices"), QStringLiteral("PurchaseInvoiceView")));
        QVERIFY(_h.w.shown(QStringLiteral("purchaseInvoices.empty")));
        Toasts toasts;
        QVERIFY(_h.w.click(QStringLiteral("purchaseInvoices.new")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("piForm")));
        QCOMPARE(_h.w.text("piForm.number.input"), QStringLiteral("PIN/2026/0001"));
        // This form uses pickers with a search field, where the order form has drop-downs. "meh"
        // leaves Mehta Paper Mart as the first match.
        QVERIFY(pick(QStringLiteral("piForm.supplierField"), QStringLiteral("supplierPicker"), QStringLiteral("meh")));
        // Including GST: 2 x 118 at 18 % is 200 + 36 = 236.
        QVERIFY(pick(QStringLiteral("piForm.itemField"), QStringLiteral("itemPicker"), QStringLiteral("ink")));
        QCOMPARE(_h.w.text("piForm.price.input"), QStringLiteral("118.00"));
        QVERIFY(_h.w.type(QStringLiteral("piForm.quantity"), QStringLiteral("2")));
        QVERIFY(_h.w.click(QStringLiteral("piForm.add")));
        QTRY_COMPARE(_h.w.text("piForm.line0.caption"), QStringLiteral("2.0 x ₹100.00 + 18.0% tax"));
        QCOMPARE(_h.w.text("piForm.line0.amount"), QStringLiteral("₹236.00"));
        // Excluding GST: 3 x 250 at 12 % is 750 + 90 = 840.
        QVERIFY(_h.w.click(QStringLiteral("piForm.exclusive")));
        // Changing the mode clears the price, so a figure with tax can't be taken for one without.
        QCOMPARE(_h.w.text("piForm.price.input"), QString());
        QVERIFY(pick(QStringLiteral("piForm.itemField"), QStringLiteral("itemPicker"), QStringLiteral("pen")));
        // A tax above 100 % is refused. The form keeps the chosen item, so the line can be put
        // right by typing over the fields.
        QVERIFY(_h.w.type(QStringLiteral("piForm.tax"), QStringLiteral("101")));
        QVERIFY(_h.w.click(QStringLiteral("piForm.add")));
        QCOMPARE(toasts.take(), QStringList{"Error | Please enter a valid amount"});
        QVERIFY(_h.w.type(QStringLiteral("piForm.tax"), QStringLiteral("12")));
        QVERIFY(_h.w.type(QStringLiteral("piForm.price"), QStringLiteral("250")));
        QVERIFY(_h.w.type(QStringLiteral("piForm.quantity"), QStringLiteral("3")));
        QVERIFY(_h.w.click(QStringLiteral("piForm.add")));
        QTRY_COMPARE(_h.w.text("piForm.line1.caption"), QStringLiteral("3.0 x ₹250.00 + 12.0% tax"));
        QCOMPARE(_h.w.text("piForm.line1.amount"), QStringLiteral("₹840.00"));
        // The two lines have different rates, and their taxes are added: 36 + 90 = 126. The total
        // is 236 + 840 = 1076.
        QCOMPARE(_h.w.text("piForm.taxSummary"), QStringLiteral("Tax: ₹126.00"));
        QCOMPARE(_h.w.text("piForm.totalSummary"), QStringLiteral("Total: ₹1076.00"));
        _h.w.shot(QStringLiteral("pi-form-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("piForm.confirm")));
        QVERIFY(_h.waitClosed(QStringLiteral("piForm")));
        QCOMPARE(toasts.take(), QStringList{"Success | Purchase Invoice PIN/2026/0001 saved. Stock updated."});
        // Taxable is 200 + 750 = 950. Mehta Paper Mart is in the shop's own state, so the tax of
        // 126 is stored as CGST and SGST of 63 each, with no IGST.
        QCOMPARE(cli("SELECT supplier_id, total_taxable, total_cgst, total_sgst, total_igst, grand_total FROM purchase_invoices"),
                 QStringLiteral("%1|950.0|63.0|63.0|0.0|1076.0").arg(_mehta));
        // Pen goes from 10 to 13 and Ink Bottle from 5 to 7, so both lines reach the stock.
        QCOMPARE(cli("SELECT group_concat(current_stock, '|') FROM items"), QStringLiteral("13.0|7.0"));
        QTRY_COMPARE(_h.w.text("purchaseInvoices.card0.number"), QStringLiteral("PIN/2026/0001"));
        QCOMPARE(_h.w.text("purchaseInvoices.card0.taxLine"), QStringLiteral("Tax: ₹126.00"));
        QCOMPARE(_h.w.text("purchaseInvoices.card0.total"), QStringLiteral("₹1076.00"));
        _h.w.shot(QStringLiteral("invoices-%1").arg(width));
    }

    void aRefusedSaveKeepsTheForm()
    {
        seed();
        // This bill already has the number typed below. The form can't see the clash, so the
        // refusal has to come from the database.
        addBill(QStringLiteral("KS/881"), _karnataka, QStringLiteral("2026-03-01"));
        QVERIFY(_h.openPurchases(1280, QStringLiteral("purchase_invoices"), QStringLiteral("PurchaseInvoiceView")));
        Toasts toasts;
        QVERIFY(_h.w.click(QStringLiteral("purchaseInvoices.new")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("piForm")));
        QVERIFY(_h.w.type(QStringLiteral("piForm.number"), QStringLiteral("KS/881")));
        QVERIFY(pick(QStringLiteral("piForm.supplierField"), QStringLiteral("supplierPicker"), QStringLiteral("kar")));
        QVERIFY(pick(QStringLiteral("piForm.itemField"), QStringLiteral("itemPicker"), QStringLiteral("pen")));
        QVERIFY(_h.w.click(QStringLiteral("piForm.add")));
        QTRY_VERIFY(_h.w.item(QStringLiteral("piForm.line0")));
        // Taken with the form filled in but not yet sent, so that a difference afterwards could
        // come only from the failed save.
        const QString before = purchaseSnapshot();
        QVERIFY(_h.w.click(QStringLiteral("piForm.confirm")));
        // The confirm button is disabled while a write is running; its being enabled again marks
        // the end of the attempt. The toast is read after that.
        QTRY_VERIFY(_h.w.item(QStringLiteral("piForm.confirm"))->isEnabled());
        const QStringList refused = toasts.take();
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused.first().startsWith("Error | Failed to save Purchase Invoice: UNIQUE constraint failed"),
                 qPrintable(refused.first()));
        QVERIFY(_h.w.opened(QStringLiteral("piForm")));
        QCOMPARE(_h.w.text("piForm.number.input"), QStringLiteral("KS/881"));
        QVERIFY(_h.w.item(QStringLiteral("piForm.line0")));
        // A save that fails must leave nothing behind: no bill, no lines and no change of stock.
        QCOMPARE(purchaseSnapshot(), before);
        // Renamed, the same form saves.
        QVERIFY(_h.w.type(QStringLiteral("piForm.number"), QStringLiteral("KS/882")));
        QVERIFY(_h.w.click(QStringLiteral("piForm.confirm")));
        QVERIFY(_h.waitClosed(QStringLiteral("piForm")));
        // The form was usable again after the failure, with its supplier and line kept, so a new
        // number was enough.
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_invoices WHERE pi_number = 'KS/882'"), QStringLiteral("1"));
    }

    void theOrderDetailScreen_data() { _h.widths(); }
    void theOrderDetailScreen()
    {
        QFETCH(int, width);
        seed();
        // An order whose supplier row is gone, written past the foreign key.
        cli(QStringLiteral("INSERT INTO purchase_orders (po_number, supplier_id, order_date, status, total_amount, notes) "
                           "VALUES ('PO/2026/0005', 999, '2026-03-25', 'DRAFT', 1.25, 'Call before delivery')"));
        // The order's id is looked up by its number, since it was inserted without keeping the id.
        // 0.5 x 2.5 = 1.25 agrees with the order's total.
        cli(QStringLiteral("INSERT INTO purchase_order_items (po_id, item_id, quantity, rate, total) VALUES "
                           "((SELECT id FROM purchase_orders WHERE po_number = 'PO/2026/0005'), 1, 0.5, 2.5, 1.25)"));
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_orders"), QStringLiteral("PurchaseOrderView")));
        // Dated 25 March, this order is newer than the seeded ones and so is the top card.
        QVERIFY(_h.w.click(QStringLiteral("purchaseOrders.card0")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("PurchaseOrderDetailView")));
        QCOMPARE(_h.w.text("purchaseOrderDetail.appBar.title"), QStringLiteral("PO/2026/0005"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.banner.text"), QStringLiteral("Draft"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.supplierBlock.line0"), QStringLiteral("Unknown"));
        // The missing supplier leaves one line, "Unknown", with no empty lines for phone or
        // address below it.
        QVERIFY(!_h.w.item(QStringLiteral("purchaseOrderDetail.supplierBlock.line1")));
        QCOMPARE(_h.w.text("purchaseOrderDetail.orderBlock.line2"), QStringLiteral("Note: Call before delivery"));
        // A fraction is shown with two decimals; the whole quantity of the next order is shown as
        // a plain "2".
        QCOMPARE(_h.w.text("purchaseOrderDetail.row0.quantity"), QStringLiteral("0.50"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.row0.rate"), QStringLiteral("₹ 2.50"));
        QVERIFY(!_h.w.shown(QStringLiteral("purchaseOrderDetail.convert")));
        _h.w.shot(QStringLiteral("order-detail-unknown-%1").arg(width));
        // Deleted from here: back to the list, without it.
        QVERIFY(openMenu(QStringLiteral("purchaseOrderDetail.menu"), width));
        if (_h.mobile(width)) {
            QCOMPARE(_h.w.text("appMenuSheet.title"), QStringLiteral("PO/2026/0005"));
            // The subtitle of this screen's menu is the supplier's name, and here there is none to
            // show.
            QVERIFY(!_h.w.shown(QStringLiteral("appMenuSheet.subtitle")));
        }
        QCOMPARE(menuValues(width), (QStringList{"edit", "sent", "cancelled", "delete"}));
        QVERIFY(chooseMenu(QStringLiteral("delete"), width));
        QVERIFY(_h.w.waitOpened(QStringLiteral("deleteOrderDialog")));
        QCOMPARE(_h.w.text("deleteOrderDialog.message"), QStringLiteral("Delete \"PO/2026/0005\"? This cannot be undone."));
        QVERIFY(_h.w.click(QStringLiteral("deleteOrderDialog.confirm")));
        // Deleting closes the detail screen by itself, since the order it showed no longer exists.
        QVERIFY(_h.w.waitForScreen(QStringLiteral("PurchaseOrderView")));
        QCOMPARE(cli("SELECT COUNT(*) FROM purchase_orders WHERE po_number = 'PO/2026/0005'"), QStringLiteral("0"));
        QTRY_COMPARE(_h.w.text("purchaseOrders.card0.number"), QStringLiteral("PO/2026/0003"));

        // The received order: its supplier, its table and total, and Convert to PI at the top.
        QVERIFY(_h.w.click(QStringLiteral("purchaseOrders.card0")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("PurchaseOrderDetailView")));
        QCOMPARE(_h.w.text("purchaseOrderDetail.banner.text"), QStringLiteral("Goods Received"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.supplierBlock.line0"), QStringLiteral("Karnataka Stationers"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.row0.item"), QStringLiteral("Ink Bottle"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.row0.quantity"), QStringLiteral("2"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.row0.total"), QStringLiteral("₹ 200.00"));
        QCOMPARE(_h.w.text("purchaseOrderDetail.total.value"), QStringLiteral("₹ 200.00"));
        QVERIFY(_h.w.shown(QStringLiteral("purchaseOrderDetail.convert")));
        _h.w.shot(QStringLiteral("order-detail-%1").arg(width));
        // A bill names it now: the delete is refused and the screen stays.
        addBill(QStringLiteral("B-9"), _karnataka, QStringLiteral("2026-03-21"), _received);
        // The bill was written by SQL, so the controller must load it before the screen can know
        // of it. The screen then takes the Convert button away without being opened again.
        await(_h.purchase->loadPurchaseInvoices());
        QTRY_VERIFY(!_h.w.shown(QStringLiteral("purchaseOrderDetail.convert")));
        Toasts toasts;
        QVERIFY(openMenu(QStringLiteral("purchaseOrderDetail.menu"), width));
        QVERIFY(chooseMenu(QStringLiteral("delete"), width));
        QVERIFY(_h.w.waitOpened(QStringLiteral("deleteOrderDialog")));
        QVERIFY(_h.w.click(QStringLiteral("deleteOrderDialog.confirm")));
        QStringList shown;
        // take() empties the collection, and QTRY_VERIFY evaluates its expression again after it
        // has succeeded. Adding to a list keeps the toast that an earlier evaluation picked up.
        QTRY_VERIFY((shown += toasts.take()).size() >= 1);
        QCOMPARE(shown, QStringList{"Cannot Delete | Purchase Order has 1 purchase invoice(s)."});
        // The refused delete must not navigate away, unlike the successful one above.
        QCOMPARE(Navigator::instance()->currentName(), QStringLiteral("PurchaseOrderDetailView"));
    }

    void theInvoiceDetailScreen_data() { _h.widths(); }
    void theInvoiceDetailScreen()
    {
        QFETCH(int, width);
        seed();
        const qint64 bill = addBill(QStringLiteral("KS/881"), _karnataka, QStringLiteral("2026-03-05"), _received, 236);
        // The header's totals are set apart from the line below, and the two must agree: 200 and
        // 36 make the 236 given to addBill().
        exec(QStringLiteral("UPDATE purchase_invoices SET total_taxable = 200, total_igst = 36 WHERE id = ?"), {bill});
        exec(QStringLiteral("INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, tax_rate, taxable_value, "
                            "igst, total) VALUES (?, ?, 2, 100, 18, 200, 36, 236)"),
             {bill, _ink});
        // A bill of a supplier that is gone and without tax.
        cli(QStringLiteral("INSERT INTO purchase_invoices (pi_number, supplier_id, invoice_date, total_taxable, grand_total) "
                           "VALUES ('LOST-1', 999, '2026-01-02', 40, 40)"));
        QVERIFY(_h.openPurchases(width, QStringLiteral("purchase_invoices"), QStringLiteral("PurchaseInvoiceView")));
        QCOMPARE(_h.w.text("purchaseInvoices.card0.dateLine"), QStringLiteral("05 Mar 2026 • ₹236.00"));
        QVERIFY(_h.w.click(QStringLiteral("purchaseInvoices.card0")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("PurchaseInvoiceDetailView")));
        QCOMPARE(_h.w.text("purchaseInvoiceDetail.appBar.title"), QStringLiteral("KS/881"));
        QCOMPARE(_h.w.text("purchaseInvoiceDetail.invoiceBlock.line1"), QStringLiteral("05 Mar 2026"));
        QCOMPARE(_h.w.text("purchaseInvoiceDetail.invoiceBlock.line2"), QStringLiteral("Ref PO: PO/2026/0003"));
        // A line with IGST names that tax alone, without CGST and SGST parts at zero.
        QCOMPARE(_h.w.text("purchaseInvoiceDetail.row0.gst"), QStringLiteral("GST 18% | IGST ₹36.00"));
        QStringList totals;
        // The loop ends at the first number without an item, so the rows must be numbered without
        // a gap. Rows that don't apply exist but are hidden, and so they are filtered by
        // visibility and not by presence.
        for (int i = 0; _h.w.item(QStringLiteral("purchaseInvoiceDetail.total%1").arg(i)); ++i) {
            QQuickItem *row = _h.w.item(QStringLiteral("purchaseInvoiceDetail.total%1").arg(i));
            if (row->isVisible())
                totals << row->property("label").toString() + '=' + row->property("value").toString();
        }
        // The two state taxes are zero on this bill, so their rows must not be on show.
        QCOMPARE(totals, (QStringList{"Taxable Amount=₹ 200.00", "IGST=₹ 36.00", "Total Tax=₹ 36.00",
                                      "Grand Total=₹ 236.00"}));
        _h.w.shot(QStringLiteral("invoice-detail-%1").arg(width));

        // The detail screen's edit form: drop-downs, prices with GST; a new line of Pen, and the
        // screen shows the update.
        Toasts toasts;
        QVERIFY(openMenu(QStringLiteral("purchaseInvoiceDetail.menu"), width));
        if (_h.mobile(width))
            QCOMPARE(_h.w.text("appMenuSheet.subtitle"), QStringLiteral("Karnataka Stationers"));
        QVERIFY(chooseMenu(QStringLiteral("edit"), width));
        QVERIFY(_h.w.waitOpened(QStringLiteral("piForm")));
        // Opened from this screen, the form takes prices with tax only, so there is no mode to
        // choose.
        QVERIFY(!_h.w.shown(QStringLiteral("piForm.inclusive")));
        QCOMPARE(_h.w.text("piForm.line0.caption"), QStringLiteral("2.0 x ₹100.00 + 18.0% tax"));
        QVERIFY(pickCombo(QStringLiteral("piForm.item"), 1)); // Pen
        // Pen costs 50 before tax: 50 x 1.18 = 59.00.
        QCOMPARE(_h.w.text("piForm.price.input"), QStringLiteral("59.00"));
        QVERIFY(_h.w.click(QStringLiteral("piForm.add")));
        QVERIFY(_h.w.type(QStringLiteral("piForm.number"), QStringLiteral("KS/881-A")));
        _h.w.shot(QStringLiteral("invoice-edit-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("piForm.confirm")));
        QVERIFY(_h.waitClosed(QStringLiteral("piForm")));
        QCOMPARE(toasts.take(), QStringList{"Success | Purchase Invoice KS/881-A updated. Stock adjusted."});
        // The screen follows the bill by itself, so the renamed number appears without going back
        // to the list.
        QTRY_COMPARE(_h.w.text("purchaseInvoiceDetail.appBar.title"), QStringLiteral("KS/881-A"));
        QCOMPARE(_h.w.text("purchaseInvoiceDetail.row1.item"), QStringLiteral("Pen"));
        // Karnataka is another state: IGST on both lines, 36 + 9.
        QCOMPARE(cli("SELECT total_taxable, total_cgst, total_igst, grand_total FROM purchase_invoices WHERE id = " +
                     QString::number(bill)),
                 QStringLiteral("250.0|0.0|45.0|295.0"));
        // Both movements carry the new number: 2 of Ink Bottle, which the edit left as it was, and
        // 1 of Pen.
        QCOMPARE(movements(), QStringLiteral("2:2.0:KS/881-A 1:1.0:KS/881-A"));

        // The lost supplier's bill.
        QVERIFY(_h.w.click(QStringLiteral("purchaseInvoiceDetail.appBar.back")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("PurchaseInvoiceView")));
        // The January bill is the older of the two and so the second card.
        QVERIFY(_h.w.click(QStringLiteral("purchaseInvoices.card1")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("PurchaseInvoiceDetailView")));
        QCOMPARE(_h.w.text("purchaseInvoiceDetail.supplierBlock.line0"), QStringLiteral("Unknown"));
        // The bill names no order, so the block has no "Ref PO" line at all.
        QVERIFY(!_h.w.item(QStringLiteral("purchaseInvoiceDetail.invoiceBlock.line2")));
        totals.clear();
        for (int i = 0; _h.w.item(QStringLiteral("purchaseInvoiceDetail.total%1").arg(i)); ++i) {
            QQuickItem *row = _h.w.item(QStringLiteral("purchaseInvoiceDetail.total%1").arg(i));
            if (row->isVisible())
                totals << row->property("label").toString();
        }
        // Without tax the "Total Tax" row goes too, and not just the single taxes.
        QCOMPARE(totals, (QStringList{"Taxable Amount", "Grand Total"}));
    }
};

QTEST_MAIN(PurchaseScreensTest)
#include "purchase_screens_test.moc"
