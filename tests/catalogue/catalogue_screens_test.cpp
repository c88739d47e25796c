/*
 * Drives the item, supplier and expense screens through their QML object names and checks the
 * texts shown, the toasts raised and the rows stored. A typical test writes its rows by SQL or
 * fixture helpers, opens a sidebar group through the shared harness, acts on controls by name,
 * then compares the screen and a sqlite3 query. The harness and the id of the seeded item are the
 * state shared by the slots, and both are set up again before a test or data row runs. Changes
 * that arrive later are awaited with QTRY macros, while a plain QCOMPARE demands that the state
 * holds at that very moment.
 */
#include "../purchases/purchase_screen_harness.h"

#include "views/catalogue/catalogue_screens.h"
#include "views/catalogue/expense_screens.h"
#include "views/catalogue/item_history_screens.h"
#include "views/catalogue/supplier_screens.h"

#include <QAbstractItemModelTester>

using namespace PurchaseFixture;

// The item catalogue with its form and the two histories of an item, the suppliers and the expenses,
// reached from the sidebar of the real frame (the drawer on mobile) and driven by clicks and keys; what
// they leave is read back from the database with sqlite3.
class CatalogueScreensTest : public QObject {
    Q_OBJECT

    PurchaseScreenHarness _h;
    // Id of the seeded item Pen. It is set again in init(), so a value kept from an earlier test
    // or data row must not be relied on.
    qint64 _pen = 0;

    // Finds the C++ object behind a screen by its objectName, so that a test can reach its model
    // directly. findChild gives null when the name is missing or the type does not match, so
    // callers check the result before use.
    template <typename T>
    T *screenObject(const QString &name) const
    {
        return _h.w.top()->findChild<T *>(name);
    }

private slots:
    // QTest calls this once before the first test, while init() and cleanup() surround each test
    // function and, for tests with data, each row.
    void initTestCase() { _h.initProcess(); }
    void init()
    {
        _h.begin();
        // Pen is the one item that the tests count on at their start: the expected row counts, and
        // its place in row 0 where it stands alone, follow from it.
        _pen = addShop(); // Pen: stock 10, price 50, selling 100, GST 18, HSN 1001
    }
    // QVERIFY and QCOMPARE leave a test by returning early on failure. Teardown sits here because
    // QTest still calls cleanup() then, so a failed row does not skip it.
    void cleanup() { _h.end(); }

