// The payroll screen in the application's frame: figures, lists, searches, month chips, deletes, the
// slip preview, and a load that failed.
#include "payroll_screen_fixture.h"

#include "controllers/salary_slip_preview_controller.h"
#include "l10n/language_service.h"
#include "views/payroll/salary_view_controller.h"

#include "pdf/pdf_test_util.h"

#include <QAbstractItemModelTester>

using namespace PayrollScreen;

// The tests drive the real window by item names and read back item texts, controller state, toasts
// and the database. Rows a test needs go in before f.open(), so that the screen finds them on its
// first load. The tests rely on exact names, amounts and dates from seed(), so a change there
// shifts expected values in several of them.
class SalaryViewTest : public QObject {
    Q_OBJECT

    Fixture f;

    // Looks the controller up by object name on each call rather than keeping a pointer, since
    // each test run starts its own window. findChild() gives null when nothing matches, so call
    // this only after f.open() has brought the screen up.
    SalaryViewController *view() const
    {
        return f.window.rootItem()->findChild<SalaryViewController *>(QStringLiteral("salaryView.controller"));
    }

    // Three employees (one inactive) and five records over three months.
    void seed()
    {
        // The slip preview test prints this company name and later copies the profile to rename
        // it, so the profile has to be there before the screen opens.
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha Rao", 25000, 1, "Cashier", "Front");
        const qint64 bala = addEmployee("EMP/2025/0002", "Bala Iyer", 18000.5, 1, "", "Stores");
        const qint64 chitra = addEmployee("EMP/2024/0009", "Chitra Das", 30000, 0, "Accountant", "");
        addRecord(asha, "2025-01", "2025-01-31", 25000, "UPI", "UTR111");
        addRecord(asha, "2025-02", "2025-02-28", 25000, "CASH");
        // The salary month and the pay date differ here on purpose: February's pay, paid on 1
        // March. It counts as paid in March but is listed under the February chip. The reference
        // also holds "UPI" while the mode is BANK, which tells a search of references from a
        // search of modes.
        addRecord(bala, "2025-02", "2025-03-01", 18000.5, "BANK", "NEFT-UPI-9");
        addRecord(asha, "2025-03", "2025-03-14", 24000, "upi");
        addRecord(chitra, "2025-03", "2025-03-31", 30000, "CHEQUE", "2025");
    }

private slots:
    void initTestCase() { Fixture::initCase(); }
    // Qt Test calls init() and cleanup() around each data row too, so rows deleted or changed in
    // one run do not reach the next.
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
        // The model testers watch the live models until the function returns, so they also check
        // the changes made by the tab click below. A broken model rule is reported as a failure of
        // this test.
        QAbstractItemModelTester employees(view()->employees(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester records(view()->records(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester months(view()->months(), QAbstractItemModelTester::FailureReportingMode::QtTest);

        // Active employees only; paid from 1 to 31 March whatever the month (Bala's February pay on 1 March).
        QCOMPARE(w.text("salaryView.employeesTile.value"), QStringLiteral("2"));
        // 25000 + 18000.50 = 43000.50; Chitra's 30000 is left out because she is inactive.
        QCOMPARE(w.text("salaryView.payrollTile.value"), QStringLiteral("Rs. 43000.50"));
        // 18000.50 + 24000 + 30000 = 72000.50. Money already paid counts even when the employee is
        // inactive, so Chitra's record is in this sum though her salary is not in the one above.
        QCOMPARE(w.text("salaryView.paidTile.value"), QStringLiteral("Rs. 72000.50"));
        // The button has a shorter label on narrow windows, so the 390 run expects "Employee" and
        // the 1280 run "Add Employee".
        QCOMPARE(w.text("salaryView.addEmployee"), width < 600 ? QStringLiteral("Employee") : QStringLiteral("Add Employee"));

        // The number is how many tiles to look for, not how many must be there: the searches below
        // pass the full count and expect shorter lists.
        QCOMPARE(f.shownNames("employeeTile", 3), QStringList({"Asha Rao", "Bala Iyer", "Chitra Das"}));
        QCOMPARE(w.text("employeeTile.0.subtitle"), QStringLiteral("EMP/2025/0001 | Cashier | Front"));
        QCOMPARE(w.text("employeeTile.1.subtitle"), QStringLiteral("EMP/2025/0002 | Employee | Stores"));
        QCOMPARE(w.text("employeeTile.2.subtitle"), QStringLiteral("EMP/2024/0009 | Accountant | General"));
        QCOMPARE(w.text("employeeTile.1.salary"), QStringLiteral("Rs. 18000.50"));
        QVERIFY(!w.shown("employeeTile.0.inactive"));
        QVERIFY(w.shown("employeeTile.2.inactive"));
        w.shot(QStringLiteral("payroll-employees-%1").arg(width));

        QVERIFY(w.click("salaryView.tab.records"));
        // The record tiles appear some time after the click, so this waits for the first one
        // before the list is read once without waiting.
        QTRY_VERIFY(w.shown("salaryRecordTile.0"));
        // Newest pay first: 31 March, 14 March, 1 March, 28 February, 31 January. Later tests
        // reach a record by its place in this order, so tile 0 is Chitra's March record.
        QCOMPARE(f.shownNames("salaryRecordTile", 5),
                 QStringList({"Chitra Das", "Asha Rao", "Bala Iyer", "Asha Rao", "Asha Rao"}));
        QCOMPARE(w.text("salaryRecordTile.0.subtitle"), QStringLiteral("March 2025 | 31 Mar 2025 | EMP/2024/0009"));
        QCOMPARE(w.text("salaryRecordTile.0.net"), QStringLiteral("Rs. 30000.00"));
        // The chips: "All", then every month newest first.
        QVERIFY(w.item("salaryView.chip.all")->property("selected").toBool());
        // Five records share three months, so each month gets one chip.
        QCOMPARE(view()->months()->months(), QStringList({"2025-03", "2025-02", "2025-01"}));
        // The item name carries the stored month "2025-02", while the chip shows it as "Feb 2025".
        QCOMPARE(w.text("salaryView.chip.2025-02"), QStringLiteral("Feb 2025"));
        w.shot(QStringLiteral("payroll-records-%1").arg(width));
    }

    // In another language the screen's own texts change; month names, dates, codes and amounts stay as
    // they are printed.
    void readsInHindiAndTamil_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("employeeWord");
        // The language travels through the data table as an int and is cast back to AppLanguage
        // where it is set.
        QTest::newRow("Hindi") << int(AppLanguage::hindi) << QStringLiteral("कर्मचारी");
        QTest::newRow("Tamil") << int(AppLanguage::tamil) << QStringLiteral("ஊழியர்");
    }
    void readsInHindiAndTamil()
    {
        QFETCH(int, language);
        QFETCH(QString, employeeWord);
        seed();
        // The override comes before init(), so that the language the service starts with does not
        // depend on the machine running the test.
        LanguageService::setSystemLocaleOverride(QStringLiteral("en_IN"));
        await(LanguageService::instance()->init());
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        // The engine belongs to the window's view, so it can be handed over only after f.open(),
        // and it has to be there before the language is changed.
        LanguageService::setQmlEngine(w.view()->engine());
        await(LanguageService::instance()->setLanguage(AppLanguage(language)));
        // Bala's tile is the one to read: with no designation it shows the screen's own word for
        // an employee, which is translated, next to the code and department, which are stored data
        // and stay as typed.
        QTRY_COMPARE(w.text("employeeTile.1.subtitle"), QStringLiteral("EMP/2025/0002 | %1 | Stores").arg(employeeWord));
        QCOMPARE(w.text("salaryView.payrollTile.value"), QStringLiteral("Rs. 43000.50"));
        w.shot(QStringLiteral("payroll-employees-%1").arg(language));
        QVERIFY(w.click("salaryView.tab.records"));
        QTRY_COMPARE(w.text("salaryRecordTile.0.subtitle"), QStringLiteral("March 2025 | 31 Mar 2025 | EMP/2024/0009"));
        QCOMPARE(w.text("salaryView.chip.2025-02"), QStringLiteral("Feb 2025"));
        w.shot(QStringLiteral("payroll-records-%1").arg(language));
        QVERIFY(w.click("salaryView.recordButton"));
        QVERIFY(w.waitOpened("salaryRecordDialog"));
        w.shot(QStringLiteral("payroll-record-dialog-%1").arg(language));
        // The language service is one instance for the whole process. Without this step the tests
        // that follow would compare English texts with a Tamil or Hindi screen.
        await(LanguageService::instance()->setLanguage(AppLanguage::english));
    }

    void emptyPayrollRefusesRecords_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 wide") << 1280;
        QTest::newRow("390 mobile") << 390;
    }
    // Nothing is seeded, so the screen opens on a payroll without employees. The figures must then
    // read zero rather than stay blank.
    void emptyPayrollRefusesRecords()
    {
        QFETCH(int, width);
        QVERIFY(f.open({width, 860}));
        AppWindow &w = f.window;
        Toasts toasts;
        QVERIFY(w.shown("salaryView.employeesEmpty"));
        QCOMPARE(w.text("salaryView.employeesEmpty.text"), QStringLiteral("No employees found"));
        QCOMPARE(w.text("salaryView.employeesTile.value"), QStringLiteral("0"));
        QCOMPARE(w.text("salaryView.payrollTile.value"), QStringLiteral("Rs. 0.00"));
        QCOMPARE(w.text("salaryView.paidTile.value"), QStringLiteral("Rs. 0.00"));
        w.shot(QStringLiteral("payroll-empty-%1").arg(width));
        // Every way into the salary-record dialog says why it does not open.
        QVERIFY(w.click("salaryView.addRecord"));
        QVERIFY(w.click("salaryView.tab.records"));
        QTRY_VERIFY(w.shown("salaryView.recordsEmpty.add"));
        QVERIFY(w.click("salaryView.recordsEmpty.add"));
        QVERIFY(w.click("salaryView.recordButton"));
        const QString refusal = QStringLiteral("Employee Required | Add an employee first");
        // Three clicks, three messages: the add button, the button in the empty records list and
        // the record button. A button that did nothing, or opened the dialog without a word, would
        // make the list shorter.
        QCOMPARE(toasts.take(), QStringList({refusal, refusal, refusal}));
        QVERIFY(!w.opened("salaryRecordDialog"));
        QCOMPARE(w.text("salaryView.recordsEmpty.text"), QStringLiteral("No salary records found"));
    }

    void employeeSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("part of a name, any case") << "ASHA" << QStringList{"Asha Rao"};
        // No searched field has a blank in front of "asha", so the untrimmed query finds nothing.
        // The next row finds Asha Rao because her name does hold " rao".
        QTest::newRow("not trimmed: a blank first misses the start") << " asha" << QStringList{};
        QTest::newRow("a blank inside a name") << " rao" << QStringList{"Asha Rao"};
        QTest::newRow("code") << "emp/2024" << QStringList{"Chitra Das"};
        QTest::newRow("department") << "stores" << QStringList{"Bala Iyer"};
        // A part of the word is enough: "account" is found in Chitra's "Accountant".
        QTest::newRow("designation") << "account" << QStringList{"Chitra Das"};
        // 25000 is Asha's salary, so an empty result shows that the figure on her tile is left out
        // of the search.
        QTest::newRow("amounts are not searched") << "25000" << QStringList{};
    }
    void employeeSearch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        seed();
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        QVERIFY(w.type("salaryView.employeeSearch", query));
        // Typing reaches the controller with a delay. Without this wait the list could still be
        // the one from before the query.
        QTRY_COMPARE(view()->employeeQuery(), query);
        QCOMPARE(f.shownNames("employeeTile", 3), names);
        // The add button of the empty state must show exactly when no tile is left.
        QCOMPARE(w.shown("salaryView.employeesEmpty.add"), names.isEmpty());
    }

    void recordSearch_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        // Modes UPI and "upi", and a reference that holds "UPI".
        QTest::newRow("upi in any case") << "UPI" << QStringList{"Asha Rao", "Bala Iyer", "Asha Rao"};
        // Newest first, the three hits are Asha's March mode "upi", Bala's reference "NEFT-UPI-9"
        // and Asha's January mode "UPI".
        QTest::newRow("upi lower case") << "upi" << QStringList{"Asha Rao", "Bala Iyer", "Asha Rao"};
        // The hit comes from Chitra's employee code EMP/2024/0009; the records themselves are all
        // for months in 2025.
        QTest::newRow("a year finds codes and references, not months") << "2024" << QStringList{"Chitra Das"};
        // Asha's first record has this month and was paid on 2025-01-31, so the empty result shows
        // that pay dates are not searched either.
        QTest::newRow("a month is not searched") << "2025-01" << QStringList{};
        QTest::newRow("reference") << "utr1" << QStringList{"Asha Rao"};
    }
    void recordSearch()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        seed();
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        QVERIFY(w.click("salaryView.tab.records"));
        QVERIFY(w.type("salaryView.recordSearch", query));
        QTRY_COMPARE(view()->recordQuery(), query);
        QCOMPARE(f.shownNames("salaryRecordTile", 5), names);
    }

    void monthChipsFilterAndOutliveTheirRecords()
    {
        seed();
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        Toasts toasts;
        QVERIFY(w.click("salaryView.tab.records"));
        QTRY_VERIFY(w.shown("salaryView.chip.2025-02"));
        QVERIFY(w.click("salaryView.chip.2025-02"));
        // The chip goes by salary month, not by pay date: Bala's record was paid on 1 March and
        // still belongs to February.
        QTRY_COMPARE(f.shownNames("salaryRecordTile", 5), QStringList({"Bala Iyer", "Asha Rao"}));
        // Choosing it again keeps it; the search narrows within it.
        QVERIFY(w.click("salaryView.chip.2025-02"));
        QCOMPARE(view()->selectedMonth(), QStringLiteral("2025-02"));
        QVERIFY(w.type("salaryView.recordSearch", "bala"));
        QTRY_COMPARE(f.shownNames("salaryRecordTile", 5), QStringList({"Bala Iyer"}));
        // The search has to be cleared first, because it stays in force across chips: with "bala"
        // still typed, January would show nothing.
        QVERIFY(w.type("salaryView.recordSearch", ""));
        QVERIFY(!w.item("salaryView.chip.all")->property("selected").toBool());

        // The only January record goes: the month stays chosen with nothing in it.
        QVERIFY(w.click("salaryView.chip.2025-01"));
        // Waiting for the January list matters before the delete below, which takes tile 0. Until
        // the filter has run, tile 0 is still Bala's February record.
        QTRY_COMPARE(f.shownNames("salaryRecordTile", 5), QStringList({"Asha Rao"}));
        QVERIFY(f.choose("salaryRecordTile.0.menu", "delete"));
        QVERIFY(w.waitOpened("confirmDeleteDialog"));
        QCOMPARE(w.text("confirmDeleteDialog.message"), QStringLiteral("Delete salary record for January 2025?"));
        QVERIFY(w.click("confirmDeleteDialog.confirm"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Deleted | Salary record removed"}));
        // The database is read directly, so the check does not rest on what the screen says about
        // the delete.
        QCOMPARE(cli("SELECT COUNT(*) FROM salary_records WHERE salary_month = '2025-01'"), QStringLiteral("0"));
        QTRY_VERIFY(w.shown("salaryView.recordsEmpty"));
        // The chosen month is kept as a value of its own and does not depend on a chip: the
        // January chip is gone, and "All" is not chosen in its place.
        QCOMPARE(view()->selectedMonth(), QStringLiteral("2025-01"));
        QVERIFY(!w.item("salaryView.chip.2025-01"));
        QVERIFY(!w.item("salaryView.chip.all")->property("selected").toBool());
        QVERIFY(w.click("salaryView.chip.all"));
        // Five seeded records less the deleted one.
        QTRY_COMPARE(f.shownNames("salaryRecordTile", 5).size(), 4);
    }

    void deletesAsk_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 wide") << 1280;
        QTest::newRow("390 mobile") << 390;
    }
    void deletesAsk()
    {
        QFETCH(int, width);
        seed();
        // Devi gets no salary records, so she is the one employee here whose delete can go
        // through.
        const qint64 dev = addEmployee("EMP/2025/0003", "Devi", 1000);
        QVERIFY(f.open({width, 860}));
        AppWindow &w = f.window;
        Toasts toasts;
        // Asha has records: refused after the question.
        QVERIFY(f.choose("employeeTile.0.menu", "delete"));
        QVERIFY(w.waitOpened("confirmDeleteDialog"));
        QCOMPARE(w.text("confirmDeleteDialog.message"), QStringLiteral("Delete Asha Rao?"));
        w.shot(QStringLiteral("payroll-confirm-%1").arg(width));
        QVERIFY(w.click("confirmDeleteDialog.confirm"));
        // The count in the message is Asha's January, February and March records. The refusal
        // comes only after the confirm click, not when the question is asked.
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Cannot Delete | Employee has 3 salary record(s)."}));
        // Devi has none; "Cancel" keeps her, "Delete" removes her.
        QCOMPARE(f.shownNames("employeeTile", 4).at(2), QStringLiteral("Devi"));
        // The same dialog serves each question. Were it still closing, the next waitOpened() could
        // take the old one for the new.
        QVERIFY(w.waitGone("confirmDeleteDialog"));
        // Devi was added last but is listed third, above the inactive Chitra, so her menu is on
        // tile 2 and not on tile 3.
        QVERIFY(f.choose("employeeTile.2.menu", "delete"));
        QVERIFY(w.waitOpened("confirmDeleteDialog"));
        QVERIFY(w.click("confirmDeleteDialog.dismiss"));
        QVERIFY(w.waitGone("confirmDeleteDialog"));
        // A dismissed question must leave the row in the table, not just the tile on the screen.
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM employees WHERE id = %1").arg(dev)), QStringLiteral("1"));
        QVERIFY(f.choose("employeeTile.2.menu", "delete"));
        QVERIFY(w.waitOpened("confirmDeleteDialog"));
        QVERIFY(w.click("confirmDeleteDialog.confirm"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Deleted | Employee removed"}));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM employees WHERE id = %1").arg(dev)), QStringLiteral("0"));
        QTRY_COMPARE(f.shownNames("employeeTile", 4), QStringList({"Asha Rao", "Bala Iyer", "Chitra Das"}));
    }

    void slipPreviewFollowsTheProfile()
    {
        seed();
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        QVERIFY(w.click("salaryView.tab.records"));
        QTRY_VERIFY(w.shown("salaryRecordTile.0.pdf"));
        QVERIFY(w.click("salaryRecordTile.0.pdf"));
        QVERIFY(w.waitForScreen(QStringLiteral("SalarySlipPreviewView")));
        auto *preview = w.find<SalarySlipPreviewController>(QStringLiteral("salarySlipPreview.controller"));
        QVERIFY(preview);
        // The slip is made after the screen appears. The page count, file name and PDF bytes below
        // are read only once the status is Ready.
        QTRY_COMPARE(preview->status(), PdfPreviewController::Status::Ready);
        QCOMPARE(w.text("salarySlipPreview.title"), QStringLiteral("Salary Slip: Chitra Das"));
        QCOMPARE(w.text("salarySlipPreview.pageCount"), QStringLiteral("1 page(s)"));
        QVERIFY(w.shown("salarySlipPreview.page0"));
        // No paper choice: the slip is always A4.
        QVERIFY(!w.shown("salarySlipPreview.pageFormat"));
        QVERIFY(!w.shown("salarySlipPreview.landscape"));
        // The name is built from month and employee code. The slashes of EMP/2024/0009 become
        // underscores, since a slash would be read as a folder in a path.
        QCOMPARE(preview->shareFileName(), QStringLiteral("salary_slip_2025-03_EMP_2024_0009.pdf"));
        QVERIFY(PdfProbe(preview->pdfBytes()).flatText().contains(QStringLiteral("Acme Traders")));
        w.shot(QStringLiteral("payroll-slip-preview"));

        // The count is taken before the profile changes. Waiting for one more than this makes sure
        // that the bytes read next come from the new rendering and not from the old one.
        const int renders = preview->renderCount();
        // The whole profile is copied and handed back with one field changed, so the rest of it
        // stays as it was. The pointer is dereferenced directly, which relies on the profile from
        // seed() having been loaded.
        CompanyProfile renamed = *f.billing->companyProfile();
        renamed.companyName = QStringLiteral("Acme Traders & Sons");
        f.billing->setCompanyProfile(renamed);
        QTRY_COMPARE(preview->renderCount(), renders + 1);
        QVERIFY(PdfProbe(preview->pdfBytes()).flatText().contains(QStringLiteral("Acme Traders & Sons")));

        QVERIFY(w.click("salarySlipPreview.back"));
        QVERIFY(w.waitForScreen(QStringLiteral("SalaryView")));
    }

    void slipOfAMissingEmployeeOpensNothing()
    {
        seed();
        // The command-line tool keeps no foreign keys: Chitra goes, her record stays.
        cli(QStringLiteral("DELETE FROM employees WHERE name = 'Chitra Das'"));
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        Toasts toasts;
        QVERIFY(w.click("salaryView.tab.records"));
        QTRY_COMPARE(w.text("salaryRecordTile.0.name"), QStringLiteral("Unknown Employee"));
        // Without an employee there is no code, and the separator before it goes too, so the line
        // does not end in a bare "|".
        QCOMPARE(w.text("salaryRecordTile.0.subtitle"), QStringLiteral("March 2025 | 31 Mar 2025"));
        QVERIFY(w.click("salaryRecordTile.0.pdf"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Missing Employee | Employee record not found"}));
        // The click must not leave the payroll screen, even for a preview with nothing in it.
        QCOMPARE(Navigator::instance()->currentName(), QStringLiteral("SalaryView"));
    }

    void failedLoadIsShownNotAnEmptyPayroll()
    {
        addEmployee("EMP/2025/0001", "Asha");
        // "soon" cannot be read as a date, so reading this row fails although the table is there
        // and is not empty.
        cli(QStringLiteral("UPDATE employees SET joining_date = 'soon'"));
        // The collector has to exist before f.open(), because the error message is raised during
        // the first load.
        Toasts toasts;
        QVERIFY(f.open({1280, 860}));
        AppWindow &w = f.window;
        QVERIFY(w.shown("salaryView.loadError"));
        QVERIFY(w.text("salaryView.loadErrorText").startsWith(QStringLiteral("employees row 1: Cannot read Employee")));
        QVERIFY(!w.shown("salaryView.employeesEmpty"));
        // Only the fixed start is compared, which is 36 characters long; the reason after it
        // varies. value(0) gives an empty string when no message came, so the check fails instead
        // of crashing.
        QCOMPARE(toasts.take().value(0).left(36), QStringLiteral("Error | Failed to load payroll data:"));
        w.shot(QStringLiteral("payroll-load-error"));
        // The row is mended behind the running application, so only a fresh read through "retry"
        // can clear the error and bring up Asha.
        cli(QStringLiteral("UPDATE employees SET joining_date = '2024-04-01'"));
        QVERIFY(w.click("salaryView.retry"));
        QTRY_VERIFY(!w.shown("salaryView.loadError"));
        QTRY_COMPARE(f.shownNames("employeeTile", 1), QStringList({"Asha"}));
    }
};

// The class with Q_OBJECT lives in this source file, so the generated moc code has to be included
// below it.
QTEST_MAIN(SalaryViewTest)
#include "salary_view_test.moc"
