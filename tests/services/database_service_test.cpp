/*
 * Checks the local database service against real SQLite files: the schema and its seeds,
 * constraints, transactions, batches, refused files, locking, durability, reset and the first
 * administrator. init() gives every test its own TestEnv, which supplies the database path, and
 * cleanup() drops it again. Tests reach the service through db() and block on its tasks with
 * await(). The first call that needs the database opens it, so many tests never call connect().
 * Where the file itself matters, sqliteCli() reads it from outside the service. Tests that alter a
 * file the service has open call TestEnv::closeDatabase() first and then reconnect.
 */
#include "support/test_env.h"

#include "config/installation_settings.h"
#include "services/database_service.h"

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QProcess>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace {

QString sqliteCli(const QString &file, const QString &sql) { return sqliteShell(file, sql); }

// Replaces any earlier contents. A failing QVERIFY in here returns from this helper only: the test
// is marked as failed, but the calling function carries on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A file that cannot be opened reads as empty, so callers that must tell the two apart check for
// existence separately.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the first column of the first row, so the query has to return at least one row. A count(*)
// does so even on an empty table.
qlonglong count(const QString &sql, const QVariantList &args = {})
{
    return await(DatabaseService::instance().rawQuery(sql, args)).first().at(0).toLongLong();
}

DatabaseService &db() { return DatabaseService::instance(); }

QByteArray sha256Of(const QString &path)
{
    return QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex();
}

// Makes a file or folder read-only until reset: as root permissions do not stop a write, so the
// immutable attribute does; otherwise the permission bits.
class ReadOnly {
public:
    // Undoes the protection even when a failing check leaves the test early. Otherwise the
    // temporary folder could not be deleted.
    ~ReadOnly() { reset(); }
    bool set(const QString &path)
    {
        // Stored before anything is changed, so reset() also runs after an attempt that failed.
        // The object remembers one path at a time.
        _path = path;
        // The result is true only if chattr exits with 0. It fails on file systems without this
        // attribute, and the caller then stops the test with a message.
        if (geteuid() == 0)
            return QProcess::execute("chattr", {"+i", path}) == 0;
        _old = QFile::permissions(path);
        // No write bit is left for anyone. The execute bits matter for a folder, which could not
        // be entered without them.
        return QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
    }
    // May be called repeatedly: clearing the path turns the second call, the one from the
    // destructor, into a no-op.
    void reset()
    {
        if (_path.isEmpty())
            return;
        if (geteuid() == 0)
            QProcess::execute("chattr", {"-i", _path});
        else
            QFile::setPermissions(_path, _old);
        _path.clear();
    }

private:
    QString _path;
    // Filled only when not running as root, which is also the only case in which reset() reads it.
    QFile::Permissions _old;
};

} // namespace

