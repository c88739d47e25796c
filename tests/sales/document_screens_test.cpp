// The sales hub, the lists of one type, the document form and the payment ledger, driven through the
// application's own frame at 1280 and 390 wide.
#include "sales_screen_support.h"

#include "views/sales/document_filter_model.h"
#include "views/sales/document_form_controller.h"
#include "views/sales/ledger_model.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>

using namespace SalesScreens;

class DocumentScreensTest : public SalesScreens::ScreenTest {
    Q_OBJECT

    template <typename T>
    T *child(const QString &name) const
    {
        return _w.rootItem()->findChild<T *>(name);
    }
    // The model of the list on show (the hub's page is rebuilt with every tab).
    DocumentFilterModel *shownList(const QString &name) const
    {
        for (auto *m : _w.rootItem()->findChildren<DocumentFilterModel *>(name)) {
            auto *owner = qobject_cast<QQuickItem *>(m->parent());
            if (owner && AppWindow::shown(owner))
                return m;
        }
        return nullptr;
    }
    DocumentFormController *form() const { return child<DocumentFormController>(QStringLiteral("documentForm.controller")); }
    // Opens a drop-down and picks its entry at `index` with the keys, as a keyboard user would.
    bool pick(const QString &combo, int index)
    {
        auto *box = _w.item(combo);
        if (!box || !click(combo) || !QTest::qWaitFor([&] {
                auto *popup = box->property("popup").value<QObject *>();
                return popup && popup->property("opened").toBool();
            }))
            return false;
        const int from = box->property("highlightedIndex").toInt();
        for (int i = from; i < index; ++i)
            _w.key(Qt::Key_Down);
        for (int i = from; i > index; --i)
            _w.key(Qt::Key_Up);
        _w.key(Qt::Key_Return);
        return QTest::qWaitFor([&] { return !box->property("popup").value<QObject *>()->property("visible").toBool(); });
    }
    static QStringList lineNames(const QList<InvoiceItem> &lines)
    {
        QStringList out;
        for (const InvoiceItem &l : lines)
            out << QStringLiteral("%1×%2").arg(l.itemName).arg(l.quantity);
        return out;
    }
    // The New Invoice screen's unfinished sale: Asha Stores buying one bag of rice.
    void startASale()
    {
        _billing->selectCustomer(_billing->customers().at(0));
        QVERIFY(_billing->addMasterItemToInvoice(_billing->items().at(1), 1, 500));
    }

private slots:
    void hub_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // Every document on "Invoices", pro-forma invoices and challans on theirs; a tab starts unfiltered;
    // a pro-forma invoice converts once; "Create New" opens the form of the type.
    void hub()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1);
        addDocument("PI/2026/0001", "2026-03-02", "PROFORMA", 2);
        addDocument("DC/2026/0001", "2026-03-03", "DELIVERY_CHALLAN", 3);
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("SalesDocumentsView"), {width, 820}));
        QVERIFY(shownList("invoicesList.model"));
        QCOMPARE(shownList("invoicesList.model")->count(), 3);
        QVERIFY(!shown("invoicesList.header"));
        _w.shot(QStringLiteral("hub-invoices-%1").arg(width));

        QVERIFY(click("salesHub.tab1"));
        DocumentFilterModel *proforma = shownList("documentsList.model");
        QVERIFY(proforma);
        QAbstractItemModelTester tester(proforma, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(proforma->count(), 1);
        QCOMPARE(_w.text("documentsList.card0.number"), QStringLiteral("PI/2026/0001"));
        QCOMPARE(_w.text("documentsList.card0.total"), QStringLiteral("Total: ₹236.00"));
        _w.shot(QStringLiteral("hub-proforma-%1").arg(width));

        // Converted once, it is cancelled, keeps its row and offers no second conversion.
        BillingFixture::Toasts toasts;
        if (mobile)
            QVERIFY(choose("documentsList.card0.menu", "convert", true));
        else
            QVERIFY(click("documentsList.card0.convert"));
        QVERIFY(_w.waitOpened(QStringLiteral("documentsList.convertDialog")));
        _w.shot(QStringLiteral("hub-convert-%1").arg(width));
        QCOMPARE(_w.text("documentsList.convertDialog.message"),
                 QStringLiteral("Convert \"Proforma Invoice PI/2026/0001\" to a Sales Invoice?"));
        QVERIFY(click("documentsList.convertDialog.confirm"));
        // Gone, not only closing: its fading overlay would take the next click.
        QVERIFY(_w.waitGone(QStringLiteral("documentsList.convertDialog")));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT status FROM invoices WHERE id = 2") == "CANCELLED"; }));
        QCOMPARE(cli("SELECT invoice_number, document_type, customer_id FROM invoices WHERE id = 4"),
                 QStringLiteral("INV/2026/0002|INVOICE|2"));
        QVERIFY(QTest::qWaitFor([&] { return toasts.take().contains("Converted Successfully | PI/2026/0001 → INV/2026/0002"); }));
        QCOMPARE(proforma->count(), 1);
        if (!mobile)
            QVERIFY(!shown("documentsList.card0.convert"));

        // A search that finds nothing says so in the tab's own word.
        QVERIFY(_w.type(QStringLiteral("documentsList.search.input"), QStringLiteral("zzz")));
        QVERIFY(QTest::qWaitFor([&] { return proforma->count() == 0; }, 2000));
        QCOMPARE(_w.text("documentsList.empty.text"), QStringLiteral("No proforma found"));

        // The challans' tab starts with no search; a challan shows no amount and never converts.
        QVERIFY(click("salesHub.tab2"));
        DocumentFilterModel *challans = shownList("documentsList.model");
        QVERIFY(challans && challans != proforma);
        QCOMPARE(challans->query(), QString());
        QCOMPARE(challans->count(), 1);
        QVERIFY(!shown("documentsList.card0.total"));
        QVERIFY(!shown("documentsList.card0.convert"));

        QVERIFY(click("salesHub.tab0"));
        QCOMPARE(shownList("invoicesList.model")->count(), 4);

        QVERIFY(choose("salesHub.create", "2", mobile));
        QVERIFY(_w.waitForScreen(QStringLiteral("DocumentCreateView")));
        QCOMPARE(form()->documentType(), int(DocumentType::DELIVERY_CHALLAN));
        QCOMPARE(_w.text("documentForm.draftNumber"), QStringLiteral("Draft #DC/2026/0002"));
        _w.shot(QStringLiteral("form-challan-%1").arg(width));
    }

    // The hub's wide rows: the cells by hand (1,180 with 236 paid owes ₹944.00; a paid one shows its paid
    // amount compact); "Customize" takes the tax and payment cells away and back, compact rows off makes
    // the rows taller, Reset turns all on again; a phone has no "Customize".
    void hubDisplayOptions()
    {
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 10, 236); // 1,180, 236 paid
        addDocument("INV/2026/0002", "2026-03-02", "INVOICE", 2, 1, 118);  // paid
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("SalesDocumentsView"), {1280, 820}));
        QVERIFY(QTest::qWaitFor([&] { return shown("invoicesList.row1"); }));
        QCOMPARE(_w.text("invoicesList.row1.number.value"), QStringLiteral("INV/2026/0001"));
        QCOMPARE(_w.text("invoicesList.row1.number.caption"), QStringLiteral("01 Mar 2026"));
        QCOMPARE(_w.text("invoicesList.row1.customer.caption"), QStringLiteral("27ABCDE1234F1Z5"));
        QCOMPARE(_w.text("invoicesList.row1.taxable.value"), QStringLiteral("₹1.0K"));
        QCOMPARE(_w.text("invoicesList.row1.tax.value"), QStringLiteral("₹180.00"));
        QCOMPARE(_w.text("invoicesList.row1.payment.value"), QStringLiteral("₹944.00"));
        QCOMPARE(_w.text("invoicesList.row1.payment.caption"), QStringLiteral("Balance due"));
        QCOMPARE(_w.text("invoicesList.row0.payment.value"), QStringLiteral("₹118.00"));
        QCOMPARE(_w.text("invoicesList.row0.payment.caption"), QStringLiteral("Paid"));
        QQuickItem *row = _w.find<QQuickItem>(QStringLiteral("invoicesList.row0"));
        const qreal compactHeight = row->height();

        QVERIFY(click("salesHub.customize"));
        QVERIFY(_w.waitOpened(QStringLiteral("salesHub.options")));
        QVERIFY(click("salesHub.options.tax"));
        QVERIFY(click("salesHub.options.payment"));
        QVERIFY(click("salesHub.options.compact"));
        QVERIFY(QTest::qWaitFor([&] { return !shown("invoicesList.row0.taxable") && !shown("invoicesList.row0.payment"); }));
        QVERIFY(!shown("invoicesList.row0.tax"));
        QVERIFY(shown("invoicesList.row0.total"));
        QVERIFY(row->height() > compactHeight);
        _w.shot(QStringLiteral("hub-options"));
        QVERIFY(click("salesHub.options.reset"));
        QVERIFY(QTest::qWaitFor([&] { return shown("invoicesList.row0.taxable") && shown("invoicesList.row0.payment"); }));
        QCOMPARE(row->height(), compactHeight);
        QVERIFY(click("salesHub.options.done"));
        QVERIFY(_w.waitGone(QStringLiteral("salesHub.options")));
        _w.close();

        QVERIFY(_w.openScreen(QStringLiteral("SalesDocumentsView"), {390, 820}));
        QVERIFY(QTest::qWaitFor([&] { return shown("invoicesList.card0"); }));
        QVERIFY(!shown("salesHub.customize"));
    }

    void hubInvoiceMenus_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("wide 1280") << 1280 << QStringList{"delete"};
        QTest::newRow("mobile 390") << 390 << QStringList{"pdf", "delete"};
    }
    // The hub's invoice cards offer the PDF and the deletion only (a wide row has its PDF button beside
    // the menu); the phone's sheet names the customer and the total. Delete asks with the stock text and
    // takes the document and its payment away.
    void hubInvoiceMenus()
    {
        QFETCH(int, width);
        QFETCH(QStringList, entries);
        const bool mobile = width < 600;
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2, 100);
        exec(QStringLiteral("INSERT INTO payments (invoice_id, amount, payment_date, payment_mode) "
                            "VALUES (1, 100, '2026-03-01', 'CASH')"));
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("SalesDocumentsView"), {width, 820}));
        const QString doc = mobile ? "invoicesList.card0" : "invoicesList.row0";
        QVERIFY(QTest::qWaitFor([&] { return shown(doc); }));

        QVERIFY(click(doc + ".menu"));
        QVERIFY(QTest::qWaitFor([&] { return !menuEntries(_w, doc + ".menu").isEmpty(); }));
        QCOMPARE(menuEntries(_w, doc + ".menu"), entries);
        if (mobile) {
            QCOMPARE(_w.text("appMenuSheet.subtitle"), QStringLiteral("Asha Stores • ₹236.00"));
            QVERIFY(!shown("appMenuSheet.tiles"));
        }
        _w.shot(QStringLiteral("hub-invoice-menu-%1").arg(width));
        QVERIFY(closeMenu(_w, doc + ".menu"));

        if (mobile) {
            QVERIFY(choose(doc + ".menu", "pdf", true));
            QVERIFY(_w.waitForScreen(QStringLiteral("InvoicePreviewView")));
            Navigator::instance()->pop();
            QVERIFY(_w.waitForScreen(QStringLiteral("SalesDocumentsView")));
            QVERIFY(QTest::qWaitFor([&] { return _w.settled(); }));
        }
        QVERIFY(choose(doc + ".menu", "delete", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("invoicesList.deleteDialog")));
        QCOMPARE(_w.text("invoicesList.deleteDialog.message"),
                 QStringLiteral("Delete \"INV/2026/0001\"? Stock will be restored and payments removed. This cannot be undone."));
        QVERIFY(click("invoicesList.deleteDialog.confirm"));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT COUNT(*) FROM invoices") == "0"; }));
        QCOMPARE(cli("SELECT COUNT(*) FROM payments"), QStringLiteral("0"));
        QVERIFY(QTest::qWaitFor([&] { return shownList("invoicesList.model")->count() == 0; }));
    }

    void estimateForm_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // An estimate made while a sale waits on the New Invoice screen: a typed "2,5" is refused and kept,
    // "2" adds the line, the save writes the estimate, and leaving gives the sale back untouched.
    void estimateForm()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        _billing = startBilling();
        startASale();
        QVERIFY(_w.openScreen(QStringLiteral("DocumentsListView"), {width, 900},
                              {{QStringLiteral("documentType"), int(DocumentType::ESTIMATE)}}));
        QCOMPARE(_w.text("documentsList.empty.text"), QStringLiteral("No estimates found"));
        QVERIFY(click(mobile ? "documentsList.newWide" : "documentsList.new"));
        QVERIFY(_w.waitForScreen(QStringLiteral("DocumentCreateView")));
        QVERIFY(form());
        QVERIFY(!form()->hasLines());
        QCOMPARE(form()->customerIndex(), -1);

        // Customers are listed by name: Asha Stores, Om Sai, Ravi Traders.
        QVERIFY(pick("documentForm.customer", 2));
        QCOMPARE(_billing->selectedCustomer()->name, QStringLiteral("Ravi Traders"));
        QVERIFY(pick("documentForm.item", 0));
        QCOMPARE(_w.text("documentForm.price"), QStringLiteral("118.00"));
        QVERIFY(_w.type(QStringLiteral("documentForm.quantity"), QStringLiteral("2,5")));
        BillingFixture::Toasts toasts;
        QVERIFY(click("documentForm.add"));
        QCOMPARE(toasts.take(), QStringList{"Invalid Values | Please enter a valid number"});
        QVERIFY(!form()->hasLines());
        QCOMPARE(_w.text("documentForm.quantity"), QStringLiteral("2,5"));

        QVERIFY(_w.type(QStringLiteral("documentForm.quantity"), QStringLiteral("2")));
        QCOMPARE(_w.text("documentForm.entryTotals"), QStringLiteral("Taxable: ₹200.00 Total: ₹236.00"));
        QVERIFY(click("documentForm.add"));
        QVERIFY(form()->hasLines());
        // Ravi Traders is in Karnataka: the tax is IGST.
        QCOMPARE(_w.text("documentForm.summary1.value"), QStringLiteral("₹36.00"));
        _w.shot(QStringLiteral("form-estimate-%1").arg(width));

        QVERIFY(click("documentForm.save"));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT COUNT(*) FROM invoices") == "1"; }));
        QCOMPARE(cli("SELECT document_type, customer_id, grand_total FROM invoices"), QStringLiteral("ESTIMATE|2|236.0"));
        QCOMPARE(cli("SELECT item_id, quantity, igst FROM invoice_items"), QStringLiteral("1|2.0|36.0"));
        QCOMPARE(cli("SELECT current_stock FROM items WHERE id = 1"), QStringLiteral("10.0"));

        // Back to the list, by however many screens the save opened: the sale is as it was.
        QVERIFY(QTest::qWaitFor([&] {
            if (Navigator::instance()->property("currentName").toString() != "DocumentsListView" && _w.settled())
                Navigator::instance()->pop();
            return _w.waitForScreen(QStringLiteral("DocumentsListView"), 200);
        }, 5000));
        QVERIFY(QTest::qWaitFor([&] { return !form(); }));
        QCOMPARE(_billing->selectedCustomer()->name, QStringLiteral("Asha Stores"));
        QCOMPARE(lineNames(_billing->invoiceItems()), QStringList{"Rice 5kg×1"});
        QCOMPARE(shownList("documentsList.model")->count(), 1);
    }

    // An edit opened and left: the estimate's lines do not stay in the sale.
    void abandonedEdit()
    {
        seedShop();
        addDocument("EST/2026/0001", "2026-03-02", "ESTIMATE", 2, 3);
        _billing = startBilling();
        startASale();
        QVERIFY(_w.openScreen(QStringLiteral("DocumentsListView"), {1280, 900},
                              {{QStringLiteral("documentType"), int(DocumentType::ESTIMATE)}}));
        QVERIFY(click("documentsList.card0.edit"));
        QVERIFY(_w.waitForScreen(QStringLiteral("DocumentCreateView")));
        QVERIFY(form()->isEdit());
        QCOMPARE(lineNames(_billing->invoiceItems()), QStringList{"Gel Pen×3"});
        QCOMPARE(_w.text("documentForm.line0.quantity"), QStringLiteral("Qty: 3.0 | ₹100.0/unit"));
        Navigator::instance()->pop();
        QVERIFY(_w.waitForScreen(QStringLiteral("DocumentsListView")));
        QVERIFY(QTest::qWaitFor([&] { return !form(); }));
        QCOMPARE(_billing->selectedCustomer()->name, QStringLiteral("Asha Stores"));
        QCOMPARE(lineNames(_billing->invoiceItems()), QStringList{"Rice 5kg×1"});
    }

    // Goods come back when none are left in stock: the credit note takes the invoice's lines and
    // customer, and puts the pens back.
    void creditNoteAtStockZero()
    {
        seedShop();
        addDocument("INV/2026/0001", "2026-03-02", "INVOICE", 1, 2);
        exec(QStringLiteral("UPDATE items SET current_stock = 0 WHERE id = 1"));
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("DocumentsListView"), {1280, 900},
                              {{QStringLiteral("documentType"), int(DocumentType::CREDIT_NOTE)}}));
        QCOMPARE(_w.text("documentsList.new"), QStringLiteral("New CREDIT_NOTE"));
        QVERIFY(click("documentsList.new"));
        QVERIFY(_w.waitForScreen(QStringLiteral("DocumentCreateView")));
        QVERIFY(pick("documentForm.original", 0));
        QCOMPARE(_billing->selectedCustomer()->name, QStringLiteral("Asha Stores"));
        QCOMPARE(lineNames(_billing->invoiceItems()), QStringList{"Gel Pen×2"});
        QVERIFY(_w.type(QStringLiteral("documentForm.reason"), QStringLiteral("Damaged")));
        QVERIFY(click("documentForm.save"));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT COUNT(*) FROM invoices") == "2"; }));
        QCOMPARE(cli("SELECT document_type, customer_id, grand_total FROM invoices WHERE id = 2"),
                 QStringLiteral("CREDIT_NOTE|1|236.0"));
        QCOMPARE(cli("SELECT current_stock FROM items WHERE id = 1"), QStringLiteral("2.0"));
        // The store has read the note back before the test's database goes.
        QVERIFY(QTest::qWaitFor([&] {
            return _billing->invoices().size() == 2 && _billing->items().at(0).currentStock == 2;
        }));
    }

    void ledger_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // 236 invoiced with 100 paid, a credit note of 118, and a cancelled invoice that owes nothing.
    void ledger()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2, 100);
        addDocument("CN/2026/0001", "2026-03-03", "CREDIT_NOTE", 1, 1);
        addDocument("INV/2026/0002", "2026-03-04", "INVOICE", 2, 1, 0, "CANCELLED");
        addDocument("EST/2026/0001", "2026-03-05", "ESTIMATE", 2, 1);
        _billing = startBilling();
        QVERIFY(_w.openScreen(QStringLiteral("PaymentLedgerView"), {width, 820}));
        auto *m = child<LedgerModel>(QStringLiteral("ledger.model"));
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m->rowCount(), 3);
        QCOMPARE(_w.text("ledger.invoiced.amount"), QStringLiteral("₹236.00"));
        QCOMPARE(_w.text("ledger.received.amount"), QStringLiteral("₹218.00"));
        QCOMPARE(_w.text("ledger.outstanding.amount"), QStringLiteral("₹18.00"));
        const QString row = mobile ? "ledger.card" : "ledger.row";
        QCOMPARE(_w.text(row + "0.type"), QStringLiteral("CREDIT NOTE"));
        QCOMPARE(_w.text(row + "1.type"), QStringLiteral("INVOICE"));
        QCOMPARE(_w.text(row + "2.type"), QStringLiteral("PAYMENT"));
        if (mobile)
            QCOMPARE(_w.text("ledger.card2.amount"), QStringLiteral("Credit: ₹100.00"));
        else
            QCOMPARE(_w.text("ledger.row1.debit"), QStringLiteral("₹236.00"));
        _w.shot(QStringLiteral("ledger-%1").arg(width));

        // Ravi Traders has only the cancelled invoice: nothing to list, nothing owed.
        QVERIFY(pick("ledger.customer", 3));
        QCOMPARE(m->customerId(), 2);
        QCOMPARE(_w.text("ledger.empty.text"), QStringLiteral("No transactions found"));
        QCOMPARE(_w.text("ledger.outstanding.amount"), QStringLiteral("₹0.00"));
        QVERIFY(pick("ledger.customer", 0));
        QCOMPARE(m->rowCount(), 3);
    }

private:
    bool shown(const QString &name) const { return _w.shown(name); }
};

QTEST_MAIN(DocumentScreensTest)
#include "document_screens_test.moc"
