/*
 * Checks that opening an SQLite file of schema version 1 to 19 through DatabaseService brings it
 * to version 20 with its rows kept, and that a failing step leaves the file unchanged. A fresh
 * file made by the program is the reference: initTestCase reads its catalogue into _fresh and
 * fills _steps with what each step adds. buildOldFile subtracts the later steps from that
 * reference to write an old file, openWithProgram upgrades it, and RawDb and readCatalogue inspect
 * the result over a separate connection. The program's connection is closed before a file is
 * inspected this way.
 */
#include "models/invoice.h"
#include "models/item.h"
#include "services/database_service.h"
#include "support/test_env.h"

#include <QSet>
#include <QtTest>

#include <sqlite3.h>

#include <memory>

namespace {

// A plain connection of our own, to build old files and to look at them without the program.
class RawDb {
public:
    // sqlite3_open creates a missing file, which buildOldFile relies on for its new databases. A
    // failure ends the whole test process through qFatal, so the other methods can assume an open
    // handle.
    explicit RawDb(const QString &path)
    {
        if (sqlite3_open(path.toUtf8().constData(), &_db) != SQLITE_OK)
            qFatal("cannot open %s", qPrintable(path));
    }
    // Closing succeeds only when no statement is left open on the handle; rows() finalizes its
    // statement before it returns.
    ~RawDb() { sqlite3_close(_db); }

    // Runs SQL whose result rows, if there are any, are dropped. A failure aborts the process, so
    // a broken fixture can't pass for an upgrade fault.
    void exec(const QString &sql)
    {
        char *err = nullptr;
        if (sqlite3_exec(_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            // The message is copied first because SQLite allocated err and sqlite3_free releases
            // it.
            const QString msg = QString::fromUtf8(err);
            sqlite3_free(err);
            qFatal("%s: %s", qPrintable(sql), qPrintable(msg));
        }
    }

    // Returns each result row as a list in the order of the selected columns; no match gives an
    // empty list.
    QList<QVariantList> rows(const QString &sql)
    {
        QList<QVariantList> out;
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(_db, sql.toUtf8().constData(), -1, &stmt, nullptr) != SQLITE_OK)
            qFatal("%s: %s", qPrintable(sql), sqlite3_errmsg(_db));
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // The view is rebuilt for each row over the same statement, which is finalized once
            // after the loop, so the view must not finalize it itself.
            const DbStatement view(stmt);
            QVariantList row;
            for (int i = 0; i < view.columnCount(); ++i)
                row.append(view.value(i));
            out.append(row);
        }
        sqlite3_finalize(stmt);
        return out;
    }

    // Gives the first column of the first row, or an invalid QVariant when there is no row.
    // toInt() turns that into 0, so a missing row and a stored 0 look alike to a caller that
    // compares with 0.
    QVariant scalar(const QString &sql)
    {
        const auto r = rows(sql);
        return r.isEmpty() ? QVariant() : r.first().value(0);
    }

private:
    sqlite3 *_db = nullptr;
};

// Column names are held as sets, so two files compare equal even if their columns stand in a
// different order. That matters because ALTER TABLE ADD COLUMN puts a new column last.
struct Catalogue {
    QMap<QString, QSet<QString>> columns; // table -> column names
    QSet<QString> indexes;                // named indexes (not sqlite_autoindex_*)
    QString dump;                         // every schema text, in name order
};

