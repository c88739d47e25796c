// The master data import, templates and exports, checked in the database by the sqlite3 tool and in
// the written files by LibreOffice.
#include "spreadsheet_support.h"

#include "controllers/billing_fixture.h"
#include "services/import_service.h"
#include "services/xlsx/xlsx_reader.h"
#include "services/xlsx/xlsx_writer.h"
#include "utils/registry.h"

#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace Spreadsheet;
using namespace BillingFixture;
using Rows = QList<QVariantList>;

namespace {

// A workbook of typed cells (numbers stay numbers, an invalid value leaves the cell empty).
QString workbook(const QString &path, const Rows &rows, const QString &sheet = u"Sheet"_s)
{
    // Row and column numbers are zero-based here, so rows.at(0) becomes sheet row 1. That is why
    // the first data row after a header is called row 2 in the expected warnings.
    XlsxWriter w;
    lxw_worksheet *s = w.addSheet(sheet);
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows.at(r).size(); ++c)
            w.write(s, r, c, rows.at(r).at(c));
    // The file object closes when the helper returns, which flushes its buffer, so an import that
    // opens the path afterwards finds the whole workbook.
    QFile f(path);
    // finish() runs only once the file is open. A result of 0 or -1 from write stops the whole
    // test process, because no test could say anything useful without its input file.
    if (!f.open(QIODevice::WriteOnly) || f.write(w.finish()) <= 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// A default-constructed QVariant is invalid, so this leaves a gap in a row while keeping later
// values in their columns. Trailing cells can simply be left out of a row instead.
const QVariant blank;

} // namespace

// Runs each data row against a fresh environment: init() builds it, start() adds the profile and
// controller, and cleanup() takes everything down again. A test must call start() before it
// imports or touches _billing.
class ImportServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Borrowed: start() releases the controller from its unique_ptr and hands it to the Registry.
    // The pointer is only good until cleanup() clears the Registry, and the next start() sets it
    // again.
    BillingController *_billing = nullptr;
    std::unique_ptr<Toasts> _toasts;
    QTemporaryDir _files;

    void start(bool withProfile = true)
    {
        // The profile's state, 27, is what customers without a state of their own receive. Leaving
        // the profile out is how a test gets a business with no state to fall back on.
        if (withProfile)
            addProfile(u"Acme Traders"_s, u"27AAPFU0939F1ZV"_s, u"27"_s);
        _billing = Registry::put(yearEndController().release());
        // Waits for the controller's first load, so that the lists it holds are settled before a
        // test compares their sizes or exports them.
        await(_billing->initialLoad().wait());
    }

    // Drives the import coroutine to its end and hands back its report. Errors are not caught
    // here, so they pass through await() to the calling test.
    std::optional<ImportReport> import(MasterEntity entity, const QString &path)
    {
        return await(ImportService::importFile(entity, path));
    }

    // Turns a failed import into comparable text. A workbook error gives its plain message, a
    // database error gets the prefix "database: ", and a run that succeeds gives "<no error>", so
    // one string comparison also tells which layer refused the file.
    QString importError(MasterEntity entity, const QString &path)
    {
        try {
            import(entity, path);
        } catch (const XlsxError &e) {
            return e.message();
        } catch (const DatabaseException &e) {
            return u"database: "_s + e.message();
        }
        return u"<no error>"_s;
    }

