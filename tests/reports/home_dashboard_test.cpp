/*
 * Drives the running home screen through a harness and compares what its named items show with
 * figures derived from a small set of rows. Qt Test calls init before each test function or data
 * row, which opens a fresh database holding one company profile; the test then writes its rows,
 * starts the frame at a given size and reads, clicks or measures items by name. Rows go in before
 * the start, and a later change in the database needs refreshData before the screen is read again.
 * The last two tests skip the frame and call the dashboard's number formatters directly.
 */
#include "report_fixture.h"

#include "purchases/purchase_screen_harness.h"

#include "views/home/home_dashboard.h"

using namespace ReportFixture;

// The home screen of the real frame at the three widths, on the clock of 31 March 2026 10:00, with
// its figures checked against values worked out by hand.
class HomeDashboardTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Declared after _env, so that C++ destroys it first even when cleanup has not run.
    PurchaseScreenHarness _h;

    QString text(const QString &name) const { return _h.w.text(name); }
    // Scene coordinates let items with different parents be compared with one another.
    qreal yOf(const QString &name) const { return AppWindow::sceneRect(_h.w.item(name)).y(); }
    qreal xOf(const QString &name) const { return AppWindow::sceneRect(_h.w.item(name)).x(); }

    // Invoices of the week, one cancelled and an estimate of today; the Part's four items.
    void seed()
    {
        const qint64 asha = addCustomerWithGstin(QStringLiteral("Asha"), QVariant());
        // The total is 1000 + 90 + 90 = 1180 with 180 paid, so 1000 stays open. The "To collect",
        // overdue and mobile checks rest on that remainder.
        addSale({"INV/1", "2026-03-31", "INVOICE", asha, 1000, 90, 90, 0, 0, "ISSUED", "REGULAR", 180});
        // The INSERT in addSale has no due date column, so it is set here: one day before the test
        // clock, which makes the open 1000 overdue.
        exec(QStringLiteral("UPDATE invoices SET due_date = '2026-03-30' WHERE invoice_number = 'INV/1'"));
        addSale({"INV/2", "2026-03-31", "INVOICE", asha, 5000, 0, 0, 0, 0, "CANCELLED"});
        addSale({"EST/1", "2026-03-31", "ESTIMATE", asha, 500});
        addSale({"INV/0", "2026-03-25", "INVOICE", asha, 300, 0, 0, 0, 0, "PAID", "REGULAR", 300});
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        exec(QStringLiteral("UPDATE invoices SET customer_id = 999 WHERE invoice_number = 'INV/0'"));
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        // The first number is the stock and the last one the reorder level. Bolt (0 of 5) is both
        // out and below its level, Anchor (3 of 5) is only low, and cable (2 with level 0) is
        // neither.
        addItem(QStringLiteral("bolt"), 0, 18, QStringLiteral("1001"), 5);
        addItem(QStringLiteral("Anchor"), 3, 18, QStringLiteral("1001"), 5);
        addItem(QStringLiteral("cable"), 2, 18, QStringLiteral("1001"), 0);
        // Negative stock with no reorder level: it counts as out of stock but not as running low,
        // and it takes one off the sum of units.
        addItem(QStringLiteral("Drill"), -1, 18, QStringLiteral("1001"), 0);
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
    }
    void cleanup()
    {
        // The frame goes down first, while the environment it was started in still exists.
        _h.stop();
        _env.reset();
    }

    // The rows sit on the two switching points: 599 and 600 lie on either side of the mobile
    // limit, and 1200 is the first desktop width.
    void layouts_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("599: the mobile home") << 599;
        QTest::newRow("600: tablet") << 600;
        QTest::newRow("1200: desktop") << 1200;
        QTest::newRow("1366: desktop") << 1366;
    }
    void layouts()
    {
        QFETCH(int, width);
        seed();
        // The rows must be in the database by now, since nothing in this test refreshes the frame
        // afterwards.
        QVERIFY(_h.start({width, 900}));
        if (width < 600) {
            QVERIFY(_h.w.shown(QStringLiteral("home.mobile")));
            // The wide banner must not exist at all here, which is stricter than being hidden:
            // item() has to return null.
            QVERIFY(!_h.w.item(QStringLiteral("home.banner")));
            QVERIFY(!_h.w.shown(QStringLiteral("appDrawer.side")));
            _h.w.shot(QStringLiteral("home_mobile"));
            return;
        }
        QVERIFY(_h.w.shown(QStringLiteral("appDrawer.side")));
        QVERIFY(_h.w.shown(QStringLiteral("home.banner")));
        const bool desktop = width >= 1200;
        // The period switch beside the title on desktop, below it on tablet; the same for the chart
        // and the recent documents.
        QCOMPARE(yOf(QStringLiteral("home.bannerControls")) > yOf(QStringLiteral("home.date")), !desktop);
        // The margin of 50 separates stacked cards from cards that share a row but start at
        // slightly different heights.
        QCOMPARE(yOf(QStringLiteral("home.recentCard")) > yOf(QStringLiteral("home.chartCard")) + 50, !desktop);
        if (desktop)
            QVERIFY(xOf(QStringLiteral("home.recentCard")) > xOf(QStringLiteral("home.chartCard")) + 200);
        auto *actions = _h.w.item(QStringLiteral("home.quickActions"));
        const int columns = actions->property("columns").toInt();
        const qreal content = actions->property("availableWidth").toReal();
        // One column for each full 190 pixels of width, held between 2 and 5. A width of 600 gives
        // 3, a width of 300 gives 1 and is raised to 2, and 1200 gives 6 and is lowered to 5.
        QCOMPARE(columns, std::clamp(int(content / 190), 2, 5));
        _h.w.shot((desktop ? QStringLiteral("home_desktop_") : QStringLiteral("home_tablet_")) + QString::number(width));
    }

    void wideFigures()
    {
        seed();
        QVERIFY(_h.start({1280, 900}));
        // Weekly: the sales of 25 to 31 March are INV/0 and INV/1; the cancelled invoice and the
        // estimate are no sales. The week before sold nothing: 100 %.
        QCOMPARE(text(QStringLiteral("home.stat.revenue.value")), QStringLiteral("₹1,480"));
        QCOMPARE(text(QStringLiteral("home.stat.invoices.value")), QStringLiteral("2"));
        QCOMPARE(text(QStringLiteral("home.stat.trend.value")), QStringLiteral("100.0%"));
        // Only the unpaid part of INV/1 counts, 1180 - 180. INV/0 is fully paid, and the cancelled
        // invoice and the estimate add nothing although no payment is recorded on them.
        QCOMPARE(text(QStringLiteral("home.stat.toCollect.value")), QStringLiteral("₹1,000"));
        QVERIFY(_h.w.enabled(QStringLiteral("home.stat.toCollect")));
        QCOMPARE(_h.w.item(QStringLiteral("home.action.collect"))->property("subtitle").toString(),
                 QStringLiteral("1 unpaid · ₹1,000"));
        _h.w.shot(QStringLiteral("home_desktop_1280"));
        // bolt and Anchor are at or below their reorder level: bolt out of stock counts here.
        QCOMPARE(_h.w.item(QStringLiteral("home.action.stock"))->property("subtitle").toString(),
                 QStringLiteral("2 running low"));
        // The tile counts rows of the customers table, so the missing customer 999 that INV/0
        // points to does not make a second party.
        QCOMPARE(_h.w.item(QStringLiteral("home.action.customers"))->property("subtitle").toString(),
                 QStringLiteral("1 party"));
        QCOMPARE(text(QStringLiteral("home.kpi.invoices.trend")), QStringLiteral("Weekly"));
        // Recent: newest first, higher id first within a day; a customer not in the list is Unknown.
        QCOMPARE(text(QStringLiteral("home.recent0.number")), QStringLiteral("EST/1"));
        QCOMPARE(text(QStringLiteral("home.recent1.number")), QStringLiteral("INV/2"));
        // This is INV/1, stored as ISSUED. The badge reads "Unpaid" even though 180 of it has been
        // received.
        QCOMPARE(text(QStringLiteral("home.recent2.status.text")), QStringLiteral("Unpaid"));
        QCOMPARE(text(QStringLiteral("home.recent3.customer")), QStringLiteral("Unknown"));
        QCOMPARE(text(QStringLiteral("home.recent3.status.text")), QStringLiteral("Paid"));
        // The stock overview: bolt, Drill (out, by lower-case name), Anchor (low), cable.
        QStringList order;
        for (int i = 0; i < 4; ++i)
            order << text(QStringLiteral("home.stock.row%1.name").arg(i));
        QCOMPARE(order, (QStringList{"bolt", "Drill", "Anchor", "cable"}));
        // The sum is 0 + 3 + 2 - 1 = 4, so negative stock is subtracted and not treated as zero.
        QCOMPARE(text(QStringLiteral("home.stock.units.value")), QStringLiteral("4"));
        // Only Anchor. The overview puts an item in one group, so bolt counts as out of stock
        // here, while the quick action above counts it among the two running low.
        QCOMPARE(text(QStringLiteral("home.stock.low.value")), QStringLiteral("1"));
        QCOMPARE(text(QStringLiteral("home.stock.value.extra")), QStringLiteral("2 out of stock"));
        QCOMPARE(text(QStringLiteral("home.stock.showing")), QStringLiteral("Showing 4 of 4"));
        QCOMPARE(text(QStringLiteral("home.stock.row1.stock")), QStringLiteral("-1"));
        // Alerts: the overdue invoice and the two low items.
        QVERIFY(_h.w.shown(QStringLiteral("home.alerts.overdue")));
        // The pill shows the open amount of 1000, not the invoice total of 1180.
        QCOMPARE(text(QStringLiteral("home.alerts.overdue.pill0.text")), QStringLiteral("₹1,000"));
        // Low items in catalogue order (by name as stored: capitals first).
        QCOMPARE(text(QStringLiteral("home.alerts.low.pill0.text")), QStringLiteral("3 left"));
        QCOMPARE(text(QStringLiteral("home.alerts.low.pill1.text")), QStringLiteral("0 left"));

        // Today against yesterday: INV/1 today, nothing yesterday.
        QVERIFY(_h.w.click(QStringLiteral("home.period.Today")));
        QCOMPARE(_h.billing->selectedPeriod(), QStringLiteral("Today"));
        // INV/1 alone: the 300 of INV/0 falls outside today, and the other two documents of the
        // day are not sales.
        QCOMPARE(text(QStringLiteral("home.stat.revenue.value")), QStringLiteral("₹1,180"));
        QCOMPARE(text(QStringLiteral("home.kpi.invoices.trend")), QStringLiteral("Today"));
        // A payment in full empties "To collect" and the alerts' overdue card.
        exec(QStringLiteral("UPDATE invoices SET paid_amount = grand_total WHERE invoice_number = 'INV/1'"));
        // The payment was written by plain SQL, so the controller learns of it only through this
        // reload. The status is still ISSUED, which means the amounts decide that nothing is due.
        await(_h.billing->refreshData());
        // The screen may follow the reload a little later, so this check retries. Once it holds,
        // the checks below read the updated screen without waiting.
        QTRY_COMPARE(text(QStringLiteral("home.stat.toCollect.value")), QStringLiteral("₹0"));
        QVERIFY(!_h.w.enabled(QStringLiteral("home.stat.toCollect")));
        QVERIFY(!_h.w.shown(QStringLiteral("home.alerts.overdue")));
        QCOMPARE(_h.w.item(QStringLiteral("home.action.collect"))->property("subtitle").toString(),
                 QStringLiteral("Nothing pending"));
    }

    void emptyDatabase()
    {
        QVERIFY(_h.start({1280, 900}));
        QCOMPARE(text(QStringLiteral("home.stat.revenue.value")), QStringLiteral("₹0"));
        // With nothing sold in either period the trend is zero, unlike the 100 % shown when only
        // the earlier period is empty.
        QCOMPARE(text(QStringLiteral("home.stat.trend.value")), QStringLiteral("0.0%"));
        QCOMPARE(_h.w.item(QStringLiteral("home.action.stock"))->property("subtitle").toString(), QStringLiteral("0 items"));
        // Green is the tile's colour when no item is running low.
        QCOMPARE(_h.w.item(QStringLiteral("home.action.stock"))->property("accent").value<QColor>(), QColor(0x16A34A));
        QVERIFY(_h.w.shown(QStringLiteral("home.recentEmpty")));
        QVERIFY(_h.w.shown(QStringLiteral("home.stock.empty")));
        QVERIFY(!_h.w.shown(QStringLiteral("home.alerts")));
        // The greeting without a signed-in user.
        QCOMPARE(text(QStringLiteral("home.greeting")), QStringLiteral("Welcome back, there 👋"));
        QCOMPARE(text(QStringLiteral("home.date")), QStringLiteral("Tuesday, March 31, 2026"));
    }

    // The tiles count parties and items in the singular for one.
    void tileCounts_data()
    {
        // Qt Test turns the string literals in the rows into QString values, so the text columns
        // have to be declared as QString.
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("customers");
        QTest::addColumn<QString>("items");
        QTest::newRow("none") << 0 << "0 parties" << "0 items";
        QTest::newRow("one party, one item") << 1 << "1 party" << "1 item";
        QTest::newRow("two") << 2 << "2 parties" << "2 items";
    }
    void tileCounts()
    {
        QFETCH(int, count);
        QFETCH(QString, customers);
        QFETCH(QString, items);
        for (int i = 0; i < count; ++i) {
            addCustomerWithGstin(QStringLiteral("Party %1").arg(i), QVariant());
            // A stock of 10 against a level of 0 keeps the items out of the low group; otherwise
            // the tile would show its "running low" text in place of the count.
            addItem(QStringLiteral("Item %1").arg(i), 10, 18, QStringLiteral("1001"), 0);
        }
        QVERIFY(_h.start({1280, 900}));
        QCOMPARE(_h.w.item(QStringLiteral("home.action.customers"))->property("subtitle").toString(), customers);
        QCOMPARE(_h.w.item(QStringLiteral("home.action.stock"))->property("subtitle").toString(), items);
    }

    void quickActionsLead()
    {
        QVERIFY(_h.start({1280, 900}));
        QVERIFY(_h.w.click(QStringLiteral("home.action.collect")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("InvoicesListView")));
        QCOMPARE(_h.w.top()->property("initialStatusFilter").toString(), QStringLiteral("DUE"));
        QCOMPARE(_h.w.top()->property("StackView.index"), QVariant());
        // The second name is tried only when the click on the first one fails, so either form of
        // the sidebar entry will do.
        QVERIFY(_h.w.click(QStringLiteral("sidebar.item.home")) || _h.w.click(QStringLiteral("sidebar.group.home")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("HomeView")));
        QVERIFY(_h.w.click(QStringLiteral("home.stock.catalogue")));
        QVERIFY(_h.w.waitForScreen(QStringLiteral("ItemsView")));
        // Opened on top: its back arrow returns.
        QVERIFY(_h.w.top()->property("canGoBack").toBool());
    }

    void mobileShell()
    {
        seed();
        QVERIFY(_h.start({390, 844}));
        // The phone layout is checked on the same rows as the wide one: one open bill, 1180 + 300
        // sold in March, and bolt and Anchor running low.
        QCOMPARE(text(QStringLiteral("home.mobile.toCollect.subtitle")), QStringLiteral("1 bill pending"));
        QCOMPARE(text(QStringLiteral("home.mobile.thisMonth.amount")), QStringLiteral("₹1,480"));
        QCOMPARE(text(QStringLiteral("home.mobile.business")), QStringLiteral("Acme Traders"));
        QVERIFY(_h.w.shown(QStringLiteral("home.mobile.collect0.overdue")));
        QVERIFY(_h.w.shown(QStringLiteral("home.mobile.collect.badge")));
        QCOMPARE(text(QStringLiteral("home.mobile.lowStock.text")), QStringLiteral("2 items running low on stock"));
        // The tabs belong to the home screen itself, so this pointer is kept and its tab number
        // read after each tap.
        auto *home = _h.w.top();
        // "Collect" opens the Invoices tab on a fresh list filtered DUE.
        QVERIFY(_h.w.click(QStringLiteral("home.mobile.collect")));
        QCOMPARE(home->property("tab").toInt(), 1);
        auto *invoices = _h.w.item(QStringLiteral("home.invoicesTab"));
        // Kept only to compare identities: "View all" must replace the list, so that the DUE
        // filter does not carry over.
        QObject *firstList = invoices->property("item").value<QObject *>();
        QVERIFY(firstList);
        QCOMPARE(firstList->property("initialStatusFilter").toString(), QStringLiteral("DUE"));
        QVERIFY(firstList->property("embedded").toBool());
        QVERIFY(_h.w.click(QStringLiteral("home.tab.home")));
        QVERIFY(_h.w.click(QStringLiteral("home.mobile.viewAll")));
        QTRY_VERIFY(invoices->property("item").value<QObject *>() != firstList);
        // Add Customer makes a customers list that opens its dialog; the tab later shows it as it was.
        QVERIFY(_h.w.click(QStringLiteral("home.tab.home")));
        QVERIFY(_h.w.click(QStringLiteral("home.mobile.addCustomer")));
        QCOMPARE(home->property("tab").toInt(), 2);
        QObject *customers = _h.w.item(QStringLiteral("home.customersTab"))->property("item").value<QObject *>();
        QVERIFY(customers && customers->property("openAddDialog").toBool());
        QVERIFY(_h.w.click(QStringLiteral("home.tab.more")));
        QVERIFY(_h.w.click(QStringLiteral("home.tab.customers")));
        // The same object as before means that changing tabs keeps the list; only the shortcuts
        // build a new one.
        QCOMPARE(_h.w.item(QStringLiteral("home.customersTab"))->property("item").value<QObject *>(), customers);
    }

    void stockNumbers_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Stock uses Indian grouping: the last three digits, then pairs. The money format below
        // groups the same number in threes.
        QTest::newRow("lakh and thousand groups") << 1234567.0 << "12,34,567";
        QTest::newRow("two decimals") << 2.25 << "2.25";
        QTest::newRow("three decimals at most") << 1.23456 << "1.235";
        QTest::newRow("no trailing zeros") << 10.0 << "10";
        QTest::newRow("a third") << 1.0 / 3 << "0.333";
        QTest::newRow("negative") << -2.5 << "-2.5";
    }
    void stockNumbers()
    {
        QFETCH(double, value);
        // This local variable hides the member function text() for the rest of the function.
        QFETCH(QString, text);
        QCOMPARE(HomeDashboard::stockNumber(value), text);
    }

    void dashboardMoney_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "₹0";
        QTest::newRow("rounds to whole rupees") << 999.4 << "₹999";
        QTest::newRow("groups of three") << 1234567.0 << "₹1,234,567";
        // The minus stands before the currency symbol.
        QTest::newRow("negative") << -200.0 << "-₹200";
    }
    void dashboardMoney()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(HomeDashboard::money(value), text);
        // Chart labels round to whole rupees as well, 99.6 to 100, but put a space after the
        // symbol.
        QCOMPARE(HomeDashboard::pointText(99.6), QStringLiteral("₹ 100"));
    }
};

// Makes this source a test program of its own. As the Q_OBJECT class is defined in a .cpp file,
// the moc output has to be included below it.
QTEST_MAIN(HomeDashboardTest)
#include "home_dashboard_test.moc"
