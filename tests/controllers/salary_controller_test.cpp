/*
 * Runs SalaryController against a database and checks its lists, its toasts and the stored rows. A
 * typical test seeds rows with plain SQL, calls loaded() to build a controller and wait for its
 * load, makes a call, then reads the tables back through cli(). Order matters: rows written after
 * loaded() stay unknown to the controller until its next reload, and several tests rely on that to
 * imitate changes made elsewhere. The clock is the _now field, so results that depend on the month
 * or year can be fixed per test. Environment and controller are members, rebuilt around each test
 * by init() and cleanup().
 */
#include "billing_fixture.h"

#include "controllers/salary_controller.h"

#include <QAbstractItemModelTester>

using namespace BillingFixture;

namespace {

// Inserts straight into the table, past the controller's checks, so a test can store what the
// controller would refuse or cannot read, such as a joining date of "soon". The result is used as
// the new row's id.
qint64 addEmployee(const QString &code, const QString &name, double salary = 20000, int active = 1,
                   const QString &joined = QStringLiteral("2024-04-01"))
{
    return exec(QStringLiteral("INSERT INTO employees (employee_code, name, joining_date, monthly_salary, is_active) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {code, name, joined, salary, active});
}

// The net is stored as given and is not worked out from the basic salary, so tests can pick
// amounts that identify each record. Allowances, deductions, reference and notes are not named in
// the INSERT and take the column defaults.
qint64 addRecord(qint64 employeeId, const QString &month, const QString &paid, double net, double basic = 0,
                 const QString &mode = QStringLiteral("CASH"))
{
    return exec(QStringLiteral("INSERT INTO salary_records (employee_id, salary_month, pay_date, basic_salary, "
                               "net_salary, payment_mode) VALUES (?, ?, ?, ?, ?, ?)"),
                {employeeId, month, paid, basic, net, mode});
}

// Gives one line per employee with the columns split by "|", and an empty string for an empty
// table. Ordering by id makes two snapshots comparable; a change to a column missing from the
// SELECT would go unnoticed.
QString employeeRows()
{
    return cli(QStringLiteral("SELECT id, employee_code, name, phone, designation, joining_date, monthly_salary, "
                              "ifsc_code, is_active FROM employees ORDER BY id"));
}

QString recordRows()
{
    return cli(QStringLiteral("SELECT id, employee_id, salary_month, pay_date, basic_salary, allowances, deductions, "
                              "net_salary, payment_mode, payment_reference, notes FROM salary_records ORDER BY id"));
}

// Leaves id unset, which is the state addEmployee expects for a new person. A test that wants to
// update must set the id itself.
Employee employee(const QString &code, const QString &name, double salary)
{
    Employee e;
    e.employeeCode = code;
    e.name = name;
    e.monthlySalary = salary;
    e.joiningDate = QDateTime(QDate(2025, 1, 6), QTime(0, 0));
    return e;
}

// Builds a record without an id, so saving it inserts. The net follows from the parts and may go
// below zero: basic 100, allowances 0 and deductions 150 give -50.
SalaryRecord record(qint64 employeeId, const QString &month, double basic, double allowances = 0,
                    double deductions = 0)
{
    SalaryRecord r;
    r.employeeId = employeeId;
    r.salaryMonth = month;
    r.payDate = QDateTime(QDate(2025, 3, 31), QTime(0, 0));
    r.basicSalary = basic;
    r.allowances = allowances;
    r.deductions = deductions;
    r.netSalary = basic + allowances - deductions;
    return r;
}

QDateTime day(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0)); }

} // namespace