    // Messages gathered since init(), kept between calls because toast() is polled repeatedly by
    // QTRY_COMPARE and each poll may collect only what is new.
    QStringList _seen;
    // Every toast so far, messages only.
    QString toast()
    {
        // section(" | ", 1) drops the text before the first separator and keeps the rest,
        // including any later separators. A toast without a separator would add an empty string.
        for (const QString &t : _toasts->take())
            _seen << t.section(u" | "_s, 1);
        return _seen.join(u" / "_s);
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
        _seen.clear();
    }
    void cleanup()
    {
        // The hook set in suppliers() captures a local counter by reference. It has to go after
        // every test, or a later supplier import would write to a variable that no longer exists.
        ImportService::setSuppliersReload({});
        // The registered objects are dropped before the environment they were started in, so _env
        // goes last.
        Registry::clear();
        _toasts.reset();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    void customers_data()
    {
        QTest::addColumn<Rows>("sheet");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<QString>("stored"); // name|phone|email|gstin|address|city|pincode|state_code
        QTest::addColumn<QString>("warning");
        // The header shared by most rows. A data row may be shorter than it, in which case the
        // missing cells count as empty: {"A"} alone is a customer with no phone or GSTIN and the
        // profile's state.
        const QVariantList header{u"Customer Name*"_s, u"Phone"_s, u"GSTIN"_s, u"State Code"_s};
        QTest::newRow("a header row alone: nothing, no warning") << Rows{header} << true << 0 << "" << "";
        QTest::newRow("an empty sheet") << Rows{} << true << 0 << "" << "";
        QTest::newRow("no state column: the business's state")
            << Rows{{u"Name"_s, u"City"_s}, {u"Asha Stores"_s, u"Pune"_s}} << true << 1 << "Asha Stores|||||Pune||27"
            << "";
        // Without a profile there is no state to fall back on, and a customer needs one, so row 2
        // counts as invalid instead of being stored with an empty state.
        QTest::newRow("no state and no business profile: skipped")
            << Rows{{u"Name"_s}, {u"Asha Stores"_s}} << false << 0 << "" << "1 row(s) skipped: 1 invalid (rows 2)";
        // The cell holds the number 7, and the stored code is always two digits, so it is padded
        // to "07".
        QTest::newRow("state 7 stored as 07")
            << Rows{header, {u"Delhi Mart"_s, blank, blank, 7}} << true << 1 << "Delhi Mart|||||||07" << "";
        // The first two digits of a GSTIN are its state code. Here they are 29 while the state
        // column says 27, and the disagreement rejects the row.
        QTest::newRow("GSTIN of another state: skipped")
            << Rows{header, {u"Ravi"_s, blank, u"29AAACR5055K1Z3"_s, u"27"_s}} << true << 0 << ""
            << "1 row(s) skipped: 1 invalid (rows 2)";
        QTest::newRow("GSTIN typed in lower case with spaces: trimmed, upper case")
            << Rows{header, {u"Ravi"_s, blank, u"  29aaacr5055k1z3 "_s, u"29"_s}} << true << 1
            << "Ravi|||29AAACR5055K1Z3||||29" << "";
        // The check looks past the +91 prefix and the spaces, but the stored text keeps them.
        QTest::newRow("+91 and spaces: checked, stored as typed")
            << Rows{header, {u"Asha"_s, u"+91 98765 43210"_s, blank, blank}} << true << 1 << "Asha|+91 98765 43210||||||27"
            << "";
        // The number is too large for a 32-bit int and arrives as a double. It must come out as
        // ten plain digits, with no exponent and no ".0".
        QTest::newRow("a ten-digit phone number cell")
            << Rows{header, {u"Asha"_s, 9876543210.0, blank, 27}} << true << 1 << "Asha|9876543210||||||27" << "";
        QTest::newRow("Customer Name* header") << Rows{{u"Customer Name*"_s}, {u"A"_s}} << true << 1 << "A|||||||27" << "";
        QTest::newRow("customer name header with spaces") << Rows{{u"  customer name  "_s}, {u"B"_s}} << true << 1
                                                         << "B|||||||27" << "";
        QTest::newRow("NAME header") << Rows{{u"NAME"_s}, {u"C"_s}} << true << 1 << "C|||||||27" << "";
        // The choice is made for each row, and by the order of accepted names, not of columns. In
        // row 2 "Customer Name" beats "Name" although it stands to the right, giving "long"; in
        // row 3 it is blank, so the value falls back to "only".
        QTest::newRow("the first accepted header with a value wins")
            << Rows{{u"Name"_s, u"Customer Name"_s}, {u"short"_s, u"long"_s}, {u"only"_s, blank}} << true << 2
            << "long|||||||27\nonly|||||||27" << "";
        QTest::newRow("a blank row between data rows counts")
            << Rows{header, {u"A"_s}, {}, {u"B"_s}} << true << 2 << "A|||||||27\nB|||||||27"
            << "1 row(s) skipped: 1 invalid (rows 3)";
        // A customer is recognised by name and phone together, with the name trimmed and compared
        // in any case. " ASHA " with the same phone therefore matches the row just above it, not
        // only rows stored earlier.
        QTest::newRow("a new customer listed twice is inserted once")
            << Rows{header, {u"Asha"_s, u"9876543210"_s}, {u" ASHA "_s, u"9876543210"_s}} << true << 1
            << "Asha|9876543210||||||27" << "1 row(s) skipped: 1 already present";
        QTest::newRow("same name, another phone: a different customer")
            << Rows{header, {u"Asha"_s, u"9876543210"_s}, {u"Asha"_s, u"9123456780"_s}} << true << 2
            << "Asha|9876543210||||||27\nAsha|9123456780||||||27" << "";
        QTest::newRow("state 97 passes the check but is no stored state: invalid")
            << Rows{header, {u"Abroad"_s, blank, blank, u"97"_s}} << true << 0 << ""
            << "1 row(s) skipped: 1 invalid (rows 2)";
        // Row 3 fails on its five-digit phone and row 5 on state 99, while row 4 repeats row 2.
        // Only the invalid rows are listed by number; the repeated one is just counted.
        QTest::newRow("invalid and present apart")
            << Rows{header, {u"A"_s, u"9876543210"_s}, {u"B"_s, u"12345"_s}, {u"a"_s, u"9876543210"_s},
                    {u"C"_s, blank, blank, u"99"_s}}
            << true << 1 << "A|9876543210||||||27" << "3 row(s) skipped: 2 invalid (rows 3, 5), 1 already present";
        // Six rows without a name fail. The count stays exact at 6, but the list stops after rows
        // 2 to 6 and an ellipsis stands for row 7.
        QTest::newRow("only the first five invalid rows are named")
            << Rows{header, {blank, u"1"_s}, {blank, u"2"_s}, {blank, u"3"_s}, {blank, u"4"_s}, {blank, u"5"_s},
                    {blank, u"6"_s}}
            << true << 0 << "" << "6 row(s) skipped: 6 invalid (rows 2, 3, 4, 5, 6, …)";
        // "a@b" lacks a dotted domain and "012345" starts with a zero, so both rows fail. In the
        // third row the pincode is a numeric cell and is stored as the digits 411001.
        QTest::newRow("e-mail and pincode checked")
            << Rows{{u"Name"_s, u"Email"_s, u"Pincode"_s}, {u"A"_s, u"a@b"_s, blank}, {u"B"_s, blank, u"012345"_s},
                    {u"C"_s, u"c@shop.in"_s, 411001}}
            << true << 1 << "C||c@shop.in||||411001|27" << "2 row(s) skipped: 2 invalid (rows 2, 3)";
    }
    void customers()
    {
        QFETCH(Rows, sheet);
        QFETCH(bool, profile);
        QFETCH(int, inserted);
        QFETCH(QString, stored);
        QFETCH(QString, warning);
        start(profile);
        const QString path = workbook(_files.filePath(u"customers.xlsx"_s), sheet);
        const auto report = import(MasterEntity::customers, path);
        QVERIFY(report);
        QCOMPARE(report->inserted, inserted);
        // The sqlite3 tool separates columns with "|" and rows with a newline, so the expected
        // text carries one bar for each empty column. Ordering by id shows the rows in the order
        // they were inserted, which is that of the sheet.
        QCOMPARE(cli(u"SELECT name, phone, email, gstin, address, city, pincode, state_code FROM customers ORDER BY id"_s),
                 stored);
        QTRY_COMPARE(toast(), warning);
        // The list caught up without the documents being read again.
        QCOMPARE(_billing->customers().size(), inserted);
    }

    void items_data()
    {
        QTest::addColumn<Rows>("sheet");
        QTest::addColumn<QString>("stored"); // name|hsn|unit|price|selling|tax|cess|stock|reorder
        QTest::addColumn<QString>("warning");
        // Unit, CESS and reorder level have no column here, so the expected rows also show their
        // defaults: NOS, 0 and 0.
        const QVariantList header{u"Name*"_s, u"HSN/SAC Code"_s, u"Purchase Price"_s, u"Selling Price"_s, u"GST%"_s,
                                  u"Stock"_s};
        // Of the six cells only the price 40 and the stock 10 are numbers typed in. The blank
        // selling price copies the 40 and the blank GST becomes 18.
        QTest::newRow("empty GST is 18, empty selling price the purchase price")
            << Rows{header, {u"Pen"_s, u"9608"_s, 40, blank, blank, 10}} << "Pen|9608|NOS|40.0|40.0|18.0|0.0|10.0|0.0"
            << "";
        // The third row gives GST as 0, which is a real rate and stays 0.0. Only a blank cell gets
        // the default of 18.
        QTest::newRow("GST 101 and a negative stock skip their rows")
            << Rows{header, {u"A"_s, blank, 1, 2, 101, 1}, {u"B"_s, blank, 1, 2, 5, -1}, {u"C"_s, blank, 1, 2, 0, 0}}
            << "C||NOS|1.0|2.0|0.0|0.0|0.0|0.0" << "2 row(s) skipped: 2 invalid (rows 2, 3)";
        // 12345 has five digits and is refused, while the six digits of 998361 are accepted. Both
        // are numeric cells, and the code is stored without decimals. A blank purchase price
        // becomes 0.0, and the selling price follows it.
        QTest::newRow("HSN of five digits skipped")
            << Rows{header, {u"A"_s, 12345}, {u"B"_s, 998361}} << "B|998361|NOS|0.0|0.0|18.0|0.0|0.0|0.0"
            << "1 row(s) skipped: 1 invalid (rows 2)";
        QTest::newRow("names compared trimmed and in any case")
            << Rows{header, {u"Gel Pen"_s}, {u"  gel pen"_s}} << "Gel Pen||NOS|0.0|0.0|18.0|0.0|0.0|0.0"
            << "1 row(s) skipped: 1 already present";
        // 1e12 is over the limit and 1e11 is within it, so only the second item is stored, with
        // its selling price again copied from the purchase price.
        QTest::newRow("a price past the largest amount a bill takes")
            << Rows{header, {u"A"_s, blank, 1e12}, {u"B"_s, blank, 1e11}} << "B||NOS|100000000000.0|100000000000.0|18.0|0.0|0.0|0.0"
            << "1 row(s) skipped: 1 invalid (rows 2)";
        // A price typed as text is accepted if it reads as a plain number, as "12.5" does. The
        // thousands separator in "1,000" makes it invalid; it is not read as 1 or as 1000.
        QTest::newRow("a number that is not one")
            << Rows{header, {u"A"_s, blank, u"1,000"_s}, {u"B"_s, blank, u"12.5"_s}} << "B||NOS|12.5|12.5|18.0|0.0|0.0|0.0"
            << "1 row(s) skipped: 1 invalid (rows 2)";
    }
    void items()
    {
        QFETCH(Rows, sheet);
        QFETCH(QString, stored);
        QFETCH(QString, warning);
        start();
        import(MasterEntity::items, workbook(_files.filePath(u"items.xlsx"_s), sheet));
        QCOMPARE(cli(u"SELECT name, hsn_code, unit, price, selling_price, tax_rate, cess_rate, current_stock, "
                     "reorder_level FROM items ORDER BY id"_s),
                 stored);
        QTRY_COMPARE(toast(), warning);
        // Opening stock goes into the item alone: no stock movement is written.
        QCOMPARE(cli(u"SELECT COUNT(*) FROM sys_inventory_logs"_s), u"0"_s);
    }

    // A workbook LibreOffice wrote, with 18 % typed as a percentage (stored as 0.18).
    void percentCellsImportAsGstRates()
    {
        start();
        QTemporaryDir dir;
        const QStringList made = convert({QFINDTESTDATA("../data/xlsx/items.fods")}, u"xlsx"_s, dir.path());
        QCOMPARE(made.size(), 1);
        const auto report = import(MasterEntity::items, made.first());
        // A report is expected here, since the file has data rows. The values below show that 0.18
        // in a percentage cell became the rate 18.0, the same as a typed 18 would.
        QCOMPARE(report->inserted, 2);
        QCOMPARE(cli(u"SELECT name, hsn_code, price, selling_price, tax_rate, cess_rate, current_stock FROM items "
                     "ORDER BY id"_s),
                 u"Basmati Rice 5kg|1006|400.0|400.0|5.0|0.0|40.0\nGel Pen|9608|7.5|7.5|18.0|12.0|250.0"_s);
        QCOMPARE(_billing->items().size(), 2);
    }

    void suppliers_data()
    {
        QTest::addColumn<Rows>("sheet");
        QTest::addColumn<QString>("stored"); // name|gstin|state_code (NULL shown as <null>)|ifsc_code|upi_id
        QTest::addColumn<QString>("warning");
        const QVariantList header{u"Name*"_s, u"GSTIN"_s, u"State Code"_s, u"IFSC Code"_s, u"UPI ID"_s};
        // A supplier without a state stays without one, even though start() has set up a profile
        // with state 27. Only customers take over the business's state.
        QTest::newRow("no state code: stored as NULL, not as an empty text")
            << Rows{header, {u"XYZ"_s}} << "XYZ||<null>||" << "";
        QTest::newRow("IFSC in lower case: stored upper case")
            << Rows{header, {u"XYZ"_s, blank, 27, u" sbin0001234 "_s, u"xyz@okaxis"_s}} << "XYZ||27|SBIN0001234|xyz@okaxis"
            << "";
        QTest::newRow("state 97 and 28 are no stored states: invalid, not present")
            << Rows{header, {u"A"_s, blank, 97}, {u"B"_s, blank, u"28"_s}, {u"C"_s, u"27AAPFU0939F1ZV"_s, 27}}
            << "C|27AAPFU0939F1ZV|27||" << "2 row(s) skipped: 2 invalid (rows 2, 3)";
        // The UPI id needs an "@". An IFSC has a zero as its fifth character, where "SBIN1234567"
        // has a 1.
        QTest::newRow("a bad UPI id or IFSC skips the row")
            << Rows{header, {u"A"_s, blank, blank, blank, u"no-at-sign"_s}, {u"B"_s, blank, blank, u"SBIN1234567"_s}}
            << "" << "2 row(s) skipped: 2 invalid (rows 2, 3)";
    }
    void suppliers()
    {
        QFETCH(Rows, sheet);
        QFETCH(QString, stored);
        QFETCH(QString, warning);
        start();
        int reloads = 0;
        // The hook stands in for whatever reloads the supplier list and merely counts its calls.
        // Capturing the counter by reference works because the hook is removed in cleanup(),
        // before another test can run it.
        ImportService::setSuppliersReload([&reloads]() -> QCoro::Task<> {
            ++reloads;
            co_return;
        });
        import(MasterEntity::suppliers, workbook(_files.filePath(u"suppliers.xlsx"_s), sheet));
        // The tool prints NULL and an empty text alike, so COALESCE makes the NULL visible and the
        // two can be told apart.
        QCOMPARE(cli(u"SELECT name, gstin, COALESCE(state_code, '<null>'), ifsc_code, upi_id FROM suppliers ORDER BY id"_s),
                 stored);
        QTRY_COMPARE(toast(), warning);
        // The list is reloaded once for a whole import, not once for each row, and not at all when
        // nothing was stored.
        QCOMPARE(reloads, stored.isEmpty() ? 0 : 1);
    }

    // A disk that fills up mid-file: the import ends, the table is as it was.
    void diskFullLeavesTheTableUnchanged()
    {
        start();
        // One row exists beforehand, so the final check can tell an undone import from an emptied
        // table.
        exec(u"INSERT INTO customers (name, state_code) VALUES ('Already here', '27')"_s);
        Rows rows{{u"Name"_s, u"Billing Address"_s}};
        // 400 addresses of 300 characters are about 120,000 characters, far more than two extra
        // pages hold at SQLite's default page size. The limit is therefore hit after some rows
        // have already gone in.
        for (int i = 0; i < 400; ++i)
            rows << QVariantList{u"Customer %1"_s.arg(i), QString(300, QChar(u'a' + i % 26))};
        const QString path = workbook(_files.filePath(u"many.xlsx"_s), rows);
        // SQLite keeps max_page_count per connection and does not store it in the file, so it is
        // set through the application's own database object and not with the sqlite3 tool.
        await(db().withConnection<int>(std::function<int(DbExecutor &)>([](DbExecutor &ex) {
            const qint64 pages = ex.rawQuery(u"PRAGMA page_count"_s).first().at(0).toLongLong();
            ex.rawQuery(u"PRAGMA max_page_count = %1"_s.arg(pages + 2));
            return 0;
        })));
        const QString error = importError(MasterEntity::customers, path);
        QVERIFY2(error.startsWith(u"database: database or disk is full"_s), qPrintable(error));
        // Lifts the limit again, so that nothing which runs on this connection afterwards fails
        // for lack of pages.
        await(db().withConnection<int>(std::function<int(DbExecutor &)>([](DbExecutor &ex) {
            ex.rawQuery(u"PRAGMA max_page_count = 1073741823"_s);
            return 0;
        })));
        // The import is all or nothing: the customers inserted before the failure are gone too.
        QCOMPARE(cli(u"SELECT name FROM customers"_s), u"Already here"_s);
        // importFile() reports a failure by throwing and shows no toast. The "Import failed" toast
        // belongs to the calls the screens make, as screensHearBack() checks.
        QCOMPARE(toast(), QString());
    }

    // An undecodable file is refused before anything is written.
    void undecodableFilesWriteNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("an old .xls workbook")
            << "xls" << u"customers.xls is an old .xls workbook: save it as .xlsx and import again"_s;
        QTest::newRow("a missing shared string") << "sst" << u"Sheet \"Customers\", cell A3: shared string 5 does not exist"_s;
    }
    void undecodableFilesWriteNothing()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        start();
        QString path;
        if (kind == u"xls") {
            path = _files.filePath(u"customers.xls"_s);
            // Declared inside this branch so that it is closed, and its contents are on disk,
            // before the import below opens the path.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(1024, '\0'));
        } else {
            path = _files.filePath(u"broken.xlsx"_s);
            // The table holds two strings, numbered 0 and 1, so A1 and A2 read as "Name" and
            // "Asha" while A3 asks for number 5. Row 2 alone would be a good customer, which is
            // what makes the empty table below proof that the whole sheet is decoded before any
            // insert.
            QVERIFY(writeZip(path, workbookParts(sheetXml("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>"
                                                          "<row r=\"2\"><c t=\"s\"><v>1</v></c></row>"
                                                          "<row r=\"3\"><c t=\"s\"><v>5</v></c></row>"),
                                                 "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
                                                 "main\"><si><t>Name</t></si><si><t>Asha</t></si></sst>")));
        }
        QCOMPARE(importError(MasterEntity::customers, path), message);
        QCOMPARE(cli(u"SELECT COUNT(*) FROM customers"_s), u"0"_s);
    }

    // Each template imports its sample once; the second time the row is already present. A second
    // template gets a new name instead of replacing one the user may have filled in.
    void templatesRoundTrip_data()
    {
        QTest::addColumn<int>("entity");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("stored");
        QTest::newRow("customers") << int(MasterEntity::customers) << "Customer_Import_Template" << "Customers"
                                   << "SELECT name, phone, gstin, city, pincode, state_code FROM customers";
        QTest::newRow("items") << int(MasterEntity::items) << "Item_Import_Template" << "Items"
                               << "SELECT name, hsn_code, unit, price, selling_price, tax_rate, cess_rate, "
                                  "current_stock, reorder_level FROM items";
        QTest::newRow("suppliers") << int(MasterEntity::suppliers) << "Supplier_Import_Template" << "Suppliers"
                                   << "SELECT name, gstin, phone, state_code, bank_name, account_number, ifsc_code, "
                                      "upi_id FROM suppliers";
    }
    void templatesRoundTrip()
    {
        QFETCH(int, entity);
        QFETCH(QString, file);
        QFETCH(QString, sheet);
        QFETCH(QString, stored);
        start();
        const auto e = MasterEntity(entity);
        const auto path = await(ImportService::writeTemplate(e));
        // The template lands in the Documents folder of the test environment. A missing path would
        // compare as an empty string and fail here, before it is dereferenced below.
        QCOMPARE(path.value_or(QString()), _env->path(u"Documents/"_s + file + u".xlsx"_s));
        QCOMPARE(import(e, *path)->inserted, 1);
        const auto second = import(e, *path);
        QCOMPARE(second->inserted, 0);
        QCOMPARE(second->present, 1);
        QCOMPARE(second->invalid, 0);
        // This is the only toast so far: neither writing the template nor the first import, which
        // skipped nothing, has shown one.
        QTRY_COMPARE(toast(), u"1 row(s) skipped: 1 already present"_s);

        // Row 0 of templateRows() is the header and row 1 the sample, the same two rows that the
        // file must show in LibreOffice further down.
        const QStringList samples = ImportService::templateRows(e).at(1);
        const QString row = cli(stored);
        // Left out are values that not every query selects; the one for customers, for instance,
        // reads neither e-mail nor address. The rest are searched for anywhere in the stored row,
        // so this shows that a value arrived, not in which column.
        for (const QString &sample : samples)
            if (!sample.contains(u'@') && sample != u"NOS"_s && sample != u"123 Main Street"_s &&
                sample != u"456 Industrial Area"_s && sample != u"XYZ Suppliers"_s && sample != u"Pune"_s &&
                sample != u"Pune Main Branch"_s && sample != u"411001"_s)
                QVERIFY2(row.contains(sample), qPrintable(sample + u" not in "_s + row));

        // The first file is still there, so the name gets " (2)" before the extension.
        const auto again = await(ImportService::writeTemplate(e));
        QCOMPARE(again.value_or(QString()), _env->path(u"Documents/"_s + file + u" (2).xlsx"_s));

        // LibreOffice opens it: one sheet, headers and sample as text.
        QTemporaryDir dir;
        const QStringList fods = convert({*path}, u"fods"_s, dir.path());
        QCOMPARE(fods.size(), 1);
        const QList<OdsSheet> sheets = readFods(fods.first());
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.first().name, sheet);
        QCOMPARE(describe(sheets.first()),
                 (QStringList{ImportService::templateRows(e).at(0).join(u'|'), samples.join(u'|')}));
        // Every sample cell must be text, so that phone and account numbers and codes such as "07"
        // keep their digits when a user edits the file in a spreadsheet program.
        for (const OdsCell &c : sheets.first().rows.at(1))
            QCOMPARE(c.type, u"string"_s);
    }

    // Exports re-import as present, and LibreOffice reads them with numbers as numbers.
    void exportsReimportAsPresent()
    {
        start();
        exec(u"INSERT INTO customers (name, phone, email, gstin, address, city, pincode, state_code) VALUES "
             "('Asha Stores', '9876543210', 'asha@example.in', '27AAPFU0939F1ZV', '12 MG Road', 'Pune', '411001', '27')"_s);
        exec(u"INSERT INTO customers (name, state_code) VALUES ('Ravi Traders', '29')"_s);
        // As the export below shows, 250 is the stock, 18 the GST rate and 20 the reorder level.
        // The prices of 50 and 100 come from the fixture.
        addItem(u"Gel Pen"_s, 250, 18, u"9608"_s, 20);
        exec(u"INSERT INTO items (name, unit, price, selling_price, tax_rate) VALUES ('Service Visit', 'HRS', 0, 499.5, 18)"_s);
        // The rows were inserted past the controller, and the exports are given its lists, so
        // without this refresh they would miss the new customers and items.
        await(_billing->refreshData());

        const auto customers = await(ImportService::exportCustomers(_billing->customers()));
        const auto items = await(ImportService::exportItems(_billing->items()));
        QVERIFY(customers && items);
        QVERIFY(QFileInfo(*customers).fileName().startsWith(u"Customers_Export_"_s));
        QVERIFY(QFileInfo(*items).fileName().startsWith(u"Items_Export_"_s));
        QTRY_COMPARE(toast(), u"2 customer(s) exported / 2 product/item(s) exported"_s);
        // Both export messages have been checked; the toasts of the imports that follow start a
        // new list.
        _seen.clear();

        const auto c = import(MasterEntity::customers, *customers);
        const auto i = import(MasterEntity::items, *items);
        // The order is inserted, present, invalid. Two present and none invalid means that each
        // exported row passes the import's own checks and still matches the record it came from.
        QCOMPARE((QList<int>{c->inserted, c->present, c->invalid}), (QList<int>{0, 2, 0}));
        QCOMPARE((QList<int>{i->inserted, i->present, i->invalid}), (QList<int>{0, 2, 0}));

        QTemporaryDir dir;
        const QStringList fods = convert({*customers, *items}, u"fods"_s, dir.path());
        QCOMPARE(fods.size(), 2);
        // No value here carries the "n:" mark that describe() puts before numbers: phone, pincode
        // and state code are exported as text.
        QCOMPARE(describe(readFods(fods.at(0)).first()),
                 (QStringList{u"Customer Name*|Phone|Email|GSTIN|Billing Address|City|Pincode|State Code"_s,
                              u"Asha Stores|9876543210|asha@example.in|27AAPFU0939F1ZV|12 MG Road|Pune|411001|27"_s,
                              u"Ravi Traders|||||||29"_s}));
        // Prices, rates and quantities are numeric cells, hence "n:", while the HSN code stays
        // text. Zeros are written as 0 and not left blank, as the purchase price of Service Visit
        // shows.
        QCOMPARE(describe(readFods(fods.at(1)).first()),
                 (QStringList{u"Name*|HSN/SAC Code|Unit|Purchase Price|Selling Price|GST%|CESS%|Stock|Reorder Level"_s,
                              u"Gel Pen|9608|NOS|n:50|n:100|n:18|n:0|n:250|n:20"_s,
                              u"Service Visit||HRS|n:0|n:499.5|n:18|n:0|n:0|n:0"_s}));
    }

    void emptyExportsWriteNothing()
    {
        start();
        // An empty list gives an empty result and a message instead of a workbook with nothing but
        // headers, and the folder check below confirms that no file was created.
        QVERIFY(!await(ImportService::exportCustomers({})));
        QVERIFY(!await(ImportService::exportItems({})));
        QTRY_COMPARE(toast(), u"No customers available to export / No products/items available to export"_s);
        QCOMPARE(QDir(_env->path(u"Documents"_s)).entryList(QDir::Files), QStringList());
    }

    // The screens' side: a URL in, a signal out, busy meanwhile; a failure also tells the user.
    void screensHearBack()
    {
        start();
        ImportService *service = ImportService::instance();
        // Both spies are attached before the first call, so no signal can be missed.
        QSignalSpy finished(service, &ImportService::importFinished);
        QSignalSpy failed(service, &ImportService::importFailed);
        const QString good = workbook(_files.filePath(u"good.xlsx"_s), Rows{{u"Name"_s}, {u"Asha"_s}, {u"Ravi"_s}});
        service->importCustomersFromFile(QUrl::fromLocalFile(good));
        // The call returns while the import is still under way, and busy() is already true at that
        // point. The waiting comparison below runs the event loop that lets it finish.
        QVERIFY(service->busy());
        QTRY_COMPARE(finished.size(), 1);
        // The signal carries the entity's name and the number of rows inserted, here Asha and
        // Ravi.
        QCOMPARE(finished.first(), (QVariantList{u"customers"_s, 2}));
        QVERIFY(!service->busy());

        const QString bad = _files.filePath(u"bad.xlsx"_s);
        QFile f(bad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
        // Unlike the files made by workbook(), this one stays in scope, so it must be closed by
        // hand to get its buffered text onto the disk before the import reads it.
        f.close();
        service->importItemsFromFile(QUrl::fromLocalFile(bad));
        QTRY_COMPARE(failed.size(), 1);
        QCOMPARE(failed.first().at(0).toString(), u"items"_s);
        QVERIFY(failed.first().at(1).toString().startsWith(u"bad.xlsx is not an .xlsx workbook or is damaged"_s));
        QTRY_VERIFY(toast().startsWith(u"Import failed: bad.xlsx is not an .xlsx workbook"_s));

        // An empty URL is turned down within the call itself, so the second failure is there at
        // once and needs no waiting comparison.
        service->importSuppliersFromFile(QUrl());
        QCOMPARE(failed.size(), 2);
        QCOMPARE(failed.last().at(1).toString(), u"No file chosen"_s);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(ImportServiceTest)
#include "import_service_test.moc"
