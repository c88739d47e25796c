/*
 * Drives the payment dialog through typed text and clicks, then checks what it shows, what its
 * controller holds and which rows end up in the database. Before each test a fresh environment
 * gets one profile, one customer and one invoice, and a BillingController loads them. A test then
 * sets the invoice's amounts, reloads and opens the dialog on the loaded invoice. The dialog
 * closes before its write is done, so stored results are polled for.
 */
#include "dialog_harness.h"

#include "controllers/billing_fixture.h"
#include "views/dialogs/collect_payment_controller.h"

using namespace BillingFixture;

// The collect payment dialog over a real controller and database: Asha's invoice of 236 with 36 paid.
class CollectPaymentDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    // Registered in init() and removed from the Registry in cleanup(), so this pointer is only
    // borrowed and is cleared there.
    BillingController *_billing = nullptr;
    qint64 _invoiceId = 0;
    std::unique_ptr<DialogHarness> _h;

    // Opens the dialog on the stored invoice, after its grand total and paid amount are set.
    CollectPaymentController *openFor(double total, double paid, int width = 1000)
    {
        // The row is changed directly in the table, so the controller has to reload before its
        // first invoice is handed to the dialog. Without that the dialog would open on the old
        // amounts.
        exec(QStringLiteral("UPDATE invoices SET grand_total = ?, paid_amount = ? WHERE id = ?"), {total, paid, _invoiceId});
        auto reload = _billing->refreshData();
        await(std::move(reload));
        _h = std::make_unique<DialogHarness>();
        // The QML text below refers to testInvoice, so the name has to exist in the root context
        // before the dialog is created.
        _h->engine()->rootContext()->setContextProperty(QStringLiteral("testInvoice"),
                                                        QVariant::fromValue(_billing->invoices().first()));
        if (!_h->open(QStringLiteral(R"(CollectPaymentDialog { objectName: "dialog"; invoice: testInvoice })"), width))
            return nullptr;
        // This is null when the property holds no such controller, which is why callers verify the
        // result before using it.
        return _h->dialog()->property("controller").value<CollectPaymentController *>();
    }

    // The columns of a row come back as one string joined by "|", the form the expected values are
    // written in.
    QString stored(const QString &sql) const { return cli(sql); }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle("Material");
        ToastQueue::instance()->setSlideDuration(std::chrono::milliseconds(0));
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        // The leading spaces and lower case are deliberate test data: the dialog shows the name as
        // stored, yet its initial has to be "A" and not a space.
        const qint64 asha = addCustomer(QStringLiteral("  asha traders"));
        _invoiceId = addDoc({.number = QStringLiteral("INV/2026/001"), .date = QStringLiteral("2026-03-05"),
                             .total = 236, .paid = 36, .customerId = asha, .status = QStringLiteral("SAVED")});
        // The clock is a fixed time, so results don't depend on the day the test runs.
        _billing = Registry::put(new BillingController([] { return at(2026, 3, 31, 10); }));
        // The first load has to be finished before a test takes the first invoice from the
        // controller.
        auto loaded = _billing->initialLoad().wait();
        await(std::move(loaded));
    }
    void cleanup()
    {
        // The dialog goes first because it works with the billing controller, and the environment
        // goes last because the controller works with its database.
        _h.reset();
        Registry::remove<BillingController>();
        _billing = nullptr;
        _env.reset();
    }

    void opensWithTheWholeBalance()
    {
        // 236 less 36 paid leaves 200, so the field starts at 200.00, the full chip is selected
        // and the half chip offers 100.
        auto *c = openFor(236, 36);
        QVERIFY(c);
        QCOMPARE(_h->text("appDialog.title"), QStringLiteral("Collect Payment"));
        QCOMPARE(_h->text("collectPaymentDialog.initial"), QStringLiteral("A"));
        QCOMPARE(_h->text("collectPaymentDialog.customer"), QStringLiteral("  asha traders"));
        QCOMPARE(_h->text("collectPaymentDialog.document"), QStringLiteral("INV/2026/001 · 5 Mar 2026"));
        QCOMPARE(_h->text("collectPaymentDialog.due"), QStringLiteral("₹200.00"));
        QCOMPARE(_h->text("collectPaymentDialog.amount.input"), QStringLiteral("200.00"));
        QCOMPARE(_h->text("collectPaymentDialog.full"), QStringLiteral("Full amount ₹200"));
        QCOMPARE(_h->text("collectPaymentDialog.half"), QStringLiteral("Half ₹100"));
        QVERIFY(c->fullSelected());
        QVERIFY(!c->halfSelected());
        QCOMPARE(_h->item("collectPaymentDialog.full")->property("selected").toBool(), true);
        QCOMPARE(_h->text("collectPaymentDialog.record"), QStringLiteral("Record ₹200.00"));
        QVERIFY(_h->isEnabled("collectPaymentDialog.record"));
        QVERIFY(_h->isShown("collectPaymentDialog.paidNote"));
        QCOMPARE(c->paymentMode(), PaymentMode::CASH);
        QCOMPARE(_h->item("collectPaymentDialog.mode.CASH")->property("selected").toBool(), true);
        _h->screenshot(QStringLiteral("collect_payment_wide"));
        // The content is 420 wide on wide windows.
        QCOMPARE(_h->dialog()->property("width").toReal(), 420.0 + 48);
    }

    void mobileIsAFullPage()
    {
        // The window is 390 wide here, which turns the dialog into a page that fills the window
        // instead of a box with a fixed content width.
        QVERIFY(openFor(236, 36, 390));
        QCOMPARE(_h->dialog()->property("form").toString(), QStringLiteral("page"));
        QCOMPARE(_h->dialog()->property("width").toReal(), 390.0);
        QCOMPARE(_h->dialog()->property("height").toReal(), 800.0);
        _h->screenshot(QStringLiteral("collect_payment_mobile"));
    }

    void modeLabels()
    {
        QStringList labels;
        // The numbers 0 to 4 are cast to the enum, so this fixes the order of the values as well
        // as their labels.
        for (int m = 0; m < 5; ++m)
            labels << CollectPaymentController::modeLabel(PaymentMode(m));
        QCOMPARE(labels, QStringList({"Upi", "Bank Transfer", "Cash", "Credit Card", "Cheque"}));
    }

    // Balance 200 unless said otherwise.
    void typedAmounts_data()
    {
        QTest::addColumn<double>("total");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("full");
        QTest::addColumn<bool>("half");
        QTest::addColumn<bool>("paidNote");
        // The button's text also stands for its state: "Record Payment" without an amount means
        // disabled, and typedAmounts() derives the expected state from it.
        QTest::addColumn<QString>("record");
        // 200.004 is 0.004 over the balance, within the half paisa of 0.005, so it counts as the
        // full amount and the button rounds it to 200.00.
        QTest::newRow("half a paisa over is still the balance")
            << 236.0 << "200.004" << "200.004" << true << false << true << "Record ₹200.00";
        // 200.006 is 0.006 over, so it is no longer the full amount and can't be recorded. The
        // paid note still shows, since the amount covers the balance.
        QTest::newRow("more than half a paisa over is refused")
            << 236.0 << "200.006" << "200.006" << false << false << true << "Record Payment";
        QTest::newRow("part payment") << 236.0 << "150" << "150" << false << false << false << "Record ₹150.00";
        // The half chip follows the amount itself and not a click on it, so typing 100 selects it
        // too.
        QTest::newRow("half typed") << 236.0 << "100" << "100" << false << true << false << "Record ₹100.00";
        // Refused characters are dropped one by one and the rest are kept, so "-5a0x" leaves "50".
        QTest::newRow("letters and minus cannot be typed")
            << 236.0 << "-5a0x" << "50" << false << false << false << "Record ₹50.00";
        // A second point can be typed, but the text is then no number and the button stays
        // disabled.
        QTest::newRow("two points read as nothing") << 236.0 << "1.2.3" << "1.2.3" << false << false << false
                                                    << "Record Payment";
        QTest::newRow("lone point") << 236.0 << "." << "." << false << false << false << "Record Payment";
        QTest::newRow("nothing") << 236.0 << "" << "" << false << false << false << "Record Payment";
        // Total and paid are both 36, so the balance is 0 and even 0.01 is beyond the half paisa
        // allowed.
        QTest::newRow("fully paid document takes nothing")
            << 36.0 << "0.01" << "0.01" << false << false << true << "Record Payment";
    }
    void typedAmounts()
    {
        QFETCH(double, total);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, full);
        QFETCH(bool, half);
        QFETCH(bool, paidNote);
        QFETCH(QString, record);
        // The paid part is 36 in each row, so the total alone sets the balance.
        auto *c = openFor(total, 36);
        QVERIFY(c);
        QVERIFY(_h->typeInto("collectPaymentDialog.amount.input", typed));
        QTRY_COMPARE(c->amountText(), shown);
        QCOMPARE(_h->text("collectPaymentDialog.amount.input"), shown);
        QCOMPARE(c->fullSelected(), full);
        QCOMPARE(c->halfSelected(), half);
        QCOMPARE(_h->isShown("collectPaymentDialog.paidNote"), paidNote);
        QCOMPARE(_h->text("collectPaymentDialog.record"), record);
        QCOMPARE(_h->isEnabled("collectPaymentDialog.record"), record != QStringLiteral("Record Payment"));
    }

    void fullyPaidDocumentOpensDisabled()
    {
        // With 236 of 236 paid, the dialog still opens, but with 0.00 in the field and nothing to
        // record.
        auto *c = openFor(236, 236);
        QVERIFY(c);
        QCOMPARE(_h->text("collectPaymentDialog.amount.input"), QStringLiteral("0.00"));
        QCOMPARE(_h->text("collectPaymentDialog.record"), QStringLiteral("Record Payment"));
        QVERIFY(!_h->isEnabled("collectPaymentDialog.record"));
    }

    // Half of 1001 is 500.50; the chip rounds it to whole rupees.
    void halfChipOfAnOddBalance()
    {
        auto *c = openFor(1037, 36);
        QVERIFY(c);
        QCOMPARE(_h->text("collectPaymentDialog.half"), QStringLiteral("Half ₹501"));
        // Only the chip's label is rounded. The click fills in the exact half, 500.50 and not 501.
        QVERIFY(_h->click("collectPaymentDialog.half"));
        QTRY_COMPARE(_h->text("collectPaymentDialog.amount.input"), QStringLiteral("500.50"));
        QVERIFY(c->halfSelected());
        // Position 6 is the end of "500.50", so typing goes on after the amount that was filled
        // in.
        QCOMPARE(_h->item("collectPaymentDialog.amount.input")->property("cursorPosition").toInt(), 6);
        QVERIFY(!_h->isShown("collectPaymentDialog.paidNote"));
        QVERIFY(_h->click("collectPaymentDialog.full"));
        QTRY_COMPARE(_h->text("collectPaymentDialog.amount.input"), QStringLiteral("1001.00"));
        QVERIFY(c->fullSelected());
    }

    void recordsAndClosesAtOnce()
    {
        auto *c = openFor(236, 36);
        QVERIFY(c);
        Toasts toasts;
        QVERIFY(_h->typeInto("collectPaymentDialog.amount.input", QStringLiteral("120.5")));
        QVERIFY(_h->click("collectPaymentDialog.mode.UPI"));
        QTRY_COMPARE(c->paymentMode(), PaymentMode::UPI);
        QVERIFY(_h->typeInto("collectPaymentDialog.reference.input", QStringLiteral("  upi-77  ")));
        // The reference is kept with its outer spaces, in the controller and later in the stored
        // row.
        QCOMPARE(c->reference(), QStringLiteral("  upi-77  "));
        QVERIFY(_h->click("collectPaymentDialog.record"));
        // Closing starts with the click, not when the write is done.
        QVERIFY(!_h->dialog()->property("opened").toBool());
        QVERIFY(_h->waitClosed());
        // The write may still be running after the dialog has closed, so the value is polled: 36 +
        // 120.5 = 156.5.
        QTRY_COMPARE(stored(QStringLiteral("SELECT paid_amount FROM invoices")), QStringLiteral("156.5"));
        // The brackets make the outer spaces visible in the comparison.
        QCOMPARE(stored(QStringLiteral("SELECT amount, payment_mode, '[' || transaction_reference || ']' FROM payments")),
                 QStringLiteral("120.5|UPI|[  upi-77  ]"));
        // The loaded invoice has to follow too, not just the table, or the billing screen would
        // keep the old paid amount.
        QTRY_COMPARE(_billing->invoices().first().paidAmount, 156.5);
    }

    void cancelRecordsNothing()
    {
        QVERIFY(openFor(236, 36));
        QVERIFY(_h->click("collectPaymentDialog.cancel"));
        QVERIFY(_h->waitClosed());
        // The pause gives a payment written by mistake time to arrive before the rows are counted.
        QTest::qWait(50);
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM payments")), QStringLiteral("0"));
    }

    // The button guards the range; a stale submit is still refused with its message.
    void staleSubmitIsRefused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("toast");
        QTest::newRow("zero") << "0" << "Error | Please enter a valid amount";
        QTest::newRow("over the balance") << "250" << "Error | Amount exceeds balance due";
    }
    void staleSubmitIsRefused()
    {
        QFETCH(QString, amount);
        QFETCH(QString, toast);
        // The controller is used without a dialog, so submit() is reached although the button
        // would be disabled for these amounts.
        CollectPaymentController c;
        // The invoice is as init() stored it, with a balance of 200, so 250 is 50 too much.
        c.setInvoice(_billing->invoices().first());
        Toasts toasts;
        c.setAmountText(amount);
        QVERIFY(!c.submit());
        // The toast is read without waiting, so the refusal has to happen inside submit() itself.
        QCOMPARE(toasts.take(), QStringList{toast});
        QCOMPARE(stored(QStringLiteral("SELECT COUNT(*) FROM payments")), QStringLiteral("0"));
    }
};

QTEST_MAIN(CollectPaymentDialogTest)
#include "collect_payment_dialog_test.moc"
