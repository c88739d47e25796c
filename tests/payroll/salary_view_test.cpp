// The payroll screen in the application's frame: figures, lists, searches, month chips, deletes, the
// slip preview, and a load that failed.
#include "payroll_screen_fixture.h"

#include "controllers/salary_slip_preview_controller.h"
#include "views/payroll/salary_view_controller.h"

#include <QAbstractItemModelTester>

using namespace PayrollScreen;

class SalaryViewTest : public QObject {
    Q_OBJECT

    Fixture f;

    SalaryViewController *view() const
    {
        return f.window.rootItem()->findChild<SalaryViewController *>(QStringLiteral("salaryView.controller"));
    }

    // Three employees (one inactive) and five records over three months.
    void seed()
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha Rao", 25000, 1, "Cashier", "Front");
        const qint64 bala = addEmployee("EMP/2025/0002", "Bala Iyer", 18000.5, 1, "", "Stores");
        const qint64 chitra = addEmployee("EMP/2024/0009", "Chitra Das", 30000, 0, "Accountant", "");
        addRecord(asha, "2025-01", "2025-01-31", 25000, "UPI", "UTR111");
        addRecord(asha, "2025-02", "2025-02-28", 25000, "CASH");
        addRecord(bala, "2025-02", "2025-03-01", 18000.5, "BANK", "NEFT-UPI-9");
        addRecord(asha, "2025-03", "2025-03-14", 24000, "upi");
        addRecord(chitra, "2025-03", "2025-03-31", 30000, "CHEQUE", "2025");
    }

private slots:
    void initTestCase() { Fixture::initCase(); }
    void init() { f.start(); }
    void cleanup() { f.stop(); }

    void showsTheFiguresAndLists_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 wide") << 1280;
        QTest::newRow("390 mobile") << 390;
    }
    void showsTheFiguresAndLists()
    {
        QFETCH(int, width);
        seed();
        QVERIFY(f.open({width, 860}));
        AppWindow &w = f.window;
        QAbstractItemModelTester employees(view()->employees(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester records(view()->records(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester months(view()->months(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // Active employees only; paid from 1 to 31 March whatever the month (Bala's February pay on 1 March).
        QCOMPARE(w.text("salaryView.employeesTile.value"), QStringLiteral("2"));
        QCOMPARE(w.text("salaryView.payrollTile.value"), QStringLiteral("Rs. 43000.50"));
        QCOMPARE(w.text("salaryView.paidTile.value"), QStringLiteral("Rs. 72000.50"));
        QCOMPARE(w.text("salaryView.addEmployee"), width < 600 ? QStringLiteral("Employee") : QStringLiteral("Add Employee"));

        QCOMPARE(f.shownNames("employeeTile", 3), QStringList({"Asha Rao", "Bala Iyer", "Chitra Das"}));
        QCOMPARE(w.text("employeeTile.0.subtitle"), QStringLiteral("EMP/2025/0001 | Cashier | Front"));
        QCOMPARE(w.text("employeeTile.1.subtitle"), QStringLiteral("EMP/2025/0002 | Employee | Stores"));
        QCOMPARE(w.text("employeeTile.2.subtitle"), QStringLiteral("EMP/2024/0009 | Accountant | General"));
        QCOMPARE(w.text("employeeTile.1.salary"), QStringLiteral("Rs. 18000.50"));
        QVERIFY(!w.shown("employeeTile.0.inactive"));
        QVERIFY(w.shown("employeeTile.2.inactive"));
        w.shot(QStringLiteral("payroll-employees-%1").arg(width));

        QVERIFY(w.click("salaryView.tab.records"));
        QTRY_VERIFY(w.shown("salaryRecordTile.0"));
        QCOMPARE(f.shownNames("salaryRecordTile", 5),
                 QStringList({"Chitra Das", "Asha Rao", "Bala Iyer", "Asha Rao", "Asha Rao"}));
        QCOMPARE(w.text("salaryRecordTile.0.subtitle"), QStringLiteral("March 2025 | 31 Mar 2025 | EMP/2024/0009"));
        QCOMPARE(w.text("salaryRecordTile.0.net"), QStringLiteral("Rs. 30000.00"));
        // The chips: "All", then every month newest first.
        QVERIFY(w.item("salaryView.chip.all")->property("selected").toBool());
        QCOMPARE(view()->months()->months(), QStringList({"2025-03", "2025-02", "2025-01"}));
        QCOMPARE(w.text("salaryView.chip.2025-02"), QStringLiteral("Feb 2025"));
        w.shot(QStringLiteral("payroll-records-%1").arg(width));
    }
};

QTEST_MAIN(SalaryViewTest)
#include "salary_view_test.moc"
