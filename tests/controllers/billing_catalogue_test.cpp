/*
 * Drives a BillingController over a database and compares three things after a call: the toasts it
 * raised, the rows it stored and the lists it holds in memory. loaded() gives the usual starting
 * point; the tests then seed further rows through the fixture helpers or plain SQL. Such rows are
 * unknown to the controller until refreshData() runs, so the order is seed, refresh, act, compare,
 * and leaving the refresh out is how a test makes the controller's copy stale on purpose. Toasts
 * are collected from the moment a Toasts object exists, and take() empties it for the next step.
 */
#include "billing_fixture.h"

#include <QAbstractItemModelTester>

using namespace BillingFixture;

// Qt Test calls init() before and cleanup() after each test function, and for a function with a
// _data partner around each data row. A row therefore starts from newly made members and can
// expect fixed ids, such as 1 for the first document.
class BillingCatalogueTest : public QObject {
    Q_OBJECT

private:
    // Declared first so that it is destroyed last: members go in reverse order of declaration,
    // which takes the testers before the controller and the controller before the environment, the
    // same order cleanup() uses.
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<BillingController> _c;
    // The testers stay attached for the whole test, so a list change announced with the wrong
    // signals fails the test that caused it. They stay null in a test that builds its own
    // controller instead of calling loaded().
    std::unique_ptr<QAbstractItemModelTester> _customerTester, _itemTester;

    // A business in 27, customer Asha (id 1), Pen (id 1) with stock 10.
    BillingController &loaded()
    {
        // The shop's rows have to be in the database before the refresh at the end, which is what
        // brings them into the lists that the tests read with first().
        addShop();
        _c = yearEndController();
        // Both testers are attached while the models are still unfilled, so the first load is
        // checked for correct signals as well as the later writes.
        _customerTester = std::make_unique<QAbstractItemModelTester>(_c->customerModel());
        _itemTester = std::make_unique<QAbstractItemModelTester>(_c->itemModel());
        await(_c->refreshData());
        return *_c;
    }
    // Puts 2 of the first item at a rate of 100 on the draft and saves it as the given type. The
    // tests expect 236 for such a document: 2 × 100 = 200, plus 36 of tax. It works on _c, so
    // loaded() must have run, and it lowers the stock from 10 to 8 when the type is an invoice.
    void saveDraft(DocumentType type)
    {
        // The customer is chosen before the line because the draft refuses a line while no
        // customer is selected.
        _c->selectCustomer(_c->customers().first());
        QVERIFY(_c->addMasterItemToInvoice(_c->items().first(), 2, 100));
        if (type == DocumentType::INVOICE)
            await(_c->saveInvoice(PaymentMode::CASH, 0));
        else
            await(_c->saveDocument(std::nullopt, type, std::nullopt, std::nullopt));
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
    }
    void cleanup()
    {
        // The testers watch models that belong to the controller, so they are dropped before it.
        // The environment goes last, when no controller is left that could still use its database.
        _customerTester.reset();
        _itemTester.reset();
        _c.reset();
        _env.reset();
    }

    // ---- Payments ----