// Reads the schema through a connection that lives only for this call. SQLite's own tables, such
// as sqlite_stat1, are in the table list too, so they count when catalogues are compared.
Catalogue readCatalogue(const QString &path)
{
    RawDb db(path);
    Catalogue c;
    for (const QVariantList &t : db.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        const QString table = t.value(0).toString();
        QSet<QString> cols;
        for (const QVariantList &col :
             db.rows(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)))
            cols.insert(col.value(0).toString());
        c.columns.insert(table, cols);
    }
    // Automatic indexes belong to UNIQUE and PRIMARY KEY constraints. Old files are written
    // without UNIQUE clauses, so counting these indexes would make an upgraded file differ from
    // the fresh one.
    for (const QVariantList &i : db.rows(
             QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name NOT LIKE 'sqlite_autoindex%'")))
        c.indexes.insert(i.value(0).toString());
    // Sorting by name makes the text independent of creation order. Automatic indexes have a null
    // sql and add just their type and name.
    for (const QVariantList &s : db.rows(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY name")))
        c.dump += s.value(0).toString() + QLatin1Char(' ') + s.value(1).toString() + QLatin1Char(':') +
                  s.value(2).toString() + QLatin1Char('\n');
    return c;
}

// What each upgrade step adds to a file: whole tables, columns (table.column) and indexes.
struct StepAdds {
    QStringList tables;
    QStringList columns;
    QStringList indexes;
};

// Must match what the program's steps really add, because buildOldFile leaves out exactly what is
// listed here for later steps. Version 1 is the starting point and has no entry. QMap keeps the
// steps in ascending order, which buildOldFile needs for its early break.
QMap<int, StepAdds> stepAdditions()
{
    QMap<int, StepAdds> s;
    s[2] = {{"sys_inventory_logs"}, {"items.current_stock"}, {}};
    s[3] = {{}, {"customers.city", "customers.pincode"}, {}};
    s[4] = {{"payments"}, {"invoices.paid_amount"}, {}};
    s[5] = {{}, {"items.cess_rate", "invoices.total_cess", "invoice_items.cess"}, {}};
    s[6] = {{}, {"company_profiles.template_id", "company_profiles.primary_color"}, {}};
    s[7] = {{},
            {"invoices.document_type", "invoices.converted_from_id", "invoices.credit_note_reason",
             "invoices.original_invoice_id", "invoices.due_date"},
            {}};
    s[8] = {{"suppliers", "purchase_orders", "purchase_order_items", "purchase_invoices", "purchase_invoice_items",
             "item_price_tiers", "item_bundles", "item_bundle_components"},
            {"items.reorder_level"},
            {}};
    s[9] = {{"expense_categories", "expenses"}, {}, {}};
    s[10] = {{"user_roles", "users", "user_sessions", "sys_audit_log"}, {"company_profiles.is_active"}, {}};
    s[11] = {{}, {"company_profiles.logo_path", "company_profiles.show_logo"}, {}};
    s[12] = {{}, {"company_profiles.branch_name", "company_profiles.upi_id"}, {}};
    s[13] = {{}, {"invoices.status"}, {}};
    s[14] = {{},
             {"suppliers.bank_name", "suppliers.account_number", "suppliers.ifsc_code", "suppliers.branch_name",
              "suppliers.upi_id"},
             {}};
    s[15] = {{}, {"items.selling_price"}, {}};
    // These columns belong to a table that step 10 adds. A version-12 file therefore has users
    // without them, while a version-9 file has no users table at all.
    s[16] = {{}, {"users.is_password_changed", "users.last_login"}, {}};
    // Builds the 16 names in table.column form, for example invoices.irn_number, the form
    // addedAfter looks up.
    QStringList compliance;
    for (const char *c : {"irn_number", "qr_code_url", "e_invoice_ack_number", "e_invoice_ack_date", "e_invoice_status",
                          "eway_bill_number", "vehicle_number", "transport_mode", "transporter_name",
                          "transporter_gstin", "transport_distance", "dispatch_from", "ship_to", "supply_reason",
                          "is_reverse_charge", "registration_type"})
        compliance << QStringLiteral("invoices.") + QLatin1String(c);
    s[17] = {{}, compliance, {}};
    s[18] = {{"imported_sales_orders", "imported_sales_order_items"}, {}, {"idx_imported_sales_orders_status"}};
    s[19] = {{"employees", "salary_records"}, {}, {"idx_salary_records_month", "idx_salary_records_employee"}};
    // Step 20 adds every other index; filled in from the fresh file.
    return s;
}

} // namespace

class SchemaUpgradeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    // Catalogue of the fresh version-20 file, the reference for both building and checking; set
    // once in initTestCase.
    Catalogue _fresh;
    QMap<int, StepAdds> _steps;
    QString _freshPath;

    // Column definitions of the version-20 file, so an old file can be written with plain SQL.
    QString columnDefinition(RawDb &fresh, const QString &table, const QString &column)
    {
        // The word notnull is quoted because it is an SQL keyword in SQLite.
        const auto r = fresh.rows(QStringLiteral("SELECT type, \"notnull\", dflt_value, pk FROM pragma_table_info('%1') "
                                                 "WHERE name = '%2'")
                                      .arg(table, column));
        // first() needs a row, so the column must exist in the fresh file; buildOldFile passes
        // names it has just read from there.
        const QVariantList info = r.first();
        QString def = column + QLatin1Char(' ') + info.value(0).toString();
        // pk is the column's position within the primary key, counted from 1, and 0 for other
        // columns. SQLite accepts AUTOINCREMENT on an INTEGER PRIMARY KEY alone, so a TEXT key
        // gets the plain clause.
        if (info.value(3).toInt() == 1)
            def += info.value(0).toString() == QLatin1String("INTEGER") ? QStringLiteral(" PRIMARY KEY AUTOINCREMENT")
                                                                          : QStringLiteral(" PRIMARY KEY");
        if (info.value(1).toInt() == 1)
            def += QStringLiteral(" NOT NULL");
        // dflt_value is the default as SQL text, with the quotes of a string literal included, so
        // it can be pasted in unchanged. A null means that no default was declared.
        if (!info.value(2).isNull())
            def += QStringLiteral(" DEFAULT ") + info.value(2).toString();
        return def;
    }

    // Tells whether a step later than version adds the table or, if a column is named, that
    // column. With version 14, items.selling_price gives true because step 15 adds it; with
    // version 15 it gives false. The columns of a new table need not be listed, so ask about the
    // table first.
    bool addedAfter(int version, const QString &table, const QString &column = QString()) const
    {
        for (auto it = _steps.constBegin(); it != _steps.constEnd(); ++it) {
            if (it.key() <= version)
                continue;
            if (column.isEmpty() ? it->tables.contains(table) : it->columns.contains(table + QLatin1Char('.') + column))
                return true;
        }
        return false;
    }

    // The version-20 schema less what steps version+1 .. 20 add, a few rows, and the stored version.
    QString buildOldFile(int version, const QString &name)
    {
        const QString path = _env->path(name);
        // v8.db, v16.db and v19.db are each built by two tests. A leftover file would make CREATE
        // TABLE fail on tables that already exist.
        QFile::remove(path);
        RawDb fresh(_freshPath);
        RawDb db(path);
        // One transaction covers the whole build, which spares a disk sync for each statement.
        db.exec(QStringLiteral("BEGIN"));
        for (auto it = _fresh.columns.constBegin(); it != _fresh.columns.constEnd(); ++it) {
            const QString &table = it.key();
            // SQLite reserves the sqlite_ prefix and refuses to create such tables by hand; it
            // makes them itself when needed.
            if (table.startsWith(QLatin1String("sqlite_")) || addedAfter(version, table))
                continue;
            QStringList defs;
            // Keep the fresh file's column order.
            for (const QVariantList &c :
                 fresh.rows(QStringLiteral("SELECT name FROM pragma_table_info('%1') ORDER BY cid").arg(table))) {
                const QString column = c.value(0).toString();
                if (!addedAfter(version, table, column))
                    defs << columnDefinition(fresh, table, column);
            }
            db.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(table, defs.join(QStringLiteral(", "))));
        }
        // Indexes are copied with their original SQL from the fresh file. Versions 1 to 17 get
        // none, 18 gets one and 19 gets three.
        for (auto it = _steps.constBegin(); it != _steps.constEnd(); ++it) {
            if (it.key() > version)
                break;
            for (const QString &index : it->indexes)
                db.exec(fresh.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(index))
                            .toString());
        }
        // These inserts name just columns that no step adds, so they work for versions 1 to 19.
        // The invoice adds up: 200 + 18 + 18 = 236.
        db.exec(QStringLiteral("INSERT INTO customers (id, name, state_code) VALUES (1, 'Ravi', '27')"));
        db.exec(QStringLiteral("INSERT INTO items (id, name, price) VALUES (1, 'Widget', 120)"));
        db.exec(QStringLiteral("INSERT INTO items (id, name, price) VALUES (2, 'Gadget', 80)"));
        // From version 15 on the column exists already and step 15 must not run again. The values
        // 0 and 95 differ from the prices 120 and 80, so a repeated copy of the price would show.
        if (version >= 15)
            db.exec(QStringLiteral("UPDATE items SET selling_price = CASE id WHEN 1 THEN 0 ELSE 95 END"));
        db.exec(QStringLiteral("INSERT INTO invoices (id, invoice_number, customer_id, invoice_date, "
                               "total_taxable_value, total_cgst, total_sgst, total_igst, round_off, grand_total) "
                               "VALUES (1, 'INV/2019/0001', 1, '2019-04-01', 200, 18, 18, 0, 0, 236)"));
        // Step 10 won't run on these files, so the roles and the admin user it would insert are
        // written here. ADMIN goes in first and gets id 1, which the user's role_id refers to.
        if (version >= 10) {
            db.exec(QStringLiteral("INSERT INTO user_roles (role_name) VALUES ('ADMIN'), ('MANAGER'), ('STAFF'), "
                                   "('VIEWER')"));
            db.exec(QStringLiteral("INSERT INTO users (username, password_hash, role_id) VALUES ('admin', 'x', 1)"));
        }
        // The stored version decides which steps the program runs, so it has to agree with the
        // schema written above.
        db.exec(QStringLiteral("PRAGMA user_version = %1").arg(version));
        db.exec(QStringLiteral("COMMIT"));
        return path;
    }

    // Points the program at the file, lets connect() create or upgrade it, then closes it so that
    // a RawDb can look at the finished file. An exception from connect() passes to the caller
    // before the close.
    void openWithProgram(const QString &path)
    {
        _env->useDatabase(path);
        await(DatabaseService::instance().connect());
        TestEnv::closeDatabase();
    }

