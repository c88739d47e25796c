// The customers list and a customer's details, driven through the application's own frame at 1280 and
// 390 wide.
#include "sales_screen_support.h"

#include "views/sales/customer_detail_controller.h"
#include "views/sales/customer_directory_model.h"

#include <QAbstractItemModelTester>

using namespace SalesScreens;

class CustomerScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    BillingController *_billing = nullptr;
    AppWindow _w;

    bool click(const QString &name) { return clickPastToast(_w, name); }
    CustomerDirectoryModel *directory() const
    {
        return _w.rootItem()->findChild<CustomerDirectoryModel *>(QStringLiteral("customers.model"));
    }
    CustomerDetailController *detail() const
    {
        return _w.rootItem()->findChild<CustomerDetailController *>(QStringLiteral("customerDetail.controller"));
    }
    QStringList names() const
    {
        QStringList out;
        for (int i = 0; i < directory()->rowCount(); ++i)
            out << directory()->data(directory()->index(i, 0), CustomerDirectoryModel::NameRole).toString();
        return out;
    }

private slots:
    void initTestCase() { initScreens(); }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        Registry::put(new SidebarController(nullptr));
    }
    void cleanup()
    {
        _w.close();
        Registry::clear();
        _billing = nullptr;
        ToastQueue::instance()->clear();
        _env.reset();
    }

    void customers_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop 1280") << 1280;
        QTest::newRow("tablet 1199") << 1199;
        QTest::newRow("mobile 390") << 390;
    }
    // Asha owes 236 (a cancelled 118 counts for nothing), Ravi paid his 118, Om Sai bought nothing.
    // Sorted by sales either way; found by phone; Asha's details take a lump sum of 100 onto her
    // open invoice; Om Sai, without documents, can be deleted.
    void customers()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        // From 1200 wide a table, below it cards.
        const bool table = width >= 1200;
        const QString first = table ? "customers.row0" : "customers.card0";
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2);
        addDocument("INV/2026/0002", "2026-03-02", "INVOICE", 1, 1, 0, "CANCELLED");
        addDocument("INV/2026/0003", "2026-03-03", "INVOICE", 2, 1, 118);
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("CustomerView"), {width, 820}));
        CustomerDirectoryModel *m = directory();
        QVERIFY(m);
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(names(), (QStringList{"Asha Stores", "Om Sai", "Ravi Traders"}));
        QCOMPARE(_w.shown(QStringLiteral("customers.table")), table);
        QCOMPARE(_w.shown(QStringLiteral("customers.list")), !table);
        if (table) {
            QCOMPARE(_w.text("customers.heading0"), QStringLiteral("CUSTOMER"));
            QCOMPARE(_w.text("customers.heading6"), QStringLiteral("ACTIONS"));
            QCOMPARE(_w.text("customers.row0.email"), QStringLiteral("asha@example.in"));
            QCOMPARE(_w.text("customers.row0.orders"), QStringLiteral("1"));
            QCOMPARE(_w.text("customers.row0.sales"), QStringLiteral("₹236.00"));
            QCOMPARE(_w.text("customers.row0.gstin"), QStringLiteral("27ABCDE1234F1Z5"));
            QCOMPARE(_w.text("customers.row0.state"), QStringLiteral("27"));
            // Om Sai has no GSTIN, Ravi no phone and an empty e-mail.
            QCOMPARE(_w.text("customers.row1.gstin"), QStringLiteral("Unregistered"));
            QCOMPARE(_w.text("customers.row2.phone"), QStringLiteral("—"));
            QVERIFY(!_w.shown(QStringLiteral("customers.row2.email")));
            QCOMPARE(_w.text("customers.row2.orders"), QStringLiteral("1"));
            QCOMPARE(_w.text("customers.row1.sales"), QStringLiteral("₹0.00"));
        } else {
            QCOMPARE(_w.text("customers.card0.orders"), QStringLiteral("1 orders"));
            QCOMPARE(_w.text("customers.card0.sales"), QStringLiteral("₹236"));
        }
        _w.shot(QStringLiteral("customers-%1").arg(width));

        QVERIFY(chooseInMenu(_w, "customers.sort", "2", mobile));
        // A phone's sheet hands the choice over once it has closed.
        QVERIFY(QTest::qWaitFor([&] { return m->sortField() == CustomerDirectoryModel::BySales; }));
        QCOMPARE(names(), (QStringList{"Om Sai", "Ravi Traders", "Asha Stores"}));
        QVERIFY(click("customers.direction"));
        QCOMPARE(names(), (QStringList{"Asha Stores", "Ravi Traders", "Om Sai"}));

        QVERIFY(_w.type(QStringLiteral("customers.search.input"), QStringLiteral("91234")));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 1; }, 2000));
        QCOMPARE(names(), QStringList{"Om Sai"});
        QVERIFY(_w.type(QStringLiteral("customers.search.input"), QStringLiteral("zzz")));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 0; }, 2000));
        QCOMPARE(_w.text("customers.noResults"), QStringLiteral("No results for \"zzz\""));
        QVERIFY(click("customers.search.clear"));
        QCOMPARE(m->rowCount(), 3);

        // Asha's details: one invoice that counts, 236 owed.
        QVERIFY(click(table ? first + ".open" : first));
        QVERIFY(_w.waitForScreen(QStringLiteral("CustomerDetailView")));
        CustomerDetailController *d = detail();
        QVERIFY(d);
        QCOMPARE(_w.text("customerDetail.name"), QStringLiteral("Asha Stores"));
        QCOMPARE(_w.text("customerDetail.figure.count"), QStringLiteral("1"));
        QCOMPARE(_w.text("customerDetail.figure.balance"), QStringLiteral("₹236.00"));
        QVERIFY(QTest::qWaitFor([&] { return !d->paymentsLoading(); }));
        QCOMPARE(_w.text("customerDetail.paymentsNote"), QStringLiteral("No payments recorded"));
        _w.shot(QStringLiteral("customer-detail-%1").arg(width));

        BillingFixture::Toasts toasts;
        QVERIFY(click("customerDetail.collect"));
        QVERIFY(_w.waitOpened(QStringLiteral("customerDetail.collectDialog")));
        QVERIFY(_w.type(QStringLiteral("customerDetail.collectDialog.amount"), QStringLiteral("0")));
        QVERIFY(click("customerDetail.collectDialog.record"));
        QCOMPARE(toasts.take(), QStringList{"Invalid Amount | Payment amount must be greater than zero"});
        QVERIFY(_w.opened(QStringLiteral("customerDetail.collectDialog")));
        QVERIFY(_w.type(QStringLiteral("customerDetail.collectDialog.amount"), QStringLiteral("100")));
        QVERIFY(click("customerDetail.collectDialog.record"));
        QVERIFY(_w.waitGone(QStringLiteral("customerDetail.collectDialog")));
        QCOMPARE(cli("SELECT invoice_id, amount, payment_mode FROM payments"), QStringLiteral("1|100.0|CASH"));
        QCOMPARE(cli("SELECT paid_amount FROM invoices WHERE id = 1"), QStringLiteral("100.0"));
        QVERIFY(QTest::qWaitFor([&] { return _w.text("customerDetail.figure.balance") == QStringLiteral("₹136.00"); }));
        QVERIFY(QTest::qWaitFor([&] { return _w.shown(QStringLiteral("customerDetail.payment0")); }));
        QCOMPARE(_w.text("customerDetail.payment0.amount"), QStringLiteral("₹100.00"));
        // The payment's amount ends at the panel's edge, as the invoices' chips do.
        const qreal amountRight = AppWindow::sceneRect(_w.item(QStringLiteral("customerDetail.payment0.amount"))).right();
        const qreal chipRight = AppWindow::sceneRect(_w.item(QStringLiteral("customerDetail.invoice0.status"))).right();
        QVERIFY2(qAbs(amountRight - chipRight) <= 2, qPrintable(QStringLiteral("%1 vs %2").arg(amountRight).arg(chipRight)));
        _w.shot(QStringLiteral("customer-paid-%1").arg(width));

        // Back on the list, Om Sai goes.
        QVERIFY(click("customerDetail.back"));
        QVERIFY(_w.waitForScreen(QStringLiteral("CustomerView")));
        if (table)
            QVERIFY(click("customers.row2.delete"));
        else
            QVERIFY(chooseInMenu(_w, "customers.card2.menu", "delete", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("customers.deleteDialog")));
        QCOMPARE(_w.text("customers.deleteDialog.message"), QStringLiteral("Delete \"Om Sai\"? This cannot be undone."));
        QVERIFY(click("customers.deleteDialog.confirm"));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT COUNT(*) FROM customers") == "2"; }));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 2; }));
    }
};

QTEST_MAIN(CustomerScreensTest)
#include "customer_screens_test.moc"