// Qt Test runs each private slot as a test, apart from the four setup and cleanup names it
// reserves, and feeds it the rows of the slot with the same name plus "_data". Helpers therefore
// belong in the plain private section, where they are not taken for tests.
class SalaryControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<SalaryController> _c;
    std::unique_ptr<QAbstractItemModelTester> _employeeTester, _recordTester;
    // The controller's clock lambda reads this field on each call, so assigning it moves the
    // controller's idea of today.
    QDateTime _now = at(2025, 3, 15, 10);

    // The model testers are attached before the load, so the model changes made by loading are
    // checked too. A failed load throws out of await() and ends the test. The reference is good
    // until the next call or cleanup(), since both destroy the controller.
    SalaryController &loaded()
    {
        _c = std::make_unique<SalaryController>([this] { return _now; });
        _employeeTester = std::make_unique<QAbstractItemModelTester>(_c->employeeModel());
        _recordTester = std::make_unique<QAbstractItemModelTester>(_c->salaryRecordModel());
        await(_c->loadAll());
        return *_c;
    }

    // Keeps the order of the controller's list, so comparing the result checks sorting as well as
    // content. It needs a controller, so call loaded() first.
    QStringList names() const
    {
        QStringList out;
        for (const Employee &e : _c->employees())
            out << e.name;
        return out;
    }

