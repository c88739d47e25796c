/*
 * Checks the purchasing controller against a real database: loading and sorting of its lists,
 * changes to suppliers, expenses and categories, and totals over a period. A typical test inserts
 * rows, starts the controllers so that they read them, acts through the controller, and then
 * compares its lists, the toasts and the stored rows. Rows added after the start are not in the
 * lists until something reloads them, so the order of these steps matters. Two tests put their
 * controllers into the Registry instead, since it is the lookup there that they check.
 */
#include "purchase_fixture.h"

#include "services/import_service.h"

#include <QSignalSpy>

using namespace PurchaseFixture;

// The purchasing controller's lists and their loading, suppliers, expenses, categories and the totals.
class PurchaseControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    Controllers _c;

    // Usable only after _c.start(); before that there is no controller to dereference.
    PurchaseController &pc() { return *_c.purchase; }

    // Turns a list into one text per row, so a single comparison shows both content and order.
    template <typename T, typename F>
    static QStringList texts(const QList<T> &rows, F f)
    {
        QStringList out;
        for (const T &r : rows)
            out << f(r);
        return out;
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        // Connected here because the tests insert their rows before a controller exists that could
        // open the database.
        await(db().connect());
        // The queue is shared by the whole process, so toasts left from an earlier test have to
        // go.
        ToastQueue::instance()->clear();
    }
    void cleanup()
    {
        // The controllers are released while their database is still there, and the environment
        // after them.
        _c.reset();
        _env.reset();
    }

    void emptyTablesGiveEmptyLists()
    {
        _c.start();
        QVERIFY(pc().suppliers().isEmpty());
        QVERIFY(pc().purchaseOrders().isEmpty());
        QVERIFY(pc().purchaseInvoices().isEmpty());
        QVERIFY(pc().expenses().isEmpty());
        // The default categories come with the database.
        QVERIFY(!pc().expenseCategories().isEmpty());
    }

    void listsLoadInTheirOrderWithTheirLines()
    {
        const qint64 pen = addShop();
        const qint64 ink = addItem(QStringLiteral("Ink"), 5);
        // Inserted before Zeta Mills and in lower case, so neither insertion order nor a
        // comparison ignoring case gives the expected list.
        addSupplier(QStringLiteral("alpha traders"));
        const qint64 zeta = addSupplier(QStringLiteral("Zeta Mills"));
        const qint64 a = addOrder(QStringLiteral("PO/2026/0001"), zeta, QStringLiteral("2026-01-05"));
        // Orders b and c share a date on purpose; only the id can decide between them.
        const qint64 b = addOrder(QStringLiteral("PO/2026/0002"), zeta, QStringLiteral("2026-02-05"));
        const qint64 c = addOrder(QStringLiteral("PO/2026/0003"), zeta, QStringLiteral("2026-02-05"));
        // The lines of a and c are entered alternately, so each line must be assigned by its order
        // id and not by its position.
        addOrderLine(a, ink, 1, 10);
        addOrderLine(c, pen, 2, 20);
        addOrderLine(a, pen, 3, 30);
        // A line whose item row is gone (written past the foreign key) is left out.
        cli(QStringLiteral("INSERT INTO purchase_order_items (po_id, item_id, quantity, rate, total) VALUES (%1, 999, 1, 1, 1)")
                .arg(a));
        // The last argument ties the bill to order b, which is what marks b as converted further
        // down.
        const qint64 bill = addBill(QStringLiteral("B-1"), zeta, QStringLiteral("2026-03-01"), b);
        exec(QStringLiteral("INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, total) VALUES (?, ?, 4, 5, 20)"),
             {bill, ink});
        _c.start();
        // Byte-wise name order: upper case before lower case.
        QCOMPARE(texts(pc().suppliers(), [](const Supplier &s) { return s.name; }),
                 (QStringList{"Zeta Mills", "alpha traders"}));
        // Newest date first, then the higher id.
        QCOMPARE(texts(pc().purchaseOrders(), [](const PurchaseOrder &o) { return o.poNumber; }),
                 (QStringList{"PO/2026/0003", "PO/2026/0002", "PO/2026/0001"}));
        const PurchaseOrder first = *pc().orderById(a);
        // Lines keep the order they were entered in: Ink before Pen, though Pen has the lower item
        // id.
        QCOMPARE(texts(first.items, [](const PurchaseOrderItem &l) { return *l.itemName + 'x' + QString::number(l.quantity); }),
                 (QStringList{"Inkx1", "Penx3"}));
        // An order without lines is still listed, just with none attached.
        QVERIFY(pc().orderById(b)->items.isEmpty());
        QCOMPARE(pc().purchaseInvoices().first().items.first().itemName, QStringLiteral("Ink"));
        // The bill names order b: it counts as converted.
        QVERIFY(pc().isConverted(b));
        QVERIFY(!pc().isConverted(a));
        // Row 1 is order b and row 2 is order a, by the sorting checked above.
        QCOMPARE(pc().orderModel()->data(pc().orderModel()->index(1), PurchaseOrderListModel::ConvertedRole).toBool(), true);
        // Three lines are stored for a, but the one without an item row is not counted.
        QCOMPARE(pc().orderModel()->data(pc().orderModel()->index(2), PurchaseOrderListModel::ItemsLineRole).toString(),
                 QStringLiteral("2 items"));
        QCOMPARE(pc().orderModel()->data(pc().orderModel()->index(2), PurchaseOrderListModel::DateLineRole).toString(),
                 QStringLiteral("05 Jan 2026 • ₹0.00"));
    }

    void aFailedLoadIsShownAndTheOtherListsStillLoad()
    {
        addShop();
        const qint64 s = addSupplier(QStringLiteral("Mehta Paper Mart"));
        // The text is no date, so reading the purchase orders fails while the other tables stay
        // readable.
        addOrder(QStringLiteral("PO/2026/0001"), s, QStringLiteral("someday"));
        addBill(QStringLiteral("B-1"), s, QStringLiteral("2026-03-01"));
        auto billing = yearEndController();
        await(billing->refreshData());
        // Made directly, not through _c, so that the test can await loadAll() and see its result.
        // Being declared after billing, it is destroyed first and does not outlive the controller
        // it points to.
        PurchaseController c([] { return at(2026, 3, 31, 10); }, billing.get());
        Toasts t;
        // One failing list makes the whole call return false, although the others are filled, and
        // a single toast reports it.
        QVERIFY(!await(c.loadAll()));
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith("Error | Failed to load purchase data: "), qPrintable(toasts.first()));
        QVERIFY(c.purchaseOrders().isEmpty());
        QCOMPARE(c.suppliers().size(), 1);
        QCOMPARE(c.purchaseInvoices().size(), 1);
        QVERIFY(!c.expenseCategories().isEmpty());
    }

    void suppliersArePatchedInPlace()
    {
        addShop();
        addSupplier(QStringLiteral("Mehta Paper Mart"));
        _c.start();
        Toasts t;
        Supplier zeta;
        zeta.name = QStringLiteral("Arora Wholesale");
        zeta.gstin = QStringLiteral("27AAPFU0939F1ZV");
        zeta.stateCode = QStringLiteral("27");
        QVERIFY(await(pc().addSupplier(zeta)));
        // At the end until the next load, which puts it in its place.
        QCOMPARE(texts(pc().suppliers(), [](const Supplier &s) { return s.name; }),
                 (QStringList{"Mehta Paper Mart", "Arora Wholesale"}));
        QCOMPARE(cli("SELECT name, gstin, state_code FROM suppliers WHERE id = 2"),
                 QStringLiteral("Arora Wholesale|27AAPFU0939F1ZV|27"));
        // The copy now carries the id the database gave, which updateSupplier() needs to find the
        // row.
        Supplier stored = pc().suppliers().last();
        QCOMPARE(stored.id, std::optional<qint64>(2));
        stored.phone = QStringLiteral("9876543210");
        QVERIFY(await(pc().updateSupplier(stored)));
        QCOMPARE(cli("SELECT phone FROM suppliers WHERE id = 2"), QStringLiteral("9876543210"));
        QCOMPARE(pc().suppliers().last().phone, stored.phone);
        QCOMPARE(t.take(), (QStringList{"Success | Supplier added", "Success | Supplier updated"}));

        // Without an id: nothing written, nothing shown.
        Supplier loose = stored;
        // An update without an id has no row to aim at. It returns false and must not turn into an
        // insert.
        loose.id.reset();
        loose.name = QStringLiteral("Changed");
        QVERIFY(!await(pc().updateSupplier(loose)));
        QVERIFY(t.take().isEmpty());
        QCOMPARE(cli("SELECT COUNT(*) FROM suppliers WHERE name = 'Changed'"), QStringLiteral("0"));
        // Reading the list again sorts it by name, and Arora moves ahead of Mehta.
        await(pc().loadSuppliers());
        QCOMPARE(pc().suppliers().first().name, QStringLiteral("Arora Wholesale"));
    }

    void suppliersRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("toast");
        QTest::newRow("blank name") << "  " << "" << "27" << "Error | Failed to save supplier: Supplier name is required";
        // Differs from the accepted number only in its last character, so a check of length and
        // pattern alone would let it through.
        QTest::newRow("GSTIN with a wrong check character")
            << "Arora" << "27AAPFU0939F1ZA" << "27" << "Error | Failed to save supplier: Enter a valid 15-character GSTIN";
        // The number itself is valid, but its first two digits, 27, contradict the state 29.
        QTest::newRow("GSTIN of another state") << "Arora" << "27AAPFU0939F1ZV" << "29"
                                                << "Error | Failed to save supplier: GSTIN state code must match billing state";
        QTest::newRow("state code 99") << "Arora" << "" << "99" << "Error | Failed to save supplier: Enter a valid GST state code";
    }
    void suppliersRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, gstin);
        QFETCH(QString, state);
        QFETCH(QString, toast);
        _c.start();
        Supplier s;
        s.name = name;
        // An empty column leaves the optional unset, which stands for a supplier without a GSTIN.
        if (!gstin.isEmpty())
            s.gstin = gstin;
        s.stateCode = state;
        Toasts t;
        QVERIFY(!await(pc().addSupplier(s)));
        QCOMPARE(t.take(), QStringList{toast});
        QCOMPARE(cli("SELECT COUNT(*) FROM suppliers"), QStringLiteral("0"));
        // A refused supplier must be missing from the list in memory as well as from the table.
        QVERIFY(pc().suppliers().isEmpty());
    }

    void deletingASupplierTheDocumentsName_data()
    {
        QTest::addColumn<int>("orders");
        QTest::addColumn<int>("bills");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("3 orders") << 3 << 0 << "Cannot Delete | Supplier has 3 purchase order(s)." << false;
        // Bills are checked independently of orders: a supplier with no order is kept because of
        // one bill.
        QTest::newRow("a bill and no order") << 0 << 1 << "Cannot Delete | Supplier has 1 purchase invoice(s)." << false;
        QTest::newRow("none") << 0 << 0 << "Deleted | Supplier removed" << true;
    }
    void deletingASupplierTheDocumentsName()
    {
        QFETCH(int, orders);
        QFETCH(int, bills);
        QFETCH(QString, toast);
        QFETCH(bool, deleted);
        addShop();
        const qint64 s = addSupplier(QStringLiteral("Mehta Paper Mart"));
        // The number is padded to four digits, giving PO/2026/0001 up to PO/2026/0003 for the
        // first row.
        for (int i = 1; i <= orders; ++i)
            addOrder(QStringLiteral("PO/2026/%1").arg(i, 4, 10, QLatin1Char('0')), s, QStringLiteral("2026-03-01"));
        for (int i = 1; i <= bills; ++i)
            addBill(QStringLiteral("B-%1").arg(i), s, QStringLiteral("2026-03-01"));
        _c.start();
        Toasts t;
        // A second recorder beside Toasts, which gives only the texts; this one keeps the records
        // with their colours.
        ToastRecorder rec;
        QCOMPARE(await(pc().deleteSupplier(s)), deleted);
        QCOMPARE(t.take(), QStringList{toast});
        QCOMPARE(cli("SELECT COUNT(*) FROM suppliers"), deleted ? QStringLiteral("0") : QStringLiteral("1"));
        // The list loses the supplier straight after the deletion, without a reload, and keeps it
        // after a refusal.
        QCOMPARE(pc().suppliers().size(), deleted ? 0 : 1);
        if (!deleted) {
            // The refusal in its light red.
            QCOMPARE(rec.records().first().backgroundColor, QColor(0xFE, 0xE2, 0xE2));
            QCOMPARE(rec.records().first().textColor, QColor(0xDC, 0x26, 0x26));
        }
    }

    void expensesAndCategories()
    {
        _c.start();
        Toasts t;
        // Relies on the default categories that a new database brings along.
        const qint64 category = pc().expenseCategories().first().id.value();
        Expense rent;
        rent.categoryId = category;
        rent.description = QStringLiteral("Shop rent");
        rent.amount = 100;
        rent.taxAmount = 18;
        rent.expenseDate = at(2026, 3, 1, 0);
        QVERIFY(await(pc().addExpense(rent)));
        // Copied from rent, so category and the tax of 18 carry over; this is why both stored rows
        // show 18.0.
        Expense tea = rent;
        tea.description = QStringLiteral("Tea");
        tea.amount = 40;
        tea.expenseDate = at(2026, 3, 20, 0);
        QVERIFY(await(pc().addExpense(tea)));
        // Newest date first: 20 March before 1 March, the reverse of the order of entry.
        QCOMPARE(texts(pc().expenses(), [](const Expense &e) { return *e.description; }), (QStringList{"Tea", "Shop rent"}));
        Expense stored = pc().expenses().last();
        stored.amount = 120;
        // Moving the rent from 1 to 25 March puts it after the tea's date, so the update has to
        // move it to the front of the list too.
        stored.expenseDate = at(2026, 3, 25, 0);
        QVERIFY(await(pc().updateExpense(stored)));
        QCOMPARE(cli("SELECT description, amount, tax_amount, expense_date FROM expenses ORDER BY id"),
                 QStringLiteral("Shop rent|120.0|18.0|2026-03-25\nTea|40.0|18.0|2026-03-20"));
        QCOMPARE(texts(pc().expenses(), [](const Expense &e) { return *e.description; }), (QStringList{"Shop rent", "Tea"}));
        Expense loose = stored;
        loose.id.reset();
        QVERIFY(!await(pc().updateExpense(loose)));
        QVERIFY(await(pc().deleteExpense(*stored.id)));
        // Four toasts for five calls: the update without an id fails silently.
        QCOMPARE(t.take(), (QStringList{"Success | Expense recorded", "Success | Expense recorded", "Success | Expense updated",
                                        "Deleted | Expense removed"}));
        QCOMPARE(cli("SELECT COUNT(*) FROM expenses"), QStringLiteral("1"));

        Expense free = tea;
        // An amount of 0 is refused even though the tax of 18 is still set.
        free.amount = 0;
        QVERIFY(!await(pc().addExpense(free)));
        QCOMPARE(t.take(), QStringList{"Error | Failed to save expense: Please enter a valid amount"});

        // Categories are stored as typed, repeats included; a blank one is refused.
        const int before = pc().expenseCategories().size();
        QVERIFY(await(pc().addExpenseCategory(QStringLiteral("Travel "))));
        QVERIFY(await(pc().addExpenseCategory(QStringLiteral("Travel "))));
        // The trailing space survives, and the same name is stored twice, neither marked as a
        // default.
        QCOMPARE(cli("SELECT COUNT(*) FROM expense_categories WHERE name = 'Travel ' AND is_default = 0"), QStringLiteral("2"));
        QCOMPARE(pc().expenseCategories().size(), before + 2);
        // Blank is judged on the trimmed text, although storing does not trim.
        QVERIFY(!await(pc().addExpenseCategory(QStringLiteral("  "))));
        QCOMPARE(t.take(), QStringList{"Error | Failed to add category: Category name is required"});
    }

    void totalsOfAPeriod_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<QDateTime>("end");
        QTest::addColumn<double>("expenses");
        QTest::addColumn<double>("purchases");
        QTest::addColumn<double>("revenue");
        // Expenses 100 (1 Mar), 40 (20 Mar), 7 (1 Apr); bills 354 (1 Mar), 118 (31 Mar); invoices 500
        // (1 Mar), 250 (31 Mar), a cancelled 999 (15 Mar), an estimate of 50 (15 Mar).
        QTest::newRow("no bounds: everything") << QDateTime() << QDateTime() << 147.0 << 472.0 << 750.0;
        // From 2 March on: 40 + 7 = 47 of expenses, the bill of 118 and the invoice of 250. What
        // is dated 1 March falls out.
        QTest::newRow("start only") << at(2026, 3, 2, 0) << QDateTime() << 47.0 << 118.0 << 250.0;
        QTest::newRow("both bounds inclusive: the end day at midnight counts")
            << at(2026, 3, 1, 0) << at(2026, 3, 31, 0) << 140.0 << 472.0 << 750.0;
        // Documents carry a date only and count as midnight. The bill of 118 and the invoice of
        // 250, dated 31 March, lie one minute after an end of 30 March 23:59.
        QTest::newRow("an end before midnight of the last day leaves it out")
            << at(2026, 3, 1, 0) << at(2026, 3, 30, 23, 59) << 140.0 << 354.0 << 500.0;
        // Midnight of 1 March lies before 10:00, so the expense of 100, the bill of 354 and the
        // invoice of 500 are left out.
        QTest::newRow("a start after midnight leaves its day out") << at(2026, 3, 1, 10) << at(2026, 3, 31, 0) << 40.0
                                                                   << 118.0 << 250.0;
    }
    void totalsOfAPeriod()
    {
        QFETCH(QDateTime, start);
        QFETCH(QDateTime, end);
        QFETCH(double, expenses);
        QFETCH(double, purchases);
        QFETCH(double, revenue);
        addShop();
        const qint64 s = addSupplier(QStringLiteral("Mehta Paper Mart"));
        // Each expense also stores a tax of 18 that the totals do not add: without bounds the
        // result is 100 + 40 + 7 = 147.
        for (auto [amount, date] : {std::pair{100.0, "2026-03-01"}, {40.0, "2026-03-20"}, {7.0, "2026-04-01"}})
            exec(QStringLiteral("INSERT INTO expenses (amount, tax_amount, expense_date) VALUES (?, 18, ?)"),
                 {amount, QString::fromLatin1(date)});
        addBill(QStringLiteral("B-1"), s, QStringLiteral("2026-03-01"), QVariant(), 354);
        addBill(QStringLiteral("B-2"), s, QStringLiteral("2026-03-31"), QVariant(), 118);
        addDoc({.number = QStringLiteral("INV/2026/0001"), .date = QStringLiteral("2026-03-01"), .total = 500});
        addDoc({.number = QStringLiteral("INV/2026/0002"), .date = QStringLiteral("2026-03-31"), .total = 250});
        // Neither this cancelled invoice nor the estimate below may enter the revenue: 500 + 250 =
        // 750 remains.
        addDoc({.number = QStringLiteral("INV/2026/0003"), .date = QStringLiteral("2026-03-15"), .total = 999,
                .status = QStringLiteral("CANCELLED")});
        addDoc({.number = QStringLiteral("EST/2026/0001"), .date = QStringLiteral("2026-03-15"),
                .type = QStringLiteral("ESTIMATE"), .total = 50});
        _c.start();
        // An invalid QDateTime in the data stands for a missing bound and is passed on as an empty
        // optional.
        const auto opt = [](const QDateTime &d) { return d.isValid() ? std::optional(d) : std::nullopt; };
        QCOMPARE(pc().getTotalExpenses(opt(start), opt(end)), expenses);
        QCOMPARE(pc().getTotalPurchases(opt(start), opt(end)), purchases);
        QCOMPARE(pc().getTotalRevenue(opt(start), opt(end)), revenue);
        // QML's form: an undefined bound is none.
        QCOMPARE(pc().totalRevenue(start.isValid() ? QVariant(start) : QVariant(), end.isValid() ? QVariant(end) : QVariant()),
                 revenue);
    }

    void aSupplierImportReloadsTheRegisteredList()
    {
        addShop();
        auto *billing = Registry::put(new BillingController([] { return at(2026, 3, 31, 10); }));
        // Registered rather than held by the fixture, because the import finds the controller to
        // reload through the Registry.
        auto *purchase = Registry::put(new PurchaseController([] { return at(2026, 3, 31, 10); }, billing));
        await(billing->initialLoad().wait());
        // Awaited before the import, so the empty list checked next is a loaded one and not one
        // still on its way.
        await(purchase->initialLoad().wait());
        QVERIFY(purchase->suppliers().isEmpty());
        // The template's sample row, imported as a user would import a filled-in sheet.
        const auto path = await(ImportService::writeTemplate(MasterEntity::suppliers));
        QVERIFY(path);
        const auto report = await(ImportService::importFile(MasterEntity::suppliers, *path));
        QCOMPARE(report->inserted, 1);
        // No load is called here; the supplier appears because the import itself had the list read
        // again.
        QCOMPARE(purchase->suppliers().size(), 1);
        QCOMPARE(purchase->suppliers().first().name, cli("SELECT name FROM suppliers"));
        // Destroys both controllers, so the two local pointers must not be used from here on. The
        // same file then inserts 0 rows, since its supplier is already stored.
        Registry::clear();
        // Gone with its controller: a later import reloads nothing that is gone.
        QCOMPARE(await(ImportService::importFile(MasterEntity::suppliers, *path))->inserted, 0);
    }

    void registeredInstanceIsUsedWithoutAnExplicitBillingController()
    {
        auto *billing = Registry::put(new BillingController([] { return at(2026, 3, 31, 10); }));
        await(billing->initialLoad().wait());
        {
            // No billing controller is passed in, so the constructor takes the registered one. The
            // inner block ends this object before the Registry destroys the controller it refers
            // to.
            PurchaseController c([] { return at(2026, 3, 31, 10); });
            QCOMPARE(c.billing(), billing);
        }
        Registry::clear();
    }
};

QTEST_MAIN(PurchaseControllerTest)
#include "purchase_controller_test.moc"