    // The balance a payment is held to is the stored one, read inside the payment's own
    // transaction: a payment beyond it is refused and writes nothing.
    void addPaymentIsHeldToTheStoredBalance_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QStringList>("toasts");
        // The expected output of two queries in a row: first the invoice's paid amount, then a
        // line for each payment. A refused payment leaves only the first part, 800.0.
        QTest::addColumn<QString>("stored");
        QTest::newRow("the balance") << 200.0 << QStringList{"Success | Payment of ₹200.00 recorded successfully"}
                                     << "1000.0\n200.0|UPI|UTR9";
        QTest::newRow("part of it") << 150.5 << QStringList{"Success | Payment of ₹150.50 recorded successfully"}
                                    << "950.5\n150.5|UPI|UTR9";
        // 300 lies under the 1000 that the stale copy shows as owing but over the 200 really left,
        // so only a check against the stored row turns it down.
        QTest::newRow("beyond it") << 300.0 << QStringList{"Error | Amount exceeds balance due"} << "800.0";
        // 1e307 is a finite number, so a test for infinity alone would let it pass. The toast
        // shows that the bound on amounts answers here and not the comparison with the balance.
        QTest::newRow("beyond the largest amount") << 1e307 << QStringList{"Error | Please enter a valid amount"} << "800.0";
    }
    void addPaymentIsHeldToTheStoredBalance()
    {
        QFETCH(double, amount);
        QFETCH(QStringList, toasts);
        QFETCH(QString, stored);
        auto &c = loaded();
        // The 800 is set as the invoice's paid amount without a row in payments, so a payment row
        // found afterwards can only come from the call under test.
        addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 1000, .paid = 800, .customerId = 1});
        await(c.refreshData());
        // The screen's copy is older than the 800 paid: it still shows the whole 1000 owing.
        Invoice stale = c.invoices().first();
        stale.paidAmount = 0;
        Toasts t;
        await(c.addPayment(stale, PaymentMode::UPI, QStringLiteral("UTR9"), amount));
        QCOMPARE(t.take(), toasts);
        QCOMPARE(cli("SELECT paid_amount FROM invoices; SELECT amount, payment_mode, transaction_reference FROM payments"),
                 stored);
        // The flag has to be down after a refusal as well as after a success, since a payment is
        // turned away while another save is running.
        QVERIFY(!c.isSaving());
    }

    // Two payments of one balance started together: the second is refused while the first is being
    // written, and after it nothing is owed, so the balance is paid once.
    void paymentsStartedTogetherPayOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("mark as paid twice") << "mark";
        QTest::newRow("the full balance twice") << "full";
        QTest::newRow("a lump sum twice") << "lump";
    }
    void paymentsStartedTogetherPayOnce()
    {
        QFETCH(QString, how);
        auto &c = loaded();
        addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 118, .customerId = 1});
        await(c.refreshData());
        const Invoice doc = c.invoices().first();
        // The coroutine captures by reference, so how, c and doc must outlive its tasks. They do,
        // because all three tasks are awaited before this function returns.
        auto pay = [&]() -> QCoro::Task<> {
            if (how == "mark")
                co_await c.markInvoicePaid(doc);
            else if (how == "full")
                co_await c.addPayment(doc, PaymentMode::CASH, QString(), 118);
            else
                co_await c.recordCustomerPayment(1, PaymentMode::CASH, QString(), 118);
        };
        Toasts t;
        // A QCoro task starts running when it is called, not when it is awaited. The first payment
        // is therefore already under way when the second begins, which is the overlap this test
        // needs; awaiting the first before starting the second would lose it.
        auto first = pay();
        auto second = pay();
        await(std::move(first));
        await(std::move(second));
        // And once more after both: nothing is owed any more.
        await(pay());
        // One payment row of 118 shows that neither the overlapping call nor the later one wrote
        // anything. Looking at paid_amount alone would miss a second payment row.
        QCOMPARE(cli("SELECT paid_amount FROM invoices; SELECT count(*), sum(amount) FROM payments"),
                 QStringLiteral("118.0\n1|118.0"));
        // Only the first toast is compared. The refusal is raised at once, while the first payment
        // is still being written, so it comes ahead of that payment's success message. What
        // follows depends on the way of paying and is left open.
        QCOMPARE(t.take().first(), QStringLiteral("Error | Please wait until the current save has finished."));
    }

    // Each amount goes through three entry points: a payment on one document, a lump sum for a
    // customer and a stock movement. They are expected to give the same toast, so a change to the
    // check in one of them shows up here.
    void refusedAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("negative") << -5.0 << QStringList{"Error | Please enter a valid amount"};
        QTest::newRow("not a number") << qQNaN() << QStringList{"Error | Please enter a valid amount"};
        QTest::newRow("infinite") << qInf() << QStringList{"Error | Please enter a valid amount"};
        QTest::newRow("beyond the largest amount") << 1e12 << QStringList{"Error | Please enter a valid amount"};
        // Zero is treated as nothing to do and not as a mistake: there is no toast, yet
        // recordCustomerPayment() still returns false and no row is written.
        QTest::newRow("zero does nothing") << 0.0 << QStringList{};
    }
    void refusedAmounts()
    {
        QFETCH(double, amount);
        QFETCH(QStringList, toasts);
        auto &c = loaded();
        addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 1000, .customerId = 1});
        await(c.refreshData());
        const QString before = snapshot();
        Toasts t;
        await(c.addPayment(c.invoices().first(), PaymentMode::CASH, QString(), amount));
        QCOMPARE(t.take(), toasts);
        QVERIFY(!await(c.recordCustomerPayment(1, PaymentMode::CASH, QString(), amount)));
        QCOMPARE(t.take(), toasts);
        InventoryLog in{.itemId = 1, .transactionType = QStringLiteral("IN"), .quantity = amount};
        await(c.addStock(in));
        QCOMPARE(t.take(), toasts);
        // snapshot() parts its sections with "--". Sections 0 to 3 include the stock movements;
        // the fifth, left out here, holds each item's id and stock, as in 1|15.0 further down. The
        // stock is compared through the item list on the next line instead.
        QCOMPARE(snapshot().section(QStringLiteral("--"), 0, 3), before.section(QStringLiteral("--"), 0, 3));
        QCOMPARE(c.items().first().currentStock, 10.0);
        // A document without an id has no stored row to pay. The call is expected to return
        // quietly, so neither a toast nor a payment may appear even though 10 is a valid amount.
        Invoice unsaved = c.invoices().first();
        unsaved.id.reset();
        await(c.addPayment(unsaved, PaymentMode::CASH, QString(), 10));
        QCOMPARE(t.take(), QStringList());
        QCOMPARE(snapshot().section(QStringLiteral("--"), 0, 3), before.section(QStringLiteral("--"), 0, 3));
    }

    // 1180 less the 180 already paid leaves 1000, and that is the amount recorded. The same copy
    // is then used a second time, to show that the balance comes from the stored row and not from
    // the copy.
    void markPaidRecordsBalanceOnce()
    {
        auto &c = loaded();
        addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 1180, .paid = 180, .customerId = 1});
        await(c.refreshData());
        const Invoice copy = c.invoices().first();
        Toasts t;
        await(c.markInvoicePaid(copy));
        QCOMPARE(t.take(), QStringList({"Success | Payment of ₹1,000.00 recorded successfully"}));
        // The screen's copy still shows 1000 owing; the stored version has nothing left.
        await(c.markInvoicePaid(copy));
        QCOMPARE(t.take(), QStringList());
        // markInvoicePaid() is given neither a mode nor a reference, so it fills in CASH and
        // "Marked as paid" itself. The invoice ends at 180 + 1000 = 1180.
        QCOMPARE(cli(QStringLiteral("SELECT amount, payment_mode, transaction_reference FROM payments; "
                                    "SELECT paid_amount FROM invoices")),
                 QStringLiteral("1000.0|CASH|Marked as paid\n1180.0"));
    }

    // Converting the estimate leaves two documents of 236 for a single sale, the cancelled
    // estimate and the new invoice. A lump sum of 500 must pay the invoice only and stop at what
    // is owed: 236 is recorded, not 472 and not 500.
    void lumpSumSkipsConvertedEstimate()
    {
        auto &c = loaded();
        saveDraft(DocumentType::ESTIMATE);
        QVERIFY(await(c.convertDocument(c.invoices().first())));
        Toasts t;
        QVERIFY(await(c.recordCustomerPayment(1, PaymentMode::CASH, QStringLiteral("L"), 500)));
        QCOMPARE(t.take(), QStringList({"Success | Payment of ₹236.00 recorded successfully"}));
        // The payment points at document 2, the invoice made by the conversion, while the
        // estimate's paid amount stays 0.0.
        QCOMPARE(cli(QStringLiteral("SELECT invoice_number, status, paid_amount FROM invoices ORDER BY id; "
                                    "SELECT invoice_id, amount, transaction_reference FROM payments")),
                 QStringLiteral("EST/2026/0001|CANCELLED|0.0\nINV/2026/0001|DRAFT|236.0\n2|236.0|L"));
    }

    void customerPaymentsNewestFirst()
    {
        auto &c = loaded();
        const qint64 id = addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 500, .customerId = 1});
        addCustomer(QStringLiteral("Bina"));
        // The three rows share one invoice and one day. Only the payment's own customer_id can
        // leave out the 30, since the invoice belongs to customer 1, and only the time of day can
        // put 20 before 10. They are inserted oldest first, so plain row order would fail.
        exec(QStringLiteral("INSERT INTO payments (invoice_id, customer_id, payment_date, amount) VALUES "
                            "(?, 1, '2026-03-31T09:00:00.000', 10), (?, 1, '2026-03-31T14:00:00.000', 20), "
                            "(?, 2, '2026-03-31T15:00:00.000', 30)"),
             {id, id, id});
        const QList<Payment> got = await(c.getCustomerPayments(1));
        QCOMPARE(got.size(), 2);
        QCOMPARE(got[0].amount, 20.0);
        QCOMPARE(got[1].amount, 10.0);
    }

    // ---- Stock ----

    void addStockMovesAndLogs()
    {
        auto &c = loaded();
        Toasts t;
        QVERIFY(await(c.addStock({.itemId = 1, .transactionType = QStringLiteral("IN"), .quantity = 5, .taxableAmount = 250,
                                  .gstAmount = 45, .transactionDate = at(2026, 3, 30, 9)})));
        QCOMPARE(t.take(), QStringList({"Stock Added | Current stock for Pen is now 15.0"}));
        // The movement and the new stock are compared together, because a stock entry has to store
        // both: one IN row of 5 for item 1, and 10 + 5 = 15 on the item.
        QCOMPARE(snapshot(), QStringLiteral("--\n--\n1|IN|5.0|250.0|45.0|\n--\n--\n1|15.0"));
        QCOMPARE(c.items().first().currentStock, 15.0);
        // An item gone from the catalogue is no success: the caller must not close as if it stored.
        QVERIFY(!await(c.addStock({.itemId = 99, .transactionType = QStringLiteral("IN"), .quantity = 5})));
        QCOMPARE(t.take(), QStringList({"Error | This item is no longer in the catalogue"}));
        // Dated 31 March, a day after the first movement, so it has to lead the list although it
        // was stored second.
        await(c.addStock({.itemId = 1, .transactionType = QStringLiteral("IN"), .quantity = 1,
                          .transactionDate = at(2026, 3, 31, 8)}));
        const QList<InventoryLog> logs = await(c.getInventoryLogs(1));
        QCOMPARE(logs.size(), 2);
        QCOMPARE(logs[0].quantity, 1.0); // newest first
        QCOMPARE(logs[1].quantity, 5.0);
    }

    void lowStock_data()
    {
        QTest::addColumn<double>("reorder");
        QTest::addColumn<double>("stock");
        QTest::addColumn<bool>("low");
        // The level itself already counts as low: 10 in stock against a level of 10 is listed,
        // 10.5 is not.
        QTest::newRow("at the reorder level") << 10.0 << 10.0 << true;
        QTest::newRow("above it") << 10.0 << 10.5 << false;
        // A level of 0 means the item isn't watched. A plain comparison would list it, since -3 is
        // below 0.
        QTest::newRow("no reorder level, negative stock") << 0.0 << -3.0 << false;
    }
    void lowStock()
    {
        QFETCH(double, reorder);
        QFETCH(double, stock);
        QFETCH(bool, low);
        addItem(QStringLiteral("Cap"), stock, 18, QStringLiteral("1001"), reorder);
        // Built directly and without the shop, so that Cap is the only item and the size of the
        // list is a plain yes or no.
        BillingController c([] { return at(2026, 3, 31, 10); });
        await(c.refreshData());
        QCOMPARE(c.lowStockItems().size(), low ? 1 : 0);
    }

    // ---- Customers ----

    void customerWrites()
    {
        auto &c = loaded();
        Toasts t;
        const auto added = await(c.addCustomer({.name = QStringLiteral("Aarav"), .stateCode = QStringLiteral("29")}));
        QCOMPARE(t.take(), QStringList({"Success | Customer added successfully"}));
        // Asha already has id 1, so the new customer gets 2. The returned record carries that id,
        // and the update below needs it to find its row.
        QVERIFY(added && added->id == 2);
        QCOMPARE(c.customers().last().name, QStringLiteral("Aarav")); // last until the next load
        Customer changed = *added;
        changed.city = QStringLiteral("Mysuru");
        await(c.updateCustomer(changed));
        QCOMPARE(t.take(), QStringList({"Success | Customer updated successfully"}));
        // Asha's row is part of the comparison to show that the update changed customer 2 alone.
        QCOMPARE(cli(QStringLiteral("SELECT id, name, state_code, city FROM customers ORDER BY id")),
                 QStringLiteral("1|Asha|27|\n2|Aarav|29|Mysuru"));
        // Read without a refresh in between: the update has to change the list in memory along
        // with the row.
        QCOMPARE(c.customers().last().city, std::optional<QString>(QStringLiteral("Mysuru")));
        QVERIFY(await(c.deleteCustomer(2)));
        QCOMPARE(t.take(), QStringList({"Deleted | Customer removed successfully"}));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM customers")), QStringLiteral("1"));
        QCOMPARE(c.customers().size(), 1);
    }

    // What the forms check is checked again here, so no caller stores a blank name, a GSTIN the forms
    // would refuse, or a rate or price out of bounds.
    void customerAndItemValuesAreChecked_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("toast");
        QTest::newRow("customer: blank name") << "customer" << "name" << QVariant("   ")
                                              << "Invalid Customer | Please enter the customer's name";
        // Check characters worked out by hand with the GSTIN weighting: 27ABCDE1234F1Z takes 0,
        // 29ABCDE1234F1Z takes W.
        QTest::newRow("customer: GSTIN with a wrong check character")
            << "customer" << "gstin" << QVariant("27ABCDE1234F1Z5") << "Invalid Customer | Enter a valid 15-character GSTIN";
        // Its check character is correct, so the state is the only thing wrong: the number starts
        // with 29 while both customers in the test are billed in 27.
        QTest::newRow("customer: GSTIN of another state") << "customer" << "gstin" << QVariant("29ABCDE1234F1ZW")
                                                          << "Invalid Customer | GSTIN state code must match billing state";
        QTest::newRow("item: blank name") << "item" << "name" << QVariant("") << "Invalid Item | Please enter the item's name";
        QTest::newRow("item: GST rate 150") << "item" << "gst" << QVariant(150.0)
                                            << "Invalid Item | GST and cess rates must be between 0 and 100";
        QTest::newRow("item: cess below 0") << "item" << "cess" << QVariant(-1.0)
                                            << "Invalid Item | GST and cess rates must be between 0 and 100";
        QTest::newRow("item: price beyond the bound") << "item" << "price" << QVariant(1e12)
                                                      << "Invalid Item | Please enter valid prices and stock levels";
        QTest::newRow("item: price not a number") << "item" << "price" << QVariant(qQNaN())
                                                  << "Invalid Item | Please enter valid prices and stock levels";
        QTest::newRow("item: reorder level infinite") << "item" << "reorder" << QVariant(qInf())
                                                      << "Invalid Item | Please enter valid prices and stock levels";
    }
    void customerAndItemValuesAreChecked()
    {
        QFETCH(QString, record);
        QFETCH(QString, field);
        QFETCH(QVariant, value);
        QFETCH(QString, toast);
        auto &c = loaded();
        // All columns of both tables are kept, so a refused write that still changed some other
        // field would be noticed.
        const QString before = cli(QStringLiteral("SELECT * FROM customers; SELECT * FROM items"));
        Toasts t;
        if (record == "customer") {
            // The same wrong value is put into a new record and into a copy of a stored one, so
            // that adding and updating are each checked. The rest of both records is valid, which
            // leaves the field under test as the only reason to refuse.
            Customer fresh{.name = QStringLiteral("Aarav"), .stateCode = QStringLiteral("27")};
            Customer edited = c.customers().first();
            for (Customer *x : {&fresh, &edited}) {
                if (field == "name")
                    x->name = value.toString();
                else
                    x->gstin = value.toString();
            }
            QVERIFY(!await(c.addCustomer(fresh)));
            await(c.updateCustomer(edited));
        } else {
            Item fresh{.itemName = QStringLiteral("Ink"), .sellingPrice = 40};
            Item edited = c.items().first();
            for (Item *x : {&fresh, &edited}) {
                if (field == "name")
                    x->itemName = value.toString();
                else if (field == "gst")
                    x->gstRate = value.toDouble();
                else if (field == "cess")
                    x->cessRate = value.toDouble();
                else if (field == "price")
                    x->sellingPrice = value.toDouble();
                else
                    x->reorderLevel = value.toDouble();
            }
            if (field != "reorder") // a new item's reorder level always starts at 0
                QVERIFY(!await(c.addItem(fresh)));
            QVERIFY(!await(c.updateItem(edited)));
        }
        const QStringList toasts = t.take();
        // QStringList(n, toast) holds the toast n times. Two refused calls give two equal toasts;
        // for the reorder level only the update is tried, so one is expected.
        QCOMPARE(toasts, QStringList(field == "reorder" ? 1 : 2, toast));
        QCOMPARE(cli(QStringLiteral("SELECT * FROM customers; SELECT * FROM items")), before);
    }

    // A write whose row is gone is a failure with its own message; nothing else is written with it.
    void writesOnAGoneRow_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("toast");
        QTest::newRow("update customer") << "updateCustomer" << "Error | Failed to save customer: This customer no longer exists";
        QTest::newRow("delete customer") << "deleteCustomer" << "Error | Failed to save customer: This customer no longer exists";
        QTest::newRow("update item") << "updateItem" << "Error | Failed to save item: This item no longer exists";
        QTest::newRow("add stock") << "addStock" << "Error | Failed to save item: This item no longer exists";
        QTest::newRow("delete item") << "deleteItem" << "Error | Failed to save item: This item no longer exists";
    }
    void writesOnAGoneRow()
    {
        QFETCH(QString, op);
        QFETCH(QString, toast);
        auto &c = loaded();
        // The copies are taken first and there is no refresh after the deletes, so the
        // controller's own lists still hold both records. The missing row only comes to light when
        // the write is made, which is why addStock gives a different message here than for item
        // 99, which was never in the list.
        const Customer customer = c.customers().first();
        const Item item = c.items().first();
        exec(QStringLiteral("DELETE FROM customers"));
        exec(QStringLiteral("DELETE FROM items"));
        Toasts t;
        if (op == "updateCustomer")
            await(c.updateCustomer(customer));
        else if (op == "deleteCustomer")
            QVERIFY(!await(c.deleteCustomer(*customer.id)));
        else if (op == "updateItem")
            QVERIFY(!await(c.updateItem(item)));
        else if (op == "addStock")
            QVERIFY(!await(c.addStock({.itemId = *item.id, .transactionType = QStringLiteral("IN"), .quantity = 5})));
        else
            QVERIFY(!await(c.deleteItem(*item.id)));
        QCOMPARE(t.take(), QStringList({toast}));
        // No movement may be left behind: a log row for an item whose stock could not be changed
        // would mean that half of the write was kept.
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM sys_inventory_logs; SELECT count(*) FROM customers")),
                 QStringLiteral("0\n0"));
    }

    void customerDeleteRefused_data()
    {
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("toast");
        // Even a cancelled estimate keeps its customer. The count behind this message looks at
        // neither the type nor the status of the document.
        QTest::newRow("one cancelled estimate")
            << "INSERT INTO invoices (invoice_number, customer_id, invoice_date, document_type, status) "
               "VALUES ('EST/2026/0001', 1, '2026-03-01', 'ESTIMATE', 'CANCELLED')"
            << "Cannot Delete | This customer has 1 invoice(s). Delete invoices first.";
        // No invoice stands in the way here, so the count of invoices lets the delete through and
        // the database's own foreign key refuses it. The rest of that message is the database's
        // wording, so the test compares only how the toast begins.
        QTest::newRow("an imported order maps to it")
            << "INSERT INTO imported_sales_orders (source_app, source_order_number, mapped_customer_id) VALUES ('shop', 'A1', 1)"
            << "Error | Failed to save customer: FOREIGN KEY";
    }
    void customerDeleteRefused()
    {
        QFETCH(QString, holder);
        QFETCH(QString, toast);
        auto &c = loaded();
        exec(holder);
        Toasts t;
        QVERIFY(!await(c.deleteCustomer(1)));
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(toast), qPrintable(toasts.first()));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM customers")), QStringLiteral("1"));
        QCOMPARE(c.customers().size(), 1);
    }

    // ---- Items ----

    void itemWrites()
    {
        auto &c = loaded();
        Toasts t;
        // New items start from nothing in the row as in the list; stock comes in through movements.
        QVERIFY(await(c.addItem({.itemName = QStringLiteral("Ink"), .sellingPrice = 40, .currentStock = 5, .reorderLevel = 3})));
        QCOMPARE(t.take(), QStringList({"Success | Item added successfully"}));
        QCOMPARE(cli(QStringLiteral("SELECT id, name, selling_price, current_stock, reorder_level FROM items WHERE id = 2")),
                 QStringLiteral("2|Ink|40.0|0.0|0.0"));
        QCOMPARE(c.items().last().currentStock, 0.0);
        // The edit form opened with stock 10; a sale of 2 lands before it saves.
        Item edited = c.items().first();
        saveDraft(DocumentType::INVOICE);
        // Drops the toast raised by the sale, so that the next comparison sees only the update's
        // own.
        t.take();
        edited.sellingPrice = 120;
        edited.reorderLevel = 4;
        QVERIFY(await(c.updateItem(edited)));
        QCOMPARE(t.take(), QStringList({"Success | Item updated successfully"}));
        // Price and reorder level come from the form, but the stock must not: writing back the 10
        // that the form was opened with would undo the sale, and 10 - 2 = 8 has to stay.
        QCOMPARE(cli(QStringLiteral("SELECT selling_price, current_stock, reorder_level FROM items WHERE id = 1")),
                 QStringLiteral("120.0|8.0|4.0"));
        QCOMPARE(c.items().first().currentStock, 8.0);
        QCOMPARE(c.items().first().sellingPrice, 120.0);
        // Ink has a movement but no document line: it goes with its movements.
        await(c.addStock({.itemId = 2, .transactionType = QStringLiteral("IN"), .quantity = 3}));
        t.take();
        QVERIFY(await(c.deleteItem(2)));
        QCOMPARE(t.take(), QStringList({"Deleted | Item removed successfully"}));
        // The OUT row left over is Pen's, from the sale of 2. Ink's IN row was deleted together
        // with Ink.
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM items; SELECT item_id, transaction_type FROM sys_inventory_logs")),
                 QStringLiteral("1\n1|OUT"));
        QCOMPARE(c.items().size(), 1);
    }

    void itemDeleteRefused_data()
    {
        // Either the word "estimate", which saves a document through the draft, or a statement
        // that is run as it stands.
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("toast");
        QTest::newRow("on an estimate line") << "estimate"
                                             << "Cannot Delete | This item is used in 1 invoice line(s). Remove from invoices first.";
        // The line belongs to no order, as its po_id is NULL, and still blocks the delete: it is
        // the line that refers to the item.
        QTest::newRow("on a purchase order line")
            << "INSERT INTO purchase_order_items (po_id, item_id, quantity, rate, total) VALUES (NULL, 1, 1, 10, 10)"
            << "Cannot Delete | This item is used in 1 purchase line(s).";
        QTest::newRow("on a purchase invoice line")
            << "INSERT INTO purchase_invoice_items (pi_id, item_id, quantity, rate, total) VALUES (NULL, 1, 2, 10, 20)"
            << "Cannot Delete | This item is used in 1 purchase line(s).";
    }
    void itemDeleteRefused()
    {
        QFETCH(QString, holder);
        QFETCH(QString, toast);
        auto &c = loaded();
        if (holder == "estimate")
            saveDraft(DocumentType::ESTIMATE);
        else
            exec(holder);
        // Gives the item a movement, so that the snapshot compared below would show it if a
        // refused delete had already removed the item's history.
        await(c.addStock({.itemId = 1, .transactionType = QStringLiteral("IN"), .quantity = 3}));
        const QString before = snapshot();
        Toasts t;
        QVERIFY(!await(c.deleteItem(1)));
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(toast), qPrintable(toasts.first()));
        QCOMPARE(snapshot(), before); // the movements stay with the item
        QCOMPARE(c.items().size(), 1);
    }

    void documentsOfItemAndCustomer()
    {
        auto &c = loaded();
        const qint64 bina = addCustomer(QStringLiteral("Bina"));
        const qint64 inv = addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 118, .customerId = 1});
        const qint64 cancelled = addDoc({.number = "INV/2026/0002", .date = "2026-03-02", .total = 118, .customerId = 1,
                                         .status = "CANCELLED"});
        const qint64 est = addDoc({.number = "EST/2026/0001", .date = "2026-03-03", .type = "ESTIMATE", .total = 118,
                                   .customerId = bina});
        const qint64 cn = addDoc({.number = "CN/2026/0001", .date = "2026-03-04", .type = "CREDIT_NOTE", .total = 118,
                                  .customerId = 1});
        // This document has no line and belongs to Bina, so it must turn up neither for item 1 nor
        // for customer 1.
        addDoc({.number = "INV/2026/0003", .date = "2026-03-05", .total = 0, .customerId = bina});
        for (qint64 id : {inv, cancelled, est, cn})
            addLine(id, 1, 1, 100);
        await(c.refreshData());
        auto numbers = [](const QList<Invoice> &docs) {
            QStringList out;
            for (const Invoice &d : docs)
                out << d.invoiceNumber;
            return out;
        };
        // All four documents with lines hold item 1, but only the invoices are returned, the
        // cancelled one included. The list for a customer also takes other types, here the credit
        // note. Both run from the newest date to the oldest, and an unknown customer gives an
        // empty list.
        QCOMPARE(numbers(c.getInvoicesForItem(1)), QStringList({"INV/2026/0002", "INV/2026/0001"}));
        QCOMPARE(numbers(c.getInvoicesForCustomer(1)), QStringList({"CN/2026/0001", "INV/2026/0002", "INV/2026/0001"}));
        QCOMPARE(numbers(c.getInvoicesForCustomer(99)), QStringList());
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(BillingCatalogueTest)
#include "billing_catalogue_test.moc"