private slots:
    void initTestCase() { initTestProcess(); }
    // Runs before each test and each data row. The environment has to exist before the connection
    // is opened, and the clock is put back because some tests move it.
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        _now = at(2025, 3, 15, 10);
    }
    // Takes things down in reverse order of use: the testers watch the controller's models, and
    // the controller works on the environment's database. Qt Test calls this after a failed test
    // as well, so nothing carries over.
    void cleanup()
    {
        _employeeTester.reset();
        _recordTester.reset();
        _c.reset();
        _env.reset();
    }

    // ---- Loading ----

    void loadOrdersBothLists()
    {
        const qint64 zara = addEmployee("EMP/2025/0001", "Zara");
        const qint64 amit = addEmployee("EMP/2025/0002", "Amit", 15000, 0);
        const qint64 bela = addEmployee("EMP/2025/0003", "Bela");
        addRecord(zara, "2025-02", "2025-02-28", 100);
        addRecord(bela, "2025-03", "2025-03-05", 200);
        // This record and the next share month and pay date, so just the row order can separate
        // them: Zara's, added later, must come first.
        addRecord(amit, "2025-03", "2025-03-31", 300);
        addRecord(zara, "2025-03", "2025-03-31", 400);
        auto &c = loaded();
        // Active employees lead, sorted by name although Zara was added before Bela. Amit would be
        // first by name but is inactive, so he goes last.
        QCOMPARE(names(), QStringList({"Bela", "Zara", "Amit"}));
        QStringList order;
        for (const SalaryRecord &r : c.salaryRecords())
            order << QStringLiteral("%1 %2 %3").arg(r.salaryMonth, r.employee ? r.employee->name : "-").arg(r.netSalary);
        // Newest month first, then the latest pay date, then the newest row.
        QCOMPARE(order, QStringList({"2025-03 Zara 400", "2025-03 Amit 300", "2025-03 Bela 200", "2025-02 Zara 100"}));
        QVERIFY(!c.isLoading());
        QCOMPARE(c.loadError(), QString());
    }

    void recordWithoutItsEmployee()
    {
        const qint64 gone = addEmployee("EMP/2025/0001", "Gone");
        addRecord(gone, "2025-03", "2025-03-31", 100);
        // The command-line tool does not enforce foreign keys: the record is left without its employee.
        cli(QStringLiteral("DELETE FROM employees"));
        auto &c = loaded();
        QCOMPARE(c.salaryRecords().size(), 1);
        // The record stays in the list with a null employee, so code that walks the records has to
        // test the pointer before using it.
        QVERIFY(!c.salaryRecords().first().employee);
        const QModelIndex first = c.salaryRecordModel()->index(0);
        // The model supplies a placeholder name, so a view needs no null check of its own.
        QCOMPARE(first.data(SalaryRecordListModel::EmployeeNameRole).toString(), QStringLiteral("Unknown Employee"));
        QCOMPARE(first.data(SalaryRecordListModel::SubtitleRole).toString(), QStringLiteral("March 2025 | 31 Mar 2025"));
    }

    void unreadableRowIsNamed()
    {
        // A readable row goes in first, so the error has to point at row 2 and cannot pass by
        // naming the first row.
        addEmployee("EMP/2025/0001", "Asha");
        addEmployee("EMP/2025/0002", "Bad", 100, 1, "soon");
        // Built by hand instead of through loaded(), so that the load runs inside the try block.
        _c = std::make_unique<SalaryController>([this] { return _now; });
        try {
            await(_c->loadAll());
            QFAIL("the load did not fail");
        } catch (const std::exception &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("employees row 2: Cannot read Employee: column \"joining_date\" is not an ISO-8601 date: \"soon\""));
        }
        // A load that throws must still clear the loading flag and keep its message, or a view
        // would go on waiting without a reason to show.
        QVERIFY(!_c->isLoading());
        QVERIFY(_c->loadError().startsWith(QStringLiteral("employees row 2:")));
    }

    void firstLoadFailureIsShown()
    {
        addEmployee("EMP/2025/0001", "Bad", 100, 1, "soon");
        Toasts t;
        _c = std::make_unique<SalaryController>([this] { return _now; });
        // onInit() gives the test nothing to await, so the outcome is polled with QTRY_VERIFY.
        // Here the failure arrives as a toast and in loadError(), not as an exception.
        _c->onInit();
        QTRY_VERIFY(!_c->loadError().isEmpty());
        QCOMPARE(t.take(), QStringList({"Error | Failed to load payroll data: employees row 1: Cannot read Employee: "
                                        "column \"joining_date\" is not an ISO-8601 date: \"soon\""}));
        // Once the row is mended, a reload clears the error.
        cli(QStringLiteral("UPDATE employees SET joining_date = '2024-01-01'"));
        _c->reload();
        QTRY_VERIFY(_c->loadError().isEmpty());
        QCOMPARE(_c->employees().size(), 1);
    }

    // ---- Employee codes ----

    void employeeCode_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no employees") << QStringList{} << 2025 << "EMP/2025/0001";
        // The serials are compared as numbers: 0007 is 7 and 12 is 12, so the next is 13, padded
        // to four digits as 0013.
        QTest::newRow("largest serial, padded or not") << QStringList{"EMP/2025/0007", "EMP/2025/12"} << 2025
                                                       << "EMP/2025/0013";
        QTest::newRow("a serial that is not a number counts as 0") << QStringList{"EMP/2025/ABC"} << 2025
                                                                   << "EMP/2025/0001";
        // Had the lower-case code counted, 30 would lead to 0031. With both odd codes skipped, 3
        // is the largest and 0004 follows.
        QTest::newRow("four parts and lower case are ignored")
            << QStringList{"EMP/2025/0003", "EMP/2025/5/X", "emp/2025/0030"} << 2025 << "EMP/2025/0004";
        QTest::newRow("other years do not count") << QStringList{"EMP/2024/0050"} << 2025 << "EMP/2025/0001";
        // 9999 + 1 needs five digits; padding must not cut it short.
        QTest::newRow("four digits are a minimum") << QStringList{"EMP/2025/9999"} << 2025 << "EMP/2025/10000";
        QTest::newRow("inactive employees count too") << QStringList{"EMP/2026/0041"} << 2026 << "EMP/2026/0042";
        // This serial is the largest qint64, so adding 1 would overflow. Counted as 0 it drops
        // out, and 2 leads to 0003.
        QTest::newRow("a serial too long to count on counts as 0")
            << QStringList{"EMP/2025/9223372036854775807", "EMP/2025/0002"} << 2025 << "EMP/2025/0003";
    }
    void employeeCode()
    {
        QFETCH(QStringList, codes);
        QFETCH(int, year);
        QFETCH(QString, expected);
        // i % 2 stores the first code as inactive, the second as active and so on. A row with one
        // code therefore tests an inactive employee.
        for (int i = 0; i < codes.size(); ++i)
            addEmployee(codes[i], QStringLiteral("E%1").arg(i), 1000, i % 2);
        // Must be set before the code is generated, as the year comes from this clock; the seeded
        // joining dates are all in 2024.
        _now = at(year, 6, 1);
        QCOMPARE(loaded().generateEmployeeCode(), expected);
    }

    // ---- Employee writes ----

    void addEmployeeStoresAndReloads()
    {
        auto &c = loaded();
        Toasts t;
        Employee e = employee("EMP/2025/0001", "Asha", 25000.5);
        e.phone = QStringLiteral("9876543210");
        e.ifscCode = QStringLiteral("SBIN0001234");
        QVERIFY(await(c.addEmployee(e)));
        QCOMPARE(t.take(), QStringList({"Success | Employee added"}));
        // The empty field after the phone number is the designation. The joining date is stored as
        // a bare date, without the midnight time it had in the struct.
        QCOMPARE(employeeRows(), QStringLiteral("1|EMP/2025/0001|Asha|9876543210||2025-01-06|25000.5|SBIN0001234|1"));
        QCOMPARE(c.employees().size(), 1);
        // The id was given by the database, so finding it here shows that the list was read again
        // after the insert.
        QCOMPARE(c.employees().first().id, std::optional<qint64>(1));
        QCOMPARE(c.activeMonthlyPayroll(), 25000.5);
        QCOMPARE(c.activeMonthlyPayrollText(), QStringLiteral("Rs. 25000.50"));
    }

    void duplicateCodeKeepsEverything()
    {
        addEmployee("EMP/2025/0001", "Asha");
        auto &c = loaded();
        const QString before = employeeRows();
        Toasts t;
        QVERIFY(!await(c.addEmployee(employee("EMP/2025/0001", "Bala", 1000))));
        QCOMPARE(t.take(), QStringList({"Error | Failed to add employee: UNIQUE constraint failed: employees.employee_code"}));
        QCOMPARE(employeeRows(), before);
        // The refused employee must not linger in the list in memory either.
        QCOMPARE(names(), QStringList({"Asha"}));
    }

    void refusedEmployees_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("salary");
        QTest::addColumn<QString>("toast");
        const QString required = QStringLiteral("Error | Employee code, name, and salary are required");
        const QString amount = QStringLiteral("Error | Please enter a valid amount");
        // Blank means empty after trimming: two spaces are refused just like an empty string.
        QTest::newRow("blank code") << "  " << "Asha" << 1000.0 << required;
        QTest::newRow("blank name") << "EMP/2025/0001" << "" << 1000.0 << required;
        QTest::newRow("not a number") << "EMP/2025/0001" << "Asha" << qQNaN() << amount;
        QTest::newRow("infinite") << "EMP/2025/0001" << "Asha" << qInf() << amount;
        QTest::newRow("negative") << "EMP/2025/0001" << "Asha" << -1.0 << amount;
        QTest::newRow("oversized") << "EMP/2025/0001" << "Asha" << 2e11 << amount;
    }
    void refusedEmployees()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(double, salary);
        QFETCH(QString, toast);
        const qint64 id = addEmployee("EMP/2025/0009", "Stored");
        auto &c = loaded();
        const QString before = employeeRows();
        Toasts t;
        QVERIFY(!await(c.addEmployee(employee(code, name, salary))));
        Employee changed = employee(code, name, salary);
        // The update needs a real id to reach the value checks; without one it returns false and
        // shows no toast, which would hide the message under test.
        changed.id = id;
        QVERIFY(!await(c.updateEmployee(changed)));
        QCOMPARE(t.take(), QStringList({toast, toast}));
        QCOMPARE(employeeRows(), before);
    }

    void updateEmployeeRenamesEveryRecord()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        const qint64 bala = addEmployee("EMP/2025/0002", "Bala");
        addRecord(asha, "2025-01", "2025-01-31", 100);
        addRecord(asha, "2025-02", "2025-02-28", 100);
        addRecord(bala, "2025-02", "2025-02-28", 100);
        auto &c = loaded();
        // Works on a copy, so the new name can reach the controller's lists through
        // updateEmployee() alone.
        Employee renamed = *c.findEmployee(asha);
        renamed.name = QStringLiteral("Asha Rao");
        renamed.designation = QStringLiteral("Cashier");
        renamed.isActive = false;
        Toasts t;
        QVERIFY(await(c.updateEmployee(renamed)));
        QCOMPARE(t.take(), QStringList({"Success | Employee updated"}));
        QCOMPARE(cli("SELECT name, designation, is_active FROM employees WHERE id = 1"), QStringLiteral("Asha Rao|Cashier|0"));
        QStringList onRecords;
        for (const SalaryRecord &r : c.salaryRecords())
            onRecords << r.employee->name;
        // Both February records share a pay date, so Bala's newer row leads. Asha's two records
        // show the new name although just the employee row was written.
        QCOMPARE(onRecords, QStringList({"Bala", "Asha Rao", "Asha Rao"}));
        QCOMPARE(c.activeEmployeeCount(), 1);
        // Asha is now inactive, so her 20000 leaves the payroll and Bala's 20000 remains.
        QCOMPARE(c.activeMonthlyPayroll(), 20000.0);
    }

    void addEmployeeLeavesRecordsAlone()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        addRecord(asha, "2025-01", "2025-01-31", 100);
        auto &c = loaded();
        // Keeps the address of the element, not a copy: finding the same address after the write
        // shows that the record list was not rebuilt. Pointers into it thus survive adding an
        // employee.
        const SalaryRecord *first = &c.salaryRecords().first();
        QSignalSpy recordsChanged(&c, &SalaryController::salaryRecordsChanged);
        QVERIFY(await(c.addEmployee(employee("EMP/2025/0002", "Bala", 1000))));
        QCOMPARE(recordsChanged.count(), 0);
        QCOMPARE(&c.salaryRecords().first(), first);
    }

    void updateWithoutIdDoesNothing()
    {
        addEmployee("EMP/2025/0001", "Asha");
        auto &c = loaded();
        Toasts t;
        QSignalSpy changed(&c, &SalaryController::employeesChanged);
        // employee() sets no id, so there is no row to aim at. The call returns false without a
        // toast, a signal or a write.
        QVERIFY(!await(c.updateEmployee(employee("EMP/2025/0001", "Other", 5))));
        QCOMPARE(t.take(), QStringList());
        QCOMPARE(changed.count(), 0);
        QCOMPARE(cli("SELECT name FROM employees"), QStringLiteral("Asha"));
    }

    void writesToRowsRemovedMeanwhile()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        const qint64 rec = addRecord(asha, "2025-01", "2025-01-31", 100);
        auto &c = loaded();
        // These copies are taken before the rows vanish and still carry their ids, like a form
        // left open while someone else deletes the entry.
        const Employee stale = *c.findEmployee(asha);
        SalaryRecord staleRecord = c.salaryRecords().first();
        cli(QStringLiteral("DELETE FROM salary_records; DELETE FROM employees;"));
        Toasts t;
        QVERIFY(!await(c.updateEmployee(stale)));
        QVERIFY(!await(c.deleteEmployee(asha)));
        QVERIFY(!await(c.saveSalaryRecord(staleRecord)));
        QVERIFY(!await(c.deleteSalaryRecord(rec)));
        QCOMPARE(t.take(), QStringList({"Error | This employee no longer exists", "Error | This employee no longer exists",
                                        "Error | This salary record no longer exists",
                                        "Error | This salary record no longer exists"}));
        // An update that matches no row must not bring the row back as an insert.
        QCOMPARE(employeeRows(), QString());
        QCOMPARE(recordRows(), QString());
    }

    void deleteEmployeeWithRecordIsRefused()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        const qint64 rec = addRecord(asha, "2025-01", "2025-01-31", 100);
        auto &c = loaded();
        Toasts t;
        // The controller counts the employee's records first and refuses with that number. Once
        // the record is deleted below, the same call succeeds.
        QVERIFY(!await(c.deleteEmployee(asha)));
        QCOMPARE(t.take(), QStringList({"Cannot Delete | Employee has 1 salary record(s)."}));
        QCOMPARE(cli("SELECT COUNT(*) FROM employees"), QStringLiteral("1"));
        QVERIFY(await(c.deleteSalaryRecord(rec)));
        QVERIFY(await(c.deleteEmployee(asha)));
        // The earlier take() emptied the collected toasts, so just the two later ones are left.
        QCOMPARE(t.take(), QStringList({"Deleted | Salary record removed", "Deleted | Employee removed"}));
        QCOMPARE(employeeRows(), QString());
        QVERIFY(c.employees().isEmpty());
        QVERIFY(c.salaryRecords().isEmpty());
    }

    void deleteRefusedByTheForeignKeyIsReported()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        auto &c = loaded();
        // A record written between the count and the delete, as another write could.
        cli(QStringLiteral("CREATE TRIGGER late_record BEFORE DELETE ON employees BEGIN "
                           "INSERT INTO salary_records (employee_id, salary_month, pay_date) "
                           "VALUES (old.id, '2025-03', '2025-03-31'); END;"));
        Toasts t;
        // The count finds no records, so the delete goes ahead; the trigger then adds one and the
        // foreign key stops the statement.
        QVERIFY(!await(c.deleteEmployee(asha)));
        QCOMPARE(t.take(), QStringList({"Error | Failed to delete employee: FOREIGN KEY constraint failed"}));
        QCOMPARE(employeeRows(), QStringLiteral("1|EMP/2025/0001|Asha|||2024-04-01|20000.0||1"));
        // The failed statement is undone as a whole, including the row its trigger inserted.
        QCOMPARE(recordRows(), QString());
        QCOMPARE(c.employees().size(), 1);
    }

    void storedWriteWithFailedReload()
    {
        auto &c = loaded();
        // A row no reader can take arrives behind the controller's back.
        addEmployee("EMP/2025/0009", "Bad", 100, 1, "soon");
        Toasts t;
        // The result tells whether the write was stored, not whether the reload worked. Returning
        // false here would invite the user to add the same employee again.
        QVERIFY(await(c.addEmployee(employee("EMP/2025/0001", "Asha", 1000))));
        QCOMPARE(t.take(), QStringList({"Success | Employee added",
                                        "Error | Failed to load payroll data: employees row 1: Cannot read Employee: "
                                        "column \"joining_date\" is not an ISO-8601 date: \"soon\""}));
        // Asked of the table directly, because the failed reload cannot have brought the new row
        // into the controller's list.
        QCOMPARE(cli("SELECT COUNT(*) FROM employees WHERE name = 'Asha'"), QStringLiteral("1"));
    }

    // ---- Salary records ----

    void saveRecordInsertsThenUpdates()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        auto &c = loaded();
        Toasts t;
        // Deductions exceed the basic salary, so the net is 100 + 0 - 150 = -50. A negative net is
        // accepted, though each part on its own must not be negative.
        SalaryRecord r = record(asha, "2025-03", 100, 0, 150);
        r.paymentMode = QStringLiteral("UPI");
        r.paymentReference = QStringLiteral("UTR42");
        QVERIFY(await(c.saveSalaryRecord(r)));
        QCOMPARE(recordRows(), QStringLiteral("1|1|2025-03|2025-03-31|100.0|0.0|150.0|-50.0|UPI|UTR42|"));
        // This copy carries the id given by the database, which turns the next save into an
        // update.
        SalaryRecord stored = c.salaryRecords().first();
        QCOMPARE(stored.netSalary, -50.0);
        QCOMPARE(stored.employee->name, QStringLiteral("Asha"));
        stored.salaryMonth = QStringLiteral("2025-02");
        stored.notes = QStringLiteral("Paid late");
        QVERIFY(await(c.saveSalaryRecord(stored)));
        QCOMPARE(t.take(), QStringList({"Success | Salary record added", "Success | Salary record updated"}));
        // Still a single row with id 1, so the second save changed the record and did not add
        // another.
        QCOMPARE(recordRows(), QStringLiteral("1|1|2025-02|2025-03-31|100.0|0.0|150.0|-50.0|UPI|UTR42|Paid late"));
    }

    void duplicateMonthIsRefused()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        addRecord(asha, "2025-02", "2025-02-28", 100);
        addRecord(asha, "2025-03", "2025-03-31", 100);
        auto &c = loaded();
        const QString before = recordRows();
        Toasts t;
        QVERIFY(!await(c.saveSalaryRecord(record(asha, "2025-03", 500))));
        // The list runs from the newest month back, so the last entry is February. Moving it to
        // March collides with the other row, which tests the update path after the insert above.
        SalaryRecord moved = c.salaryRecords().last();
        moved.salaryMonth = QStringLiteral("2025-03");
        QVERIFY(!await(c.saveSalaryRecord(moved)));
        const QString duplicate = QStringLiteral("Error | Failed to save salary record. Check duplicate month entries.");
        QCOMPARE(t.take(), QStringList({duplicate, duplicate}));
        QCOMPARE(recordRows(), before);
        // The edit was made on a copy and refused, so the controller still shows February.
        QCOMPARE(c.salaryRecords().last().salaryMonth, QStringLiteral("2025-02"));
    }

    void otherRecordFailureSaysWhy()
    {
        auto &c = loaded();
        Toasts t;
        // No employee has id 77. The duplicate-month hint would mislead here, so the toast has to
        // carry the database's own reason.
        QVERIFY(!await(c.saveSalaryRecord(record(77, "2025-03", 500))));
        QCOMPARE(t.take(), QStringList({"Error | Failed to save salary record: FOREIGN KEY constraint failed"}));
        QCOMPARE(recordRows(), QString());
    }

    void refusedRecords_data()
    {
        QTest::addColumn<QString>("month");
        QTest::addColumn<double>("basic");
        QTest::addColumn<double>("allowances");
        QTest::addColumn<double>("deductions");
        QTest::addColumn<QString>("toast");
        const QString required = QStringLiteral("Error | Employee, salary month, and salary amount are required");
        const QString amount = QStringLiteral("Error | Please enter a valid amount");
        QTest::newRow("month 13") << "2025-13" << 100.0 << 0.0 << 0.0 << required;
        QTest::newRow("month 00") << "2025-00" << 100.0 << 0.0 << 0.0 << required;
        QTest::newRow("one-digit month") << "2025-3" << 100.0 << 0.0 << 0.0 << required;
        // The month is not trimmed before it is checked, so a leading blank is enough to refuse
        // it.
        QTest::newRow("blanks around") << " 2025-03" << 100.0 << 0.0 << 0.0 << required;
        QTest::newRow("basic not a number") << "2025-03" << qQNaN() << 0.0 << 0.0 << amount;
        QTest::newRow("negative allowance") << "2025-03" << 100.0 << -5.0 << 0.0 << amount;
        QTest::newRow("infinite deduction") << "2025-03" << 100.0 << 0.0 << qInf() << amount;
        QTest::newRow("oversized basic") << "2025-03" << 1e12 << 0.0 << 0.0 << amount;
    }
    void refusedRecords()
    {
        QFETCH(QString, month);
        QFETCH(double, basic);
        QFETCH(double, allowances);
        QFETCH(double, deductions);
        QFETCH(QString, toast);
        // The employee exists and has no records, which leaves the value from the data row as the
        // one possible cause of refusal.
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha");
        auto &c = loaded();
        Toasts t;
        QVERIFY(!await(c.saveSalaryRecord(record(asha, month, basic, allowances, deductions))));
        QCOMPARE(t.take(), QStringList({toast}));
        QCOMPARE(recordRows(), QString());
    }

    // ---- Totals ----

    void paidTotalIncludesBothBounds()
    {
        const qint64 asha = addEmployee("EMP/2025/0001", "Asha", 20000);
        const qint64 gone = addEmployee("EMP/2025/0002", "Gone", 9000, 0);
        addRecord(asha, "2025-01", "2025-02-01", 1000);   // on `from`
        addRecord(asha, "2025-02", "2025-02-28", 2000.5); // on `to`
        addRecord(asha, "2025-03", "2025-03-01", 4000);   // the day after
        addRecord(gone, "2025-02", "2025-02-10", -50);    // inactive employee, negative net
        addRecord(gone, "2025-01", "2025-01-31", 8000);   // the day before
        auto &c = loaded();
        // The pay date decides, not the salary month: 1000 + 2000.5 - 50 = 2950.5. January's
        // salary counts because it was paid on 1 February, and the inactive employee's payment
        // counts as well.
        QCOMPARE(c.getPaidSalaryTotal(day(2025, 2, 1), day(2025, 2, 28)), 2950.5);
        // The 4000 was paid on 1 March, one day before this range, so nothing matches and the
        // total is 0.
        QCOMPARE(c.getPaidSalaryTotal(day(2025, 3, 2), day(2025, 3, 31)), 0.0);
        // Unlike the paid total, the monthly payroll leaves out inactive employees, so the 9000 is
        // missing.
        QCOMPARE(c.activeMonthlyPayroll(), 20000.0);
        QCOMPARE(c.activeEmployeeCount(), 1);
    }

    void paidThisMonth_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<double>("paid");
        // Paid: 31 Jan (for February), 1 Feb, 29 Feb 2024, 31 Dec 2024, 1 Jan 2025 (for December).
        QTest::newRow("February of a leap year") << at(2024, 2, 10) << 2.0 + 4.0;
        QTest::newRow("on its last day") << at(2024, 2, 29, 23, 59) << 2.0 + 4.0;
        // The clock stands at the 1st, yet the payment dated the 31st counts: the range is the
        // whole calendar month, not the days up to now.
        QTest::newRow("December reaches its 31st") << at(2024, 12, 1) << 8.0;
        QTest::newRow("January pays December") << at(2025, 1, 31) << 16.0;
        QTest::newRow("a month without pay") << at(2024, 3, 1) << 0.0;
    }
    void paidThisMonth()
    {
        QFETCH(QDateTime, now);
        QFETCH(double, paid);
        const qint64 asha = addEmployee("EMP/2024/0001", "Asha");
        // The nets are distinct powers of two, so a total reveals which records went into it: 6
        // can come from 2 + 4 alone.
        addRecord(asha, "2024-02", "2024-01-31", 1);
        addRecord(asha, "2024-01", "2024-02-01", 2);
        addRecord(asha, "2023-12", "2024-02-29", 4);
        addRecord(asha, "2024-11", "2024-12-31", 8);
        addRecord(asha, "2024-12", "2025-01-01", 16);
        // Set before loading, so the controller sees the same month from its first use of the
        // clock.
        _now = now;
        QCOMPARE(loaded().paidThisMonth(), paid);
        QCOMPARE(_c->paidThisMonthText(), QStringLiteral("Rs. %1").arg(paid, 0, 'f', 2));
    }
};

// The tests need no windows, so this main sets up a core application without a GUI. The class with
// Q_OBJECT is declared in this .cpp, which is why its moc output is included below.
QTEST_GUILESS_MAIN(SalaryControllerTest)
#include "salary_controller_test.moc"
