// The employee and salary-record dialogs, opened from the payroll screen as a user opens them, at a
// desktop and a phone width: initial values, typing, the live net panel, every refusal keeping the
// dialog with its input, and the rows written.
#include "payroll_screen_fixture.h"

#include "views/payroll/salary_record_form_controller.h"

using namespace PayrollScreen;

// Rows a case needs are written before f.open, because the controllers are created and load the
// database there. The toast collector is made after opening and before the first save, so it holds
// what the case itself caused. A case then works the dialog, waits for its toast and reads the
// tables back as text.
class PayrollDialogsTest : public QObject {
    Q_OBJECT

    Fixture f;

    AppWindow &w() { return f.window; }

    // Shared by the cases that need no other column. Qt Test calls a case's _data function first
    // and then runs the case once per row, so each of those functions just forwards here.
    void widths()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1280 wide") << 1280;
        QTest::newRow("390 mobile") << 390;
    }

    // Returns the outcome instead of checking it, so that the caller's QVERIFY ends the case. A
    // QVERIFY in here would leave just the helper.
    bool openEmployeeDialog()
    {
        return w().click("salaryView.addEmployee") && w().waitOpened("employeeDialog");
    }

    // The way in from the screen's own button, which chooses no employee. A case that wants one
    // filled in goes through the employee's menu instead.
    bool openRecordDialog()
    {
        return w().click("salaryView.addRecord") && w().waitOpened("salaryRecordDialog");
    }

    // The dialog is a popup and so is looked up as an object, not as an item of the window. Gives
    // null when it is not there or its controller is of another type, so callers check the result.
    SalaryRecordFormController *recordForm()
    {
        QObject *dialog = w().object(QStringLiteral("salaryRecordDialog"));
        return dialog ? dialog->property("controller").value<SalaryRecordFormController *>() : nullptr;
    }

    // Typed, then saved: the dialog is still open and everything typed is there.
    void expectKept(const QString &dialog, const QString &field, const QString &typed)
    {
        // Gives a dialog that is wrongly closing the time to do so. Checked at once, it could
        // still count as open.
        QTest::qWait(50);
        QVERIFY(w().opened(dialog));
        // Fields are typed into by their outer name, while the text they hold is read from the
        // inner ".input" item.
        QCOMPARE(w().text(field + QStringLiteral(".input")), typed);
    }

