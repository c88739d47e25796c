/*
 * Runs the billing controller's writes against a fresh database for each case and checks what
 * reached the file by reading it with the sqlite3 tool, apart from the controller's own lists.
 * withDraft() brings most cases to the same point: shop rows written, controller loaded, one line
 * of 2 Pens in the draft. A case then awaits a write and compares three things: the toasts, the
 * stored rows and the lists the controller holds in memory. Rows added directly after the load
 * stay unknown to the controller until refreshData() runs again. The stock reversal cases call a
 * static planning function with made-up log rows instead.
 */
#include "billing_fixture.h"

#include <QSignalSpy>

using namespace BillingFixture;

namespace {

// Builds a log row under the column names that planStockReversal() is given. Item and quantity are
// QVariants so that a case can pass an empty one, as a NULL column would give.
QVariantMap logRow(qint64 id, QVariant item, const QString &type, QVariant qty)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("item_id"), item},
            {QStringLiteral("transaction_type"), type}, {QStringLiteral("quantity"), qty}};
}

} // namespace

// Lets the expected plan travel through the test data table as a QVariant. The macro has to stand
// at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(StockReversal)

class BillingWritesTest : public QObject {
    Q_OBJECT

private:
    // Declared before the controller so that, even without cleanup(), members are destroyed in
    // reverse order and the controller goes before its environment.
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<BillingController> _c;
    // Row id of the Pen, set by withDraft(); 0 in cases that don't call it.
    qint64 _pen = 0;

