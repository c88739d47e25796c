/*
 * Tests the view controller of the new-invoice screen on top of a billing controller and a
 * database seeded afresh for each test function or data row. A test calls open() to insert a
 * profile, customers and items, load them into the billing controller and build the view
 * controller over it. It then acts on the view controller as the screen would, or on the billing
 * controller directly, and compares the texts, flags and models that come out. Expected figures
 * are literal strings, so rounding and number format are tested along with the arithmetic.
 */
#include "controllers/billing_fixture.h"

#include "l10n/language_service.h"
#include "utils/registry.h"
#include "views/newinvoice/new_invoice_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace BillingFixture;

namespace {

// Flattens label/value maps to "label=value" strings, so one list comparison covers the texts,
// their order and the number of rows. A map lacking either key gives an empty part instead of
// stopping the test.
QStringList labels(const QVariantList &rows)
{
    QStringList out;
    for (const QVariant &r : rows)
        out << r.toMap().value(QStringLiteral("label")).toString() + QLatin1Char('=')
                   + r.toMap().value(QStringLiteral("value")).toString();
    return out;
}

} // namespace

class NewInvoiceControllerTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // The view controller holds a raw pointer to this one, so this must outlive it. Members are
    // destroyed in reverse order of declaration, which keeps that true even without cleanup().
    std::unique_ptr<BillingController> _billing;
    std::unique_ptr<NewInvoiceController> _c;

    // A business in 27 (GSTIN unless told otherwise), Asha in 27, Ravi in 29; Pen at 100 before tax.
    NewInvoiceController &open(const QString &gstin = QStringLiteral("27AAPFU0939F1ZV"))
    {
        addProfile(QStringLiteral("Acme Traders"), gstin, QStringLiteral("27"));
        // Asha goes in by plain SQL because she needs a GSTIN whose prefix, 29, differs from her
        // state code, 27. The prefix notice in customerSection depends on that mismatch.
        exec(QStringLiteral("INSERT INTO customers (name, gstin, state_code) VALUES ('Asha', '29ABCDE1234F1Z5', '27')"));
        addCustomer(QStringLiteral("Ravi"), QStringLiteral("29"));
        addItem(QStringLiteral("Pen"), 10, 18);
        // Cola carries cess on top of its tax (28 + 12 = 40 % in all) and a fractional stock of
        // 2.5, for the tests on cess rows and on stock shown as a whole number.
        exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                            "current_stock) VALUES ('Cola', '2202', 'BTL', 28, 12, 10, 50, 2.5)"));
        // The clock is fixed at 31 March 2026, which the default invoice date and the date
        // picker's last day are compared against.
        _billing = std::make_unique<BillingController>([] { return at(2026, 3, 31, 10); });
        // All rows must be inserted before this load, and the load must finish before a test
        // indexes customers() or looks up an item.
        await(_billing->refreshData());
        _c = std::make_unique<NewInvoiceController>(_billing.get());
        return *_c;
    }

    // Narrows the item search to the given name so that the wanted item can be picked at row 0.
    // The result is that constant row; nothing here checks that a match exists.
    int itemRow(const QString &name)
    {
        _c->startItemSearch();
        _c->itemSearch()->setQuery(name);
        return 0;
    }

    // Looks an item up by its exact name, case included. A missing item means broken seed data,
    // and qFatal ends the process, so no return is needed after the loop.
    const Item &item(const QString &name) const
    {
        for (const Item &i : _billing->items())
            if (i.itemName == name)
                return i;
        qFatal("no item %s", qPrintable(name));
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        await(db().connect());
    }
    void cleanup()
    {
        // Teardown runs against the order of setup: the view controller goes before the billing
        // controller it points to, and the environment, made first in init(), goes last.
        _c.reset();
        _billing.reset();
        Registry::clear();
        _env.reset();
    }

    // Every text here is built in C++: a switch of language while the screen is open reaches the
    // screen's own texts, the draft's lines and the search rows at once.
    void textsFollowALanguageSwitch()
    {
        LanguageService *languages = LanguageService::instance();
        // With no company GSTIN the draft is a bill of supply, whose title is compared below in
        // both languages.
        NewInvoiceController &c = open(QString());
        _billing->selectCustomer(_billing->customers().first());
        QVERIFY(_billing->addMasterItemToInvoice(item(QStringLiteral("Pen")), 2, 100));
        // The search is started before the switch so that the customer model has rows to report as
        // changed.
        _c->startCustomerSearch();
        QSignalSpy changed(&c, &NewInvoiceController::changed);
        // The two models announce the switch differently: the draft lines by a reset, the search
        // rows by dataChanged. The spies must exist before the language is set, or the signals
        // would be missed.
        QSignalSpy lineReset(c.lines(), &QAbstractItemModel::modelReset);
        QSignalSpy rowsChanged(c.customerSearch(), &QAbstractItemModel::dataChanged);

        await(languages->setLanguage(AppLanguage::hindi));
        QVERIFY(changed.size() >= 1);
        QVERIFY(lineReset.size() >= 1);
        QVERIFY(rowsChanged.size() >= 1);
        QCOMPARE(c.draftNumberText(), QStringLiteral("ड्राफ़्ट ") + _billing->currentInvoiceNumber());
        QCOMPARE(c.taxModeTitle(), QStringLiteral("बिल ऑफ़ सप्लाई"));
        QCOMPARE(c.lines()->data(c.lines()->index(0), DraftLineModel::QuantityLineRole).toString(),
                 QStringLiteral("मात्रा: 2.0"));
        // Checks the way back as well; the other tests compare English texts.
        await(languages->setLanguage(AppLanguage::english));
        QCOMPARE(c.taxModeTitle(), QStringLiteral("Bill of Supply"));
    }

    void frameFollowsTheDraft_data()
    {
        QTest::addColumn<bool>("withCustomer");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("canGenerate");
        QTest::newRow("nothing") << false << 0 << "Select a customer and add items" << "0 items" << "₹0.00" << false;
        // A draft that has lost its customer keeps its line, so the count reads 1, but the total
        // shows zero and generating is blocked.
        QTest::newRow("lines but no customer") << false << 1 << "Select a customer to continue" << "1 item" << "₹0.00" << false;
        QTest::newRow("customer, no lines") << true << 0 << "Add at least one item" << "0 items" << "₹0.00" << false;
        // Pen gives 100 + 18 = 118 and Cola 20 + 5.60 tax + 2.40 cess = 28, together 146.
        QTest::newRow("ready") << true << 2 << "2 items • incl. GST" << "2 items" << "₹146.00" << true;
    }
    void frameFollowsTheDraft()
    {
        QFETCH(bool, withCustomer);
        QFETCH(int, lines);
        auto &c = open();
        // Attached while the model is still empty, so each later insertion is checked for
        // consistent row counts and signals, and a breach is reported as a test failure.
        QAbstractItemModelTester tester(c.lines(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Lines are added with a customer (the controller refuses otherwise), who is then taken away.
        _billing->selectCustomer(_billing->customers().at(0));
        if (lines > 0)
            QVERIFY(_billing->addMasterItemToInvoice(item("Pen"), 1, 100));
        if (lines > 1)
            QVERIFY(_billing->addMasterItemToInvoice(item("Cola"), 1, 20));
        if (!withCustomer)
            _billing->clearSelectedCustomer();
        QTEST(c.statusLine(), "status");
        QTEST(c.itemCountText(), "count");
        QTEST(c.grandTotalText(), "total");
        QTEST(c.canGenerate(), "canGenerate");
        QCOMPARE(c.lines()->rowCount(), lines);
        QCOMPARE(c.totalActive(), c.grandTotalText() != QStringLiteral("₹0.00"));
    }

    void customerSection_data()
    {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("notice");
        // The tax mode follows the billing state, 27 on both sides, and not the 29 in the
        // customer's GSTIN. The mismatch leads to a notice and does not change the tax.
        QTest::newRow("intrastate, prefix mismatch")
            << "27AAPFU0939F1ZV" << 0 << "Intrastate transaction" << "Asha  •  29ABCDE1234F1Z5  •  27  •  CGST + SGST"
            << "GSTIN state prefix (29) does not match billing state (27). Please verify place of supply.";
        QTest::newRow("interstate, unregistered")
            << "27AAPFU0939F1ZV" << 1 << "Interstate transaction" << "Ravi  •  Unregistered  •  29  •  IGST" << "";
        // Ravi's state differs from the company's, yet no IGST applies: a missing company GSTIN
        // outranks the comparison of states.
        QTest::newRow("no company GSTIN") << "" << 1 << "Bill of Supply" << "Ravi  •  Unregistered  •  29  •  No GST" << "";
    }
    void customerSection()
    {
        QFETCH(QString, gstin);
        QFETCH(int, customer);
        auto &c = open(gstin);
        QCOMPARE(c.customerFieldText(), QStringLiteral("Select customer"));
        QVERIFY(c.chooseCustomerAt(customer));
        QTEST(c.taxModeTitle(), "title");
        QTEST(c.customerLine(), "line");
        QTEST(c.prefixNotice(), "notice");
        // The closed field shows name and state code, for example "Asha (27)".
        QCOMPARE(c.customerFieldText(), _billing->customers().at(customer).name + " (" +
                                            _billing->customers().at(customer).stateCode + ")");
    }

    // The price is typed with tax; the controller gets the price before tax.
    void entryFigures_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("taxable");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("notice");
        QTest::newRow("118 with 18% at 2") << "Pen" << "2" << "118" << "₹200.00" << "₹236.00" << true << "";
        // The limit is inclusive: 10 of 10 can be added, while 11 in the next row cannot. Figures
        // over the limit are still worked out, so the user sees them beside the notice.
        QTest::newRow("quantity equal to stock") << "Pen" << "10" << "118" << "₹1000.00" << "₹1180.00" << true << "";
        QTest::newRow("above stock") << "Pen" << "11" << "118" << "₹1100.00" << "₹1298.00" << false
                                     << "Only 10 NOS available for this item.";
        // The notice rounds 2.5 to 3, but the quantity is held against the real 2.5, so 3 is
        // refused even though the text names 3 as available.
        QTest::newRow("stock 2.5 reads 3, 3 refused") << "Cola" << "3" << "70" << "₹150.00" << "₹210.00" << false
                                                      << "Only 3 BTL available for this item.";
        // From here on the input is unusable as a number or too large. Both figures fall back to
        // zero, adding is blocked and no stock notice appears, not even for the huge quantity,
        // which is far above the stock of 10.
        QTest::newRow("inf") << "Pen" << "2" << "inf" << "₹0.00" << "₹0.00" << false << "";
        QTest::newRow("nan") << "Pen" << "2" << "nan" << "₹0.00" << "₹0.00" << false << "";
        QTest::newRow("1e308") << "Pen" << "2" << "1e308" << "₹0.00" << "₹0.00" << false << "";
        QTest::newRow("huge quantity") << "Pen" << "999999999999" << "118" << "₹0.00" << "₹0.00" << false << "";
        QTest::newRow("grouped price") << "Pen" << "2" << "1,180" << "₹0.00" << "₹0.00" << false << "";
    }
    void entryFigures()
    {
        QFETCH(QString, item);
        auto &c = open();
        c.chooseCustomerAt(0);
        c.startItemSearch();
        c.itemSearch()->setQuery(item);
        // Picking fills in the price, so the typed price has to be set after it or it would be
        // overwritten.
        QVERIFY(c.pickItemAt(0));
        QCOMPARE(c.quantityText(), QStringLiteral("1"));
        QFETCH(QString, quantity);
        QFETCH(QString, price);
        c.setQuantityText(quantity);
        c.setPriceText(price);
        QTEST(c.lineTaxableText(), "taxable");
        QTEST(c.lineTotalText(), "total");
        QTEST(c.readyToAdd(), "ready");
        QTEST(c.stockNotice(), "notice");
    }

    void pickPrefillsTheTaxInclusivePrice()
    {
        auto &c = open();
        c.chooseCustomerAt(0);
        // The quantity is typed before the pick to show that picking fills the price but leaves
        // the quantity alone.
        c.setQuantityText(QStringLiteral("3"));
        itemRow(QStringLiteral("cola"));
        QVERIFY(c.pickItemAt(0));
        // 50 × (1 + 0.28 + 0.12)
        QCOMPARE(c.priceText(), QStringLiteral("70.00"));
        QCOMPARE(c.quantityText(), QStringLiteral("3"));
        QCOMPARE(c.selectedItemLabel(), QStringLiteral("Cola (₹70.00 incl. GST)"));
        // The rate shown leaves out the 12 % cess, although the price beside it includes it.
        QCOMPARE(c.selectedGstText(), QStringLiteral("28% GST"));
        QCOMPARE(c.itemSearch()->index(0, 0).data(ItemSearchModel::DetailRole).toString(),
                 QStringLiteral("₹70.00 incl. GST | 28% GST | Stock 3 BTL"));
        // Brings the quantity below the stock of 2.5; the 3 typed earlier would be refused.
        c.setQuantityText(QStringLiteral("2"));
        QVERIFY(c.addSelectedItem());
        QCOMPARE(_billing->invoiceItems().size(), 1);
        // The tax-inclusive 70 is divided by 1.40 on its way into the draft. QCOMPARE compares
        // doubles with a small relative tolerance, so the division need not be exact to the last
        // bit.
        QCOMPARE(_billing->invoiceItems().at(0).rate, 50.0);
        QVERIFY(!c.hasSelectedItem());
        QCOMPARE(c.quantityText(), QStringLiteral("1"));
        QCOMPARE(c.priceText(), QString());
    }

    void editorStartsFromTheLine_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("quantityText");
        QTest::newRow("whole") << 2.0 << "2";
        // Whole quantities are shown without decimals, others with two.
        QTest::newRow("fraction") << 2.5 << "2.50";
    }
    void editorStartsFromTheLine()
    {
        QFETCH(double, quantity);
        auto &c = open();
        c.chooseCustomerAt(0);
        QVERIFY(_billing->addMasterItemToInvoice(item("Pen"), quantity, 100));
        QVERIFY(c.beginEdit(0));
        QTEST(c.editQuantityText(), "quantityText");
        // The editor also works with tax included: the stored rate of 100 opens as 118.
        QCOMPARE(c.editPriceText(), QStringLiteral("118.00"));
        c.setEditQuantityText(QStringLiteral("11"));
        QCOMPARE(c.editQuantityError(), QStringLiteral("Only 10 NOS available"));
        QVERIFY(!c.canUpdate());
        c.setEditQuantityText(QStringLiteral("3"));
        // 236 with tax is 200 before it, so the total reads 3 × 236 = 708 and the stored rate
        // becomes 200.
        c.setEditPriceText(QStringLiteral("236"));
        QCOMPARE(c.editTotalText(), QStringLiteral("₹708.00"));
        QVERIFY(c.commitEdit());
        QCOMPARE(_billing->invoiceItems().at(0).quantity, 3.0);
        QCOMPARE(_billing->invoiceItems().at(0).rate, 200.0);
        // An index of -1 means that no line is being edited, so a successful commit closes the
        // editor.
        QCOMPARE(c.editIndex(), -1);
    }

    void summaryRows_data()
    {
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<int>("customer");
        QTest::addColumn<QStringList>("rows");
        // Pen's 18 splits into 9 + 9 and Cola's 5.60 into 2.80 + 2.80, giving 11.80 each for CGST
        // and SGST. Cess, 12 % of 20, has a row of its own and is not split.
        QTest::newRow("intrastate") << "27AAPFU0939F1ZV" << 0
                                    << QStringList{"Subtotal (Taxable)=₹120.00", "Total CGST=₹11.80", "Total SGST=₹11.80",
                                                   "Total CESS=₹2.40", "Round Off=₹0.00"};
        QTest::newRow("interstate") << "27AAPFU0939F1ZV" << 1
                                    << QStringList{"Subtotal (Taxable)=₹120.00", "Total IGST=₹23.60",
                                                   "Total CESS=₹2.40", "Round Off=₹0.00"};
        // Without a company GSTIN the tax and cess rows disappear and the subtotal loses its
        // "(Taxable)" suffix.
        QTest::newRow("bill of supply") << "" << 1 << QStringList{"Subtotal=₹120.00", "Round Off=₹0.00"};
    }
    void summaryRows()
    {
        QFETCH(QString, gstin);
        QFETCH(int, customer);
        auto &c = open(gstin);
        c.chooseCustomerAt(customer);
        QVERIFY(_billing->addMasterItemToInvoice(item("Pen"), 1, 100));
        QVERIFY(_billing->addMasterItemToInvoice(item("Cola"), 1, 20));
        QTEST(labels(c.summaryRows()), "rows");
        QCOMPARE(c.summaryCountText(), QStringLiteral("2 items on ") + _billing->currentInvoiceNumber());
    }

    // The rows shown add up to the grand total shown: 100 with 18 % inside is 84.7458 + 7.6271 + 7.6271,
    // shown 84.75 + 7.63 + 7.63 = 100.01, so the round-off reads -0.01 against the grand total of 100.
    void summaryRowsAddUpToTheTotal_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("total");
        QTest::newRow("rounded tax lifts the rows by a paisa")
            << 100.0 << QStringList{"Subtotal (Taxable)=₹84.75", "Total CGST=₹7.63", "Total SGST=₹7.63", "Round Off=₹-0.01"}
            << "₹100.00";
        // 118 inside: exactly 100 + 9 + 9.
        QTest::newRow("exact figures") << 118.0 << QStringList{"Subtotal (Taxable)=₹100.00", "Total CGST=₹9.00",
                                                               "Total SGST=₹9.00", "Round Off=₹0.00"}
                                       << "₹118.00";
    }
    void summaryRowsAddUpToTheTotal()
    {
        QFETCH(double, price);
        QFETCH(QStringList, rows);
        QFETCH(QString, total);
        auto &c = open();
        c.chooseCustomerAt(0); // Asha, same state: CGST and SGST
        // The billing controller takes the price before tax, so the tax-inclusive figure is
        // divided by 1.18 here, unrounded.
        QVERIFY(_billing->addMasterItemToInvoice(item("Pen"), 1, price / 1.18));
        QCOMPARE(labels(c.summaryRows()), rows);
        QCOMPARE(c.grandTotalText(), total);
        c.beginConfirm();
        // The confirmation must repeat the same amounts under shorter labels, so its expected rows
        // are derived from the summary's. The replacement is case-sensitive: "Total CGST" becomes
        // "CGST", while "Subtotal" is left whole.
        QStringList confirm = rows;
        confirm.replaceInStrings(QStringLiteral("Subtotal (Taxable)"), QStringLiteral("Subtotal"));
        confirm.replaceInStrings(QStringLiteral("Total "), QString());
        QCOMPARE(labels(c.confirmTotals()), confirm);
    }

    void datePickerBounds()
    {
        auto &c = open();
        QCOMPARE(c.firstSelectableDate(), QDate(2023, 1, 1));
        // Reaches past the fixed today of 31 March, so an invoice can be dated ahead by up to 30
        // days.
        QCOMPARE(c.lastSelectableDate(), QDate(2026, 4, 30));
        c.setInvoiceDate(QDate(2025, 12, 24));
        QCOMPARE(c.invoiceDateText(), QStringLiteral("24 Dec 2025"));
        QVERIFY(_billing->currentInvoiceNumber().contains(QStringLiteral("2025")));
    }

    void amountReceived_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("value");
        QTest::newRow("empty means nothing received") << "" << true << 0.0;
        QTest::newRow("blanks") << "   " << true << 0.0;
        QTest::newRow("blanks around") << " 250.5 " << true << 250.5;
        // Reading the text sets no upper limit related to the invoice.
        QTest::newRow("above any total") << "99999" << true << 99999.0;
        // Refused text gives an empty optional, which keeps it apart from a real zero such as the
        // empty field. The value column is not compared for refused rows.
        QTest::newRow("grouped 1,000 is refused, not read as 0") << "1,000" << false << 0.0;
        QTest::newRow("negative") << "-5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        // Exponent form is refused although it is a valid number to Qt's own conversion.
        QTest::newRow("exponent") << "1e3" << false << 0.0;
    }
    void amountReceived()
    {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, value);
        const std::optional<double> got = NewInvoiceController::readAmount(text);
        QCOMPARE(got.has_value(), reads);
        if (reads)
            QCOMPARE(*got, value);
    }

    void confirmationShowsThePreview()
    {
        auto &c = open();
        c.chooseCustomerAt(1);
        // A fractional quantity shows that the preview keeps it: 1.5 × 100 = 150, plus 18 % IGST
        // of 27, makes 177.
        QVERIFY(_billing->addMasterItemToInvoice(item("Pen"), 1.5, 100));
        c.beginConfirm();
        QCOMPARE(labels(c.confirmRows()),
                 (QStringList{"Customer=Ravi", "Invoice #=" + _billing->currentInvoiceNumber(),
                              "Invoice Date=31 Mar 2026", "Place of Supply=29"}));
        QCOMPARE(labels(c.confirmTotals()), (QStringList{"Subtotal=₹150.00", "IGST=₹27.00", "Round Off=₹0.00"}));
        const QVariantMap line = c.confirmLines().at(0).toMap();
        QCOMPARE(line.value("quantityLine").toString(), QStringLiteral("1.5 x ₹100.00"));
        QCOMPARE(line.value("totalText").toString(), QStringLiteral("₹177.00"));
        QCOMPARE(c.confirmGrandTotal(), QStringLiteral("₹177.00"));
        QCOMPARE(c.paymentModes().at(c.paymentModeIndex()), QStringLiteral("CASH"));

        Toasts t;
        // An unreadable amount must stop the save altogether: the field shows the error, a toast
        // repeats it, and the count read from the database proves that no invoice was written.
        c.setAmountText(QStringLiteral("1,000"));
        QVERIFY(!c.confirmSave());
        QCOMPARE(c.amountError(), QStringLiteral("Please enter a valid amount"));
        QCOMPARE(t.take(), QStringList{"Error | Please enter a valid amount"});
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM invoices")), QStringLiteral("0"));
    }
};

// Runs under QCoreApplication, so no display is needed. The moc include below it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(NewInvoiceControllerTest)
#include "new_invoice_controller_test.moc"