private slots:
    // Runs once, before any QML is loaded, as the Controls style has to be set by then.
    void initTestCase() { Fixture::initCase(); }
    // Runs before every data row as well, so each width starts with a new database and ids count
    // from 1 again.
    void init() { f.start(); }
    // Runs after a failed case too, so its window and registered controllers do not reach the next
    // one.
    void cleanup() { f.stop(); }

    void addsAnEmployee_data() { widths(); }
    void addsAnEmployee()
    {
        QFETCH(int, width);
        QVERIFY(f.open({width, 860}));
        Toasts toasts;
        QVERIFY(openEmployeeDialog());
        // The proposed code of the clock's year, today's joining date, active.
        QCOMPARE(w().text("employeeDialog.code.input"), QStringLiteral("EMP/2025/0001"));
        QCOMPARE(w().text("employeeDialog.joiningDate.text"), QStringLiteral("15 Mar 2025"));
        QVERIFY(w().item("employeeDialog.active")->property("checked").toBool());
        QVERIFY(w().type("employeeDialog.name", "  Ramesh Kumar "));
        QVERIFY(w().type("employeeDialog.designation", "Cashier"));
        // Three decimals tell rounding from cutting off: 25000.456 has to be stored as 25000.46,
        // where cutting would leave 25000.45.
        QVERIFY(w().type("employeeDialog.salary", "25000.456"));
        QVERIFY(w().type("employeeDialog.phone", " 98765 43210"));
        QVERIFY(w().type("employeeDialog.address", "12 MG Road"));
        // Taken while the dialog is filled in. The width in the name keeps the second run from
        // overwriting the first.
        w().shot(QStringLiteral("employee-dialog-%1").arg(width));
        QVERIFY(w().click("employeeDialog.save"));
        QVERIFY(w().waitGone("employeeDialog"));
        // The whole list is compared, so a second toast arriving together with the expected one
        // fails the case.
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Success | Employee added"}));
        // Trimmed, blank fields stored as nothing, the salary to whole paise.
        QCOMPARE(employeeRows(), QStringLiteral("EMP/2025/0001|Ramesh Kumar|Cashier|2025-03-15|25000.46|1"));
        // The blank inside the phone number stays, as trimming affects the ends alone. The 1 says
        // that the untouched email is NULL and not an empty string.
        QCOMPARE(cli("SELECT phone, email IS NULL, address FROM employees"), QStringLiteral("98765 43210|1|12 MG Road"));
        // Polled, because the list may refresh some time after the dialog has gone.
        QTRY_COMPARE(f.shownNames("employeeTile", 1), QStringList({"Ramesh Kumar"}));
        // A new dialog proposes the next code.
        QVERIFY(openEmployeeDialog());
        QCOMPARE(w().text("employeeDialog.code.input"), QStringLiteral("EMP/2025/0002"));
    }

    void employeeRefusalsKeepTheDialog_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("toast");
        // Two messages share the refusals: a blank or zero value counts as missing, while text
        // that cannot be read as a number is an invalid amount.
        const QString required = QStringLiteral("Error | Employee code, name, and salary are required");
        const QString amount = QStringLiteral("Error | Please enter a valid amount");
        for (int width : {1280, 390}) {
            // The width goes into the row name, so that the two passes of the loop do not produce
            // the same names twice.
            const QByteArray at = " at " + QByteArray::number(width);
            QTest::newRow("blank salary" + at) << width << "EMP/2025/0001" << "Asha" << "" << required;
            QTest::newRow("zero salary" + at) << width << "EMP/2025/0001" << "Asha" << "0" << required;
            // Were "1,500" read as 0, the toast would be the one about required fields. The amount
            // message shows that the text itself was refused.
            QTest::newRow("grouped digits are not read as 0" + at) << width << "EMP/2025/0001" << "Asha" << "1,500"
                                                                   << amount;
            QTest::newRow("not a number" + at) << width << "EMP/2025/0001" << "Asha" << "abc" << amount;
            QTest::newRow("blank name" + at) << width << "EMP/2025/0001" << "   " << "1000" << required;
            QTest::newRow("blank code" + at) << width << "" << "Asha" << "1000" << required;
            // The toast carries the database's own error, so this refusal comes from the unique
            // constraint when the row is written and not from a check of the fields.
            QTest::newRow("code of another employee" + at)
                << width << "EMP/2024/0001" << "Asha" << "1000"
                << "Error | Failed to add employee: UNIQUE constraint failed: employees.employee_code";
        }
    }
    void employeeRefusalsKeepTheDialog()
    {
        QFETCH(int, width);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, salary);
        QFETCH(QString, toast);
        // Present in every row, though just the duplicate code needs it. Its year differs from the
        // code the other rows type, so those do not collide with it.
        addEmployee("EMP/2024/0001", "Stored");
        QVERIFY(f.open({width, 860}));
        // Taken before the dialog is used and compared at the end, to show that a refused save
        // wrote nothing.
        const QString before = employeeRows();
        Toasts toasts;
        QVERIFY(openEmployeeDialog());
        // Typing replaces the proposed code, so an empty string really leaves the field blank.
        QVERIFY(w().type("employeeDialog.code", code));
        QVERIFY(w().type("employeeDialog.name", name));
        QVERIFY(w().type("employeeDialog.salary", salary));
        QVERIFY(w().click("employeeDialog.save"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({toast}));
        expectKept(QStringLiteral("employeeDialog"), QStringLiteral("employeeDialog.salary"), salary);
        // The name is compared exactly as typed: the three blanks of the blank-name row must still
        // be there, not trimmed away by the attempt to save.
        QCOMPARE(w().text("employeeDialog.name.input"), name);
        QCOMPARE(employeeRows(), before);
    }

    void editsAnEmployeeAndItsRecordsFollow_data() { widths(); }
    // Renames an employee, clears the designation and makes the employee inactive in one save,
    // then follows the change through the table, the tile, the count and the salary records.
    void editsAnEmployeeAndItsRecordsFollow()
    {
        QFETCH(int, width);
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha", 20000, 1, "Cashier");
        addRecord(asha, "2025-02", "2025-02-28", 20000);
        QVERIFY(f.open({width, 860}));
        Toasts toasts;
        QVERIFY(f.choose("employeeTile.0.menu", "edit"));
        QVERIFY(w().waitOpened("employeeDialog"));
        // The stored 20000 is shown with two decimals, in the form the field would be saved from.
        QCOMPARE(w().text("employeeDialog.salary.input"), QStringLiteral("20000.00"));
        QCOMPARE(w().text("employeeDialog.designation.input"), QStringLiteral("Cashier"));
        // The date the fixture writes for every employee, which shows that editing loads the
        // stored date and not today's.
        QCOMPARE(w().text("employeeDialog.joiningDate.text"), QStringLiteral("01 Apr 2024"));
        QCOMPARE(w().text("employeeDialog.save"), QStringLiteral("Update"));
        QVERIFY(w().type("employeeDialog.name", "Asha Rao"));
        QVERIFY(w().type("employeeDialog.designation", ""));
        // The employee was stored as active, so one click switches that off and the last column
        // below becomes 0.
        QVERIFY(w().click("employeeDialog.active"));
        QVERIFY(w().click("employeeDialog.save"));
        QVERIFY(w().waitGone("employeeDialog"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Success | Employee updated"}));
        QCOMPARE(employeeRows(), QStringLiteral("EMP/2025/0001|Asha Rao||2024-04-01|20000.0|0"));
        QTRY_VERIFY(w().shown("employeeTile.0.inactive"));
        // The one employee still exists but is now inactive, so a count of 0 means that inactive
        // employees are left out.
        QCOMPARE(w().text("salaryView.employeesTile.value"), QStringLiteral("0"));
        QVERIFY(w().click("salaryView.tab.records"));
        // A record stores the employee's id and no name, so the tile must pick up the new name
        // without the record being touched.
        QTRY_COMPARE(w().text("salaryRecordTile.0.name"), QStringLiteral("Asha Rao"));
    }

    void addsARecordWithTheLiveNet_data() { widths(); }
    void addsARecordWithTheLiveNet()
    {
        QFETCH(int, width);
        addEmployee("EMP/2025/0001", "Asha", 25000);
        // A salary unlike Asha's, so that the basic filled in shows whose it is.
        addEmployee("EMP/2025/0002", "Bala", 18000.5);
        QVERIFY(f.open({width, 860}));
        Toasts toasts;
        // From Bala's menu: Bala chosen, his salary as the basic.
        QVERIFY(f.choose("employeeTile.1.menu", "salary"));
        QVERIFY(w().waitOpened("salaryRecordDialog"));
        QCOMPARE(w().item("salaryRecordDialog.employee")->property("displayText").toString(), QStringLiteral("Bala (EMP/2025/0002)"));
        QCOMPARE(w().text("salaryRecordDialog.basic.input"), QStringLiteral("18000.50"));
        QCOMPARE(w().text("salaryRecordDialog.allowances.input"), QStringLiteral("0.00"));
        QCOMPARE(w().text("salaryRecordDialog.deductions.input"), QStringLiteral("0.00"));
        QCOMPARE(w().text("salaryRecordDialog.month.input"), QStringLiteral("2025-03"));
        QCOMPARE(w().text("salaryRecordDialog.payDate.text"), QStringLiteral("15 Mar 2025"));
        // Net is basic plus allowances less deductions, here 18000.50 + 0 - 0.
        QCOMPARE(w().text("salaryRecordDialog.net"), QStringLiteral("Net Salary: Rs. 18000.50"));

        // Another employee replaces what was typed as the basic.
        QVERIFY(w().type("salaryRecordDialog.basic", "999"));
        QVERIFY(w().click("salaryRecordDialog.employee"));
        // Entry 0 is Asha, whose salary of 25000 must take the place of the typed 999.
        QVERIFY(w().click("salaryRecordDialog.employee.0"));
        QTRY_COMPARE(w().text("salaryRecordDialog.basic.input"), QStringLiteral("25000.00"));

        // The net follows every keystroke, down below zero.
        QVERIFY(w().type("salaryRecordDialog.basic", "100"));
        QVERIFY(w().type("salaryRecordDialog.deductions", "150"));
        // 100 + 0 - 150 gives -50.00: the panel shows a negative net and does not stop at zero.
        QCOMPARE(w().text("salaryRecordDialog.net"), QStringLiteral("Net Salary: Rs. -50.00"));
        QVERIFY(w().type("salaryRecordDialog.allowances", ""));
        QVERIFY(w().type("salaryRecordDialog.deductions", ""));
        // Emptied fields count as 0 in the sum, so the net is the basic of 100 alone.
        QCOMPARE(w().text("salaryRecordDialog.net"), QStringLiteral("Net Salary: Rs. 100.00"));
        QVERIFY(w().type("salaryRecordDialog.allowances", "20.5"));
        QVERIFY(w().type("salaryRecordDialog.deductions", "150"));
        // 100 + 20.5 - 150 gives -29.50, the same net that is expected in the stored row.
        QCOMPARE(w().text("salaryRecordDialog.net"), QStringLiteral("Net Salary: Rs. -29.50"));

        // The blanks around the month must be gone in the stored row. The month also differs from
        // that of the pay date, which stays 15 March: neither follows the other.
        QVERIFY(w().type("salaryRecordDialog.month", " 2025-02 "));
        // The first click opens the list of modes, the second picks the entry by its name.
        QVERIFY(w().click("salaryRecordDialog.mode"));
        QVERIFY(w().click("salaryRecordDialog.mode.UPI"));
        QVERIFY(w().type("salaryRecordDialog.reference", "UTR42"));
        QVERIFY(w().type("salaryRecordDialog.notes", "Late"));
        w().shot(QStringLiteral("salary-record-dialog-%1").arg(width));

        // The confirm button waits for the write.
        SalaryRecordFormController *form = recordForm();
        QVERIFY(form);
        // A list and not a flag: exactly one true means that saving began once and that the button
        // was disabled at that moment.
        QList<bool> disabledWhileSaving;
        // Connected before the click, as saving may begin while the click is still being handled.
        // The signal also comes when saving ends, and the check of saving() leaves that one out.
        connect(form, &SalaryRecordFormController::savingChanged, this, [&] {
            if (form->saving())
                disabledWhileSaving << !w().item("salaryRecordDialog.save")->isEnabled();
        });
        QVERIFY(w().click("salaryRecordDialog.save"));
        QVERIFY(w().waitGone("salaryRecordDialog"));
        QCOMPARE(disabledWhileSaving, QList<bool>({true}));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Success | Salary record added"}));
        // Employee 1 is Asha, chosen in the dialog, and not Bala, from whose menu it was opened.
        // The negative net is stored as shown.
        QCOMPARE(recordRows(), QStringLiteral("1|2025-02|2025-03-15|100.0|20.5|150.0|-29.5|UPI|UTR42|Late"));
    }

    // Each row spoils a single field and leaves the others as the dialog filled them, so the toast
    // can be put down to that field.
    void recordRefusalsKeepTheDialog_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        const QString required = QStringLiteral("Error | Employee, salary month, and salary amount are required");
        const QString amount = QStringLiteral("Error | Please enter a valid amount");
        for (int width : {1280, 390}) {
            const QByteArray at = " at " + QByteArray::number(width);
            // A month that is badly written or does not exist gets the same message as a missing
            // one.
            QTest::newRow("month 13 does not exist" + at) << width << "salaryRecordDialog.month" << "2025-13" << required;
            QTest::newRow("one-digit month" + at) << width << "salaryRecordDialog.month" << "2025-3" << required;
            QTest::newRow("basic of 0" + at) << width << "salaryRecordDialog.basic" << "0" << required;
            QTest::newRow("grouped allowance is not read as 0" + at) << width << "salaryRecordDialog.allowances" << "1,500"
                                                                     << amount;
            // A negative amount is refused as invalid, unlike a basic of 0, which counts as
            // missing.
            QTest::newRow("negative deduction" + at) << width << "salaryRecordDialog.deductions" << "-5" << amount;
            QTest::newRow("month already paid" + at)
                << width << "salaryRecordDialog.month" << "2025-02"
                << "Error | Failed to save salary record. Check duplicate month entries.";
        }
    }
    void recordRefusalsKeepTheDialog()
    {
        QFETCH(int, width);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha", 25000);
        // February is taken, while the dialog proposes March, so just the row that types 2025-02
        // meets the duplicate.
        addRecord(asha, "2025-02", "2025-02-28", 25000);
        QVERIFY(f.open({width, 860}));
        const QString before = recordRows();
        Toasts toasts;
        // Opened from the employee's menu, so that employee and basic are already filled in and
        // cannot be the reason for a refusal.
        QVERIFY(f.choose("employeeTile.0.menu", "salary"));
        QVERIFY(w().waitOpened("salaryRecordDialog"));
        QVERIFY(w().type(field, typed));
        QVERIFY(w().click("salaryRecordDialog.save"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({toast}));
        expectKept(QStringLiteral("salaryRecordDialog"), field, typed);
        QCOMPARE(recordRows(), before);
    }

    // Opened from the screen's button, the dialog chooses nobody, even with a single employee to
    // choose from.
    void recordNeedsAnEmployee()
    {
        addEmployee("EMP/2025/0001", "Asha", 25000);
        QVERIFY(f.open({1280, 860}));
        Toasts toasts;
        QVERIFY(openRecordDialog());
        QCOMPARE(w().item("salaryRecordDialog.employee")->property("displayText").toString(),
                 QStringLiteral("Select employee"));
        // The basic comes from the chosen employee, so without one it stays empty and is not shown
        // as 0.00.
        QCOMPARE(w().text("salaryRecordDialog.basic.input"), QString());
        // With an amount given, the missing employee is what the save is refused for and not the
        // empty basic.
        QVERIFY(w().type("salaryRecordDialog.basic", "100"));
        QVERIFY(w().click("salaryRecordDialog.save"));
        QCOMPARE(toastsUntil(toasts, 1),
                 QStringList({"Error | Employee, salary month, and salary amount are required"}));
        QVERIFY(w().opened("salaryRecordDialog"));
    }

    void editsARecordOfTheSameEmployee_data() { widths(); }
    // Changes the month of a stored record, first to one the same employee already has and then to
    // a free one, in the same open dialog.
    void editsARecordOfTheSameEmployee()
    {
        QFETCH(int, width);
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha", 25000);
        addRecord(asha, "2025-01", "2025-01-31", 25000);
        addRecord(asha, "2025-02", "2025-02-28", 24000, "BANK", "NEFT7");
        QVERIFY(f.open({width, 860}));
        Toasts toasts;
        QVERIFY(w().click("salaryView.tab.records"));
        QTRY_VERIFY(w().shown("salaryRecordTile.0.menu"));
        // Tile 0 is the February record although it was written last, so the newer month stands on
        // top.
        QVERIFY(f.choose("salaryRecordTile.0.menu", "edit"));
        QVERIFY(w().waitOpened("salaryRecordDialog"));
        // The employee of a stored record is fixed: the choice is shown but disabled.
        QVERIFY(!w().item("salaryRecordDialog.employee")->isEnabled());
        QCOMPARE(w().item("salaryRecordDialog.employee")->property("displayText").toString(), QStringLiteral("Asha (EMP/2025/0001)"));
        QCOMPARE(w().text("salaryRecordDialog.month.input"), QStringLiteral("2025-02"));
        QCOMPARE(w().text("salaryRecordDialog.basic.input"), QStringLiteral("24000.00"));
        QCOMPARE(w().text("salaryRecordDialog.reference.input"), QStringLiteral("NEFT7"));
        QCOMPARE(w().item("salaryRecordDialog.mode")->property("currentText").toString(), QStringLiteral("BANK"));
        QCOMPARE(w().text("salaryRecordDialog.save"), QStringLiteral("Update"));
        w().shot(QStringLiteral("salary-record-edit-%1").arg(width));
        // A month the employee already has is refused with everything kept; another one is stored.
        QVERIFY(w().type("salaryRecordDialog.month", "2025-01"));
        QVERIFY(w().click("salaryRecordDialog.save"));
        QCOMPARE(toastsUntil(toasts, 1),
                 QStringList({"Error | Failed to save salary record. Check duplicate month entries."}));
        expectKept(QStringLiteral("salaryRecordDialog"), QStringLiteral("salaryRecordDialog.month"),
                   QStringLiteral("2025-01"));
        // Typed over the refused month without reopening, which shows that the dialog can still
        // save after a refusal.
        QVERIFY(w().type("salaryRecordDialog.month", "2025-03"));
        QVERIFY(w().click("salaryRecordDialog.save"));
        QVERIFY(w().waitGone("salaryRecordDialog"));
        QCOMPARE(toastsUntil(toasts, 1), QStringList({"Success | Salary record updated"}));
        // Just the month of the second row has changed. Its pay date stays 28 February, and the
        // January record it collided with is as it was.
        QCOMPARE(recordRows(), QStringLiteral("1|2025-01|2025-01-31|25000.0|0.0|0.0|25000.0|CASH||\n"
                                              "1|2025-03|2025-02-28|24000.0|0.0|0.0|24000.0|BANK|NEFT7|"));
    }
};

// These cases open real windows, so a full GUI application is needed.
QTEST_MAIN(PayrollDialogsTest)
#include "payroll_dialogs_test.moc"