// A slot ending in _data supplies the rows for the slot it is named after. init() and cleanup()
// run around every row, so each row begins with its own environment.
class DatabaseServiceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }
    void init() { _env = std::make_unique<TestEnv>(); }
    void cleanup() { _env.reset(); }

    void createsVersion20WithSeeds()
    {
        await(db().connect());
        QCOMPARE(db().databasePath().value_or(QString()), _env->databasePath());
        const QString file = _env->databasePath();
        QCOMPARE(sqliteCli(file, "PRAGMA user_version"), QStringLiteral("20"));
        // Names starting with sqlite_ belong to SQLite itself, such as sqlite_sequence or the
        // automatic indexes behind UNIQUE columns. They are left out so that the count covers the
        // program's own schema.
        QCOMPARE(sqliteCli(file, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%'"),
                 QStringLiteral("26"));
        QCOMPARE(sqliteCli(file, "SELECT count(*) FROM sqlite_master WHERE type='index' AND name NOT LIKE 'sqlite_%'"),
                 QStringLiteral("26"));
        QCOMPARE(sqliteCli(file, "SELECT count(*) FROM sys_state_codes"), QStringLiteral("37"));
        QCOMPARE(sqliteCli(file, "SELECT group_concat(state_code, ',') FROM sys_state_codes WHERE state_type = "
                                 "'UNION_TERRITORY'"),
                 QStringLiteral("04,07,25,26,31,34,35,38"));
        QCOMPARE(sqliteCli(file, "SELECT count(*) FROM sys_state_codes WHERE state_code = '28'"), QStringLiteral("0"));
        QCOMPARE(sqliteCli(file, "SELECT group_concat(id || ':' || role_name, ',') FROM user_roles"),
                 QStringLiteral("1:ADMIN,2:MANAGER,3:STAFF,4:VIEWER"));
        // The seeded administrator is active, has role 1 and is flagged as not having changed the
        // password yet.
        QCOMPARE(sqliteCli(file, "SELECT username || '|' || display_name || '|' || role_id || '|' || is_active || '|' "
                                 "|| is_password_changed FROM users"),
                 QStringLiteral("admin|Administrator|1|1|0"));
        QCOMPARE(sqliteCli(file, "SELECT group_concat(name || ':' || is_default, ',') FROM expense_categories"),
                 QStringLiteral("Rent:1,Electricity:1,Salaries:1,Office Supplies:1,Travel:1,Miscellaneous:1"));
        QCOMPARE(sqliteCli(file, "PRAGMA integrity_check"), QStringLiteral("ok"));
        QCOMPARE(sqliteCli(file, "SELECT permissions_json FROM user_roles WHERE role_name = 'STAFF'"),
                 QStringLiteral(R"(["CREATE_INVOICE","EDIT_INVOICE"])"));
    }

    void foreignKeysAndUniqueness_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<bool>("refused");

        // One customer, one item and one invoice with a line and a payment, shared by several
        // rows. The text ends with a semicolon so that a row can append further statements.
        const QString invoice =
            "INSERT INTO customers (id, name) VALUES (1, 'A');"
            "INSERT INTO items (id, name) VALUES (1, 'Pen');"
            "INSERT INTO invoices (id, invoice_number, customer_id, invoice_date) VALUES (1, 'INV/2026/0001', 1, "
            "'2026-01-02');"
            "INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, total) VALUES "
            "(1, 1, 1, 10, 0, 10, 10);"
            "INSERT INTO payments (invoice_id, customer_id, amount) VALUES (1, 1, 5);";
        QTest::newRow("second invoice with the same number")
            << invoice << "INSERT INTO invoices (invoice_number, invoice_date) VALUES ('INV/2026/0001', '2026-01-03')"
            << true;
        QTest::newRow("deleting an invoice an imported order points to")
            << invoice +
                   "INSERT INTO imported_sales_orders (source_app, source_order_number, created_invoice_id) VALUES "
                   "('zub_sales', 'SO-1', 1);"
            << "DELETE FROM invoices WHERE id = 1" << true;
        // The invoice line refers to item 1, and that reference blocks the delete.
        QTest::newRow("deleting an item still on a line") << invoice << "DELETE FROM items WHERE id = 1" << true;
        QTest::newRow("deleting a customer still billed") << invoice << "DELETE FROM customers WHERE id = 1" << true;
        // 99 is not among the seeded state codes, so the reference has nothing to point to.
        QTest::newRow("company profile with an unknown state code")
            << QString() << "INSERT INTO company_profiles (company_name, state_code) VALUES ('X', '99')" << true;
        // SQL does not check a foreign key that is null, so a customer may have no state.
        QTest::newRow("customer without a state code")
            << QString() << "INSERT INTO customers (name, state_code) VALUES ('X', NULL)" << false;
        // The pay dates differ on purpose: the employee and the month alone make the record a
        // duplicate.
        QTest::newRow("second salary record for the month")
            << "INSERT INTO employees (id, employee_code, name, joining_date) VALUES (1, 'EMP/2026/0001', 'E', "
               "'2026-01-01');"
               "INSERT INTO salary_records (employee_id, salary_month, pay_date) VALUES (1, '2026-01', '2026-01-31');"
            << "INSERT INTO salary_records (employee_id, salary_month, pay_date) VALUES (1, '2026-01', '2026-02-01')"
            << true;
        QTest::newRow("second imported order from the same source")
            << "INSERT INTO imported_sales_orders (source_app, source_order_number) VALUES ('zub_sales', 'SO-1');"
            << "INSERT INTO imported_sales_orders (source_app, source_order_number) VALUES ('zub_sales', 'SO-1')"
            << true;
        QTest::newRow("deleting a purchase order a purchase invoice uses")
            << "INSERT INTO purchase_orders (id, po_number, order_date) VALUES (1, 'PO/2026/0001', '2026-01-01');"
               "INSERT INTO purchase_invoices (pi_number, po_id, invoice_date) VALUES ('PI/1', 1, '2026-01-02');"
            << "DELETE FROM purchase_orders WHERE id = 1" << true;
        // Rent already exists as a seeded category. The insert succeeds, which shows that category
        // names are not unique.
        QTest::newRow("two expense categories of one name")
            << QString() << "INSERT INTO expense_categories (name) VALUES ('Rent')" << false;
    }

    void foreignKeysAndUniqueness()
    {
        QFETCH(QString, setup);
        QFETCH(QString, statement);
        QFETCH(bool, refused);
        // The setup holds several statements and goes through execute(), while the statement under
        // test is run alone. The text is captured by copy because the action runs later on another
        // thread.
        if (!setup.isEmpty())
            await(db().withConnection<int>([setup](DbExecutor &ex) {
                ex.execute(setup);
                return 0;
            }));
        bool failed = false;
        try {
            await(db().rawQuery(statement));
        } catch (const DatabaseException &e) {
            failed = true;
            // Only uniqueness and foreign key failures count as a refusal. A misspelt table or
            // column would raise a DatabaseException too and must not pass for one.
            QVERIFY2(e.isUniqueConstraint() || e.isForeignKeyConstraint(), qPrintable(e.message()));
        }
        QCOMPARE(failed, refused);
    }

    void cascadesFollowTheSchema()
    {
        // Item 1 is on the invoice, while item 2 carries the stock log, the price tier and the
        // purchase order line. Item 2 can therefore be deleted later without the invoice line
        // getting in the way.
        await(db().withConnection<int>([](DbExecutor &ex) {
            ex.execute("INSERT INTO customers (id, name) VALUES (1, 'A');"
                       "INSERT INTO items (id, name) VALUES (1, 'Pen'), (2, 'Ink');"
                       "INSERT INTO invoices (id, invoice_number, customer_id, invoice_date) VALUES (1, 'INV/1', 1, "
                       "'2026-01-02');"
                       "INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, "
                       "total) VALUES (1, 1, 1, 10, 0, 10, 10);"
                       "INSERT INTO payments (invoice_id, customer_id, amount) VALUES (1, 1, 5);"
                       "INSERT INTO sys_inventory_logs (item_id, transaction_type, quantity) VALUES (2, 'IN', 5);"
                       "INSERT INTO item_price_tiers (item_id, tier_name, price) VALUES (2, 'Bulk', 9);"
                       "INSERT INTO purchase_orders (id, po_number, order_date) VALUES (1, 'PO/1', '2026-01-01');"
                       "INSERT INTO purchase_order_items (po_id, item_id, quantity, rate, total) VALUES (1, 2, 1, 1, "
                       "1);");
            return 0;
        }));
        QCOMPARE(await(db().remove("invoices", "id = ?", {1})), 1);
        QCOMPARE(count("SELECT count(*) FROM payments"), 0);
        QCOMPARE(count("SELECT count(*) FROM invoice_items"), 1); // lines are removed by the deleting code
        QCOMPARE(await(db().remove("purchase_orders", "id = ?", {1})), 1);
        QCOMPARE(count("SELECT count(*) FROM purchase_order_items"), 0);
        // The purchase order and its line are gone by now, so just the stock log and the price
        // tier still refer to item 2, and both go with it.
        QCOMPARE(await(db().remove("items", "id = ?", {2})), 1);
        QCOMPARE(count("SELECT count(*) FROM sys_inventory_logs"), 0);
        QCOMPARE(count("SELECT count(*) FROM item_price_tiers"), 0);
    }

    void rowsKeepColumnOrderAndTypes()
    {
        // The column names are deliberately out of alphabetical order, so a row kept in a sorted
        // map would fail the check on columns().
        const DbRows rows = await(db().rawQuery("SELECT 3 AS z, 1.0 AS a, 'x' AS m, NULL AS b, ? AS p", {2.5}));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().columns(), QStringList({"z", "a", "m", "b", "p"}));
        QCOMPARE(rows.first().at(0).typeId(), QMetaType::LongLong);
        QCOMPARE(rows.first().at(1).typeId(), QMetaType::Double); // a real stays a real, even when whole
        QCOMPARE(rows.first().at(2).typeId(), QMetaType::QString);
        QVERIFY(rows.first().at(3).isNull());
        QCOMPARE(rows.first().value("p").toDouble(), 2.5);
    }

    void decoderReadsEachRowOnTheWorker()
    {
        await(db().insert("items", {{"name", "Pen"}, {"selling_price", 12.5}}));
        await(db().insert("items", {{"name", "Ink"}, {"selling_price", QVariant()}}));
        struct Row {
            QString name;
            double price;
            bool onWorker;
        };
        // The decoder turns a null price into -1.0, which keeps it apart from a real price of 0.
        // It also compares its own thread with the application's, to show that rows are decoded
        // off the main thread.
        const auto rows = await(db().read<Row>("SELECT name, selling_price FROM items ORDER BY id", {},
                                               [](const DbStatement &s) {
                                                   return Row{s.toText(0), s.isNull(1) ? -1.0 : s.toReal(1),
                                                              QThread::currentThread() != QCoreApplication::instance()->thread()};
                                               }));
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).name, QStringLiteral("Pen"));
        QCOMPARE(rows.at(0).price, 12.5);
        QCOMPARE(rows.at(1).price, -1.0);
        QVERIFY(rows.at(0).onWorker);
    }

    void helpersInsertUpdateQueryDelete()
    {
        // A null id lets SQLite assign the next row id, which insert() returns.
        const qint64 id = await(db().insert("customers", {{"id", QVariant()}, {"name", "Asha"}, {"state_code", "07"}}));
        QVERIFY(id > 0);
        QCOMPARE(await(db().update("customers", {{"phone", "98"}}, {id})), 1);
        const DbRows rows = await(db().query("customers", "id", "state_code = ?", {"07"}));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value("phone").toString(), QStringLiteral("98"));
        QCOMPARE(rows.first().columns().first(), QStringLiteral("id"));
        // One id is accepted. A second value raises an error, so extra arguments are not silently
        // dropped.
        QVERIFY_THROWS_EXCEPTION(DatabaseException, await(db().update("customers", {{"phone", "1"}}, {id, 2})));
        QCOMPARE(await(db().remove("customers", "id = ?", {id})), 1);
    }

    void columnNamesAreQuoted()
    {
        // A column name taken from a file stays a name: it cannot end the statement.
        const QString hostile = QStringLiteral("name\") VALUES ('x'); DROP TABLE items; --");
        // Pasted in unquoted, this name would close the column list and go on to drop the table.
        // Quoted as a whole it is just a column that does not exist, so the insert fails.
        QVERIFY_THROWS_EXCEPTION(DatabaseException, await(db().insert("items", {{hostile, "x"}})));
        QCOMPARE(count("SELECT count(*) FROM sqlite_master WHERE name = 'items'"), 1);
        // The inner quote is doubled and the result is wrapped in quotes, so a"b comes out as
        // "a""b".
        QCOMPARE(sql::quoteIdentifier("a\"b"), QStringLiteral("\"a\"\"b\""));
        // A reserved word works as a column name.
        await(db().withConnection<int>([](DbExecutor &ex) {
            ex.execute("CREATE TABLE t (\"order\" TEXT)");
            return 0;
        }));
        await(db().insert("t", {{"order", "first"}}));
        QCOMPARE(count("SELECT count(*) FROM t WHERE \"order\" = 'first'"), 1);
    }

    void failingTransactionLeavesEveryTableAsItWas_data()
    {
        QTest::addColumn<bool>("sqlFailure");
        QTest::newRow("the action throws") << false;
        QTest::newRow("a statement fails") << true;
    }

    void failingTransactionLeavesEveryTableAsItWas()
    {
        QFETCH(bool, sqlFailure);
        // Committed before the failing transaction starts, so this row must survive with its old
        // name.
        await(db().insert("customers", {{"name", "Before"}}));
        bool threw = false;
        try {
            // The return type is spelled out because the lambda has no return statement, and it
            // would otherwise be deduced as void.
            await(db().transaction<int>([sqlFailure](DbExecutor &ex) -> int {
                ex.insert("customers", {{"name", "Inside"}});
                ex.insert("items", {{"name", "Pen"}});
                ex.rawUpdate("UPDATE customers SET name = 'Changed'");
                // In this row the insert throws first and the line below is never reached. In the
                // other row SQLite reports no error at all, so the rollback has to be triggered by
                // the plain exception.
                if (sqlFailure)
                    ex.insert("customers", {{"name", QVariant()}}); // NOT NULL
                throw std::runtime_error("stop");
            }));
        } catch (const std::exception &) {
            threw = true;
        }
        QVERIFY(threw);
        // The count of 1 covers the inserted row, and the name check after it covers the update,
        // so both kinds of change are shown to be undone.
        QCOMPARE(count("SELECT count(*) FROM customers"), 1);
        QCOMPARE(count("SELECT count(*) FROM customers WHERE name = 'Before'"), 1);
        QCOMPARE(count("SELECT count(*) FROM items"), 0);
        // The connection is usable and outside any transaction afterwards.
        await(db().transaction<int>([](DbExecutor &ex) { return int(ex.insert("items", {{"name", "Ok"}})); }));
        QCOMPARE(count("SELECT count(*) FROM items"), 1);
    }

    void callOutsideTransactionWaitsForIt()
    {
        // Connecting first keeps the opening and seeding of the file out of the order that is
        // being measured.
        await(db().connect());
        // Guards the list, because log() is called from inside the database actions and not from
        // the test's own thread.
        std::mutex m;
        QStringList order;
        auto log = [&](const QString &s) {
            std::lock_guard lock(m);
            order << s;
        };
        auto tx = db().transaction<int>([&](DbExecutor &ex) {
            log("tx begin");
            ex.insert("items", {{"name", "Pen"}});
            // The pause leaves time for the second call to slip in before "tx end" if calls were
            // not held back.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            log("tx end");
            return 0;
        });
        auto outside = db().withConnection<int>([&](DbExecutor &ex) {
            // sqlite3_get_autocommit() returns non-zero when no transaction is open on the
            // connection, so the text records what the second action actually found.
            log(sqlite3_get_autocommit(ex.handle()) ? "outside, no transaction open" : "outside, inside transaction");
            return int(ex.rawQuery("SELECT count(*) FROM items").first().at(0).toInt());
        });
        // Awaited before the transaction on purpose, since waiting in this order must not change
        // the order of execution. Both tasks are finished before the function returns, which the
        // lambdas need because they capture locals by reference.
        const int seen = await(std::move(outside));
        await(std::move(tx));
        QCOMPARE(order, QStringList({"tx begin", "tx end", "outside, no transaction open"}));
        // The second call sees the inserted item, so the transaction had committed before it ran.
        QCOMPARE(seen, 1);
    }

    void batchStopsAtFirstFailingStatement()
    {
        // Takes id 7, which the second statement of the batch then tries to use again.
        await(db().insert("customers", {{"name", "Existing"}, {"id", 7}}));
        DbBatch batch;
        batch.insert("items", {{"name", "A"}});
        batch.insert("customers", {{"id", 7}, {"name", "Clash"}});
        batch.insert("items", {{"name", "C"}});
        QVERIFY_THROWS_EXCEPTION(DatabaseException, await(db().applyBatch(batch)));
        QCOMPARE(count("SELECT count(*) FROM items"), 0); // the whole batch rolled back

        // Inside a transaction the batch stops there too: what came after the failure never ran.
        const QStringList seen = await(db().transaction<QStringList>([batch](DbExecutor &ex) {
            // Swallowing the error lets the transaction go on and commit. The batch does not undo
            // its first insert here, so A stays in the table.
            try {
                ex.applyBatch(batch);
            } catch (const DatabaseException &) {
            }
            QStringList names;
            for (const DbRow &r : ex.rawQuery("SELECT name FROM items ORDER BY id"))
                names << r.at(0).toString();
            return names;
        }));
        // C is absent because the batch stopped at the clash, and A is present because only the
        // enclosing transaction could have taken it back.
        QCOMPARE(seen, QStringList({"A"}));

        DbBatch ok;
        ok.insert("items", {{"name", "X"}});
        ok.update("items", {{"unit", "NOS"}}, "name = ?", {"X"});
        // Removes the A that the transaction above committed, which is why this step reports one
        // row.
        ok.remove("items", "name = ?", {"A"});
        const QVariantList results = await(db().applyBatch(ok));
        // One result for each statement, in the order they were added. For the update and the
        // remove it is the number of rows changed.
        QCOMPARE(results.size(), 3);
        QCOMPARE(results.at(1).toInt(), 1);
        QCOMPARE(results.at(2).toInt(), 1);
    }

    void lazyConnectRetriesAfterAFailedOpen()
    {
        // A folder cannot be made under a plain file: the open fails and nothing is kept.
        writeFile(_env->path("plain"), "x");
        _env->useDatabase(_env->path("plain/db/x.db"));
        QVERIFY_THROWS_EXCEPTION(DatabaseException, await(db().rawQuery("SELECT 1")));
        // The failed open must not leave the service half connected, or the next call would use a
        // connection that does not work.
        QVERIFY(!db().isConnected());
        _env->useDatabase(_env->path("later/x.db"));
        // No connect() is needed: the query opens the new path by itself and finds a fully seeded
        // file there.
        QCOMPARE(count("SELECT count(*) FROM sys_state_codes"), 37);
        QCOMPARE(db().databasePath().value_or(QString()), _env->path("later/x.db"));
    }

    // A file that cannot be opened safely is refused with a message the user can act on, and stays
    // byte for byte as it was, with no companion file left beside it.
    void refusedFilesAreLeftUntouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("message");
        using R = DatabaseOpenError::Reason;
        QTest::newRow("not a database at all") << "garbage" << int(R::Damaged) << "is damaged, so Tarvellon will not open it";
        QTest::newRow("a page of the file overwritten") << "torn page" << int(R::Damaged) << "is damaged";
        // Schema 25 is above the 20 that this program creates, so the file is refused and left as
        // it is.
        QTest::newRow("made by a newer version") << "newer" << int(R::NewerVersion)
                                                 << "This data file was made by a newer version of Tarvellon (schema 25). "
                                                    "Please update Tarvellon.";
        QTest::newRow("read-only file") << "read-only file" << int(R::ReadOnly)
                                        << "cannot be written to: the file or its folder is read-only";
        QTest::newRow("read-only folder") << "read-only folder" << int(R::ReadOnly)
                                          << "cannot be written to: the file or its folder is read-only";
        QTest::newRow("another program holds it") << "locked" << int(R::AlreadyOpen)
                                                  << "Tarvellon is already open with this data file.";
    }
    void refusedFilesAreLeftUntouched()
    {
        QFETCH(QString, kind);
        QFETCH(int, reason);
        QFETCH(QString, message);
        // A folder of its own, so that the listing at the end shows only what belongs to this
        // database.
        const QString dir = _env->path("data");
        QDir().mkpath(dir);
        const QString path = dir + "/shop.db";
        if (kind == "garbage") {
            writeFile(path, QByteArray("this is not a database file at all ").repeated(200));
        } else if (kind == "newer") {
            // The final SELECT prints 1, which shows that the shell ran the script through to the
            // end.
            QCOMPARE(sqliteCli(path, "CREATE TABLE future (x); PRAGMA user_version = 25; SELECT 1"), QStringLiteral("1"));
        } else {
            _env->useDatabase(path);
            await(db().connect());
            await(db().insert("customers", {{"name", "Asha"}}));
            // Closed before the file is damaged or protected, so that the log is folded back and
            // the service's own lock is released.
            TestEnv::closeDatabase();
            if (kind == "torn page") {
                // Overwrite the middle of the customers table's b-tree page with junk.
                const qint64 page = sqliteCli(path, "SELECT rootpage FROM sqlite_master WHERE name = 'customers'").toLongLong();
                QFile f(path);
                QVERIFY(f.open(QIODevice::ReadWrite));
                const qint64 pageSize = sqliteCli(path, "PRAGMA page_size").toLongLong();
                // SQLite numbers pages from 1, so page 3 of 4096 bytes starts at offset 8192. The
                // junk covers the first half of the page, including the header of the b-tree node,
                // while the header of the file on page 1 stays intact.
                QVERIFY(f.seek((page - 1) * pageSize));
                f.write(QByteArray(int(pageSize / 2), '\xA5'));
            }
        }
        QLockFile other(path + ".lock");
        // The service uses the same file name with .lock added, so holding it here looks like a
        // second running program.
        if (kind == "locked")
            QVERIFY(other.tryLock(0)); // what a running program holds
        ReadOnly guard;
        if (kind == "read-only file")
            QVERIFY2(guard.set(path), "cannot make the file read-only here");
        if (kind == "read-only folder")
            QVERIFY2(guard.set(dir), "cannot make the folder read-only here");
        // Taken after all the preparation, so it describes the file exactly as the service is
        // about to find it.
        const QByteArray before = sha256Of(path);

        _env->useDatabase(path);
        try {
            await(db().connect());
            // QFAIL returns from the function and does not throw, so the handler below cannot
            // swallow it.
            QFAIL("the file was opened");
        } catch (const DatabaseOpenError &e) {
            QCOMPARE(int(e.reason()), reason);
            QVERIFY2(e.message().contains(message), qPrintable(e.message()));
        }
        QVERIFY(!db().isConnected());
        // Lifted before the remaining checks, so the environment can delete the folder whatever
        // their outcome.
        guard.reset();
        QCOMPARE(sha256Of(path), before);
        // Whatever is listed besides the database would be a companion left behind, such as a
        // -wal, -shm or .lock file.
        QStringList left = QDir(dir).entryList(QDir::Files);
        left.removeAll("shop.db");
        if (kind == "locked")
            left.removeAll("shop.db.lock"); // the other program's
        QCOMPARE(left, QStringList());
    }

    void staleLockOfADeadProgramIsTakenOver()
    {
        const QString path = _env->databasePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A lock as a program leaves it when it is killed: its contents, naming a process that is gone.
        QByteArray contents;
        {
            // A real lock is taken to copy the layout QLockFile writes. It is released at the end
            // of the block, which removes the file again.
            QLockFile mine(path + ".lock");
            QVERIFY(mine.tryLock(0));
            contents = readFile(path + ".lock");
        }
        QProcess gone;
        gone.start("sleep", {"30"});
        QVERIFY(gone.waitForStarted());
        const QByteArray deadPid = QByteArray::number(gone.processId());
        gone.kill();
        // Waiting also collects the killed process. Until that happens the system keeps its id in
        // the process table, and it could still pass for a running one.
        gone.waitForFinished();
        // The first line of a lock file is the process id. Everything from the first line break on
        // is kept, so the lock differs from a genuine one by that number alone.
        writeFile(path + ".lock", deadPid + contents.mid(contents.indexOf('\n')));
        await(db().connect());
        QVERIFY(db().isConnected());
        // The lock now starts with this process's id, so the stale file was replaced and not
        // merely ignored.
        QVERIFY(readFile(path + ".lock").startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
        TestEnv::closeDatabase();
        QVERIFY(!QFileInfo::exists(path + ".lock"));
    }

    // Commits are durable once COMMIT returns: the write-ahead log synced on every commit. Closing
    // folds the log back, so the closed file stands alone.
    void commitsAreDurableAndTheClosedFileStandsAlone()
    {
        await(db().connect());
        // The synchronous level and the busy timeout belong to a connection and are not stored in
        // the file, so they are asked for through the service's own connection. The shell would
        // report its own values.
        const DbRows pragmas = await(db().rawQuery(
            "SELECT (SELECT journal_mode FROM pragma_journal_mode), (SELECT synchronous FROM pragma_synchronous), "
            "(SELECT timeout FROM pragma_busy_timeout)"));
        QCOMPARE(pragmas.first().at(0).toString(), QStringLiteral("wal"));
        QCOMPARE(pragmas.first().at(1).toInt(), 2); // FULL
        QCOMPARE(pragmas.first().at(2).toInt(), DatabaseService::kBusyTimeoutMs);
        await(db().insert("customers", {{"name", "Asha"}}));
        // While the connection is open the committed row may exist only in the log, so copying the
        // main file at this moment could leave it out.
        QVERIFY(QFileInfo::exists(_env->databasePath() + "-wal"));
        TestEnv::closeDatabase();
        QVERIFY(!QFileInfo::exists(_env->databasePath() + "-wal"));
        QVERIFY(!QFileInfo::exists(_env->databasePath() + "-shm"));
        // Copied alone, the file holds the committed row.
        const QString copy = _env->path("copy.db");
        QVERIFY(QFile::copy(_env->databasePath(), copy));
        QCOMPARE(sqliteCli(copy, "SELECT name FROM customers"), QStringLiteral("Asha"));
    }

    // Another process writing (a backup tool, the sqlite3 shell) makes a statement wait, not fail.
    void anotherWriterIsWaitedFor()
    {
        await(db().connect());
        sqlite3 *other = nullptr;
        QCOMPARE(sqlite3_open(_env->databasePath().toUtf8().constData(), &other), SQLITE_OK);
        // BEGIN IMMEDIATE takes the write lock at once, and the insert then leaves the transaction
        // open until the thread commits it.
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO customers (name) VALUES ('Other');", nullptr, nullptr,
                              nullptr),
                 SQLITE_OK);
        std::thread release([other] {
            // Has to stay shorter than kBusyTimeoutMs, or the service would give up waiting and
            // the insert below would fail.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        });
        await(db().insert("customers", {{"name", "Ours"}}));
        // The thread still uses the second connection, so it must have ended before that
        // connection is closed.
        release.join();
        sqlite3_close(other);
        QCOMPARE(count("SELECT count(*) FROM customers"), 2);
    }

    // The log names the statement; the message users see has SQLite's own words only.
    void failureMessagesCarryNoStatement()
    {
        await(db().connect());
        try {
            await(db().insert("customers", {{"name", QVariant()}}));
            QFAIL("a NOT NULL column took null");
        } catch (const DatabaseException &e) {
            // Compared in full, so a statement or a value appended to the message would fail the
            // test. The statement is available separately through statement().
            QCOMPARE(e.message(), QStringLiteral("NOT NULL constraint failed: customers.name"));
            QCOMPARE(QString::fromUtf8(e.what()), e.message());
            QVERIFY(e.statement().startsWith("INSERT INTO \"customers\""));
        }
    }

    void deletedAdminIsSeededAgain_data()
    {
        QTest::addColumn<bool>("rolesEmptied");
        QTest::addColumn<QString>("roles");
        QTest::newRow("roles kept") << false << "ADMIN,MANAGER,STAFF,VIEWER";
        QTest::newRow("roles emptied") << true << "ADMIN";
    }

    // Seeding also happens when an existing file is opened, not only when a new one is made. It
    // fills in the administrator and the role that account needs.
    void deletedAdminIsSeededAgain()
    {
        QFETCH(bool, rolesEmptied);
        QFETCH(QString, roles);
        await(db().connect());
        // The service lets go of the file before the shell edits it, and the connect() that
        // follows has to notice the loss.
        TestEnv::closeDatabase();
        const QString file = _env->databasePath();
        sqliteCli(file, rolesEmptied ? "DELETE FROM users; DELETE FROM user_roles;" : "DELETE FROM users;");
        await(db().connect());
        // The administrator points at the administrator role, wherever its id ended up.
        QCOMPARE(sqliteCli(file, "SELECT u.username || ':' || r.role_name FROM users u JOIN user_roles r ON r.id = "
                                 "u.role_id"),
                 QStringLiteral("admin:ADMIN"));
        // With the roles emptied just ADMIN comes back, and the other three are not restored. With
        // the roles kept there is no second ADMIN.
        QCOMPARE(sqliteCli(file, "SELECT group_concat(role_name) FROM user_roles"), roles);
    }

    void resetWorksBeforeAnyConnectAndWithoutCompanions()
    {
        const QString path = _env->databasePath();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // These bytes are not a database, so the reset succeeds only if it never has to open the
        // old file.
        writeFile(path, "old contents");
        // A journal left beside the new file could be taken by SQLite for one that belongs to it,
        // so the reset has to remove it too.
        writeFile(path + "-journal", "j");
        // no -wal, no -shm
        QCOMPARE(await(db().resetLocalDatabase()), path);
        QVERIFY(!QFileInfo::exists(path + "-journal"));
        QCOMPARE(sqliteCli(path, "PRAGMA user_version"), QStringLiteral("20"));
        QCOMPARE(sqliteCli(path, "SELECT count(*) FROM users"), QStringLiteral("1"));

        await(db().insert("customers", {{"name", "Gone soon"}}));
        // This time the service is connected and holds data. The reset must return the same path
        // and leave a usable, empty database behind.
        QCOMPARE(await(db().resetLocalDatabase()), path);
        QCOMPARE(count("SELECT count(*) FROM customers"), 0);
    }

    void emptyPathSettingUsesTheDocumentsFolder()
    {
        // A variable that is set but empty counts as not set, so the default under the documents
        // folder applies.
        qputenv("ZUB_DATABASE_PATH", "");
        QCOMPARE(DatabaseService::getDatabaseFilePath(), _env->path("Documents/zub_database.db"));
        qputenv("ZUB_DATABASE_PATH", " /tmp/with blank.db");
        // The leading blank survives: a path from the environment is used exactly as given.
        QCOMPARE(DatabaseService::getDatabaseFilePath(), QStringLiteral(" /tmp/with blank.db"));
        _env->useDatabase(QString());
        QCOMPARE(count("SELECT count(*) FROM sys_state_codes"), 37);
        QVERIFY(QFileInfo::exists(_env->path("Documents/zub_database.db")));
    }

    // Both rows expect the digest of "secret". In the first row the settings file says "other", so
    // the matching digest shows that the environment wins over the file.
    void adminHashComesFromTheInstallation_data()
    {
        QTest::addColumn<QString>("fromEnv");
        QTest::addColumn<QString>("fromFile");
        QTest::addColumn<QString>("expected");
        // Digests worked out with: printf %s <password> | sha256sum
        QTest::newRow("environment") << "secret" << "other"
                                     << "2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b";
        QTest::newRow("settings file") << QString() << "secret"
                                       << "2bb80d537b1da3e38bd30361aa855686bde0eacd7162fef6a25fe97bf527a25b";
    }

    void adminHashComesFromTheInstallation()
    {
        QFETCH(QString, fromEnv);
        QFETCH(QString, fromFile);
        QFETCH(QString, expected);
        const QString ini = _env->path("installation.ini");
        writeFile(ini, "[General]\ninitial_admin_password=" + fromFile.toUtf8() + "\n");
        // Others may read the file to begin with, so that the last check can see the permission
        // being taken away.
        QFile(ini).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther);
        if (!fromEnv.isNull())
            qputenv("TARVELLON_INITIAL_ADMIN_PASSWORD", fromEnv.toUtf8());
        await(db().connect());
        // Unset right after the connect and before the checks, since a failing check would return
        // and pass the variable on to later tests.
        qunsetenv("TARVELLON_INITIAL_ADMIN_PASSWORD");
        QCOMPARE(sqliteCli(_env->databasePath(), "SELECT password_hash FROM users"), expected);
        // When the password comes from the file, connecting also removes read access for the group
        // and for others.
        if (fromEnv.isNull())
            QCOMPARE(QFile(ini).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    }

    void unconfiguredAdminGetsAnUnguessableHash()
    {
        await(db().connect());
        const QString first = sqliteCli(_env->databasePath(), "SELECT password_hash FROM users");
        // The reset seeds a second administrator under the same conditions, so a constant or a
        // hash derived from the settings would come out the same twice.
        await(db().resetLocalDatabase());
        const QString second = sqliteCli(_env->databasePath(), "SELECT password_hash FROM users");
        // 64 characters is the length of a SHA-256 digest in hex, so the stored value has the same
        // shape as a configured one.
        QCOMPARE(first.size(), 64);
        QVERIFY(first != second);
        const QString emptyDigest = QCryptographicHash::hash("", QCryptographicHash::Sha256).toHex();
        // Rules out the digest of an empty password, with which a blank entry would match the
        // stored hash.
        QVERIFY(first != emptyDigest);
    }

private:
    std::unique_ptr<TestEnv> _env;
};

// Starts a QCoreApplication without any display. decoderReadsEachRowOnTheWorker() relies on that
// object to identify the main thread.
QTEST_GUILESS_MAIN(DatabaseServiceTest)
#include "database_service_test.moc"
