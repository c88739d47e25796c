/*
 * Drives the catalogue's forms, expense filter and item histories, and compares the toasts, the
 * stored rows and the texts shown. init() builds an environment, connects the database, adds a
 * shop and two items and registers the controllers; cleanup() takes this down again. Tests with a
 * _data function run once per table row, with init() and cleanup() around each run. A refused
 * submit returns false at once, while an accepted one writes later, so the tests wait for the
 * form's finished signal before they read rows with cli().
 */
#include "controllers/purchase_fixture.h"

#include "utils/registry.h"
#include "views/catalogue/add_stock_form.h"
#include "views/catalogue/catalogue_screens.h"
#include "views/catalogue/expense_screens.h"
#include "views/catalogue/item_history_screens.h"
#include "views/catalogue/supplier_screens.h"

#include <QSignalSpy>

using namespace PurchaseFixture;

// The checks and arithmetic of the item, supplier, expense and category forms, the expense filter and
// the history screens' texts, each against figures worked out by hand and rows read back with sqlite3.
class CatalogueFormsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Both controllers are set again by start() for each run; nothing in this class deletes them.
    BillingController *_billing = nullptr;
    PurchaseController *_purchase = nullptr;
    // Row id of Pen, which the tests use to edit the item or to read its stock back.
    qint64 _pen = 0;

    void start()
    {
        // The items go in before the controllers are registered. Tests that write rows by SQL
        // afterwards call a load or reload on the controller themselves.
        _pen = addShop(); // Pen: stock 10, price 50, selling 100, GST 18, HSN 1001
        addItem(QStringLiteral("sugar"), 0, 5, QStringLiteral("1701"));
        std::tie(_billing, _purchase) = registerControllers();
    }

    // Submits and waits for the write; false when the form refused before writing.
    template <typename Form>
    static bool submitAndWait(Form &form, bool *stored = nullptr)
    {
        // The spy must exist before submit(). wait() counts just the signals that arrive while it
        // waits, so a form that emitted finished inside submit() would make it run out after 5
        // seconds.
        QSignalSpy done(&form, &Form::finished);
        if (!form.submit())
            return false;
        // A timeout gives false as well, and *stored is then left as the caller set it.
        if (!done.wait(5000))
            return false;
        // The first argument of finished tells whether the write succeeded. A true return from
        // this helper means just that the write ended, so callers check both values.
        if (stored)
            *stored = done.first().first().toBool();
        return true;
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        // The order counts: db() is connected once the environment exists, and start() needs the
        // connection for its inserts.
        _env = std::make_unique<TestEnv>();
        await(db().connect());
        start();
    }
    void cleanup()
    {
        // The registry is emptied while the environment still exists. The toast queue is a
        // process-wide instance, so a toast left in it could otherwise show up in the next test.
        Registry::clear();
        ToastQueue::instance()->clear();
        _env.reset();
    }

    // ---- Item form ----

    void itemFormRefuses_data()
    {
        // Each row breaks one rule and keeps the other fields acceptable, so the toast tells which
        // check refused. An empty HSN or selling price is no fault, as the rows that leave them
        // blank show.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hsn");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("selling");
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("cess");
        QTest::addColumn<QString>("toast");
        QTest::newRow("blank name") << "  " << "" << "10" << "" << "18" << "0" << "Invalid Item | Item name is required";
        QTest::newRow("hsn of 5 digits") << "Ink" << "12345" << "10" << "" << "18" << "0"
                                         << "Invalid Item | HSN/SAC must be 4, 6, or 8 digits";
        // Four characters is an allowed length, so this row is refused for the letter alone.
        QTest::newRow("hsn with a letter") << "Ink" << "12A4" << "10" << "" << "18" << "0"
                                           << "Invalid Item | HSN/SAC must be 4, 6, or 8 digits";
        QTest::newRow("purchase 0") << "Ink" << "1234" << "0" << "" << "18" << "0"
                                    << "Invalid Item | Purchase price must be greater than zero";
        QTest::newRow("purchase text") << "Ink" << "" << "ten" << "" << "18" << "0"
                                       << "Invalid Item | Purchase price must be a valid number";
        QTest::newRow("selling negative") << "Ink" << "" << "10" << "-1" << "18" << "0"
                                          << "Invalid Item | Selling price cannot be negative";
        // Just above the upper end of the range; the next row lies below the lower end.
        QTest::newRow("gst 100.5") << "Ink" << "" << "10" << "" << "100.5" << "0"
                                   << "Invalid Item | GST rate must be between 0 and 100";
        QTest::newRow("gst -1") << "Ink" << "" << "10" << "" << "-1" << "0" << "Invalid Item | GST rate must be between 0 and 100";
        QTest::newRow("cess text") << "Ink" << "" << "10" << "" << "18" << "x"
                                   << "Invalid Item | CESS rate must be a valid percentage";
        // start() stored "sugar". The match ignores case and outer blanks, and the toast quotes
        // the name as typed after trimming, not the stored spelling.
        QTest::newRow("duplicate of sugar") << "  Sugar " << "" << "10" << "" << "18" << "0"
                                            << "Duplicate Item | An item named \"Sugar\" already exists.";
    }
    void itemFormRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, hsn);
        QFETCH(QString, purchase);
        QFETCH(QString, selling);
        QFETCH(QString, gst);
        QFETCH(QString, cess);
        QFETCH(QString, toast);
        ItemForm form;
        form.startCreate();
        form.setName(name);
        form.setHsn(hsn);
        form.setPurchaseText(purchase);
        form.setSellingText(selling);
        form.setGstText(gst);
        form.setCessText(cess);
        // The whole table is kept as text, so a refused form that still added or altered a row
        // would show in the comparison below.
        const QString before = cli(QStringLiteral("SELECT * FROM items"));
        Toasts t;
        QVERIFY(!form.submit());
        // Comparing the whole list also proves that one fault raises one toast, not several.
        QCOMPARE(t.take(), QStringList{toast});
        QCOMPARE(cli(QStringLiteral("SELECT * FROM items")), before);
    }

    // Prices typed with GST are stored before it, at the rates the save stores.
    void itemFormStoresPricesBeforeGst_data()
    {
        QTest::addColumn<QString>("gst");
        QTest::addColumn<QString>("cess");
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<bool>("purchaseIncl");
        QTest::addColumn<QString>("selling");
        QTest::addColumn<bool>("sellingIncl");
        QTest::addColumn<QString>("companion"); // of the selling price
        QTest::addColumn<QString>("row");       // price|selling_price|tax_rate|cess_rate
        // 118 / 1.18 = 100 for the selling price; the purchase price was typed without GST and is
        // stored as it stands.
        QTest::newRow("118 incl at 18") << "18" << "0" << "100" << false << "118" << true << "₹ 100.00" << "100.0|100.0|18.0|0.0";
        // GST and cess are added before dividing: 140 / (1 + 0.28 + 0.12) = 100. The selling price
        // left empty is stored as the purchase price before tax, also 100, while its companion
        // shows a dash.
        QTest::newRow("140 incl at 28 + 12") << "28" << "12" << "140" << true << "" << false << "—" << "100.0|100.0|28.0|12.0";
        // An empty GST field is saved as 18 %, so the price typed with GST is divided by 1.18 too.
        QTest::newRow("empty GST is 18") << "" << "" << "118" << true << "118" << true << "₹ 100.00" << "100.0|100.0|18.0|0.0";
        // A typed 0 is kept as 0.0, unlike an empty field, which would have taken the purchase
        // price of 50.
        QTest::newRow("selling 0 accepted") << "18" << "0" << "50" << false << "0" << false << "—" << "50.0|0.0|18.0|0.0";
    }
    void itemFormStoresPricesBeforeGst()
    {
        QFETCH(QString, gst);
        QFETCH(QString, cess);
        QFETCH(QString, purchase);
        QFETCH(bool, purchaseIncl);
        QFETCH(QString, selling);
        QFETCH(bool, sellingIncl);
        QFETCH(QString, companion);
        QFETCH(QString, row);
        ItemForm form;
        form.startCreate();
        form.setName(QStringLiteral("Ink"));
        form.setGstText(gst);
        form.setCessText(cess);
        // The modes are set before the texts because switching a mode converts a price already
        // typed. Set afterwards, 118 at 18 % would turn into 139.24 and be stored as 118 instead
        // of 100.
        form.setPurchaseMode(purchaseIncl);
        form.setSellingMode(sellingIncl);
        form.setPurchaseText(purchase);
        form.setSellingText(selling);
        QCOMPARE(form.sellingCompanion(), companion);
        bool stored = false;
        QVERIFY(submitAndWait(form, &stored));
        QVERIFY(stored);
        // The "0.0" added to the expected row is current_stock: an item created by this form
        // starts without stock.
        QCOMPARE(cli(QStringLiteral("SELECT price, selling_price, tax_rate, cess_rate, current_stock FROM items WHERE name = 'Ink'")),
                 row + QStringLiteral("|0.0"));
    }

    void itemFormModeSwitchAndEdit()
    {
        ItemForm form;
        form.startCreate();
        // No GST was typed, so the 18 % of a new form applies: 100 × 1.18 = 118.00, and switching
        // back divides to 100.00. The companion shows the price before GST whichever way the field
        // is read.
        form.setPurchaseText(QStringLiteral("100"));
        form.setPurchaseMode(true);
        QCOMPARE(form.purchaseText(), QStringLiteral("118.00"));
        QCOMPARE(form.purchaseLabel(), QStringLiteral("Incl. GST (₹)"));
        QCOMPARE(form.purchaseCompanion(), QStringLiteral("₹ 100.00"));
        form.setPurchaseMode(false);
        QCOMPARE(form.purchaseText(), QStringLiteral("100.00"));
        // An empty field switches only the mode.
        form.setSellingMode(true);
        QCOMPARE(form.sellingText(), QString());
        QCOMPARE(form.sellingHint(), QStringLiteral("Sale price with tax"));

        // Editing Pen: its own name is no duplicate; an emptied selling price is refused.
        QVERIFY(form.startEdit(_pen));
        // Stored numbers come back with one decimal when whole, "18.0", whereas a mode switch
        // writes two, "118.00".
        QCOMPARE(form.gstText(), QStringLiteral("18.0"));
        QCOMPARE(form.sellingText(), QStringLiteral("100.0"));
        // A blank counts as empty. Creating an item accepts an empty selling price; editing one
        // does not, so a stored price cannot be lost by clearing the field.
        form.setSellingText(QStringLiteral(" "));
        Toasts t;
        QVERIFY(!form.submit());
        QCOMPARE(t.take(), QStringList{"Invalid Item | Selling price cannot be empty when editing an item. Please enter a "
                                       "value or cancel."});
        // The same form is submitted again without a new startEdit(), so a refusal must leave the
        // edit open.
        form.setSellingText(QStringLiteral("120"));
        bool stored = false;
        QVERIFY(submitAndWait(form, &stored));
        QVERIFY(stored);
        // Pen keeps the stock of 10 it started with: saving the form changes the price and not the
        // stock.
        QCOMPARE(cli(QStringLiteral("SELECT name, selling_price, current_stock FROM items WHERE id = %1").arg(_pen)),
                 QStringLiteral("Pen|120.0|10.0"));
    }

    // ---- Supplier form ----

    void supplierFormChecksAndDuplicates_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<bool>("editFirst");
        QTest::addColumn<QString>("toast");
        // A row with an empty toast is one that must be stored; the others must be refused with
        // this text or their own.
        const QString dup = QStringLiteral("Duplicate Supplier | A supplier with the same name and phone already exists.");
        QTest::newRow("blank name") << " " << "" << "" << "" << false << "Invalid Supplier | Supplier name is required";
        QTest::newRow("28 not in the state table") << "New" << "" << "28" << "" << false
                                                   << "Invalid Supplier | Enter a valid GST state code";
        QTest::newRow("97 not in the state table") << "New" << "" << "97" << "" << false
                                                   << "Invalid Supplier | Enter a valid GST state code";
        // The first two digits of a GSTIN are its state code, here 27, which contradicts the 29
        // typed as the state.
        QTest::newRow("gstin of another state") << "New" << "" << "29" << "27AAPFU0939F1ZV" << false
                                                << "Invalid Supplier | GSTIN state code must match billing state";
        // The name is compared without case or outer blanks, and the phone has to match too: the
        // next row changes just the phone and is stored.
        QTest::newRow("same name other case, same phone") << "MEHTA paper mart " << "9822012345" << "" << "" << false << dup;
        QTest::newRow("same name, other phone") << "Mehta Paper Mart" << "9822099999" << "" << "" << false << "";
        // Two suppliers without a phone count as having the same phone, so the name alone makes
        // this a duplicate.
        QTest::newRow("no phones") << "Karnataka Stationers" << "" << "" << "" << false << dup;
        // Reopened for editing, the supplier must not be taken for a duplicate of its own row.
        QTest::newRow("itself") << "Mehta Paper Mart" << "9822012345" << "27" << "" << true << "";
    }
    void supplierFormChecksAndDuplicates()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, state);
        QFETCH(QString, gstin);
        QFETCH(bool, editFirst);
        QFETCH(QString, toast);
        const qint64 mehta = exec(QStringLiteral("INSERT INTO suppliers (name, phone, city, pincode) VALUES "
                                                 "('Mehta Paper Mart', '9822012345', 'Pune', '411001')"));
        addSupplier(QStringLiteral("Karnataka Stationers"), QStringLiteral("29"));
        // Both rows were written by SQL, past the controller, so it has to load them before the
        // form opens.
        await(_purchase->loadSuppliers());
        SupplierForm form;
        if (editFirst)
            QVERIFY(form.startEdit(mehta));
        else
            form.startCreate();
        form.name = name;
        form.phone = phone;
        form.stateCode = state;
        form.gstin = gstin;
        Toasts t;
        if (!toast.isEmpty()) {
            QVERIFY(!form.submit());
            QCOMPARE(t.take(), QStringList{toast});
            return;
        }
        bool stored = false;
        QVERIFY(submitAndWait(form, &stored));
        QVERIFY(stored);
        // A new supplier makes three rows, the two inserted above and its own. An edit must change
        // the state and leave alone the columns this test never sets through the form.
        if (editFirst) // the import's city and pincode stay
            QCOMPARE(cli(QStringLiteral("SELECT state_code, city, pincode FROM suppliers WHERE id = %1").arg(mehta)),
                     QStringLiteral("27|Pune|411001"));
        else
            QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM suppliers")), QStringLiteral("3"));
    }

    // Outer blanks go, and codes are put in upper case, but the blank inside the phone number
    // stays. The state typed as 7 is padded to 07 and so agrees with the GSTIN. The blank email
    // and the city that was never set are both stored as NULL, hence the two 1s at the end of the
    // row.
    void supplierFormCleansWhatItStores()
    {
        SupplierForm form;
        form.startCreate();
        form.name = QStringLiteral("  Delhi Traders ");
        form.stateCode = QStringLiteral("7");
        form.gstin = QStringLiteral("07aaecr2971c1zj ");
        form.ifsc = QStringLiteral("hdfc0001234");
        form.phone = QStringLiteral(" 98110 22334 ");
        form.email = QStringLiteral(" ");
        bool stored = false;
        QVERIFY(submitAndWait(form, &stored));
        QVERIFY(stored);
        QCOMPARE(cli(QStringLiteral("SELECT name, state_code, gstin, ifsc_code, phone, email IS NULL, city IS NULL FROM suppliers")),
                 QStringLiteral("Delhi Traders|07|07AAECR2971C1ZJ|HDFC0001234|98110 22334|1|1"));
    }

    // ---- Expenses ----

    // One April: the range keeps an expense when its day is within the days picked, both included.
    void expenseRangeIsInCalendarDays_data()
    {
        // Invalid dates stand for no range, and an empty category or query for no filter of that
        // kind. The total covers the rows shown, not the whole table.
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QString>("category"); // "", "Rent" or "Travel"
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("total");
        // Newest first: 250.50 + 1000 + 1000 + 200 + 5 = 2455.50.
        QTest::newRow("all") << QDate() << QDate() << "" << "" << QStringList{"Taxi", "Rent May", "Rent April", "Bus", "Tea"}
                             << "₹2455.50";
        // Bus on the 1st and Rent April on the 30th lie on the two ends and both count: 200 + 1000
        // = 1200. Rent May is one day outside.
        QTest::newRow("1-30 April leaves out 1 May") << QDate(2026, 4, 1) << QDate(2026, 4, 30) << "" << ""
                                                     << QStringList{"Rent April", "Bus"} << "₹1200.00";
        QTest::newRow("one day") << QDate(2026, 4, 30) << QDate(2026, 4, 30) << "" << "" << QStringList{"Rent April"} << "₹1000.00";
        QTest::newRow("rent in April") << QDate(2026, 4, 1) << QDate(2026, 4, 30) << "Rent" << "" << QStringList{"Rent April"}
                                       << "₹1000.00";
        // Taxi is found through its receipt reference "uber-77"; the word is not in its
        // description.
        QTest::newRow("search reference, any case") << QDate() << QDate() << "" << "UBER" << QStringList{"Taxi"} << "₹250.50";
        // Bus and Taxi are in the Travel category, but the search does not look at category names,
        // so nothing is shown and the total is zero.
        QTest::newRow("search not the category") << QDate() << QDate() << "" << "travel" << QStringList{} << "₹0.00";
        // The three filters apply together, and the blank after the word does not stop the match.
        QTest::newRow("search with range and category") << QDate(2026, 3, 1) << QDate(2026, 5, 31) << "Rent" << "rent "
                                                        << QStringList{"Rent May", "Rent April"} << "₹2000.00";
    }
    void expenseRangeIsInCalendarDays()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QString, category);
        QFETCH(QString, query);
        QFETCH(QStringList, shown);
        QFETCH(QString, total);
        // Both are among the categories every new file starts with.
        const qint64 rent = cli(QStringLiteral("SELECT id FROM expense_categories WHERE name = 'Rent'")).toLongLong();
        const qint64 travel = cli(QStringLiteral("SELECT id FROM expense_categories WHERE name = 'Travel'")).toLongLong();
        const auto add = [](const QString &what, const QVariant &cat, double amount, const QString &date, const QVariant &ref) {
            exec(QStringLiteral("INSERT INTO expenses (category_id, description, amount, expense_date, receipt_reference) "
                                "VALUES (?, ?, ?, ?, ?)"),
                 {cat, what, amount, date, ref});
        };
        // Inserted oldest first, while the list is expected newest first. Tea has neither category
        // nor reference, so NULLs in both columns go through the filters as well.
        add(QStringLiteral("Tea"), QVariant(), 5, QStringLiteral("2026-03-31"), QVariant());
        add(QStringLiteral("Bus"), travel, 200, QStringLiteral("2026-04-01"), QVariant());
        add(QStringLiteral("Rent April"), rent, 1000, QStringLiteral("2026-04-30"), QStringLiteral("R-4"));
        add(QStringLiteral("Rent May"), rent, 1000, QStringLiteral("2026-05-01"), QStringLiteral("R-5"));
        add(QStringLiteral("Taxi"), travel, 250.5, QStringLiteral("2026-05-02"), QStringLiteral("uber-77"));
        await(_purchase->loadAll());
        ExpensesScreen screen;
        // The tester checks the model's rows, indexes and signals while the filters below change
        // it, and reports a broken one as a test failure.
        QAbstractItemModelTester tester(screen.expenses(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Both ends are passed as the start of their day. The last day must still be included
        // whole, so the filter has to compare days and not moments.
        if (start.isValid())
            screen.setRange(start.startOfDay(), end.startOfDay());
        if (!category.isEmpty())
            screen.chooseCategory(category == QLatin1String("Rent") ? rent : travel);
        // The query may reach the model after search() has returned, so the test polls until it
        // does before reading rows. The model keeps the text as typed, including the blank in
        // "rent ".
        if (!query.isEmpty()) {
            screen.search(query);
            QTRY_COMPARE(screen.expenses()->query(), query);
        }
        QStringList titles;
        for (int i = 0; i < screen.expenses()->rowCount(); ++i)
            titles << screen.expenses()->index(i).data(ExpenseFilterModel::TitleRole).toString();
        QCOMPARE(titles, shown);
        QCOMPARE(screen.totalText(), total);
    }

    void expenseFormRefusesAndKeepsDate_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no description") << " " << "10" << "Error | Description and amount are required";
        QTest::newRow("no amount") << "Tea" << "  " << "Error | Description and amount are required";
        // Text that does not parse must be reported as such. Read as 0 it would get the "greater
        // than zero" message of the rows below.
        QTest::newRow("grouped 1,500 is not 0") << "Tea" << "1,500" << "Error | Amount must be a valid number";
        QTest::newRow("negative") << "Tea" << "-5" << "Error | Amount must be greater than zero";
        QTest::newRow("zero") << "Tea" << "0" << "Error | Amount must be greater than zero";
        // The one row that is stored; its empty toast selects the second half of the test.
        QTest::newRow("edit keeps date and id") << "Rent " << "1500.5" << "";
    }
    void expenseFormRefusesAndKeepsDate()
    {
        QFETCH(QString, description);
        QFETCH(QString, amount);
        QFETCH(QString, toast);
        // The date differs from the 2026-03-31 that fixedItemFormWordsAndStores finds on a new
        // stock movement, so a save that wrote the current day over it would be noticed.
        const qint64 id = exec(QStringLiteral("INSERT INTO expenses (description, amount, tax_amount, expense_date, "
                                              "payment_mode, receipt_reference) VALUES ('Rent', 1000, 18, '2026-02-03', "
                                              "'UPI', 'R-1')"));
        await(_purchase->loadExpenses());
        ExpenseForm form;
        QVERIFY(form.startEdit(id));
        QCOMPARE(form.amountText, QStringLiteral("1000.0"));
        form.description = description;
        form.amountText = amount;
        // A reference of blanks is stored as NULL, which the last column of the final query shows
        // as 1.
        form.reference = QStringLiteral(" ");
        const QString before = cli(QStringLiteral("SELECT * FROM expenses"));
        Toasts t;
        if (!toast.isEmpty()) {
            QVERIFY(!form.submit());
            QCOMPARE(t.take(), QStringList{toast});
            QCOMPARE(cli(QStringLiteral("SELECT * FROM expenses")), before);
            return;
        }
        bool stored = false;
        QVERIFY(submitAndWait(form, &stored));
        QVERIFY(stored);
        // No WHERE clause: a second line would mean that the edit had inserted a row instead of
        // updating one. The description loses its outer blank, and the tax of 18 in the inserted
        // row becomes 0.0 when the form saves.
        QCOMPARE(cli(QStringLiteral("SELECT id, description, amount, tax_amount, expense_date, payment_mode, "
                                    "receipt_reference IS NULL FROM expenses")),
                 QStringLiteral("%1|Rent|1500.5|0.0|2026-02-03|UPI|1").arg(id));
    }

    void categoryNamesDoNotRepeat()
    {
        ExpenseCategoryForm form; // "Rent" is among the categories a new file starts with
        Toasts t;
        // One name differs from "Rent" by case and outer blanks, the other by case alone; both
        // count as the same name. Each pass expects one toast, so take() must also empty the
        // collector.
        for (const QString &name : {QStringLiteral(" rent "), QStringLiteral("RENT")}) {
            form.name = name;
            QVERIFY(!form.add());
            QCOMPARE(t.take(), QStringList{"Error | A category with this name already exists"});
        }
        form.name = QStringLiteral("   ");
        // A blank name is refused without a toast, unlike a repeated one.
        QVERIFY(!form.add());
        QCOMPARE(t.take(), QStringList());
        form.name = QStringLiteral(" Packing ");
        QSignalSpy done(&form, &ExpenseCategoryForm::finished);
        QVERIFY(form.add());
        QVERIFY(done.wait(5000));
        QCOMPARE(form.name, QString()); // emptied once stored
        // SQLite counts a true comparison as 1, so each sum is a number of matching rows. Seven is
        // the six categories a new file has plus Packing, stored without its blanks, and there is
        // still a single "rent" in any case.
        QCOMPARE(cli(QStringLiteral("SELECT count(*), sum(name = 'Packing'), sum(lower(name) = 'rent') FROM expense_categories")),
                 QStringLiteral("7|1|1"));
    }

    // ---- Add-stock form ----

    void pickerTones_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("reorder");
        QTest::addColumn<QColor>("tone");
        const QColor red(0xDC, 0x26, 0x26), orange(0xEB, 0x5C, 0x10), green(0x16, 0xA3, 0x4A);
        // Stock of zero or less is red whatever the reorder level. Above zero, stock at or under
        // the level is orange, so 5 of 5 still warns. A level of 0 means none is set, which makes
        // 3 in stock green.
        QTest::newRow("none, no level") << 0.0 << 0.0 << red;
        QTest::newRow("below zero") << -2.0 << 5.0 << red;
        QTest::newRow("under its level") << 3.0 << 5.0 << orange;
        QTest::newRow("at its level") << 5.0 << 5.0 << orange;
        QTest::newRow("above its level") << 6.0 << 5.0 << green;
        QTest::newRow("no level set") << 3.0 << 0.0 << green;
    }
    void pickerTones()
    {
        QFETCH(double, stock);
        QFETCH(double, reorder);
        QFETCH(QColor, tone);
        // The fields not named here keep their defaults; the tone depends on these two alone.
        QCOMPARE(StockPickerModel::toneOf(Item{.currentStock = stock, .reorderLevel = reorder}), tone);
    }

    // The quantity as typed: blanks dropped, anything unreadable or not above 0 stores nothing.
    void addStockQuantity_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<bool>("canConfirm");
        QTest::newRow("blanks around") << " 10 " << 10.0 << true;
        QTest::newRow("a half") << "0.5" << 0.5 << true;
        QTest::newRow("empty") << "" << 0.0 << false;
        QTest::newRow("words") << "ten" << 0.0 << false;
        QTest::newRow("zero") << "0" << 0.0 << false;
        // A readable negative number is reported as it is, -3, whereas unreadable text gives 0.
        // Neither can be confirmed.
        QTest::newRow("negative") << "-3" << -3.0 << false;
    }
    void addStockQuantity()
    {
        QFETCH(QString, typed);
        QFETCH(double, quantity);
        QFETCH(bool, canConfirm);
        AddStockForm form;
        form.start();
        // The picked item and the quantity are both needed: without a pick the form cannot be
        // confirmed, and select(0) takes the picker's first row.
        QVERIFY(!form.canConfirm()); // nothing picked yet
        QVERIFY(form.select(0));
        form.setQuantityText(typed);
        QCOMPARE(form.quantity(), quantity);
        QCOMPARE(form.canConfirm(), canConfirm);
        // confirm() applies the same rule itself and returns false where canConfirm() does, so a
        // caller that skips the check still stores nothing.
        QCOMPARE(form.confirm(), canConfirm);
        if (canConfirm) {
            // The write reports through the event loop, so a spy made after confirm() still sees
            // it. Waiting also lets the write end before cleanup() removes the environment.
            QSignalSpy done(&form, &WritingForm::finished);
            QVERIFY(done.wait(5000));
            QCOMPARE(done.first().first().toBool(), true);
        }
    }

    // The stock history's form, for a fixed item: its own wording, the rate rounded for show while the
    // amount keeps the quarter per cent; the movement stored is what the rows say.
    void fixedItemFormWordsAndStores()
    {
        // With Pen's GST of 18 this makes a combined rate of 18.25 %, which shows whether the
        // amount is worked out from the exact rate or from the rounded one on display.
        exec(QStringLiteral("UPDATE items SET cess_rate = 0.25, price = 200 WHERE id = %1").arg(_pen));
        // The update went past the controller, and the item copied below comes from its list, so
        // that list has to be reloaded first.
        await(_billing->reloadItems());
        AddStockForm form;
        Item pen;
        for (const Item &i : _billing->items())
            if (i.id == _pen)
                pen = i;
        // The item is set before start(), which then opens the form without its picking step.
        form.setFixedItem(QVariant::fromValue(pen));
        form.start();
        QVERIFY(form.fixed() && !form.picking());
        QVERIFY(!form.select(1)); // no picker here
        form.setQuantityText(QStringLiteral("3"));
        QStringList shown;
        // Dividers become dashes, so the order of the rows and the places of the lines are checked
        // in one comparison.
        for (const QVariant &r : form.summaryRows()) {
            const QVariantMap m = r.toMap();
            shown << (m.value(QStringLiteral("divider")).toBool() ? QStringLiteral("—")
                                                                   : m.value(QStringLiteral("label")).toString() + QLatin1Char('=') +
                                                                         m.value(QStringLiteral("value")).toString());
        }
        // 3 × 200 = 600; 18.25 % of it 109.50.
        QCOMPARE(shown, (QStringList{"Base Price / unit=₹200.00", "GST Rate=18%", "—", "Taxable Amount=₹600.00",
                                     "GST Amount=₹109.50", "—", "Total Amount=₹709.50"}));
        QSignalSpy done(&form, &WritingForm::finished);
        QVERIFY(form.confirm());
        // Called before the event loop has run again, so the first write is still under way and
        // the second must be refused.
        QVERIFY(!form.confirm()); // one write at a time
        QVERIFY(done.wait(5000));
        QCOMPARE(done.first().first().toBool(), true);
        // Two queries in one call, their results on separate lines. A single movement row proves
        // that the refused second confirm() stored nothing, and the stock went from 10 to 13.
        QCOMPARE(cli(QStringLiteral("SELECT quantity, taxable_amount, gst_amount, transaction_date FROM sys_inventory_logs; "
                                    "SELECT current_stock FROM items WHERE id = %1").arg(_pen)),
                 QStringLiteral("3.0|600.0|109.5|2026-03-31T10:00:00.000\n13.0"));
        // The form shows the catalogue's entry now, with the new stock.
        QCOMPARE(form.selected().currentStock, 13.0);
    }

    // ---- Item histories ----

    void quantityTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("stock");
        // A quantity keeps up to three decimals without trailing zeros and is grouped; a stock
        // figure shows two decimals or none at all and is not grouped.
        QTest::newRow("2.5") << 2.5 << "2.5" << "2.50";
        QTest::newRow("12") << 12.0 << "12" << "12";
        // Grouped the Indian way, three digits and then pairs. The value is held exactly in a
        // double, so its third decimal is a true tie, and the stock text rounds it up to .13.
        QTest::newRow("grouped") << 1234567.125 << "12,34,567.125" << "1234567.13";
        QTest::newRow("thousand") << 1000.0 << "1,000" << "1000";
        QTest::newRow("rounded to 3") << 0.12349 << "0.123" << "0.12";
    }
    void quantityTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, quantity);
        QFETCH(QString, stock);
        QCOMPARE(ItemTexts::quantity(value), quantity);
        QCOMPARE(ItemTexts::stock(value), stock);
    }

    void invoiceHistoryTakesTheItemsShare()
    {
        Invoice twoLines{.invoiceNumber = QStringLiteral("INV-1"), .grandTotal = 1000, .paidAmount = 0};
        // Item 7 is on two lines with another item's line between them, so its share has to be
        // summed over the invoice: 2 + 3 = 5 pieces and 236 + 424.8 = 660.8.
        twoLines.items = {InvoiceItem{.itemId = 7, .quantity = 2, .rate = 100, .total = 236},
                          InvoiceItem{.itemId = 8, .quantity = 9, .rate = 1, .total = 9},
                          InvoiceItem{.itemId = 7, .quantity = 3, .rate = 120, .total = 424.8}};
        // A full copy, lines of item 7 included, so the document type alone must keep it out.
        Invoice estimate = twoLines;
        estimate.documentType = DocumentType::ESTIMATE;
        Invoice other = twoLines;
        other.items = {InvoiceItem{.itemId = 8, .quantity = 1, .rate = 1, .total = 1}};
        const auto entries = ItemInvoiceHistoryScreen::entriesOf({other, estimate, twoLines}, 7);
        QCOMPARE(entries.size(), 1); // neither the estimate nor the invoice of other items
        // The row is the invoice's position in the list passed in, counting the two that were left
        // out, and not its position among the entries.
        QCOMPARE(entries[0].row, 2);
        QCOMPARE(entries[0].quantity, 5.0);
        // The rate of the item's first line, not an average, which would be 560 / 5 = 112.
        QCOMPARE(entries[0].unitPrice, 100.0);
        QCOMPARE(entries[0].lineTotal, 660.8);

        using S = ItemInvoiceHistoryScreen::Status;
        // The total stays at 100, so the paid amount and the invoice's own status decide the
        // result.
        const auto status = [](double paid, InvoiceStatus st) {
            return ItemInvoiceHistoryScreen::statusOf(Invoice{.grandTotal = 100, .status = st, .paidAmount = paid});
        };
        QCOMPARE(status(0, InvoiceStatus::ISSUED), S::DUE);
        QCOMPARE(status(40, InvoiceStatus::ISSUED), S::PARTIAL);
        QCOMPARE(status(100, InvoiceStatus::ISSUED), S::PAID);
        // Cancellation is decided before payment: the same 100 paid gave PAID on the line above.
        QCOMPARE(status(100, InvoiceStatus::CANCELLED), S::CANCELLED);
        QCOMPARE(ItemInvoiceHistoryScreen::statusLabel(S::CANCELLED), QStringLiteral("Cancelled"));
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included after it.
QTEST_MAIN(CatalogueFormsTest)
#include "catalogue_forms_test.moc"
