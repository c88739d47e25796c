// The customers list and a customer's details, driven through the application's own frame at 1280 and
// 390 wide.
#include "sales_screen_support.h"

#include "../services/spreadsheet_support.h"
#include "services/spreadsheet_seams.h"
#include "views/sales/customer_detail_controller.h"
#include "views/sales/customer_directory_model.h"

#include <QAbstractItemModelTester>
#include <QRegularExpression>

using namespace SalesScreens;

namespace {

// A cell of text as Excel writes one without a shared-strings table.
QByteArray cell(const char *text)
{
    // The text goes in as it stands, without XML escaping, so a cell given here must not hold an
    // ampersand or an angle bracket.
    return QByteArray("<c t=\"inlineStr\"><is><t>") + text + "</t></is></c>";
}

// An empty string becomes an empty cell instead of being left out. The cells carry no reference,
// so position alone gives their column, and a dropped one would move everything after it to the
// left.
QByteArray row(std::initializer_list<const char *> cells)
{
    QByteArray out("<row>");
    for (const char *c : cells)
        out += *c ? cell(c) : QByteArray("<c/>");
    return out + "</row>";
}

// One part of a written workbook, read by the unzip tool.
QString zipPart(const QString &path, const QString &part)
{
    QProcess p;
    p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, part});
    // An unzip that is missing, runs past ten seconds or exits with an error gives a null string.
    // Callers see a failure as a part without text, so their comparisons fail and the test does
    // not hang.
    return p.waitForFinished(10000) && p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// The texts of a one-sheet workbook in order, whether its cells hold them or a shared-strings table.
QStringList cellTexts(const QString &path)
{
    QStringList out;
    // The pattern lets the t tag carry attributes. XML entities in a text are returned undecoded.
    static const QRegularExpression text(QStringLiteral("<t[^>]*>([^<]*)</t>"));
    // A part the workbook lacks reads as an empty string and adds nothing. With a shared-strings
    // table the order is the table's, and with inline cells it is the sheet's, row by row.
    for (const QString &part : {QStringLiteral("xl/sharedStrings.xml"), QStringLiteral("xl/worksheets/sheet1.xml")})
        for (const auto &m : text.globalMatch(zipPart(path, part)))
            out << m.captured(1);
    return out;
}

} // namespace

// Each test seeds the database, opens CustomerView at the width of its data row and works the
// screen by object name. Results are checked in three places: the text on screen, the model behind
// it and the database through cli. Steps that may finish later are polled with qWaitFor, and steps
// expected to act at once are compared directly, so adding or dropping a wait changes what is
// tested.
class CustomerScreensTest : public SalesScreens::ScreenTest {
    Q_OBJECT