    void catalogueSearchesAndColoursStock_data()
    {
        // Has to come before newRow(), since QTest needs the data column to exist before a row can
        // be filled.
        _h.widths();
        // 1200 is the exact width from which the table is expected in place of the cards, so this
        // row checks the boundary itself.
        QTest::newRow("1200") << 1200;
    }
    void catalogueSearchesAndColoursStock()
    {
        QFETCH(int, width);
        // The arguments end with the HSN code and the reorder level. Stock 5 at level 5 counts as
        // low, while Cup just below has 6 against 5 and does not.
        addItem(QStringLiteral("Cap AB"), 5, 18, QStringLiteral("4202"), 5);  // at its reorder level: orange
        addItem(QStringLiteral("Cup"), 6, 18, QStringLiteral("6912ab"), 5);   // above it: green
        // Has no HSN code, for the check of how a missing code is shown, and has a space in its
        // name, for the search for a single space.
        addItem(QStringLiteral("Ink Pot"), 1, 18, QString(), 0);
        QVERIFY(_h.openGroup(width, QStringLiteral("items"), QStringLiteral("ItemsView")));
        const bool table = width >= 1200;
        // Table rows and cards use different name prefixes but share the suffixes for index and
        // part, so the checks common to both layouts can be written once.
        const QString row = table ? QStringLiteral("itemsView.row") : QStringLiteral("itemsView.card");
        auto *screen = screenObject<ItemCatalogueScreen>(QStringLiteral("itemsView.screen"));
        QVERIFY(screen);
        // Watches the model for the rest of the test and reports inconsistent row signals or
        // indexes as test failures, so the searches below also check how the model announces its
        // changes.
        QAbstractItemModelTester tester(screen->items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(_h.rows(row), 4);
        _h.w.shot(QStringLiteral("catalogue-%1").arg(width));
        // Loaded by name: Cap AB, Cup, Ink Pot, Pen.
        const QColor orange(0xEB, 0x5C, 0x10), green(0x16, 0xA3, 0x4A);
        QCOMPARE(_h.w.find<QQuickItem>(row + QStringLiteral("0.stock"))->property("tone").value<QColor>(), orange);
        QCOMPARE(_h.w.find<QQuickItem>(row + QStringLiteral("1.stock"))->property("tone").value<QColor>(), green);
        if (table) {
            // The table puts a dash for a missing code. The card keeps its label with nothing
            // after it, which is why two spaces stand before the first bullet in the text below.
            QCOMPARE(_h.w.text(row + QStringLiteral("2.hsn")), QStringLiteral("—"));
        } else {
            QCOMPARE(_h.w.text(row + QStringLiteral("2.line")), QStringLiteral("HSN:  • Rs 100 • 18% GST"));
            QCOMPARE(_h.w.text(row + QStringLiteral("0.stock.text")), QStringLiteral("5 NOS"));
        }

        // "ab" finds the name in any case and the code; the list changes only once the typing pauses.
        QVERIFY(_h.w.type(QStringLiteral("itemsView.search"), QStringLiteral("ab")));
        // A plain compare right after typing: four rows must still be there, which a filter
        // applied on each keystroke would fail. The next line then polls until Cap AB, by name,
        // and Cup, by its code 6912ab, are left.
        QCOMPARE(_h.rows(row), 4);
        QTRY_COMPARE(_h.rows(row), 2);
        QCOMPARE(screen->items()->itemAt(1)->itemName, QStringLiteral("Cup"));
        // A space is not trimmed: only names with a space.
        QVERIFY(_h.w.type(QStringLiteral("itemsView.search"), QStringLiteral(" ")));
        // Waits on the name and not on the count, because both searches give two rows: Cap AB and
        // Cup for "ab", Cap AB and Ink Pot for a space. Waiting for a count of 2 would pass on the
        // old list.
        QTRY_COMPARE(screen->items()->itemAt(1)->itemName, QStringLiteral("Ink Pot"));
        QCOMPARE(_h.rows(row), 2);
        QVERIFY(_h.w.type(QStringLiteral("itemsView.search"), QStringLiteral("zz")));
        QTRY_VERIFY(_h.w.shown(QStringLiteral("itemsView.noResults")));
        // The quoted query is just "zz", which also shows that typing replaces the field's earlier
        // content instead of adding to it.
        QCOMPARE(_h.w.text("itemsView.noResults"), QStringLiteral("No results for \"zz\""));
        QVERIFY(_h.w.click(QStringLiteral("itemsView.clearSearch")));
        // No polling here on purpose: clearing the search has to skip the typing pause.
        QCOMPARE(_h.rows(row), 4); // at once
        QCOMPARE(screen->shownItems().size(), 4);
    }

    void emptyCatalogueOffersTheForm()
    {
        // Removes the Pen added by init(), and does so before the screen opens, so that its first
        // load finds no items.
        exec(QStringLiteral("DELETE FROM items"));
        QVERIFY(_h.openGroup(1280, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.shown(QStringLiteral("itemsView.emptyState")));
        QVERIFY(_h.w.type(QStringLiteral("itemsView.search"), QStringLiteral("pen")));
        // The expected result is that nothing changes, so there is no condition to poll for. The
        // fixed wait gives a delayed search time to act before the state is checked again.
        QTest::qWait(400);
        QVERIFY(_h.w.shown(QStringLiteral("itemsView.emptyState"))); // even with a query
        QVERIFY(_h.w.click(QStringLiteral("itemsView.emptyAdd")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemForm")));
    }

    // The form typed into as a user would: 140 with GST at 28 + 12 % is stored as 100; a refusal keeps
    // the form open with what was typed; an edit keeps the stock.
    void itemFormAddsAndEdits_data() { _h.widths(); }
    void itemFormAddsAndEdits()
    {
        QFETCH(int, width);
        QVERIFY(_h.openGroup(width, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.click(QStringLiteral("itemsView.add")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemForm")));
        // Differs from the stored Pen in case and by a trailing space. The refusal below names
        // "pen", so the name is trimmed and compared without regard to case.
        QVERIFY(_h.w.type(QStringLiteral("itemForm.name"), QStringLiteral("pen ")));
        QVERIFY(_h.w.type(QStringLiteral("itemForm.gst"), QStringLiteral("28")));
        QVERIFY(_h.w.type(QStringLiteral("itemForm.cess"), QStringLiteral("12")));
        // With the price marked as including tax, 140 is divided by 1 + (28 + 12) / 100 = 1.4, and
        // the companion text shows the resulting 100.
        QVERIFY(_h.w.click(QStringLiteral("itemForm.purchase.incl")));
        QVERIFY(_h.w.type(QStringLiteral("itemForm.purchase.field"), QStringLiteral("140")));
        QCOMPARE(_h.w.text("itemForm.purchase.companion"), QStringLiteral("₹ 100.00"));
        _h.w.shot(QStringLiteral("item-form-%1").arg(width));
        Toasts t;
        QVERIFY(_h.w.click(QStringLiteral("itemForm.save")));
        // take() also empties the collector: the next call, after the second save, has to return
        // the success message alone.
        QCOMPARE(t.take(), QStringList{"Duplicate Item | An item named \"pen\" already exists."});
        QVERIFY(_h.w.opened(QStringLiteral("itemForm")));
        // Just the name is typed again. The stored row checked below therefore also proves that
        // the rates and the price survived the refusal.
        QVERIFY(_h.w.type(QStringLiteral("itemForm.name"), QStringLiteral("Gift Tin")));
        QVERIFY(_h.w.click(QStringLiteral("itemForm.save")));
        QVERIFY(_h.waitClosed(QStringLiteral("itemForm")));
        QCOMPARE(t.take(), QStringList{"Success | Item added successfully"});
        // Neither the selling price nor the unit was typed: the selling price is stored equal to
        // the purchase price without tax, and the unit is PCS. sqlite3 separates the columns with
        // a bar and prints real numbers with a decimal.
        QCOMPARE(cli(QStringLiteral("SELECT price, selling_price, tax_rate, cess_rate, unit FROM items WHERE name = 'Gift Tin'")),
                 QStringLiteral("100.0|100.0|28.0|12.0|PCS"));

        // Edit Pen: a new item stands at the end until the next load, so Pen is still first.
        const QString row = width >= 1200 ? QStringLiteral("itemsView.row0") : QStringLiteral("itemsView.card0");
        // A table row has its own edit button, while a card reaches the same form through its menu
        // sheet.
        if (width >= 1200) {
            QVERIFY(_h.w.click(row + QStringLiteral(".edit")));
        } else {
            QVERIFY(_h.w.click(row + QStringLiteral(".menu")));
            QVERIFY(_h.w.click(QStringLiteral("appMenuSheet.row.edit")));
        }
        QVERIFY(_h.w.waitOpened(QStringLiteral("itemForm")));
        // Read before typing, this shows that the form opened with a stored selling price and not
        // blank.
        QCOMPARE(_h.w.text("itemForm.selling.field.input"), QStringLiteral("100.0"));
        QVERIFY(_h.w.type(QStringLiteral("itemForm.selling.field"), QStringLiteral("130")));
        QVERIFY(_h.w.click(QStringLiteral("itemForm.save")));
        QVERIFY(_h.waitClosed(QStringLiteral("itemForm")));
        // The stock of 10 comes from the fixture and has to come through the save unchanged,
        // because saving the item must not reset it.
        QCOMPARE(cli(QStringLiteral("SELECT name, selling_price, current_stock FROM items WHERE id = %1").arg(_pen)),
                 QStringLiteral("Pen|130.0|10.0"));
    }

    // An item used on a purchase line is refused in words, and stays.
    void deletingAnItemUsedByAPurchase()
    {
        const qint64 supplier = addSupplier(QStringLiteral("Mehta"));
        const qint64 order = addOrder(QStringLiteral("PO/2026/0001"), supplier, QStringLiteral("2026-03-02"));
        // The line ties Pen to the order, and this link is what the deletion is refused for. The
        // ids are passed on from supplier to order to line, so the three calls must keep this
        // order.
        addOrderLine(order, _pen, 1, 50);
        QVERIFY(_h.openGroup(1280, QStringLiteral("items"), QStringLiteral("ItemsView")));
        QVERIFY(_h.w.click(QStringLiteral("itemsView.row0.delete")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("deleteItemDialog")));
        QCOMPARE(_h.w.text("deleteItemDialog.message"), QStringLiteral("Delete \"Pen\"? This cannot be undone."));
        _h.w.shot(QStringLiteral("delete-item"));
        Toasts t;
        QVERIFY(_h.w.click(QStringLiteral("deleteItemDialog.confirm")));
        QCOMPARE(t.takeOnceShown(), QStringList{"Cannot Delete | This item is used in 1 purchase line(s)."});
        // Counts the rows in the database, so the refusal is proved by what is stored and not just
        // by the toast.
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM items")), QStringLiteral("1"));
    }

    // From a row to the item's invoices, on to its stock history, and stock added there.
    void historiesOfAnItem_data() { _h.widths(); }
    void historiesOfAnItem()
    {
        QFETCH(int, width);
        // Paid 500 of 2000, so the status shown is Partial although the stored one is ISSUED. It
        // is inserted first but has the later date, and is expected in row 0.
        const qint64 two = addDoc({.number = QStringLiteral("INV-2"), .date = QStringLiteral("2026-03-20"), .total = 2000, .paid = 500,
                                   .status = QStringLiteral("ISSUED")});
        addLine(two, _pen, 1000, 1.5);
        // A second line for the same item on the same invoice. The history merges the two into one
        // row with quantity 1000 + 234.5 = 1,234.5.
        addLine(two, _pen, 234.5, 2);
        const qint64 one = addDoc({.number = QStringLiteral("INV-1"), .date = QStringLiteral("2026-03-10"), .total = 118,
                                   .status = QStringLiteral("CANCELLED")});
        addLine(one, _pen, 1, 100);
        // An estimate is dated later than both invoices, so it would take row 0 if the history did
        // not filter by document type.
        const qint64 estimate = addDoc({.number = QStringLiteral("EST-1"), .date = QStringLiteral("2026-03-25"),
                                        .type = QStringLiteral("ESTIMATE"), .total = 50});
        addLine(estimate, _pen, 1, 50);
        QVERIFY(_h.openGroup(width, QStringLiteral("items"), QStringLiteral("ItemsView")));
        // In the table the item's name is clicked; in the narrow layout the card itself is the
        // target.
        QVERIFY(_h.w.click(width >= 1200 ? QStringLiteral("itemsView.row0.name") : QStringLiteral("itemsView.card0")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("ItemInvoiceHistoryView")));
        QTRY_COMPARE(_h.rows(QStringLiteral("itemHistory.row")), 2); // the estimate is left out
        QCOMPARE(_h.w.text("itemHistory.summary.count"), QStringLiteral("2"));
        // 1000 + 234.5 + 1 = 1,235.5, so the cancelled invoice still counts in the summary, as it
        // does in the count and the value.
        QCOMPARE(_h.w.text("itemHistory.summary.quantity"), QStringLiteral("1,235.5 NOS"));
        // 1000 × 1.5 × 1.18 + 234.5 × 2 × 1.18 + 118
        QCOMPARE(_h.w.text("itemHistory.summary.value"), QStringLiteral("₹2,441.42"));
        QCOMPARE(_h.w.text("itemHistory.row0.status.text"), QStringLiteral("Partial"));
        QCOMPARE(_h.w.text("itemHistory.row1.status.text"), QStringLiteral("Cancelled"));
        QCOMPARE(_h.w.text("itemHistory.row0.quantity"), QStringLiteral("1,234.5"));
        _h.w.shot(QStringLiteral("item-history-%1").arg(width));

        // A row opens that invoice's review on top; back returns to the history.
        QVERIFY(_h.w.click(QStringLiteral("itemHistory.row1")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("InvoiceDetailView")));
        QTRY_COMPARE(_h.w.text("review.number"), QStringLiteral("INV-1"));
        QVERIFY(_h.w.click(QStringLiteral("review.back")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("ItemInvoiceHistoryView")));

        QVERIFY(_h.w.click(QStringLiteral("itemHistory.inventory")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("InventoryLogView")));
        // The fixture's stock of 10 has no log entry behind it, so the list is empty while the
        // pill shows 10.00.
        QTRY_VERIFY(_h.w.shown(QStringLiteral("inventoryLog.empty")));
        QCOMPARE(_h.w.text("inventoryLog.stockPill.text"), QStringLiteral("10.00 NOS"));
        QVERIFY(_h.w.click(QStringLiteral("inventoryLog.addStock")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("inventoryAddStock")));
        // Without a quantity the dialog cannot be confirmed. The quantity typed next has spaces
        // around it, which must not prevent it from being read as 10.
        QVERIFY(!_h.w.enabled(QStringLiteral("inventoryAddStock.confirm")));
        QVERIFY(_h.w.type(QStringLiteral("inventoryAddStock.quantity"), QStringLiteral(" 10 ")));
        // 50 × 10 = 500 taxable, 18 % of it 90, 590 in all.
        QCOMPARE(_h.w.text("inventoryAddStock.row3"), QStringLiteral("₹500.00"));
        QCOMPARE(_h.w.text("inventoryAddStock.row4"), QStringLiteral("₹90.00"));
        QCOMPARE(_h.w.text("inventoryAddStock.row6"), QStringLiteral("₹590.00"));
        _h.w.shot(QStringLiteral("add-stock-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("inventoryAddStock.confirm")));
        QVERIFY(_h.waitClosed(QStringLiteral("inventoryAddStock")));
        QTRY_COMPARE(_h.rows(QStringLiteral("inventoryLog.row")), 1);
        QCOMPARE(_h.w.text("inventoryLog.row0.title"), QStringLiteral("Stock Added (10.0)"));
        QCOMPARE(_h.w.text("inventoryLog.stockPill.text"), QStringLiteral("20.00 NOS"));
        // Two statements in one call give two output lines, hence the line break in the expected
        // text. The log query needs no filter because this is the one entry, and the final 1 says
        // that stock added by hand refers to no document.
        QCOMPARE(cli(QStringLiteral("SELECT transaction_type, quantity, taxable_amount, gst_amount, reference_id IS NULL "
                                    "FROM sys_inventory_logs; SELECT current_stock FROM items WHERE id = %1").arg(_pen)),
                 QStringLiteral("IN|10.0|500.0|90.0|1\n20.0"));
        _h.w.shot(QStringLiteral("stock-history-%1").arg(width));
    }

    // ---- Suppliers ----

    void suppliersSearchAddAndDelete_data() { _h.widths(); }
    void suppliersSearchAddAndDelete()
    {
        exec(QStringLiteral("INSERT INTO suppliers (name, gstin, state_code, phone) VALUES "
                            "('Mehta Paper Mart', '27AAPFU0939F1ZV', '27', '9822012345')"));
        const qint64 karnataka = addSupplier(QStringLiteral("Karnataka Stationers"), QStringLiteral("29"));
        // Gives Karnataka Stationers an order, which is what blocks its deletion at the end of the
        // test.
        addOrder(QStringLiteral("PO/2026/0001"), karnataka, QStringLiteral("2026-03-02"));
        QFETCH(int, width);
        QVERIFY(_h.openGroup(width, QStringLiteral("purchases"), QStringLiteral("SupplierView")));
        auto *screen = screenObject<SupplierScreen>(QStringLiteral("suppliers.screen"));
        QVERIFY(screen);
        QAbstractItemModelTester tester(screen->suppliers(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QTRY_COMPARE(_h.rows(QStringLiteral("suppliers.card")), 2);
        // By name: Karnataka Stationers (no GSTIN, no phone), then Mehta Paper Mart.
        QCOMPARE(_h.w.text("suppliers.card1.gstin"), QStringLiteral("GSTIN: 27AAPFU0939F1ZV"));
        QCOMPARE(_h.w.text("suppliers.card1.phone"), QStringLiteral("Phone: 9822012345"));
        QVERIFY(!_h.w.shown(QStringLiteral("suppliers.card0.phone")));
        QVERIFY(!_h.w.shown(QStringLiteral("suppliers.card0.gstin")));
        _h.w.shot(QStringLiteral("suppliers-%1").arg(width));
        // A lower-case query finds the upper-case GSTIN; a leading space is kept.
        QVERIFY(_h.w.type(QStringLiteral("suppliers.search"), QStringLiteral("aapfu")));
        // The old list must still stand directly after typing; the next line waits for the
        // filtered one.
        QCOMPARE(_h.rows(QStringLiteral("suppliers.card")), 2);
        QTRY_COMPARE(_h.rows(QStringLiteral("suppliers.card")), 1);
        QCOMPARE(_h.w.text("suppliers.card0.name"), QStringLiteral("Mehta Paper Mart"));
        QVERIFY(_h.w.type(QStringLiteral("suppliers.search"), QStringLiteral(" stat")));
        // One card is shown both before and after this search, so the count cannot tell when it
        // has run. Waiting for the query to change does, and the name is then checked.
        QTRY_COMPARE(screen->query(), QStringLiteral(" stat"));
        QCOMPARE(_h.rows(QStringLiteral("suppliers.card")), 1);
        QCOMPARE(_h.w.text("suppliers.card0.name"), QStringLiteral("Karnataka Stationers"));
        // Mehta stands at the start of its name with no space before it, so the leading space
        // makes the search miss. A trimmed query would have found the supplier.
        QVERIFY(_h.w.type(QStringLiteral("suppliers.search"), QStringLiteral(" mehta")));
        QTRY_VERIFY(_h.w.shown(QStringLiteral("suppliers.empty")));
        QCOMPARE(_h.w.text("suppliers.empty.text"), QStringLiteral("No suppliers found"));
        QVERIFY(_h.w.click(QStringLiteral("suppliers.clearSearch")));
        QCOMPARE(_h.rows(QStringLiteral("suppliers.card")), 2);

        // Added through the dialog: 7 becomes 07, codes upper-cased; 28 refused first.
        QVERIFY(_h.w.click(QStringLiteral("suppliers.add")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("supplierForm")));
        QVERIFY(_h.w.type(QStringLiteral("supplierForm.name"), QStringLiteral("Delhi Traders")));
        QVERIFY(_h.w.type(QStringLiteral("supplierForm.stateCode"), QStringLiteral("28")));
        Toasts t;
        QVERIFY(_h.w.click(QStringLiteral("supplierForm.save")));
        QCOMPARE(t.take(), QStringList{"Invalid Supplier | Enter a valid GST state code"});
        QVERIFY(_h.w.opened(QStringLiteral("supplierForm")));
        // Replaces the refused 28. The single digit is stored as 07, which agrees with the first
        // two digits of the GSTIN typed next.
        QVERIFY(_h.w.type(QStringLiteral("supplierForm.stateCode"), QStringLiteral("7")));
        QVERIFY(_h.w.type(QStringLiteral("supplierForm.gstin"), QStringLiteral("07aaecr2971c1zj")));
        QVERIFY(_h.w.type(QStringLiteral("supplierForm.ifsc"), QStringLiteral("hdfc0001234")));
        _h.w.shot(QStringLiteral("supplier-form-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("supplierForm.save")));
        QVERIFY(_h.waitClosed(QStringLiteral("supplierForm")));
        QCOMPARE(cli(QStringLiteral("SELECT state_code, gstin, ifsc_code FROM suppliers WHERE name = 'Delhi Traders'")),
                 QStringLiteral("07|07AAECR2971C1ZJ|HDFC0001234"));
        QTRY_COMPARE(_h.rows(QStringLiteral("suppliers.card")), 3);

        // The one with an order is refused.
        t.take();
        // Card 0 has to be Karnataka Stationers, the supplier with the order. Delhi Traders would
        // come first by name, so the test relies on a newly added supplier not being sorted to the
        // front straight away.
        QVERIFY(_h.w.click(QStringLiteral("suppliers.card0.delete")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("deleteSupplierDialog")));
        QVERIFY(_h.w.click(QStringLiteral("deleteSupplierDialog.confirm")));
        QCOMPARE(t.takeOnceShown(), QStringList{"Cannot Delete | Supplier has 1 purchase order(s)."});
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM suppliers")), QStringLiteral("3"));
    }

    void supplierViewOpensItsAddDialog()
    {
        // A fixed time keeps the controllers independent of the day on which the test runs.
        const auto clock = [] { return at(2026, 3, 31, 10); };
        // This test does not go through openGroup(), so it creates the controllers itself. Billing
        // comes first because the purchase controller takes it as an argument.
        _h.billing = Registry::put(new BillingController(clock));
        _h.purchase = Registry::put(new PurchaseController(clock, _h.billing));
        Registry::put(new AuthService(nullptr));
        Registry::put(new SidebarController(nullptr));
        // Both first loads are finished before the screen opens, so it does not start on
        // controllers that are still loading.
        await(_h.billing->initialLoad().wait());
        await(_h.purchase->initialLoad().wait());
        // The dialog has to open from the openAddDialog parameter alone; nothing is clicked in
        // this test.
        QVERIFY(_h.w.openScreen(QStringLiteral("SupplierView"), {1280, 800}, {{QStringLiteral("openAddDialog"), true}}));
        QVERIFY(_h.w.waitOpened(QStringLiteral("supplierForm")));
    }

    // ---- Expenses ----

    void expensesAddFilterAndTotal_data() { _h.widths(); }
    void expensesAddFilterAndTotal()
    {
        QFETCH(int, width);
        // The category id is looked up by name, so the test does not depend on the ids of the
        // seeded categories. Without a category called Rent it would be null, and the filter check
        // further down would fail.
        exec(QStringLiteral("INSERT INTO expenses (category_id, description, amount, expense_date) VALUES "
                            "((SELECT id FROM expense_categories WHERE name = 'Rent'), 'Shop rent', 1000, '2026-03-01')"));
        QVERIFY(_h.openGroup(width, QStringLiteral("expenses"), QStringLiteral("ExpensesView")));
        // This total has no thousands separator, unlike the value in the item history.
        QTRY_COMPARE(_h.w.text("expenses.total"), QStringLiteral("₹1000.00"));
        QVERIFY(_h.w.click(QStringLiteral("expenses.add")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("expenseForm")));
        QVERIFY(_h.w.type(QStringLiteral("expenseForm.description"), QStringLiteral("Tea for staff")));
        // A comma is refused and not read as a thousands separator, so 1,500 is not taken as 1500.
        QVERIFY(_h.w.type(QStringLiteral("expenseForm.amount"), QStringLiteral("1,500")));
        Toasts t;
        QVERIFY(_h.w.click(QStringLiteral("expenseForm.save")));
        QCOMPARE(t.take(), QStringList{"Error | Amount must be a valid number"});
        QVERIFY(_h.w.type(QStringLiteral("expenseForm.amount"), QStringLiteral("150.5")));
        QVERIFY(_h.w.type(QStringLiteral("expenseForm.reference"), QStringLiteral("CHAI-9")));
        _h.w.shot(QStringLiteral("expense-form-%1").arg(width));
        QVERIFY(_h.w.click(QStringLiteral("expenseForm.save")));
        QVERIFY(_h.waitClosed(QStringLiteral("expenseForm")));
        // Date, payment mode and category were left untouched, so this row shows the form's
        // defaults: 31 March 2026, CASH and no category, the last printed as 1 by IS NULL.
        QCOMPARE(cli(QStringLiteral("SELECT description, amount, expense_date, payment_mode, category_id IS NULL FROM expenses "
                                    "WHERE receipt_reference = 'CHAI-9'")),
                 QStringLiteral("Tea for staff|150.5|2026-03-31|CASH|1"));
        // 1000 + 150.5 = 1150.50. The new expense has the later date and is expected as card 0,
        // above the rent of 1 March.
        QTRY_COMPARE(_h.w.text("expenses.total"), QStringLiteral("₹1150.50"));
        QCOMPARE(_h.w.text("expenses.card0.detail"), QStringLiteral("Uncategorized • 31 Mar 2026"));
        _h.w.shot(QStringLiteral("expenses-%1").arg(width));

        // The Rent chip (first by name among the seeded ones is Electricity; find Rent's chip by text).
        QString rentChip;
        // Chips are numbered from 0 without gaps, so the first missing name ends the loop. If no
        // chip reads Rent, the name stays empty and the check after the loop fails before anything
        // is clicked.
        for (int i = 0; _h.w.item(QStringLiteral("expenses.chip%1").arg(i)); ++i) {
            if (_h.w.item(QStringLiteral("expenses.chip%1").arg(i))->property("text").toString() == QLatin1String("Rent"))
                rentChip = QStringLiteral("expenses.chip%1").arg(i);
        }
        QVERIFY(!rentChip.isEmpty());
        QVERIFY(_h.w.click(rentChip));
        // The total follows the filter: the 150.50 without a category drops out and the rent of
        // 1000 remains.
        QTRY_COMPARE(_h.w.text("expenses.total"), QStringLiteral("₹1000.00"));
        QCOMPARE(_h.rows(QStringLiteral("expenses.card")), 1);
        QVERIFY(_h.w.click(QStringLiteral("expenses.chip.all")));
        QTRY_COMPARE(_h.rows(QStringLiteral("expenses.card")), 2);

        // The range picker opens over the list; cancelled, nothing changes.
        QVERIFY(_h.w.click(QStringLiteral("expenses.range")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("expenses.rangePicker")));
        // Escape is sent to the window and not to a named control, so it also checks that the open
        // picker receives the key.
        QTest::keyClick(_h.w.view(), Qt::Key_Escape);
        QVERIFY(_h.w.waitGone(QStringLiteral("expenses.rangePicker")));
        // The button still has its neutral label, so the cancelled picker left no range behind.
        QCOMPARE(_h.w.text("expenses.range"), QStringLiteral("Date Range"));

        // The categories dialog refuses a second "Rent".
        t.take();
        QVERIFY(_h.w.click(QStringLiteral("expenses.categories")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("expenseCategories")));
        // Typed in lower case to check that names are compared without regard to case. The take()
        // before it drops earlier messages, so the refusal must be the one message found.
        QVERIFY(_h.w.type(QStringLiteral("expenseCategories.name"), QStringLiteral("rent")));
        QVERIFY(_h.w.click(QStringLiteral("expenseCategories.add")));
        QCOMPARE(t.take(), QStringList{"Error | A category with this name already exists"});
        // lower() would match both spellings, so a wrongly added "rent" beside "Rent" would make
        // this 2.
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM expense_categories WHERE lower(name) = 'rent'")), QStringLiteral("1"));
    }
};

// Supplies main() with the application object and runs the slots. The moc output is included after
// it because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(CatalogueScreensTest)
#include "catalogue_screens_test.moc"
