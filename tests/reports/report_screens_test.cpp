/*
 * Opens the GST, profit and loss and audit screens through the sidebar and compares their texts
 * and screen objects with figures derived from rows written beforehand. Each test function or data
 * row gets a fresh database and a frame started after its rows are in place. The screens differ in
 * how they follow later changes: profit and loss updates after a controller refresh, while the GST
 * and audit tests press the screen's own refresh button. A few checks call a screen object or a
 * static function directly, where the interface would add nothing.
 */
#include "report_fixture.h"

#include "purchases/purchase_screen_harness.h"

#include "views/home/home_dashboard.h"
#include "views/reports/report_screens.h"

using namespace ReportFixture;

// The report screens reached from the sidebar of the real frame: what they show of a small fixture,
// checked against figures worked out by hand.
class ReportScreensTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    PurchaseScreenHarness _h;

    // Starts the frame and walks to a report, returning false at the first step that fails. The
    // sidebar group leads to the profit and loss screen, so "pnl" is done there and its screen
    // argument is not used; any other key needs a second click on its own entry.
    bool openReport(const QString &key, const QString &screen, QSize size = {1280, 860})
    {
        if (!_h.start(size))
            return false;
        // Below 600 the sidebar is behind a menu button, which has to be pressed before each of
        // the two sidebar clicks.
        if (size.width() < 600) {
            if (!_h.w.click(QStringLiteral("HomeView.menu")))
                return false;
        }
        return _h.w.click(QStringLiteral("sidebar.group.reports")) && _h.w.waitForScreen(QStringLiteral("ProfitLossView")) &&
               (key == QLatin1String("pnl") ||
                ((size.width() >= 600 || _h.w.click(QStringLiteral("ProfitLossView.menu"))) &&
                 _h.w.click(QStringLiteral("sidebar.item.") + key) && _h.w.waitForScreen(screen)));
    }

    QString text(const QString &name) const { return _h.w.text(name); }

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
        // The frame is stopped while its environment still exists.
        _h.stop();
        _env.reset();
    }

    void gstrScreenShowsTheMonth()
    {
        const qint64 pen = addItem(QStringLiteral("Pen"), 10);
        const qint64 bala = addCustomerWithGstin(QStringLiteral("Bala"), QStringLiteral("27AAAAA0000A1Z5"));
        const qint64 walk = addCustomerWithGstin(QStringLiteral("Walk"), QVariant());
        // A customer with GSTIN and tax split in two halves. INV/2 below is the opposite case: no
        // GSTIN, IGST only and a round-off.
        const qint64 a = addSale({"INV/1", "2026-03-05", "INVOICE", bala, 1000, 90, 90});
        addSaleLine(a, pen, 18, 1000);
        const qint64 b = addSale({"INV/2", "2026-03-31", "INVOICE", walk, 200, 0, 0, 24, 0, "ISSUED", "REGULAR", 0,
                                  QVariant(), QVariant(), 0.4});
        addSaleLine(b, pen, 12, 200, true);
        // Large on purpose: if a cancelled invoice slipped into a sum, the figure would be far
        // off.
        addSale({"INV/3", "2026-03-06", "INVOICE", walk, 5000, 450, 450, 0, 0, "CANCELLED"});
        // It has no line of its own, so it changes the document totals but not the table by rate,
        // which is built from lines.
        addSale({"CN/1", "2026-03-20", "CREDIT_NOTE", bala, 100, 9, 9});
        const qint64 supplier = addSupplier(QStringLiteral("Mill"));
        addBillWithTax(QStringLiteral("PI/1"), supplier, QStringLiteral("2026-03-10"), 3000, 270, 270, 0, 0);
        QVERIFY(openReport(QStringLiteral("gstr"), QStringLiteral("GstrReportsView")));
        QCOMPARE(text(QStringLiteral("gstr.month")), QStringLiteral("Mar 2026"));
        // At once on opening: no spinner.
        const QStringList gstr1 = {"2", "1", "₹224.40", "₹1200.00", "₹204.00", "1", "₹118.00"};
        for (int i = 0; i < gstr1.size(); ++i)
            QCOMPARE(text(QStringLiteral("gstr.summary1.value%1").arg(i)), gstr1[i].isEmpty() ? QString() : gstr1[i]);
        // Rates are listed in rising order, so 12 % is row 0 and the 18 % of INV/1 is row 1.
        QCOMPARE(text(QStringLiteral("gstr.rates.label0")), QStringLiteral("12.0%"));
        QCOMPARE(text(QStringLiteral("gstr.rates.value1")), QStringLiteral("Taxable: ₹1000.00 | Tax: ₹180.00"));
        QVERIFY(_h.w.click(QStringLiteral("gstr.tab3b")));
        // Outward CGST 90 - 9 = 81 against 270 of input credit: a negative net and total.
        QCOMPARE(text(QStringLiteral("gstr.outward.value0")), QStringLiteral("₹1100.00"));
        QCOMPARE(text(QStringLiteral("gstr.net.value0")), QStringLiteral("₹-189.00"));
        // Outward tax is 81 + 81 + 24 = 186 and input credit 270 + 270 = 540, which leaves -354.
        // Unlike in profit and loss, the minus stands after the symbol.
        QCOMPARE(text(QStringLiteral("gstr.net.value4")), QStringLiteral("₹-354.00"));
        QVERIFY(_h.w.click(QStringLiteral("gstr.tab9")));
        auto *screen = _h.w.top()->property("screen").value<GstrReportsScreen *>();
        QVERIFY(screen);
        // The financial year runs from April to March, so March 2026 still belongs to the one
        // begun in 2025.
        QCOMPARE(screen->financialYear(), QStringLiteral("2025-2026"));
        QCOMPARE(text(QStringLiteral("gstr.annual.value0")), QStringLiteral("₹1100.00"));
        // An invoice saved while the screen is open shows after Refresh.
        addSale({"INV/4", "2026-03-07", "INVOICE", walk, 50, 0, 0, 6});
        await(_h.billing->refreshData());
        // The controller has reloaded, yet the report keeps the figures it was built with. Only
        // the button below adds the 50 of INV/4.
        QCOMPARE(text(QStringLiteral("gstr.annual.value0")), QStringLiteral("₹1100.00"));
        QVERIFY(_h.w.click(QStringLiteral("gstr.refresh")));
        QCOMPARE(text(QStringLiteral("gstr.annual.value0")), QStringLiteral("₹1150.00"));
        // The month chip opens the picker on its years (2020 to today's); a year, then a day of its
        // month, moves all three tabs.
        QVERIFY(_h.w.click(QStringLiteral("gstr.month")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("gstr.monthPicker")));
        QVERIFY(_h.w.shown(QStringLiteral("datePickerDialog.years")));
        QVERIFY(!_h.w.item(QStringLiteral("datePickerDialog.year.2019")));
        QVERIFY(!_h.w.item(QStringLiteral("datePickerDialog.year.2027")));
        _h.w.shot(QStringLiteral("gstr_year_view"));
        QVERIFY(_h.w.click(QStringLiteral("datePickerDialog.year.2025")));
        // Choosing a year switches the picker to the days of the same month, which may take a
        // moment to appear. March is kept, as only the year was chosen.
        QTRY_VERIFY(_h.w.shown(QStringLiteral("datePickerDialog.day.15")));
        QCOMPARE(text(QStringLiteral("datePickerDialog.monthTitle")), QStringLiteral("March 2025"));
        QVERIFY(_h.w.click(QStringLiteral("datePickerDialog.day.15")));
        QVERIFY(_h.w.click(QStringLiteral("datePickerDialog.ok")));
        QVERIFY(_h.w.waitGone(QStringLiteral("gstr.monthPicker")));
        QCOMPARE(text(QStringLiteral("gstr.month")), QStringLiteral("Mar 2025"));
        QCOMPARE(screen->financialYear(), QStringLiteral("2024-2025"));
        // The title goes back to the years.
        QVERIFY(_h.w.click(QStringLiteral("gstr.month")));
        QVERIFY(_h.w.waitOpened(QStringLiteral("gstr.monthPicker")));
        // A year is chosen here but the dialog is then cancelled, so the report must stay on March
        // 2025.
        QVERIFY(_h.w.click(QStringLiteral("datePickerDialog.year.2026")));
        QVERIFY(_h.w.click(QStringLiteral("datePickerDialog.yearToggle")));
        QVERIFY(_h.w.shown(QStringLiteral("datePickerDialog.years")));
        QVERIFY(_h.w.click(QStringLiteral("datePickerDialog.cancel")));
        QVERIFY(_h.w.waitGone(QStringLiteral("gstr.monthPicker")));
        QCOMPARE(text(QStringLiteral("gstr.month")), QStringLiteral("Mar 2025"));
        // April is the first month of a new financial year. No document is dated in it, so the
        // annual figure drops to zero.
        screen->pickMonth(QDateTime(QDate(2026, 4, 15), QTime(0, 0)));
        QCOMPARE(text(QStringLiteral("gstr.month")), QStringLiteral("Apr 2026"));
        QCOMPARE(screen->financialYear(), QStringLiteral("2026-2027"));
        QCOMPARE(text(QStringLiteral("gstr.annual.value0")), QStringLiteral("₹0.00"));
        _h.w.shot(QStringLiteral("gstr_wide"));
    }

    void gstrMonthBounds_data()
    {
        QTest::addColumn<QDate>("picked");
        QTest::addColumn<QString>("period");
        QTest::newRow("February 2028 ends on the 29th") << QDate(2028, 2, 3) << "2028-02-01 to 2028-02-29";
        QTest::newRow("March runs to the 31st") << QDate(2026, 3, 15) << "2026-03-01 to 2026-03-31";
    }
    void gstrMonthBounds()
    {
        QFETCH(QDate, picked);
        QFETCH(QString, period);
        QVERIFY(_h.start({1280, 860}));
        // A screen object without a view: pickMonth fills gstr1() before it returns, so the result
        // can be read at once.
        GstrReportsScreen screen;
        screen.pickMonth(picked.startOfDay());
        // Ends the test on a null report before the next line dereferences it.
        QVERIFY(screen.gstr1());
        QCOMPARE(screen.gstr1()->period, period);
    }

    void profitAndLoss_data()
    {
        QTest::addColumn<bool>("gstin");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("ratios");
        // Sales 1,18,000 with 18,000 GST, a credit note, a cancelled invoice; bills 59,000 with 9,000 GST;
        // expenses 10,000.
        QTest::newRow("a GST business counts without its GST")
            << true << QStringList{"₹100000.00", "-₹50000.00", "₹50000.00", "-₹10000.00", "₹40000.00"}
            << QStringList{"50.0%", "40.0%", "10.0%"};
        // Tax counts as part of the price here: 118000 - 59000 - 10000 = 49000. The ratios are
        // then 49000 / 118000 = 41.5 % and 10000 / 118000 = 8.5 %.
        QTest::newRow("a business without GSTIN counts whole totals")
            << false << QStringList{"₹118000.00", "-₹59000.00", "₹59000.00", "-₹10000.00", "₹49000.00"}
            << QStringList{"50.0%", "41.5%", "8.5%"};
    }
    void profitAndLoss()
    {
        QFETCH(bool, gstin);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, ratios);
        // An empty text, not NULL, stands for a business without GSTIN. It is set before the frame
        // starts, so the report is built with it.
        if (!gstin)
            exec(QStringLiteral("UPDATE company_profiles SET gstin = ''"));
        const qint64 c = addCustomerWithGstin(QStringLiteral("Bala"), QVariant());
        addSale({"INV/1", "2026-03-05", "INVOICE", c, 100000, 9000, 9000});
        addSale({"INV/2", "2026-03-06", "INVOICE", c, 100000, 9000, 9000, 0, 0, "CANCELLED"});
        // The credit note and the debit note below are equal, so together they leave sales at the
        // one valid invoice. The estimate is no sale.
        addSale({"CN/1", "2026-03-07", "CREDIT_NOTE", c, 1000, 90, 90});
        addSale({"DN/1", "2026-03-08", "DEBIT_NOTE", c, 1000, 90, 90});
        addSale({"EST/1", "2026-03-08", "ESTIMATE", c, 7000, 0, 0});
        const qint64 s = addSupplier(QStringLiteral("Mill"));
        addBillWithTax(QStringLiteral("PI/1"), s, QStringLiteral("2026-03-10"), 50000, 4500, 4500, 0, 0);
        exec(QStringLiteral("INSERT INTO expenses (amount, expense_date) VALUES (10000, '2026-03-11')"));
        QVERIFY(openReport(QStringLiteral("pnl"), QStringLiteral("ProfitLossView")));
        QCOMPARE(text(QStringLiteral("pnl.range")), QStringLiteral("All Time"));
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(text(QStringLiteral("pnl.line%1").arg(i)), lines[i]);
        for (int i = 0; i < ratios.size(); ++i)
            QCOMPARE(text(QStringLiteral("pnl.metric%1").arg(i)), ratios[i]);
        _h.w.shot(QStringLiteral("pnl_wide"));
    }

    void profitAndLossFollowsAndRanges()
    {
        const qint64 c = addCustomerWithGstin(QStringLiteral("Bala"), QVariant());
        exec(QStringLiteral("UPDATE company_profiles SET gstin = ''"));
        exec(QStringLiteral("INSERT INTO expenses (amount, expense_date) VALUES (500, '2026-03-30')"));
        QVERIFY(openReport(QStringLiteral("pnl"), QStringLiteral("ProfitLossView")));
        // No revenue: a loss shown red with its minus before the symbol, ratios not computable.
        QCOMPARE(text(QStringLiteral("pnl.line4")), QStringLiteral("-₹500.00"));
        QCOMPARE(_h.w.item(QStringLiteral("pnl.line4"))->property("color").value<QColor>(), QColor(0xDC2626));
        // The ratios divide by revenue, so with none the screen shows a text in place of a number.
        QCOMPARE(text(QStringLiteral("pnl.metric0")), QStringLiteral("N/A"));
        QCOMPARE(text(QStringLiteral("pnl.expenses.amount")), QStringLiteral("₹500.00"));
        // An invoice written while the screen is open changes it without any refresh.
        addSale({"INV/1", "2026-03-30", "INVOICE", c, 1000, 0, 0});
        await(_h.billing->refreshData());
        // The report follows the controller by itself, possibly a moment later, hence the retry.
        // The expense ratio is then 500 / 1000.
        QTRY_COMPARE(text(QStringLiteral("pnl.line0")), QStringLiteral("₹1000.00"));
        QCOMPARE(text(QStringLiteral("pnl.metric2")), QStringLiteral("50.0%"));
        auto *screen = _h.w.top()->property("screen").value<ProfitLossScreen *>();
        QVERIFY(screen);
        // The range ends the day before the invoice, which therefore drops out.
        screen->pickRange(QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 29).startOfDay());
        QCOMPARE(text(QStringLiteral("pnl.range")), QStringLiteral("01 Mar 26 - 29 Mar 26"));
        QCOMPARE(text(QStringLiteral("pnl.line0")), QStringLiteral("₹0.00"));
        // The end is given as midnight at the start of the 30th, but the whole day counts: the
        // invoice of that date is back in.
        screen->pickRange(QDate(2026, 3, 1).startOfDay(), QDate(2026, 3, 30).startOfDay());
        QCOMPARE(text(QStringLiteral("pnl.line0")), QStringLiteral("₹1000.00"));
    }

    void auditIconAndColour_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QColor>("color");
        QTest::newRow("create") << "CREATE_INVOICE" << "add_circle" << QColor(0x16A34A);
        // The name contains both words, and the test for ADD comes before the one for DELETE, so
        // the order of the checks decides.
        QTest::newRow("add before delete") << "ADD_OR_DELETE" << "add_circle" << QColor(0x16A34A);
        QTest::newRow("update has no colour of its own") << "UPDATE_ITEM" << "edit" << QColor(0x64748B);
        // Actions are matched by the words they contain, so CREDIT gets the edit icon through its
        // last four letters.
        QTest::newRow("credit holds EDIT") << "CREDIT" << "edit" << QColor(0x64748B);
        QTest::newRow("delete") << "DELETE_ITEM" << "delete" << QColor(0xDC2626);
        QTest::newRow("login") << "LOGIN" << "login" << QColor(0xF06A32);
        QTest::newRow("logout") << "LOGOUT" << "logout" << QColor(0xEB5C10);
        // Matching is case-sensitive; an action that matches nothing gets the history icon and the
        // neutral grey.
        QTest::newRow("lower case matches nothing") << "create" << "history" << QColor(0x64748B);
    }
    void auditIconAndColour()
    {
        QFETCH(QString, action);
        QFETCH(QString, icon);
        QFETCH(QColor, color);
        QCOMPARE(AuditLogScreen::actionIcon(action), icon);
        QCOMPARE(AuditLogScreen::actionColor(action), color);
    }

    void auditList()
    {
        // 600 entries: the newest 500 show, each values text cut to 500 characters.
        exec(QStringLiteral("INSERT INTO users (id, username, password_hash) VALUES (7, 'asha', 'x')"));
        // Even entries belong to user 7 and odd ones have no user, since a CASE without ELSE gives
        // NULL. Only entry 600 has old values, 700 letters long. It is also alone on 11 March, and
        // 599 falls on 10 March at 23:59, so these two are the newest by time as well as by id.
        exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 600) "
                            "INSERT INTO sys_audit_log (user_id, action, entity_type, old_values_json, new_values_json, "
                            "timestamp) SELECT CASE WHEN i % 2 = 0 THEN 7 END, 'UPDATE_' || i, 'invoice', "
                            "CASE WHEN i = 600 THEN printf('%.*c', 700, 'x') END, '{\"n\":' || i || '}', "
                            "printf('2026-03-%02d %02d:%02d:00', 1 + i / 60, i % 24, i % 60) FROM n"));
        QVERIFY(openReport(QStringLiteral("audit"), QStringLiteral("AuditLogView")));
        auto *screen = _h.w.top()->property("screen").value<AuditLogScreen *>();
        QVERIFY(screen);
        // The list is loaded in the background, so the entries may be read only once loading has
        // ended.
        QTRY_VERIFY(!screen->loading());
        QCOMPARE(screen->entries().size(), 500);
        const QVariantMap first = screen->entries().first().toMap();
        QCOMPARE(first.value(QStringLiteral("action")).toString(), QStringLiteral("UPDATE_600"));
        // Old values before new ones, cut.
        QCOMPARE(first.value(QStringLiteral("values")).toString(), QString(500, QLatin1Char('x')));
        QCOMPARE(text(QStringLiteral("audit.card0.entity")), QStringLiteral("invoice"));
        QVERIFY(_h.w.shown(QStringLiteral("audit.card0.user")));
        // The card shows the id of the user, not the stored name.
        QCOMPARE(text(QStringLiteral("audit.card0.user")), QStringLiteral("User #7"));
        // Card 1 is entry 599, an odd one without a user, so the line is hidden. Having no old
        // values either, its text is just the new ones.
        QVERIFY(!_h.w.shown(QStringLiteral("audit.card1.user")));
        QCOMPARE(text(QStringLiteral("audit.card1.values")), QStringLiteral("{\"n\":599}"));
        _h.w.shot(QStringLiteral("audit_wide"));
    }

    void auditEmptyAndFailed()
    {
        QVERIFY(openReport(QStringLiteral("audit"), QStringLiteral("AuditLogView")));
        auto *screen = _h.w.top()->property("screen").value<AuditLogScreen *>();
        QTRY_VERIFY(!screen->loading());
        QVERIFY(_h.w.shown(QStringLiteral("audit.empty")));
        // A load that fails stops the spinner and says why.
        exec(QStringLiteral("DROP TABLE sys_audit_log"));
        // The table has just been dropped, so this reload must fail. The database is this test's
        // own, and later tests get a new one.
        QVERIFY(_h.w.click(QStringLiteral("audit.refresh")));
        QTRY_VERIFY(!screen->loading());
        QVERIFY(!screen->error().isEmpty());
        QVERIFY(_h.w.shown(QStringLiteral("audit.error")));
        // An error and a spinner must not be on view together.
        QVERIFY(!_h.w.shown(QStringLiteral("audit.loading")));
    }
};

// Builds this source as a separate test program; the moc output below is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(ReportScreensTest)
#include "report_screens_test.moc"