    CustomerDirectoryModel *directory() const
    {
        // Looked up by object name at every call, and null while no customers list is there.
        // names() uses the result unchecked, so it may be called only once the list is open.
        return _w.rootItem()->findChild<CustomerDirectoryModel *>(QStringLiteral("customers.model"));
    }
    CustomerDetailController *detail() const
    {
        // Null until the detail view has been opened, so the caller waits for that screen first.
        return _w.rootItem()->findChild<CustomerDetailController *>(QStringLiteral("customerDetail.controller"));
    }
    // "Import from Excel", the workbook picked in the file dialog: the spinner shows only once it is.
    bool importThroughMenu(const QString &file, bool mobile)
    {
        // The dialog is not worked by hand: its file is set beforehand, the menu entry opens it,
        // and accept is then invoked on it as if the user had confirmed.
        QObject *picker = _w.object(QStringLiteral("customers.importMenu.fileDialog"));
        if (!picker)
            return false;
        picker->setProperty("selectedFile", QUrl::fromLocalFile(file));
        if (!choose(QStringLiteral("customers.importMenu"), QStringLiteral("import"), mobile) ||
            !QTest::qWaitFor([&] { return picker->property("visible").toBool(); }))
            return false;
        // A spinner already open here, with the picker still showing and no file confirmed, fails
        // the helper.
        if (_w.opened(QStringLiteral("customers.importMenu.progress")))
            return false;
        // True means only that accept could be invoked. The import itself may still be running or
        // may fail, so callers wait for the progress popup to go and then read the toasts.
        return QMetaObject::invokeMethod(picker, "accept");
    }
    QStringList names() const
    {
        // Names are read in the model's row order, so comparing this list checks sorting and
        // filtering together.
        QStringList out;
        for (int i = 0; i < directory()->rowCount(); ++i)
            out << directory()->data(directory()->index(i, 0), CustomerDirectoryModel::NameRole).toString();
        return out;
    }

private slots:
    // 1199 is one below the width at which the table appears, so it shows cards while menus still
    // work as on a desktop. 390 has both the cards and the phone's sheets.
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
        // Two separate limits: below 600 choose() goes the phone's way, and from 1200 the list is
        // a table. At 1199 both flags are false.
        const bool mobile = width < 600;
        // From 1200 wide a table, below it cards.
        const bool table = width >= 1200;
        const QString first = table ? "customers.row0" : "customers.card0";
        seedShop();
        // One unit comes to 118, so the two units here make Asha's 236. This is the first
        // document, and its id of 1 is what the payment queries further down expect.
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2);
        addDocument("INV/2026/0002", "2026-03-02", "INVOICE", 1, 1, 0, "CANCELLED");
        // The last argument is the amount paid: all of Ravi's 118, which leaves him owing nothing
        // while his sales stay 118.
        addDocument("INV/2026/0003", "2026-03-03", "INVOICE", 2, 1, 118);
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("CustomerView"), {width, 820}));
        CustomerDirectoryModel *m = directory();
        QVERIFY(m);
        // The tester watches the model through all the sorting, searching and deleting below, and
        // reports a wrong signal or index as a test failure.
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Before any choice is made the list is sorted by name, ascending.
        QCOMPARE(names(), (QStringList{"Asha Stores", "Om Sai", "Ravi Traders"}));
        QCOMPARE(_w.shown(QStringLiteral("customers.table")), table);
        QCOMPARE(_w.shown(QStringLiteral("customers.list")), !table);
        // No spreadsheets registered: no "Import / Template" menu.
        QVERIFY(_w.item(QStringLiteral("customers.importMenu")));
        // The item has to exist and be hidden. Without the lookup before it, a misspelt object
        // name would pass as hidden too.
        QVERIFY(!_w.shown(QStringLiteral("customers.importMenu")));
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
            // An empty e-mail hides its line altogether, whereas a missing phone or GSTIN shows a
            // placeholder.
            QVERIFY(!_w.shown(QStringLiteral("customers.row2.email")));
            QCOMPARE(_w.text("customers.row2.orders"), QStringLiteral("1"));
            QCOMPARE(_w.text("customers.row1.sales"), QStringLiteral("₹0.00"));
        } else {
            QCOMPARE(_w.text("customers.card0.orders"), QStringLiteral("1 orders"));
            // A card writes the sum without paise, where the table writes ₹236.00 for the same
            // customer.
            QCOMPARE(_w.text("customers.card0.sales"), QStringLiteral("₹236"));
        }
        _w.shot(QStringLiteral("customers-%1").arg(width));

        QVERIFY(choose("customers.sort", "2", mobile));
        // A phone's sheet hands the choice over once it has closed.
        QVERIFY(QTest::qWaitFor([&] { return m->sortField() == CustomerDirectoryModel::BySales; }));
        // Changing the field keeps the ascending direction: 0 for Om Sai, 118 for Ravi, 236 for
        // Asha. Ravi's paid invoice still counts, since sales are what was invoiced and not what
        // is owed.
        QCOMPARE(names(), (QStringList{"Om Sai", "Ravi Traders", "Asha Stores"}));
        QVERIFY(click("customers.direction"));
        QCOMPARE(names(), (QStringList{"Asha Stores", "Ravi Traders", "Om Sai"}));

        // The digits are part of Om Sai's phone number and of no name. The row count is polled
        // because the list need not be filtered yet when the typing returns.
        QVERIFY(_w.type(QStringLiteral("customers.search.input"), QStringLiteral("91234")));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 1; }, 2000));
        QCOMPARE(names(), QStringList{"Om Sai"});
        QVERIFY(_w.type(QStringLiteral("customers.search.input"), QStringLiteral("zzz")));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 0; }, 2000));
        QCOMPARE(_w.text("customers.noResults"), QStringLiteral("No results for \"zzz\""));
        QVERIFY(click("customers.search.clear"));
        // Clearing the search has to bring all three rows back at once, so there is no wait here.
        QCOMPARE(m->rowCount(), 3);

        // Asha's details: one invoice that counts, 236 owed.
        QVERIFY(click(table ? first + ".open" : first));
        QVERIFY(_w.waitForScreen(QStringLiteral("CustomerDetailView")));
        CustomerDetailController *d = detail();
        QVERIFY(d);
        QCOMPARE(_w.text("customerDetail.name"), QStringLiteral("Asha Stores"));
        QCOMPARE(_w.text("customerDetail.figure.count"), QStringLiteral("1"));
        QCOMPARE(_w.text("customerDetail.figure.balance"), QStringLiteral("₹236.00"));
        // The payments load on their own after the screen is up, and the note about having none is
        // compared only once that has ended.
        QVERIFY(QTest::qWaitFor([&] { return !d->paymentsLoading(); }));
        QCOMPARE(_w.text("customerDetail.paymentsNote"), QStringLiteral("No payments recorded"));
        _w.shot(QStringLiteral("customer-detail-%1").arg(width));

        // Created before the first click whose message is checked, so that take() has that toast
        // to return.
        BillingFixture::Toasts toasts;
        QVERIFY(click("customerDetail.collect"));
        QVERIFY(_w.waitOpened(QStringLiteral("customerDetail.collectDialog")));
        QVERIFY(_w.type(QStringLiteral("customerDetail.collectDialog.amount"), QStringLiteral("0")));
        QVERIFY(click("customerDetail.collectDialog.record"));
        QCOMPARE(toasts.take(), QStringList{"Invalid Amount | Payment amount must be greater than zero"});
        // A refused amount leaves the dialog open, and the next amount is typed into the same one.
        QVERIFY(_w.opened(QStringLiteral("customerDetail.collectDialog")));
        QVERIFY(_w.type(QStringLiteral("customerDetail.collectDialog.amount"), QStringLiteral("100")));
        QVERIFY(click("customerDetail.collectDialog.record"));
        QVERIFY(_w.waitGone(QStringLiteral("customerDetail.collectDialog")));
        // The lump sum lands on invoice 1 alone. The cancelled invoice 2 gets no share, and the
        // mode is CASH although none was picked.
        QCOMPARE(cli("SELECT invoice_id, amount, payment_mode FROM payments"), QStringLiteral("1|100.0|CASH"));
        QCOMPARE(cli("SELECT paid_amount FROM invoices WHERE id = 1"), QStringLiteral("100.0"));
        // 236 less the 100 just paid leaves 136. The figure and the payment row are polled
        // separately, as either may be refreshed after the dialog has gone.
        QVERIFY(QTest::qWaitFor([&] { return _w.text("customerDetail.figure.balance") == QStringLiteral("₹136.00"); }));
        QVERIFY(QTest::qWaitFor([&] { return _w.shown(QStringLiteral("customerDetail.payment0")); }));
        QCOMPARE(_w.text("customerDetail.payment0.amount"), QStringLiteral("₹100.00"));
        // The payment's amount ends at the panel's edge, as the invoices' chips do.
        const qreal amountRight = AppWindow::sceneRect(_w.item(QStringLiteral("customerDetail.payment0.amount"))).right();
        const qreal chipRight = AppWindow::sceneRect(_w.item(QStringLiteral("customerDetail.invoice0.status"))).right();
        // Right edges up to 2 apart pass, and a failure prints both positions.
        QVERIFY2(qAbs(amountRight - chipRight) <= 2, qPrintable(QStringLiteral("%1 vs %2").arg(amountRight).arg(chipRight)));
        _w.shot(QStringLiteral("customer-paid-%1").arg(width));

        // Back on the list, Om Sai goes.
        QVERIFY(click("customerDetail.back"));
        QVERIFY(_w.waitForScreen(QStringLiteral("CustomerView")));
        // The payment changed no sales and the sort is kept, so Om Sai with 0 is still last, at
        // index 2. Cards offer the deletion in their menu instead of on a button.
        if (table)
            QVERIFY(click("customers.row2.delete"));
        else
            QVERIFY(choose("customers.card2.menu", "delete", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("customers.deleteDialog")));
        QCOMPARE(_w.text("customers.deleteDialog.message"), QStringLiteral("Delete \"Om Sai\"? This cannot be undone."));
        QVERIFY(click("customers.deleteDialog.confirm"));
        // The row must leave the database and then the model. m is the pointer fetched at the
        // start, so the list's model has to survive the visit to the details.
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT COUNT(*) FROM customers") == "2"; }));
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 2; }));
    }

    void spreadsheets_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("desktop 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // The "Import / Template" menu over the program's own spreadsheets. A workbook that breaks on its
    // third row is refused whole, its reason said; a good one adds its two new customers (a GSTIN of
    // another state and a customer already present are skipped) and the list shows them. The template
    // and the export of what the search shows are workbooks the unzip tool reads.
    void spreadsheets()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        _billing = startBilling();
        // Done before the screen opens. customers() leaves this step out and expects the same menu
        // to be hidden.
        SpreadsheetSeams::registerSpreadsheets();
        QVERIFY(_w.openScreen(QStringLiteral("CustomerView"), {width, 820}));
        CustomerDirectoryModel *m = directory();
        QVERIFY(m);
        QVERIFY(_w.shown(QStringLiteral("customers.importMenu")));
        QVERIFY(click("customers.importMenu"));
        QVERIFY(QTest::qWaitFor([&] { return !menuEntries(_w, "customers.importMenu").isEmpty(); }));
        QCOMPARE(menuEntries(_w, "customers.importMenu"), (QStringList{"template", "import", "export"}));
        _w.shot(QStringLiteral("customers-sheet-menu-%1").arg(width));
        // The menu is closed again so that the import below starts by opening it itself.
        QVERIFY(closeMenu(_w, "customers.importMenu"));

        // The directory and the workbooks in it go when the test returns, so it has to outlive
        // both imports.
        QTemporaryDir files;
        const QString broken = files.filePath(QStringLiteral("broken.xlsx"));
        // The table holds two strings, numbers 0 and 1, and the third row asks for number 5. The
        // rows before it are sound, so an importer that saved as it read would leave Meera
        // Textiles behind.
        QVERIFY(Spreadsheet::writeZip(
            broken, Spreadsheet::workbookParts(Spreadsheet::sheetXml("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>"
                                                                     "<row r=\"2\"><c t=\"s\"><v>1</v></c></row>"
                                                                     "<row r=\"3\"><c t=\"s\"><v>5</v></c></row>"),
                                               "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                               "<si><t>Name</t></si><si><t>Meera Textiles</t></si></sst>")));
        BillingFixture::Toasts toasts;
        QVERIFY(importThroughMenu(broken, mobile));
        QVERIFY(_w.waitGone(QStringLiteral("customers.importMenu.progress")));
        // The cell has no reference of its own, so the A of A3 comes from its position in the row.
        QCOMPARE(toasts.takeOnceShown(), QStringList{"Import Failed | Sheet \"Customers\", cell A3: shared string 5 does not exist"});
        QCOMPARE(cli("SELECT COUNT(*) FROM customers"), QStringLiteral("3"));

        const QString book = files.filePath(QStringLiteral("customers.xlsx"));
        // This workbook has four of the template's eight columns, so GSTIN comes third here and
        // fourth there. The values still reach the right fields, which shows that columns are
        // found by heading. With the heading as row 1, Other State Co is row 4: its GSTIN starts
        // with 29 while its state code says 27.
        QVERIFY(Spreadsheet::writeZip(
            book, Spreadsheet::workbookParts(Spreadsheet::sheetXml(
                      row({"Customer Name*", "Phone", "GSTIN", "State Code"}) +
                      row({"Meera Textiles", "9988776655", "27AAPFU0939F1ZV", "27"}) + row({"Kiran Foods", "", "", ""}) +
                      row({"Other State Co", "", "29AAACR5055K1Z5", "27"}) + row({"ASHA STORES", "9876543210", "", "27"})))));
        QVERIFY(importThroughMenu(book, mobile));
        QVERIFY(_w.waitGone(QStringLiteral("customers.importMenu.progress")));
        // Three seeded customers and two imported ones make five.
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 5; }));
        // Both toasts are awaited, and the warning about skipped rows has to come before the
        // success.
        QCOMPARE(toasts.takeOnceShown(2), (QStringList{"Import Warning | 2 row(s) skipped: 1 invalid (rows 4), 1 already present",
                                             "Import Successful | 2 customer(s) imported"}));
        // The seeded customers have ids 1 to 3, so anything above came from the workbook. Kiran's
        // blank state code is saved as 27.
        QCOMPARE(cli("SELECT name, phone, gstin, state_code FROM customers WHERE id > 3 ORDER BY id"),
                 QStringLiteral("Meera Textiles|9988776655|27AAPFU0939F1ZV|27\nKiran Foods|||27"));
        QCOMPARE(names(), (QStringList{"Asha Stores", "Kiran Foods", "Meera Textiles", "Om Sai", "Ravi Traders"}));
        // Kiran came without phone and GSTIN and shows as a customer saved without them.
        if (width >= 1200) {
            QCOMPARE(_w.text("customers.row1.phone"), QStringLiteral("—"));
            QCOMPARE(_w.text("customers.row1.gstin"), QStringLiteral("Unregistered"));
        } else {
            // Cards are checked through the model's role: without a phone the line holds the GSTIN
            // label alone. Kiran is at index 1 in the order by name.
            QCOMPARE(m->data(m->index(1, 0), CustomerDirectoryModel::CardLineRole).toString(), QStringLiteral("Unregistered"));
        }
        _w.shot(QStringLiteral("customers-imported-%1").arg(width));

        QVERIFY(choose("customers.importMenu", "template", mobile));
        const QString sheetTemplate = _env->path(QStringLiteral("Documents/Customer_Import_Template.xlsx"));
        // The template goes straight to the Documents folder without a dialog, so the file's
        // appearance is the signal to go on.
        QVERIFY(QTest::qWaitFor([&] { return QFileInfo::exists(sheetTemplate); }));
        QVERIFY(zipPart(sheetTemplate, QStringLiteral("xl/workbook.xml")).contains(QStringLiteral("name=\"Customers\"")));
        // Only the first eight texts, the headings, are compared. Further texts in the template
        // may change without failing this.
        QCOMPARE(cellTexts(sheetTemplate).mid(0, 8), (QStringList{"Customer Name*", "Phone", "Email", "GSTIN",
                                                                     "Billing Address", "City", "Pincode", "State Code"}));

        // Only what the search keeps goes out.
        QVERIFY(_w.type(QStringLiteral("customers.search.input"), QStringLiteral("textiles")));
        // The list has to be down to one row before the export is chosen, or the other customers
        // would be written as well.
        QVERIFY(QTest::qWaitFor([&] { return m->rowCount() == 1; }, 2000));
        QVERIFY(choose("customers.importMenu", "export", mobile));
        QDir documents(_env->path(QStringLiteral("Documents")));
        // Part of the file name varies, so it is matched by pattern. Only one export is made here,
        // which makes taking the first match unambiguous.
        QVERIFY(QTest::qWaitFor([&] { return !documents.entryList({QStringLiteral("Customers_Export_*.xlsx")}).isEmpty(); }));
        const QStringList exported = cellTexts(documents.filePath(documents.entryList({QStringLiteral("Customers_Export_*.xlsx")}).first()));
        QVERIFY2(exported.contains(QStringLiteral("Meera Textiles")), qPrintable(exported.join(u'|')));
        QVERIFY(!exported.contains(QStringLiteral("Asha Stores")));
    }
};

// The test class is declared in a .cpp file, so the moc output for its Q_OBJECT has to be included
// below, after the class.
QTEST_MAIN(CustomerScreensTest)
#include "customer_screens_test.moc"