    // A business in 27, customer Asha in 27, Pen with stock 10; the draft holds 2 Pens at 100.
    BillingController &withDraft()
    {
        // The rows must be in the database before refreshData(), because the first customer and
        // first item are then taken from the loaded lists, which would otherwise be empty.
        _pen = addShop();
        _c = yearEndController();
        await(_c->refreshData());
        _c->selectCustomer(_c->customers().first());
        // QVERIFY leaves its function with a bare return, which doesn't compile where a reference
        // is returned, hence the void lambda. A failure is recorded, but withDraft() still runs on
        // to its end.
        [&] { QVERIFY(_c->addMasterItemToInvoice(_c->items().first(), 2, 100)); }();
        return *_c;
    }

private slots:
    void initTestCase() { initTestProcess(); }
    // Qt Test calls this before each test function and before each row of a data-driven one, so no
    // case sees rows left by another.
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
    }
    void cleanup()
    {
        // The controller goes first, while the environment it works in still exists.
        _c.reset();
        _env.reset();
    }

    void savingRefusedUntilLoaded()
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        // Built here rather than by withDraft(), which would load it. The profile is already
        // stored, so the refusal comes from the lists not being loaded, and it must hold for
        // invoices and for other document types alike.
        BillingController c([] { return at(2026, 3, 31, 10); });
        Toasts t;
        await(c.saveInvoice(PaymentMode::CASH, 0));
        await(c.saveDocument(std::nullopt, DocumentType::ESTIMATE, std::nullopt, std::nullopt));
        QCOMPARE(t.take(), QStringList({"Error | Please wait until your invoices have loaded.",
                                        "Error | Please wait until your invoices have loaded."}));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM invoices")), QStringLiteral("0"));
    }

    // The controller destroyed while its load and writes wait on the database (the program closing):
    // the writes already sent commit, nothing resumes on the destroyed controller (the sanitizer run
    // catches any use of it) and nothing is toasted, and whoever waits hears that it is gone.
    void destroyedWhileOperationsWait()
    {
        auto &c = withDraft();
        Toasts t;
        // None of the three writes is awaited yet, so all are still pending when the controller is
        // destroyed below.
        auto saving = c.saveInvoice(PaymentMode::CASH, 0);
        auto adding = c.addCustomer({.name = QStringLiteral("Ravi"), .stateCode = QStringLiteral("29")});
        auto stocking = c.addStock({.itemId = _pen, .transactionType = QStringLiteral("IN"), .quantity = 5,
                                    .transactionDate = at(2026, 3, 30, 9)});
        c.onInit();
        // Held by value outside the controller, so that there is still something to wait on after
        // the reset.
        const SharedCompletion load = c.initialLoad();
        // From here on the reference c dangles; only the operations, the load handle and the
        // database may be used.
        _c.reset();
        // Each waiter must be woken with an exception: one left waiting would hang, and one
        // returning normally would report a result nobody delivered.
        QVERIFY_THROWS_EXCEPTION(OwnerGone, await(load.wait()));
        QVERIFY_THROWS_EXCEPTION(OwnerGone, await(std::move(saving)));
        QVERIFY_THROWS_EXCEPTION(OwnerGone, await(std::move(adding)));
        QVERIFY_THROWS_EXCEPTION(OwnerGone, await(std::move(stocking)));
        QCOMPARE(cli(QStringLiteral("SELECT name FROM customers ORDER BY id")), QStringLiteral("Asha\nRavi"));
        // 10 Pens, 2 sold on the invoice, 5 added.
        QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items; "
                                    "SELECT transaction_type, quantity FROM sys_inventory_logs ORDER BY id")),
                 QStringLiteral("13.0\nOUT|2.0\nIN|5.0"));
        QCOMPARE(cli(QStringLiteral("SELECT invoice_number, grand_total FROM invoices")), QStringLiteral("INV/2026/0001|236.0"));
        QCOMPARE(t.take(), QStringList{});
    }

    void secondSaveWhileOneIsInFlight()
    {
        auto &c = withDraft();
        Toasts t;
        // Not awaited, so the save is still under way when the second one is asked for. isSaving()
        // must be true as soon as the call returns, since that is what turns the second away.
        auto first = c.saveInvoice(PaymentMode::CASH, 0);
        QVERIFY(c.isSaving());
        await(c.saveInvoice(PaymentMode::CASH, 0));
        await(std::move(first));
        QVERIFY(!c.isSaving());
        const QStringList toasts = t.take();
        // Only the first toast is compared: the refusal comes at once, ahead of anything the first
        // save reports.
        QCOMPARE(toasts.first(), QStringLiteral("Error | Please wait until the current save has finished."));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM invoices")), QStringLiteral("1"));
    }

    void saveInvoiceWritesEveryRow()
    {
        auto &c = withDraft();
        QSignalSpy preview(&c, &BillingController::invoicePreviewRequested);
        Toasts t;
        // The paid amount is rounded to whole paise, so 100.004 is stored as 100.0 both on the
        // invoice and in the payment row.
        await(c.saveInvoice(PaymentMode::UPI, 100.004));
        QCOMPARE(t.take(), QStringList({"Success | Invoice INV/2026/0001 saved"}));
        QCOMPARE(cli(QStringLiteral("SELECT invoice_number, invoice_date, grand_total, paid_amount, status, document_type "
                                    "FROM invoices")),
                 QStringLiteral("INV/2026/0001|2026-03-31|236.0|100.0|DRAFT|INVOICE"));
        // 2 Pens at 100 give 200 taxable. At 18 % the tax is 36, split into 18 CGST and 18 SGST
        // because seller and customer are both in state 27; the total is 236.
        QCOMPARE(cli(QStringLiteral("SELECT item_id, quantity, rate, taxable_value, cgst, sgst, total FROM invoice_items")),
                 QStringLiteral("%1|2.0|100.0|200.0|18.0|18.0|236.0").arg(_pen));
        QCOMPARE(cli(QStringLiteral("SELECT transaction_type, quantity, taxable_amount, gst_amount, reference_id "
                                    "FROM sys_inventory_logs")),
                 QStringLiteral("OUT|2.0|200.0|36.0|INV/2026/0001"));
        QCOMPARE(cli(QStringLiteral("SELECT amount, payment_mode, transaction_reference FROM payments")),
                 QStringLiteral("100.0|UPI|Initial Payment"));
        QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items")), QStringLiteral("8.0"));
        // The lists in memory must follow the write without a refreshData() from the caller: stock
        // 10 - 2 = 8.
        QCOMPARE(c.items().first().currentStock, 8.0);
        QCOMPARE(c.invoices().size(), 1);
        QCOMPARE(c.invoices().first().paidAmount, 100.0);
        QCOMPARE(preview.count(), 1);
        // The previewed invoice carries no row id, so a receiver of the signal can't count on one.
        QVERIFY(!preview.first().first().value<Invoice>().id);
        // The draft starts again.
        QVERIFY(c.invoiceItems().isEmpty());
        QVERIFY(!c.selectedCustomer());
        QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV/2026/0002"));
    }

    void failedSaveChangesNothing_data()
    {
        // The toast column holds only the beginning of the message, as SQLite adds the
        // constraint's details after it.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("toast");
        QTest::newRow("number already taken") << "duplicate" << "Error | Failed to save invoice: UNIQUE constraint failed";
        QTest::newRow("amount not a number") << "nan" << "Error | Please enter a valid amount";
        QTest::newRow("negative amount") << "negative" << "Error | Please enter a valid amount";
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, fault);
        QFETCH(QString, toast);
        auto &c = withDraft();
        // Must come after withDraft(): had the row been there at load time, the draft would have
        // been offered the next number and nothing would collide.
        if (fault == "duplicate") {
            // Stored behind the controller's back, so the draft still offers 0001.
            exec(QStringLiteral("INSERT INTO invoices (invoice_number, customer_id, invoice_date) VALUES "
                                "('INV/2026/0001', 1, '2026-01-01')"));
        }
        // Counted after the duplicate was stored, so that row belongs to the expected state. The
        // stock figure shows whether a half-done save took Pens away.
        const QString before = cli(QStringLiteral("SELECT COUNT(*) FROM invoices; SELECT COUNT(*) FROM invoice_items; "
                                                  "SELECT COUNT(*) FROM sys_inventory_logs; SELECT COUNT(*) FROM payments; "
                                                  "SELECT current_stock FROM items"));
        Toasts t;
        // The duplicate case pays a valid 50, so the number is the only thing that can make it
        // fail.
        await(c.saveInvoice(PaymentMode::CASH, fault == "nan" ? qQNaN() : fault == "negative" ? -1 : 50));
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(toast), qPrintable(toasts.first()));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM invoices; SELECT COUNT(*) FROM invoice_items; "
                                    "SELECT COUNT(*) FROM sys_inventory_logs; SELECT COUNT(*) FROM payments; "
                                    "SELECT current_stock FROM items")),
                 before);
        QCOMPARE(c.invoiceItems().size(), 1); // the draft is kept
        QVERIFY(c.selectedCustomer());
    }

    void paymentsInPaise()
    {
        auto &c = withDraft();
        const qint64 asha = *c.customers().first().id;
        const qint64 id = addDoc({.number = "INV/2026/0050", .date = "2026-03-01", .total = 721, .customerId = asha});
        await(c.refreshData());
        // The parts add up to exactly 721.00 in paise, while adding them as doubles may leave a
        // tiny remainder that would keep the invoice from counting as paid.
        for (double part : {363.52, 160.81, 196.67}) {
            // Read anew on each round, so that every payment starts from the amount already paid:
            // 0, then 363.52, then 524.33.
            const Invoice doc = c.invoices().first();
            await(c.addPayment(doc, PaymentMode::CASH, QString(), part));
        }
        QCOMPARE(cli(QStringLiteral("SELECT paid_amount FROM invoices WHERE id = %1").arg(id)), QStringLiteral("721.0"));
        QCOMPARE(c.invoices().first().paymentStatus(), PaymentStatus::PAID);
        Toasts t;
        await(c.markInvoicePaid(c.invoices().first())); // nothing below half a paisa
        QCOMPARE(t.take(), QStringList());
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM payments")), QStringLiteral("3"));
    }

    void lumpSumPaysOpenInvoicesOldestFirst()
    {
        auto &c = withDraft();
        // The customer's id as loaded, so that the documents below belong to the customer who
        // pays.
        const qint64 asha = *c.customers().first().id;
        addDoc({.number = "INV/2026/0001", .date = "2026-03-05", .total = 80, .customerId = asha});
        addDoc({.number = "INV/2026/0002", .date = "2026-03-01", .total = 100, .customerId = asha});
        addDoc({.number = "INV/2026/0003", .date = "2026-03-02", .total = 50, .paid = 50, .customerId = asha});
        addDoc({.number = "EST/2026/0001", .date = "2026-02-01", .type = "ESTIMATE", .total = 70, .customerId = asha,
                .status = "CANCELLED"});
        // Older than the open invoices, so it would be paid first if its status were ignored; the
        // same goes for the cancelled estimate.
        addDoc({.number = "INV/2026/0004", .date = "2026-02-02", .total = 30, .customerId = asha, .status = "CANCELLED"});
        await(c.refreshData());
        Toasts t;
        // Open are 0002 of 1 March with 100 and 0001 of 5 March with 80. The 150 settles 0002 and
        // leaves 50 for 0001; 0003 is already paid.
        QVERIFY(await(c.recordCustomerPayment(asha, PaymentMode::UPI, QStringLiteral("R1"), 150)));
        QCOMPARE(t.take(), QStringList({"Success | Payment of ₹150.00 recorded successfully"}));
        QCOMPARE(cli(QStringLiteral("SELECT i.invoice_number, p.amount, p.transaction_reference FROM payments p "
                                    "JOIN invoices i ON i.id = p.invoice_id ORDER BY p.id")),
                 QStringLiteral("INV/2026/0002|100.0|R1\nINV/2026/0001|50.0|R1"));
        // Only the 30 still owed on 0001 is taken from the 500, and the toast names the amount
        // recorded, not the amount offered.
        QVERIFY(await(c.recordCustomerPayment(asha, PaymentMode::UPI, QString(), 500)));
        QCOMPARE(t.take(), QStringList({"Success | Payment of ₹30.00 recorded successfully"}));
        QVERIFY(!await(c.recordCustomerPayment(asha, PaymentMode::UPI, QString(), 10)));
        QCOMPARE(t.take(), QStringList({"Error | Nothing is owed on open invoices"}));
        QCOMPARE(cli(QStringLiteral("SELECT paid_amount FROM invoices WHERE document_type = 'ESTIMATE' OR status = 'CANCELLED'")),
                 QStringLiteral("0.0\n0.0"));
    }

    void deleteGivesStockBack()
    {
        auto &c = withDraft();
        // Paid in part, so that the deletion has a payment row to remove besides the line and the
        // stock log.
        await(c.saveInvoice(PaymentMode::CASH, 36));
        const qint64 id = *c.invoices().first().id;
        QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items")), QStringLiteral("8.0"));
        Toasts t;
        QVERIFY(await(c.deleteInvoice(id)));
        QCOMPARE(t.take(), QStringList({"Deleted | Invoice INV/2026/0001 has been deleted and stock restored"}));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM invoices; SELECT COUNT(*) FROM invoice_items; "
                                    "SELECT COUNT(*) FROM sys_inventory_logs; SELECT COUNT(*) FROM payments; "
                                    "SELECT current_stock FROM items")),
                 QStringLiteral("0\n0\n0\n0\n10.0"));
        QCOMPARE(c.items().first().currentStock, 10.0);
        QVERIFY(c.invoices().isEmpty());
        // A second deletion of the same id finds nothing and must report false.
        QVERIFY(!await(c.deleteInvoice(id)));
    }

    void stockReversalPlan_data()
    {
        QTest::addColumn<QList<std::optional<qint64>>>("lines");
        QTest::addColumn<QList<QVariantMap>>("rows");
        QTest::addColumn<DocumentType>("type");
        QTest::addColumn<StockReversal>("plan");
        // The line without a value stands for one that has no item; it must add nothing to the
        // plan.
        const QList<std::optional<qint64>> lines = {1, 2, std::nullopt};
        QTest::newRow("invoice: OUT rows summed per item, others left")
            << lines
            << QList<QVariantMap>{logRow(10, 1LL, "OUT", 2.0), logRow(11, 2LL, "OUT", 1.5), logRow(12, 1LL, "OUT", 3.0),
                                  logRow(13, 1LL, "IN", 4.0), logRow(14, 9LL, "OUT", 1.0)}
            << DocumentType::INVOICE << StockReversal{{{1, 5.0}, {2, 1.5}}, {10, 11, 12}};
        // A credit note brought stock in, so undoing it takes stock out: the quantity to give back
        // is negative.
        QTest::newRow("credit note gives back IN") << lines << QList<QVariantMap>{logRow(20, 2LL, "IN", 2.0)}
                                                   << DocumentType::CREDIT_NOTE << StockReversal{{{2, -2.0}}, {20}};
        QTest::newRow("estimate: empty plan") << lines << QList<QVariantMap>{logRow(30, 1LL, "OUT", 2.0)}
                                              << DocumentType::ESTIMATE << StockReversal{};
        // The item keeps its entry with 0 and the log row is still listed, so the row is part of
        // the reversal even though the stock doesn't move.
        QTest::newRow("null quantity counts 0") << lines << QList<QVariantMap>{logRow(40, 1LL, "OUT", QVariant())}
                                                << DocumentType::DEBIT_NOTE << StockReversal{{{1, 0.0}}, {40}};
    }
    void stockReversalPlan()
    {
        QFETCH(QList<std::optional<qint64>>, lines);
        QFETCH(QList<QVariantMap>, rows);
        QFETCH(DocumentType, type);
        QFETCH(StockReversal, plan);
        // Compares the quantities per item and the log ids together. In the first row item 1 gets
        // 2 + 3 = 5, while row 13 has the wrong direction and row 14 an item not on the lines.
        QCOMPARE(BillingController::planStockReversal(lines, rows, type), plan);
    }
};

// Runs the cases on a QCoreApplication, without a display. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(BillingWritesTest)
#include "billing_writes_test.moc"
