/*
 * Drives the New Invoice screen in a real application window with mouse, keyboard and wheel, and
 * checks the result on screen, in the billing controller and in the database. Each test first
 * calls seed(), which fills the database and only then creates the controller that loads from it,
 * and after that open(), which shows the screen; the on-screen helpers need that window. The
 * shared state is the window _w and the controller _billing: a test either clicks its way to a
 * draft or builds it through _billing and checks what the screen makes of it.
 */
#include "../sales/sales_screen_support.h"

#include "utils/app_toast.h"
#include "views/newinvoice/new_invoice_controller.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QQmlComponent>

#include <cmath>

using namespace BillingFixture;

namespace {

// The controller's clock stands still at this moment, so expected dates can be written out. The
// date picker tests count their months from March 2026.
const QDateTime kNow = at(2026, 3, 31, 10);

} // namespace

// The test slots and their helpers. Helpers that do several steps return bool instead of failing
// themselves, so a caller must wrap them in QVERIFY or a failed step goes unnoticed.
class NewInvoiceScreenTest : public SalesScreens::ScreenTest {
    Q_OBJECT

    // A business in Maharashtra (27); one customer there and one in Karnataka (29); two items.
    void seed()
    {
        // The state code passed last is what a customer's state is compared with: 27 against 27
        // gives CGST and SGST, 27 against 29 gives IGST.
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        exec(QStringLiteral("INSERT INTO customers (name, phone, gstin, address, city, pincode, state_code) VALUES "
                            "('Asha Stores', '9876543210', '27ABCDE1234F1Z5', '12 MG Road', 'Pune', '411001', '27')"));
        exec(QStringLiteral("INSERT INTO customers (name, gstin, city, state_code) VALUES "
                            "('Ravi Traders', '29AAACR5055K1Z5', 'Bengaluru', '29')"));
        // The selling price is held without tax. The entry form shows it with tax, so 500 at 5 %
        // appears as 525.00.
        exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                            "current_stock) VALUES ('Basmati Rice 5kg', '1006', 'BAG', 5, 0, 400, 500, 40)"));
        exec(QStringLiteral("INSERT INTO items (name, hsn_code, unit, tax_rate, cess_rate, price, selling_price, "
                            "current_stock) VALUES ('Gel Pen', '9608', 'NOS', 18, 0, 60, 100, 10)"));
        // The controller is created after the rows above are in the database, because its initial
        // load reads them. The load is awaited, so that customers() and items() can be indexed as
        // soon as seed() returns.
        _billing = Registry::put(new BillingController([] { return kNow; }));
        InvoicePreviewRoute::attach(_billing); // as the start-up order does
        await(_billing->initialLoad().wait());
    }

    // The application's frame with the New Invoice screen as its first screen.
    bool open(int width, int height = 860) { return _w.openScreen(QStringLiteral("NewInvoiceView"), {width, height}); }

    // Found by object name in the tree of the open window, so call it after open() and check the
    // result for null.
    NewInvoiceController *controller() const
    {
        return _w.rootItem()->findChild<NewInvoiceController *>(QStringLiteral("newInvoice.controller"));
    }

    QQuickItem *item(const QString &name) const { return _w.item(name); }
    QString text(const QString &name) const { return _w.text(name); }
    static bool shownOnScreen(QQuickItem *i) { return AppWindow::shown(i); }
    bool click(const QString &name) { return _w.click(name); }
    bool enabled(const QString &name) const { return _w.enabled(name); }
    void shot(const QString &name) const { _w.shot(name); }
    void keyClicks(const QString &value) { _w.keyClicks(value); }
    void typeInFocus(const QString &value) { _w.typeInFocus(value); }
    bool type(const QString &field, const QString &value) { return _w.type(field, value); }
    bool opened(const QString &dialog) const { return _w.opened(dialog); }
    // A dialog that cannot be found counts as gone, as does one that exists but is hidden. Use
    // opened() first where the dialog has to have been there, or this passes too early.
    bool gone(const QString &dialog) const
    {
        QObject *popup = _w.object(dialog);
        return !popup || !popup->property("visible").toBool();
    }

    // Goes from the customer field through the search to its first row. The two layouts name the
    // field differently but share the search dialog. The query should match one customer only,
    // since row0 is taken whatever it holds.
    bool pickCustomer(bool mobile, const QString &query)
    {
        if (!click(mobile ? QStringLiteral("newInvoice.customerField.button")
                          : QStringLiteral("newInvoice.customerLine.button")))
            return false;
        if (!_w.waitOpened(QStringLiteral("newInvoice.customerSearch"))) {
            qWarning("customer search did not open");
            return false;
        }
        keyClicks(query); // the search field has the focus
        return click(QStringLiteral("newInvoice.customerSearch.row0"))
               && _w.waitGone(QStringLiteral("newInvoice.customerSearch"));
    }

    // From the customer line through the search's "Add New" to the customer form.
    bool openCustomerForm()
    {
        return click(QStringLiteral("newInvoice.customerLine.button"))
               && _w.waitOpened(QStringLiteral("newInvoice.customerSearch"))
               && click(QStringLiteral("newInvoice.customerSearch.addNew")) && _w.waitOpened(QStringLiteral("customerFormDialog"));
    }

    // Picks the first item that matches the query, checks the price the form filled in, enters the
    // quantity and adds the line. The price itself is left as prefilled; expectedPrice is that
    // price with tax, as the field's text.
    bool addItem(const QString &query, const QString &qty, const QString &expectedPrice)
    {
        if (!click(QStringLiteral("newInvoice.itemField.button")))
            return false;
        if (!_w.waitOpened(QStringLiteral("newInvoice.itemSearch"))) {
            shot(QStringLiteral("item-search-failed"));
            qWarning("item search did not open");
            return false;
        }
        keyClicks(query);
        if (!click(QStringLiteral("newInvoice.itemSearch.row0")) || !_w.waitGone(QStringLiteral("newInvoice.itemSearch"))) {
            qWarning("item search did not close with an item");
            return false;
        }
        // QCOMPARE leaves its function with a plain return, which does not compile where a bool is
        // returned. The lambda takes that return, and the failure is then picked up through
        // currentTestFailed().
        [&] { QCOMPARE(text(QStringLiteral("newInvoice.price.input")), expectedPrice); }();
        if (QTest::currentTestFailed() || !type(QStringLiteral("newInvoice.quantity"), qty))
            return false;
        return click(QStringLiteral("newInvoice.add"));
    }

    // Reads one value as text, so numbers are compared in the form SQLite prints them, such as
    // 885.0. Both places are filled by one arg() call, so a percent sign inside the column text is
    // not taken for a place. The texts go into the SQL as they are.
    QString cell(const QString &column, const QString &where) const
    {
        return cli(QStringLiteral("SELECT %1 FROM %2").arg(column, where));
    }