private slots:
    // Qt Test runs this before the other tests and skips them if a check here fails. The order
    // counts: the fresh file must exist before its catalogue is read, and the catalogue before
    // step 20 can be worked out.
    void initTestCase()
    {
        initTestProcess();
        _env = std::make_unique<TestEnv>();
        _freshPath = _env->path(QStringLiteral("fresh.db"));
        openWithProgram(_freshPath);
        _fresh = readCatalogue(_freshPath);
        _steps = stepAdditions();
        QSet<QString> laterIndexes = _fresh.indexes;
        for (const StepAdds &s : std::as_const(_steps))
            for (const QString &i : s.indexes)
                laterIndexes.remove(i);
        // Step 20 gets the indexes that no earlier step claims: 26 in the fresh file less the 3 of
        // steps 18 and 19 leaves 23. A new index in the schema means updating these counts.
        _steps[20].indexes = QStringList(laterIndexes.cbegin(), laterIndexes.cend());
        QCOMPARE(_fresh.indexes.size(), 26);
        QCOMPARE(_steps[20].indexes.size(), 23);
        QCOMPARE(RawDb(_freshPath).scalar(QStringLiteral("PRAGMA user_version")).toInt(), 20);
    }

    // A failed QCOMPARE or QVERIFY returns from its test at once and can skip the close at its
    // end, so the database is closed here before the environment goes.
    void cleanupTestCase()
    {
        TestEnv::closeDatabase();
        _env.reset();
    }

    void upgradesToVersion20_data()
    {
        QTest::addColumn<int>("version");
        for (int v = 1; v <= 19; ++v)
            QTest::newRow(qPrintable(QStringLiteral("version %1").arg(v))) << v;
    }
    void upgradesToVersion20()
    {
        // The name and type must match the column added in upgradesToVersion20_data.
        QFETCH(int, version);
        const QString path = buildOldFile(version, QStringLiteral("v%1.db").arg(version));
        const Catalogue before = readCatalogue(path);
        // The built file has to differ from the fresh one, or the upgrade below would prove
        // nothing. Version 19 differs through its indexes, 3 against 26.
        if (version < 20)
            QVERIFY(before.columns.keys() != _fresh.columns.keys() || before.indexes != _fresh.indexes ||
                    before.columns != _fresh.columns);

        openWithProgram(path);
        const Catalogue after = readCatalogue(path);
        // keys() comes sorted from QMap, so creation order doesn't matter. The columns are then
        // compared table by table, so that a failure names the table.
        QCOMPARE(after.columns.keys(), _fresh.columns.keys());
        for (auto it = _fresh.columns.constBegin(); it != _fresh.columns.constEnd(); ++it)
            QVERIFY2(after.columns.value(it.key()) == it.value(), qPrintable(it.key()));
        QCOMPARE(after.indexes, _fresh.indexes);

        RawDb db(path);
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 20);
        // The steps seed neither state codes nor expense categories.
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM sys_state_codes")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM expense_categories")).toInt(), 0);
        // The inner ORDER BY feeds the names in id order. Old files have no UNIQUE on role_name,
        // so a second seeding of a file from version 10 on would show up as repeated names.
        QCOMPARE(db.scalar(QStringLiteral("SELECT group_concat(role_name, ',') FROM (SELECT role_name FROM user_roles "
                                          "ORDER BY id)"))
                     .toString(),
                 QStringLiteral("ADMIN,MANAGER,STAFF,VIEWER"));
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM users WHERE username = 'admin'")).toInt(), 1);
        // Selling prices come from the one price only when step 15 added the column.
        const double widget = db.scalar(QStringLiteral("SELECT selling_price FROM items WHERE id = 1")).toDouble();
        const double gadget = db.scalar(QStringLiteral("SELECT selling_price FROM items WHERE id = 2")).toDouble();
        // From version 14, step 15 copies the prices 120 and 80. From version 15, the stored 0 and
        // 95 must survive, the 0 included.
        QCOMPARE(widget, version < 15 ? 120.0 : 0.0);
        QCOMPARE(gadget, version < 15 ? 80.0 : 95.0);

        // The old rows still read as records.
        const auto invoiceRows = db.rows(QStringLiteral("SELECT * FROM invoices"));
        QCOMPARE(invoiceRows.size(), 1);
        _env->useDatabase(path);
        const DbRows rows = await(DatabaseService::instance().rawQuery(QStringLiteral("SELECT * FROM invoices")));
        const Invoice inv = Invoice::fromMap(rows.first().toMap());
        QCOMPARE(inv.invoiceNumber, QStringLiteral("INV/2019/0001"));
        QCOMPARE(inv.grandTotal, 236.0);
        // The insert in buildOldFile sets no status, document type or registration type, so these
        // values come from column defaults or from Invoice::fromMap.
        QCOMPARE(inv.status, InvoiceStatus::ISSUED);
        QCOMPARE(inv.documentType, DocumentType::INVOICE);
        QCOMPARE(inv.registrationType, RegistrationType::REGULAR);
        const DbRows items =
            await(DatabaseService::instance().rawQuery(QStringLiteral("SELECT * FROM items WHERE id = 1")));
        QCOMPARE(Item::fromMap(items.first().toMap()).sellingPrice, version < 15 ? 120.0 : 0.0);
        TestEnv::closeDatabase();
    }

    // A version-9 file is built without role and user tables, so the four roles and the admin user
    // found afterwards were inserted by the upgrade.
    void version9GetsUsersFromStep10()
    {
        const QString path = buildOldFile(9, QStringLiteral("v9-users.db"));
        openWithProgram(path);
        RawDb db(path);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM user_roles")).toInt(), 4);
        QCOMPARE(db.scalar(QStringLiteral("SELECT role_id FROM users WHERE username = 'admin'")).toInt(), 1);
        // Step 10 made the users table with both columns; step 16 left it as it was.
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('users') WHERE name IN "
                                          "('is_password_changed', 'last_login')"))
                     .toInt(),
                 2);
        QCOMPARE(db.scalar(QStringLiteral("SELECT is_password_changed FROM users WHERE username = 'admin'")).toInt(), 0);
    }

    // Step 17 meets a table that already has 3 of its 16 columns. SQLite rejects adding a column
    // twice, so the step must add just the missing ones and keep the stored values.
    void version16KeepsExistingComplianceColumns()
    {
        const QString path = buildOldFile(16, QStringLiteral("v16.db"));
        {
            RawDb db(path);
            db.exec(QStringLiteral("ALTER TABLE invoices ADD COLUMN irn_number TEXT"));
            db.exec(QStringLiteral("ALTER TABLE invoices ADD COLUMN vehicle_number TEXT"));
            db.exec(QStringLiteral("ALTER TABLE invoices ADD COLUMN registration_type TEXT DEFAULT 'REGULAR'"));
            // COMPOSITION differs from the column default REGULAR, so a column that was reset
            // would be noticed.
            db.exec(QStringLiteral("UPDATE invoices SET irn_number = 'IRN-1', vehicle_number = 'MH12AB1234', "
                                   "registration_type = 'COMPOSITION'"));
        }
        openWithProgram(path);
        QCOMPARE(readCatalogue(path).columns.value(QStringLiteral("invoices")),
                 _fresh.columns.value(QStringLiteral("invoices")));
        RawDb db(path);
        const auto row = db.rows(QStringLiteral("SELECT irn_number, vehicle_number, registration_type, "
                                                "is_reverse_charge, ship_to FROM invoices"))
                             .first();
        QCOMPARE(row.value(0).toString(), QStringLiteral("IRN-1"));
        QCOMPARE(row.value(1).toString(), QStringLiteral("MH12AB1234"));
        QCOMPARE(row.value(2).toString(), QStringLiteral("COMPOSITION"));
        // Columns that the step did add hold their defaults in the old row: 0 here and null for
        // ship_to.
        QCOMPARE(row.value(3).toInt(), 0);
        QVERIFY(row.value(4).isNull());
    }

    void version19RunsOnlyTheIndexStep()
    {
        const QString path = buildOldFile(19, QStringLiteral("v19.db"));
        const Catalogue before = readCatalogue(path);
        // One index from step 18 and two from step 19; step 20 brings the total to 26.
        QCOMPARE(before.indexes.size(), 3);
        QVERIFY(!before.columns.contains(QStringLiteral("sqlite_stat1")));
        openWithProgram(path);
        const Catalogue after = readCatalogue(path);
        QCOMPARE(after.indexes.size(), 26);
        QVERIFY(after.columns.contains(QStringLiteral("sqlite_stat1"))); // ANALYZE ran
        // Nothing else changed: the tables are those of before, plus the statistics table.
        QMap<QString, QSet<QString>> tablesAfter = after.columns;
        tablesAfter.remove(QStringLiteral("sqlite_stat1"));
        QCOMPARE(tablesAfter, before.columns);
        RawDb db(path);
        // Still the one admin from buildOldFile, so the seeding of step 10 did not run again.
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM users")).toInt(), 1);
    }

    // Step 9 creates both expense tables and leaves them empty, while the roles of step 10 are
    // still seeded in the same run.
    void version8GetsEmptyExpenseTables()
    {
        const QString path = buildOldFile(8, QStringLiteral("v8.db"));
        openWithProgram(path);
        RawDb db(path);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM expense_categories")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM expenses")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM user_roles")).toInt(), 4);
    }

    // The upgrade must be all or nothing for the failing step: schema, rows and stored version are
    // compared with their state before the attempt.
    void failedStepLeavesTheFileAsItWas()
    {
        // A version-9 file that already holds the ADMIN role: step 10's plain role insert hits UNIQUE.
        const QString path = buildOldFile(9, QStringLiteral("v9-broken.db"));
        {
            RawDb db(path);
            // UNIQUE is written out by hand because it is what makes the second ADMIN fail; tables
            // from buildOldFile don't carry it.
            db.exec(QStringLiteral("CREATE TABLE user_roles (id INTEGER PRIMARY KEY AUTOINCREMENT, role_name TEXT NOT "
                                   "NULL UNIQUE, permissions_json TEXT)"));
            db.exec(QStringLiteral("INSERT INTO user_roles (role_name) VALUES ('ADMIN')"));
        }
        const Catalogue before = readCatalogue(path);
        _env->useDatabase(path);
        bool failed = false;
        // connect() is called directly instead of through openWithProgram, because the exception
        // has to be caught and isConnected() checked before the database is closed.
        try {
            await(DatabaseService::instance().connect());
        } catch (const DatabaseException &e) {
            failed = true;
            // Makes sure the upgrade failed for the intended reason and not through some other
            // database error.
            QVERIFY2(e.isUniqueConstraint(), qPrintable(e.message()));
        }
        QVERIFY(failed);
        QVERIFY(!DatabaseService::instance().isConnected());
        TestEnv::closeDatabase();

        RawDb db(path);
        // The version stays at 9, so a later open would start again at step 10.
        QCOMPARE(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 9);
        const Catalogue after = readCatalogue(path);
        // The dump holds the full SQL of the schema, so it also catches changes that name sets
        // would miss, such as an altered column type.
        QCOMPARE(after.dump, before.dump);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM user_roles")).toInt(), 1);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'users'")).toInt(), 0);
        QCOMPARE(db.scalar(QStringLiteral("SELECT COUNT(*) FROM items")).toInt(), 2);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(SchemaUpgradeTest)
#include "schema_upgrade_test.moc"