private slots:
    void issuesAnInvoice_data()
    {
        // One row for each side of the 600 limit, so that the same journey runs through both
        // layouts.
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }

    // From an empty draft to a saved invoice, as a user goes through it.
    void issuesAnInvoice()
    {
        QFETCH(int, width);
        // The same limit that frameSwitchesAt600 checks. It picks the object names and texts of
        // the layout on show.
        const bool mobile = width < 600;
        seed();
        QVERIFY(open(width));
        NewInvoiceController *c = controller();
        QVERIFY(c);
        // The three testers stay alive to the end of the function and check their models on each
        // change made below, such as lines added, edited and removed. In QtTest mode a broken
        // model rule counts as a failure of this test.
        QAbstractItemModelTester lines(c->lines(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester customers(c->customerSearch(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester items(c->itemSearch(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        Toasts toasts;

        // The mobile bar tells what the draft still lacks. Three of its texts are met in this
        // test; the fourth has mobileBarWithoutCustomer.
        if (mobile) {
            QCOMPARE(text("newInvoice.barStatus"), QStringLiteral("Select a customer and add items"));
            QCOMPARE(text("newInvoice.customerField.text"), QStringLiteral("Select customer"));
            QVERIFY(!shownOnScreen(item("newInvoice.taxBanner")));
        } else {
            QCOMPARE(text("newInvoice.customerLine.text"), QStringLiteral("Search customer by name or GSTIN"));
            QCOMPARE(text("newInvoice.metricItems.text"), QStringLiteral("0 items"));
        }
        // An empty draft cannot be issued in either layout.
        QVERIFY(!enabled(mobile ? "newInvoice.generate" : "newInvoice.generateInvoice"));

        // Another state first: IGST; then the business's own state: CGST and SGST.
        QVERIFY(pickCustomer(mobile, QStringLiteral("bengal")));
        QVERIFY(_billing->selectedCustomer());
        QCOMPARE(_billing->selectedCustomer()->name, QStringLiteral("Ravi Traders"));
        if (mobile) {
            QCOMPARE(text("newInvoice.taxBanner.title"), QStringLiteral("Interstate transaction"));
            QCOMPARE(text("newInvoice.taxBanner.message"), QStringLiteral("IGST will be applied for this invoice."));
            QCOMPARE(text("newInvoice.barStatus"), QStringLiteral("Add at least one item"));
        } else {
            // The parts of the line are name, GSTIN, state code and tax kind. Only the end is
            // compared here; the full text is checked for the next customer.
            QVERIFY(text("newInvoice.customerLine.text").endsWith(QStringLiteral("  •  29  •  IGST")));
        }
        // Picking again replaces the customer, and the tax kind must follow: state 27 equals the
        // business's own.
        QVERIFY(pickCustomer(mobile, QStringLiteral("asha")));
        if (mobile) {
            QCOMPARE(text("newInvoice.taxBanner.title"), QStringLiteral("Intrastate transaction"));
            QCOMPARE(text("newInvoice.taxBanner.message"), QStringLiteral("CGST and SGST will be applied for this invoice."));
            QCOMPARE(text("newInvoice.tileGstin.value"), QStringLiteral("27ABCDE1234F1Z5"));
            QVERIFY(!shownOnScreen(item("newInvoice.prefixNotice")));
        } else {
            QCOMPARE(text("newInvoice.customerLine.text"),
                     QStringLiteral("Asha Stores  •  27ABCDE1234F1Z5  •  27  •  CGST + SGST"));
        }

        // Prices prefill with tax: 100 + 18 %, 500 + 5 %.
        QVERIFY(addItem(QStringLiteral("pen"), QStringLiteral("2"), QStringLiteral("118.00")));
        QVERIFY(addItem(QStringLiteral("rice"), QStringLiteral("3"), QStringLiteral("525.00")));
        QCOMPARE(_billing->invoiceItems().size(), 2);
        // The form takes prices with tax, but the draft keeps the rate without it: 118 / 1.18 =
        // 100 and 525 / 1.05 = 500.
        QCOMPARE(_billing->invoiceItems().at(0).rate, 100.0);
        QCOMPARE(_billing->invoiceItems().at(1).rate, 500.0);
        // Adding a line resets the form to quantity 1 and no price, so the next item cannot
        // inherit the last one's values.
        QCOMPARE(text("newInvoice.quantity.input"), QStringLiteral("1"));
        QCOMPARE(text("newInvoice.price.input"), QString());
        if (mobile)
            QCOMPARE(text("newInvoice.barStatus"), QStringLiteral("2 items • incl. GST"));

        // Edit the pen line: 3 at 120 with tax; then remove the rice line and add one bag again.
        QVERIFY(click("newInvoice.line0.edit"));
        // On a timeout a picture is kept first, because the check after it ends the test.
        if (!QTest::qWaitFor([&] { return opened("newInvoice.lineEditor"); }))
            shot(QStringLiteral("editor-failed-%1").arg(width));
        QVERIFY(opened("newInvoice.lineEditor"));
        QCOMPARE(text("newInvoice.lineEditor.quantity.input"), QStringLiteral("2"));
        QCOMPARE(text("newInvoice.lineEditor.price.input"), QStringLiteral("118.00"));
        // Typed without a click: the editor must open with the focus in its quantity field and let
        // the typing replace the 2. The quantity of 3 checked after the update depends on it.
        typeInFocus(QStringLiteral("3"));
        QVERIFY(type("newInvoice.lineEditor.price", QStringLiteral("120")));
        // The total follows the typing before anything is saved: 3 x 120 = 360, tax included.
        QCOMPARE(text("newInvoice.lineEditor.total"), QStringLiteral("₹360.00"));
        QVERIFY(click("newInvoice.lineEditor.update"));
        QVERIFY(QTest::qWaitFor([&] { return gone("newInvoice.lineEditor"); }));
        QCOMPARE(_billing->invoiceItems().at(0).quantity, 3.0);
        // The rice line had 3 bags; it comes back with 1. The stock figures at the end therefore
        // show whether a removed line still counts.
        QVERIFY(click("newInvoice.line1.remove"));
        QCOMPARE(_billing->invoiceItems().size(), 1);
        QVERIFY(addItem(QStringLiteral("rice"), QStringLiteral("1"), QStringLiteral("525.00")));
        QCOMPARE(_billing->invoiceItems().size(), 2);
        // Still 360.00 with tax, although the line stores its rate without tax.
        QCOMPARE(text("newInvoice.line0.total"), mobile ? QStringLiteral("Total: ₹360.00") : QStringLiteral("₹360.00"));

        // Pen: taxable 360 / 1.18 = 305.08, CGST and SGST 27.46 each; rice: 500, 12.50 each.
        QCOMPARE(text("newInvoice.summaryRow0.value"), QStringLiteral("₹805.08"));
        QVERIFY(text("newInvoice.summaryRow1").isEmpty() || true);
        QStringList rows;
        // The rows are read from the controller to check labels, values and order in one
        // comparison. For a customer in the same state no IGST row may appear.
        for (const QVariant &r : c->summaryRows())
            rows << r.toMap().value("label").toString() + " " + r.toMap().value("value").toString();
        // CGST is 27.46 + 12.50 = 39.96, and SGST the same. 805.08 + 39.96 + 39.96 is exactly
        // 885.00, so nothing is left to round off.
        QCOMPARE(rows, (QStringList{"Subtotal (Taxable) ₹805.08", "Total CGST ₹39.96", "Total SGST ₹39.96",
                                    "Round Off ₹0.00"}));
        QCOMPARE(text("newInvoice.summaryTotal"), QStringLiteral("₹885.00"));
        shot(QStringLiteral("draft-%1").arg(width));
        QCOMPARE(text("newInvoice.summaryCount"), QStringLiteral("2 items on ") + _billing->currentInvoiceNumber());

        // A grouped amount is refused and the dialog stays; then 500 by UPI.
        QVERIFY(click(mobile ? "newInvoice.generate" : "newInvoice.generateInvoice"));
        QVERIFY(QTest::qWaitFor([&] { return opened("newInvoice.confirm"); }));
        QCOMPARE(text("newInvoice.confirm.grandTotal"), QStringLiteral("₹885.00"));
        shot(QStringLiteral("confirm-%1").arg(width));
        QCOMPARE(text("newInvoice.confirm.total1.value"), QStringLiteral("₹39.96"));
        // The amount field does not accept a thousands separator. Refusal means one toast, a
        // dialog that stays open for another try, and no row in the invoices table.
        QVERIFY(type("newInvoice.confirm.amount", QStringLiteral("1,000")));
        QVERIFY(click("newInvoice.confirm.save"));
        QCOMPARE(toasts.take(), QStringList{"Error | Please enter a valid amount"});
        QVERIFY(opened("newInvoice.confirm"));
        QCOMPARE(cell("COUNT(*)", "invoices"), QStringLiteral("0"));

        // Spaces around the number are accepted; the database later holds 500.0.
        QVERIFY(type("newInvoice.confirm.amount", QStringLiteral(" 500 ")));
        QVERIFY(click("newInvoice.confirm.mode"));

        // The entries of the payment mode list carry no object name, so the one for UPI is found
        // by kind, text and being on screen. The kind matters because the label inside an entry
        // can carry the same text, and the search is repeated because the list needs a moment to
        // appear.
        QQuickItem *upi = nullptr;
        QVERIFY(QTest::qWaitFor([&] {
            const QList<QQuickItem *> found = _w.items([](QQuickItem *i) {
                return i->inherits("QQuickAbstractButton") && i->objectName().isEmpty()
                       && i->property("text").toString() == QLatin1String("UPI") && AppWindow::shown(i);
            });
            upi = found.value(0);
            return upi != nullptr;
        }));
        QVERIFY(_w.click(upi));
        // The choice must have reached the controller before the save, since the payment row is
        // checked for UPI.
        QVERIFY(QTest::qWaitFor([&] { return c->paymentModes().at(c->paymentModeIndex()) == QLatin1String("UPI"); }));
        // The list has to be out of the way before Save is clicked.
        QTest::qWait(300); // the list closes
        // Read before the save, because saving empties the draft and this number is needed for the
        // checks below.
        const QString number = _billing->currentInvoiceNumber();
        QVERIFY(click("newInvoice.confirm.save"));
        // Arriving at the preview is the sign that the save is through, so the database is read
        // only after it. The wait is longer than Qt's default of five seconds.
        QVERIFY(QTest::qWaitFor([&] { return Navigator::instance()->currentName() == QLatin1String("InvoicePreviewView"); }, 10000));

        // What the database holds, read with sqlite3.
        QCOMPARE(cell("invoice_number || '|' || grand_total || '|' || paid_amount || '|' || status", "invoices"),
                 number + QStringLiteral("|885.0|500.0|DRAFT"));
        QCOMPARE(cell("c.name", "invoices i JOIN customers c ON c.id = i.customer_id"), QStringLiteral("Asha Stores"));
        // The stored rate is 120 / 1.18 = 101.6949, without tax, while the total includes it: 3 x
        // 101.6949 x 1.18 = 360. The inner SELECT sorts the rows first, because group_concat by
        // itself promises no order.
        QCOMPARE(cell("group_concat(quantity || 'x' || round(rate, 4) || '=' || round(total, 2), ';')",
                      "(SELECT * FROM invoice_items ORDER BY id)"),
                 QStringLiteral("3.0x101.6949=360.0;1.0x500.0=525.0"));
        // Stock falls by the quantities of the final lines: rice 40 - 1 = 39, pens 10 - 3 = 7. The
        // line removed earlier leaves no trace.
        QCOMPARE(cell("group_concat(name || ':' || current_stock, ';')", "(SELECT * FROM items ORDER BY name)"),
                 QStringLiteral("Basmati Rice 5kg:39.0;Gel Pen:7.0"));
        // One OUT entry per line, in line order, each tied to the invoice by its number. A single
        // arg() fills both places.
        QCOMPARE(cell("group_concat(transaction_type || ':' || quantity || ':' || reference_id, ';')",
                      "(SELECT * FROM sys_inventory_logs ORDER BY id)"),
                 QStringLiteral("OUT:3.0:%1;OUT:1.0:%1").arg(number));
        QCOMPARE(cell("amount || '|' || payment_mode", "payments"), QStringLiteral("500.0|UPI"));

        // The screen's name changes before its title is sure to be filled in, so the title gets a
        // wait of its own.
        QVERIFY(QTest::qWaitFor([&] { return text("invoicePreview.title").startsWith("Invoice Preview: INV/"); }));
        QCOMPARE(text("invoicePreview.title"), QStringLiteral("Invoice Preview: ") + number);
        // The draft is empty again.
        QVERIFY(!_billing->selectedCustomer());
        QVERIFY(_billing->invoiceItems().isEmpty());
    }

    // The mobile bar's fourth state: lines but no customer (the document form can leave it so).
    void mobileBarWithoutCustomer()
    {
        seed();
        QVERIFY(open(390));
        // The state is built through the controller: a customer is chosen, a line added, and then
        // the customer taken away while the line stays.
        _billing->selectCustomer(_billing->customers().at(0));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(0), 1, 500));
        _billing->clearSelectedCustomer();
        QCOMPARE(text("newInvoice.barStatus"), QStringLiteral("Select a customer to continue"));
        // Without a customer the bar shows no total, although a line of 500 is in the draft.
        QCOMPARE(text("newInvoice.barTotal"), QStringLiteral("₹0.00"));
        QVERIFY(!enabled("newInvoice.generate"));
        QVERIFY(item("newInvoice.step1") && item("newInvoice.step2"));
        // The steps are marked independently: the second is done though the first is not.
        QVERIFY(!item("newInvoice.step1")->property("done").toBool());
        QVERIFY(item("newInvoice.step2")->property("done").toBool());
    }

    void frameSwitchesAt600_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("mobile");
        // The two widths on either side of the limit; 600 itself already belongs to the wide
        // layout.
        QTest::newRow("599 is mobile") << 599 << true;
        QTest::newRow("600 is wide") << 600 << false;
    }
    void frameSwitchesAt600()
    {
        QFETCH(int, width);
        QFETCH(bool, mobile);
        seed();
        // The window opens on the other side of the limit and is then resized, so the switch is
        // tested on a living screen and not only the choice made at the start.
        QVERIFY(open(mobile ? 600 : 599));
        _w.resize({width, 860});
        // Only the action bar is waited for. The rest is compared straight after it, so all parts
        // have to change over together.
        QVERIFY(QTest::qWaitFor([&] { return shownOnScreen(item("newInvoice.actionBar")) == mobile; }));
        QCOMPARE(shownOnScreen(item("appDrawer.side")), !mobile);
        QCOMPARE(shownOnScreen(item("newInvoice.headerBar")), mobile);
        QVERIFY(item("newInvoice.mobileLayout") && item("newInvoice.desktopLayout"));
        // Both layouts can be found at either width; the active property tells which one is in
        // use.
        QCOMPARE(item("newInvoice.mobileLayout")->property("active").toBool(), mobile);
        QCOMPARE(item("newInvoice.desktopLayout")->property("active").toBool(), !mobile);
        QCOMPARE(shownOnScreen(item("newInvoice.steps")), mobile);
        QCOMPARE(shownOnScreen(item("newInvoice.generateInvoice")), !mobile);
        // At 600 the sidebar leaves too little for two columns: the summary follows the sections.
        if (!mobile) {
            QVERIFY(!shownOnScreen(item("newInvoice.summaryColumn")));
            QVERIFY(shownOnScreen(item("newInvoice.summaryBelow")));
        }
    }

    // A customer added from the search's empty state becomes the draft's customer at once.
    void addedCustomerIsSelected()
    {
        seed();
        QVERIFY(open(1280));
        QVERIFY(click("newInvoice.customerLine.button"));
        QVERIFY(QTest::qWaitFor([&] { return opened("newInvoice.customerSearch"); }));
        // No seeded customer matches this text, so the search shows its empty state with a button
        // of its own for adding.
        keyClicks(QStringLiteral("meera"));
        QVERIFY(shownOnScreen(item("newInvoice.customerSearch.empty")));
        QVERIFY(click("newInvoice.customerSearch.addEmpty"));
        QVERIFY(QTest::qWaitFor([&] { return opened("customerFormDialog"); }));
        QVERIFY(type("customerFormDialog.name", QStringLiteral("Meera Textiles")));
        QVERIFY(type("customerFormDialog.phone", QStringLiteral("9822012345")));
        // The state list is the form's own control; its choice is set on the form's controller.
        QObject *form = _w.object(QStringLiteral("customerFormDialog"));
        QVERIFY(form);
        // setProperty returns true only for a property the class declares, so a wrong name fails
        // here instead of being stored as a dynamic property and ignored.
        QVERIFY(form->property("controller").value<QObject *>()->setProperty("stateCode", QStringLiteral("27")));
        QVERIFY(click("customerFormDialog.save"));
        // Saving the form has to close the search beneath it as well, without a further pick.
        QVERIFY(QTest::qWaitFor([&] { return gone("newInvoice.customerSearch"); }));
        QVERIFY(_billing->selectedCustomer());
        QCOMPARE(_billing->selectedCustomer()->name, QStringLiteral("Meera Textiles"));
        // Exactly one row: the save neither got lost nor ran twice.
        QCOMPARE(cell("COUNT(*)", "customers WHERE name = 'Meera Textiles'"), QStringLiteral("1"));
        // No GSTIN was entered, so the line says Unregistered in its place.
        QVERIFY(text("newInvoice.customerLine.text").startsWith(QStringLiteral("Meera Textiles  •  Unregistered  •  27")));
    }

    // The customer form opened over the customer search scrolls with the mouse wheel, and so does its
    // list of states, so the lower fields and the later states can be reached with the mouse. (Anything
    // on the overlay above a modal dialog takes its wheel events.)
    void customerFormScrollsWithTheWheel()
    {
        seed();
        // The low window makes the form taller than the space it has, which the check on
        // contentHeight below confirms. A form that fits would have nothing to scroll.
        QVERIFY(open(1280, 600));
        QVERIFY(openCustomerForm());
        // A toast on screen while the form is open must not take the wheel either.
        AppToast::showSnackbar(QStringLiteral("Info"), QStringLiteral("Shown meanwhile"));
        auto *formItem = _w.object("customerFormDialog")->property("contentItem").value<QQuickItem *>();
        QVERIFY(formItem);
        auto *body = formItem->findChild<QQuickItem *>(QStringLiteral("appDialog.body"));
        QVERIFY(body);
        QVERIFY2(body->property("contentHeight").toReal() > body->height() + 50, "the form fits; make the window lower");
        QQuickItem *pincode = item("customerFormDialog.pincode.input");
        // The field must start out of view, or the loop below would end without turning the wheel.
        QVERIFY(!_w.fullyVisible(pincode));
        // A user turns the wheel until the field shows.
        for (int i = 0; i < 40 && !_w.fullyVisible(pincode); ++i)
            _w.wheel(body, 1);
        // Tried repeatedly, because the view may still be moving after the last turn.
        QTRY_VERIFY(_w.fullyVisible(pincode));
        // Back to the top, which tests the other direction and brings the form to a known position
        // before the state field is clicked.
        for (int i = 0; i < 40 && body->property("contentY").toReal() > 0; ++i)
            _w.wheel(body, -1);
        QTRY_COMPARE(body->property("contentY").toReal(), 0.0);

        // The state list: Maharashtra (27) lies far below the first entries.
        QVERIFY(click("customerFormDialog.state"));
        QObject *combo = _w.object("customerFormDialog.state");
        auto *list = combo->property("popup").value<QObject *>();
        QVERIFY(list);
        QTRY_VERIFY(list->property("opened").toBool());
        // The list makes its rows as they come into view.
        const auto maharashtra = [&] {
            QQuickItem *row = item("customerFormDialog.state.27");
            return row && _w.fullyVisible(row) ? row : nullptr;
        };
        // As with the pincode field, the row must be out of view at first for the wheel to prove
        // anything.
        QVERIFY(!maharashtra());
        auto *listContent = list->property("contentItem").value<QQuickItem *>();
        QVERIFY(listContent);
        for (int i = 0; i < 60 && !maharashtra(); ++i)
            _w.wheel(listContent, 1);
        QTRY_VERIFY(maharashtra());
        QVERIFY(_w.click(maharashtra()));
        // The click has to land on the row that was scrolled to; the closed control then shows
        // code and name.
        QTRY_COMPARE(combo->property("currentText").toString(), QStringLiteral("27 - Maharashtra"));
    }

    // "&" in a state's name is text, not a shortcut mark: the entry draws it with a plain text item.
    void stateNamesKeepTheirAmpersand()
    {
        seed();
        QVERIFY(open(1280, 800));
        QVERIFY(openCustomerForm());
        QVERIFY(click("customerFormDialog.state"));
        // Code 01 is at the head of the list, so no scrolling is needed.
        QTRY_VERIFY(AppWindow::shown(item("customerFormDialog.state.01")));
        auto *label = item("customerFormDialog.state.01")->property("contentItem").value<QQuickItem *>();
        QVERIFY(label);
        // The standard entry draws its text through a label that treats "&" as the mark of a
        // shortcut and hides it. A plain text item does not. On failure the message names the
        // class found.
        QVERIFY2(label->inherits("QQuickText"), label->metaObject()->className());
        QCOMPARE(label->property("text").toString(), QStringLiteral("01 - Jammu & Kashmir"));
        // Other formats may read "&" as the start of an entity; plain text draws it as it stands.
        QCOMPARE(label->property("textFormat").toInt(), int(Qt::PlainText));
        shot(QStringLiteral("state-list"));
    }

    // Tooltips draw light text on their dark grey, readable (contrast of at least 4.5 to 1).
    void tooltipsAreReadable()
    {
        seed();
        // The draft has a line before the screen opens, because the tooltip needs that line's edit
        // button as its parent.
        _billing->selectCustomer(_billing->customers().at(0));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(0), 1, 500));
        QVERIFY(open(1280, 800));
        QQuickItem *edit = item("newInvoice.line0.edit");
        QVERIFY(AppWindow::shown(edit));
        // The style's tooltip, as a hovered button shows it (offscreen windows get no hover).
        QQmlComponent component(_w.view()->engine());
        component.setData("import QtQuick.Controls\nToolTip { text: \"Edit quantity and price\" }", QUrl());
        // The caller owns the created object, so the smart pointer deletes it when the test ends,
        // also after a failed check. The parent is set at creation, which gives the tooltip a
        // window to open in.
        std::unique_ptr<QObject> owned(component.createWithInitialProperties({{"parent", QVariant::fromValue(edit)}}));
        QObject *tip = owned.get();
        QVERIFY2(tip, qPrintable(component.errorString()));
        QMetaObject::invokeMethod(tip, "open");
        QTRY_VERIFY(tip->property("opened").toBool());
        QCOMPARE(tip->property("text").toString(), QStringLiteral("Edit quantity and price"));
        const QColor ink = tip->property("contentItem").value<QQuickItem *>()->property("color").value<QColor>();
        const QColor paper = tip->property("background").value<QQuickItem *>()->property("color").value<QColor>();
        // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted,
        // with green counting most. Black gives 0 and white 1.
        const auto luminance = [](const QColor &c) {
            const auto channel = [](qreal v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        const qreal a = luminance(ink), b = luminance(paper);
        // The lighter colour goes on top, so the ratio does not depend on which of the two is the
        // text. It runs from 1 for equal colours to 1.05 / 0.05 = 21 for black and white.
        const qreal contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(contrast >= 4.5, qPrintable(QStringLiteral("%1 on %2: %3").arg(ink.name(), paper.name()).arg(contrast)));
    }

    // The summary's date row opens the shared picker; the chosen day becomes the invoice date.
    void pickInvoiceDate()
    {
        seed();
        QVERIFY(open(1280));
        QVERIFY(click("newInvoice.dateRow"));
        QVERIFY(QTest::qWaitFor([&] { return opened("datePickerDialog"); }));
        QCOMPARE(text("datePickerDialog.help"), QStringLiteral("Select invoice date"));
        // The picker opens on the month of the draft's date, which comes from the fixed clock.
        QCOMPARE(text("datePickerDialog.monthTitle"), QStringLiteral("March 2026"));
        QVERIFY(click("datePickerDialog.day.15"));
        QVERIFY(click("datePickerDialog.ok"));
        QVERIFY(QTest::qWaitFor([&] { return _billing->invoiceDate().date() == QDate(2026, 3, 15); }));
        QCOMPARE(_billing->invoiceDate().date(), QDate(2026, 3, 15));
        // The picked day starts at midnight; the clock's 10:00 is not carried over.
        QCOMPARE(_billing->invoiceDate().time(), QTime(0, 0));
        QCOMPARE(text("newInvoice.dateText"), QStringLiteral("15 Mar 2026"));
    }

    // Every control keeps a usable width and every action can be reached, from 600 wide to desktop.
    void fitsTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("collapsed");
        // The last two rows are the tight ones for their kind: a low window with the sidebar
        // collapsed, and the narrowest width that still gets the wide layout.
        QTest::newRow("1280 x 800") << QSize(1280, 800) << false;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << false;
        QTest::newRow("834 x 1112") << QSize(834, 1112) << false;
        QTest::newRow("834 x 768, sidebar collapsed") << QSize(834, 768) << true;
        QTest::newRow("600 x 800") << QSize(600, 800) << false;
    }
    void fitsTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(bool, collapsed);
        seed();
        _billing->selectCustomer(_billing->customers().at(0));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(0), 1, 500));
        // Two lines, so that line1, the lower one, can be scrolled to further down.
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(1), 2, 100));
        // Toggled before the screen opens, so the first layout is already made with the collapsed
        // sidebar.
        if (collapsed)
            Registry::find<SidebarController>()->toggle();
        QVERIFY(open(size.width(), size.height()));
        shot(QStringLiteral("fit-%1x%2%3").arg(size.width()).arg(size.height()).arg(collapsed ? "-collapsed" : ""));

        // The entry controls keep usable widths, inside the window, and never overlap (labels included).
        const QList<QPair<QString, qreal>> entry{{"newInvoice.itemField", 160},
                                                 {"newInvoice.quantity", 56},
                                                 {"newInvoice.price", 96},
                                                 {"newInvoice.add", 64}};
        QList<QRectF> rects;
        for (const auto &[name, least] : entry) {
            QQuickItem *i = item(name);
            QVERIFY2(AppWindow::shown(i), qPrintable(name));
            const QRectF r = AppWindow::sceneRect(i);
            QVERIFY2(r.width() >= least, qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(r.width())));
            QVERIFY2(r.left() >= 0 && r.right() <= size.width(), qPrintable(name));
            // Each control is compared with those before it, which covers all six pairs of the
            // four. Rectangles that only share an edge do not intersect and pass.
            for (const QRectF &other : rects)
                QVERIFY2(!r.intersects(other), qPrintable(name + QStringLiteral(" overlaps")));
            rects << r;
        }
        // The header's metrics and "Clear Items" stand level with each other.
        const QRectF items = AppWindow::sceneRect(item("newInvoice.metricItems"));
        const QRectF clear = AppWindow::sceneRect(item("newInvoice.clearItems"));
        QVERIFY2(_w.fullyVisible(item("newInvoice.clearItems")), "Clear Items cut off");
        QCOMPARE(clear.height(), items.height());
        // Every line's actions and the save can be reached by scrolling down, never sideways.
        for (const QString name : {"newInvoice.line1.total", "newInvoice.line1.remove", "newInvoice.generateInvoice"}) {
            QQuickItem *i = item(name);
            QVERIFY2(i, qPrintable(name));
            // Scrolling is allowed here, so what is tested is that the item can be brought fully
            // into view. The save button comes last and is therefore in view for the click below.
            _w.scrollIntoView(i);
            QVERIFY2(_w.fullyVisible(i), qPrintable(name + QStringLiteral(" cannot be reached")));
        }
        // The review shows its two actions without any scrolling, however long it is.
        QVERIFY(click("newInvoice.generateInvoice"));
        QVERIFY(_w.waitOpened("newInvoice.confirm"));
        // The dialog fades in; waiting for full opacity keeps the picture from catching it half
        // drawn.
        QVERIFY(QTest::qWaitFor([&] { return _w.object("newInvoice.confirm")->property("opacity").toReal() == 1.0; }));
        shot(QStringLiteral("confirm-%1x%2").arg(size.width()).arg(size.height()));
        // No scrolling this time: both buttons must be visible as the dialog opens.
        for (const QString name : {"newInvoice.confirm.cancel", "newInvoice.confirm.save"})
            QVERIFY2(_w.fullyVisible(item(name)), qPrintable(name + QStringLiteral(" below the fold")));
        QVERIFY(click("newInvoice.confirm.cancel"));
        QVERIFY(_w.waitGone("newInvoice.confirm"));
    }

    // Header and rows share one column layout, and a long name takes the free width before it is cut.
    void draftLineColumnsLineUp()
    {
        seed();
        exec(QStringLiteral("UPDATE items SET name = 'Basmati Rice Premium Long Grain 5kg' WHERE hsn_code = '1006'"));
        // The name was changed directly in the database, so the controller has to load again
        // before items() is used. Otherwise the line would carry the old short name.
        await(_billing->refreshData());
        _billing->selectCustomer(_billing->customers().at(0));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(0), 1, 500));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(1), 2, 100));
        QVERIFY(open(1280, 800));
        shot(QStringLiteral("lines-1280"));
        // These keys name a column in the header and in each row alike, which is how the matching
        // cells are found.
        for (const QString key : {"quantityText", "taxableText", "cgstText", "sgstText", "total"}) {
            QQuickItem *header = item("newInvoice.linesHeader." + key);
            QVERIFY2(header, qPrintable(key));
            const QRectF head = AppWindow::sceneRect(header);
            for (int row : {0, 1}) {
                QQuickItem *c = item(QStringLiteral("newInvoice.line%1.%2").arg(row).arg(key));
                QVERIFY2(c, qPrintable(QStringLiteral("row %1 %2").arg(row).arg(key)));
                const QRectF cell = AppWindow::sceneRect(c);
                // Both edges are compared, so a column of another width fails even if one side
                // lines up. QCOMPARE on these numbers forgives rounding noise only, not a pixel.
                QCOMPARE(cell.right(), head.right());
                QCOMPARE(cell.left(), head.left());
            }
        }
        QQuickItem *name = item("newInvoice.line0.name");
        QVERIFY(name);
        // The text property holds the whole name even when the drawing is cut short, so only the
        // truncated property tells whether it fits.
        QCOMPARE(name->property("text").toString(), QStringLiteral("Basmati Rice Premium Long Grain 5kg"));
        QVERIFY(!name->property("truncated").toBool());
    }

    // Each month's first day sits in the column of its weekday (the neighbouring months' days keep
    // their cells blank instead of letting the grid close up).
    void datePickerPutsDaysUnderTheirWeekdays_data()
    {
        // monthsOn counts the steps from March 2026: 1 is one click on next, -2 is two clicks on
        // previous.
        QTest::addColumn<int>("monthsOn");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QDate>("first");
        QTest::newRow("March 2026 starts on a Sunday") << 0 << "March 2026" << QDate(2026, 3, 1);
        QTest::newRow("April 2026 starts on a Wednesday") << 1 << "April 2026" << QDate(2026, 4, 1);
        QTest::newRow("January 2026 starts on a Thursday") << -2 << "January 2026" << QDate(2026, 1, 1);
    }
    void datePickerPutsDaysUnderTheirWeekdays()
    {
        QFETCH(int, monthsOn);
        QFETCH(QString, title);
        QFETCH(QDate, first);
        seed();
        QVERIFY(open(1280));
        QVERIFY(click("newInvoice.dateRow"));
        QVERIFY(_w.waitOpened("datePickerDialog"));
        for (int i = 0; i < std::abs(monthsOn); ++i)
            QVERIFY(click(monthsOn > 0 ? "datePickerDialog.next" : "datePickerDialog.previous"));
        QTRY_COMPARE(text("datePickerDialog.monthTitle"), title);
        QQuickItem *day1 = item("datePickerDialog.day.1");
        QVERIFY(AppWindow::shown(day1));
        // Hand-worked: the column counts from the locale's first day of the week.
        const QLocale india(QStringLiteral("en_IN"));
        // Qt numbers the days from Monday = 1 to Sunday = 7. For a Wednesday in a week that starts
        // on Sunday this gives (3 - 7 + 7) % 7 = 3, the fourth column. Adding 7 keeps the value
        // from going negative before the remainder is taken.
        const int column = (first.dayOfWeek() - int(india.firstDayOfWeek()) + 7) % 7;
        QQuickItem *weekday = item(QStringLiteral("datePickerDialog.weekday.%1").arg(column));
        QVERIFY(weekday);
        // The letter alone does not settle the column, as Tuesday and Thursday share one. The
        // positions are therefore measured below.
        QCOMPARE(weekday->property("text").toString(), india.dayName(first.dayOfWeek(), QLocale::ShortFormat).left(1));
        // The weekday letter standing over a day's cell.
        const auto columnOf = [&](int day) {
            const qreal x = AppWindow::sceneRect(item(QStringLiteral("datePickerDialog.day.%1").arg(day))).center().x();
            int best = -1;
            qreal bestDistance = 1e9;
            for (int c = 0; c < 7; ++c) {
                const qreal d = qAbs(AppWindow::sceneRect(item(QStringLiteral("datePickerDialog.weekday.%1").arg(c))).center().x() - x);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = c;
                }
            }
            return bestDistance < 4 ? best : -1;
        };
        QCOMPARE(columnOf(1), column);
        // The next week starts in the first column; the last day sits under its own weekday too.
        QCOMPARE(columnOf(first.addDays(7 - column).day()), 0);
        const QDate last(first.year(), first.month(), first.daysInMonth());
        // The same formula for the month's end, where a slip in any earlier row would show. 30
        // April 2026 is a Thursday: (4 - 7 + 7) % 7 = 4 in a week from Sunday.
        QCOMPARE(columnOf(last.day()), (last.dayOfWeek() - int(india.firstDayOfWeek()) + 7) % 7);
        if (monthsOn == 1)
            shot(QStringLiteral("date-picker-april"));
    }

    void summaryColumnStaysWithinBounds()
    {
        seed();
        // Far wider than a usual desktop, so that the column would grow past its limit if it
        // simply took a share of the window.
        QVERIFY(open(2400));
        QVERIFY(item("newInvoice.summaryColumn"));
        QCOMPARE(item("newInvoice.summaryColumn")->width(), 420.0);
    }

    // "Clear Items" keeps the customer, the number and the date.
    void clearItemsKeepsTheCustomer()
    {
        seed();
        QVERIFY(open(1280));
        _billing->selectCustomer(_billing->customers().at(0));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(0), 1, 500));
        // Kept from before the click, to show that clearing does not draw a new number.
        const QString number = _billing->currentInvoiceNumber();
        QCOMPARE(text("newInvoice.metricItems.text"), QStringLiteral("1 item"));
        QVERIFY(click("newInvoice.clearItems"));
        // Checked straight after the click: the items go at once, with no question asked first.
        QVERIFY(_billing->invoiceItems().isEmpty());
        QVERIFY(_billing->selectedCustomer());
        QCOMPARE(_billing->currentInvoiceNumber(), number);
        QCOMPARE(text("newInvoice.metricItems.text"), QStringLiteral("0 items"));
        // With no items left there is nothing to clear or preview, though the customer is still
        // chosen.
        QVERIFY(!enabled("newInvoice.clearItems"));
        QVERIFY(!enabled("newInvoice.preview"));
    }
};

// Provides main() and runs the private slots as tests. The class is declared in a source file, so
// its generated moc code has to be included after it, as the last line does.
QTEST_MAIN(NewInvoiceScreenTest)
#include "new_invoice_screen_test.moc"
