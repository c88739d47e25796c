// The invoices list, its row actions and export, and the invoice review with its compliance details,
// driven through the application's own frame at 1280 and 390 wide.
#include "sales_screen_support.h"

#include "views/sales/document_filter_model.h"
#include "views/sales/invoice_detail_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace SalesScreens;

namespace {

// A workbook writer that writes nothing: it hands back a path, or the failure it was given.
class FakeWorkbookWriter : public InvoiceWorkbookWriter {
public:
    // These fields keep the arguments of the latest export call, so a test can check what the
    // screen asked for as well as what it then shows.
    QList<Invoice> exported;
    QString label;
    std::optional<QDate> first, last;
    QStringList opened;
    // Empty means success. A test sets it between two exports to turn the next one into a failure
    // with that reason.
    QString failure;

    // Takes its lists and text by value, as a coroutine should: a reference could outlive the
    // caller's object if the body were ever to suspend.
    QCoro::Task<Written> exportInvoices(QList<Invoice> invoices, QString label, std::optional<QDate> first,
                                        std::optional<QDate> last) override
    {
        exported = invoices;
        this->label = label;
        this->first = first;
        this->last = last;
        // The arguments are recorded before this check, so a failed export also replaces what the
        // previous one left. A failure comes back as an empty path with the reason beside it.
        if (!failure.isEmpty())
            co_return Written{QString(), failure};
        // The path is built from the label alone: "This_Week" gives
        // /home/shop/Documents/Invoices_This_Week.xlsx, which exportMenu expects both in the
        // dialog and in `opened`.
        co_return Written{QStringLiteral("/home/shop/Documents/Invoices_%1.xlsx").arg(label), QString()};
    }
    // Keeps the path instead of starting a program; the list shows how often, and with what, the
    // screen asked for a file to be opened.
    QCoro::Task<> openFile(QString path) override
    {
        opened << path;
        co_return;
    }
};

// A sender that is connected: the phone decides, and what was sent is kept.
class FakeSender : public InvoiceMessageSender {
public:
    // Invoice numbers in the order they were sent, so a second send of the same invoice would show
    // up as a second entry.
    QStringList sent;
    // No value means the channel can be used; a text is the reason it cannot. A missing customer,
    // a missing phone and a phone of nothing but spaces are treated alike. Asha Stores has a
    // number, so her invoice can be sent.
    std::optional<QString> whatsappDisabledReason(const Invoice &invoice) const override
    {
        if (!invoice.customer || !invoice.customer->phone || invoice.customer->phone->trimmed().isEmpty())
            return QStringLiteral("Customer has no phone number");
        return std::nullopt;
    }
    QString whatsappLabel() const override { return QStringLiteral("WhatsApp — ₹0.90"); }
    QCoro::Task<> sendWhatsapp(Invoice invoice) override
    {
        sent << invoice.invoiceNumber;
        co_return;
    }
};

} // namespace

// Drives the list and the review by object name, then checks the outcome on the screen, in the
// controllers and in the database. Each case seeds the shop, sets _billing, and then opens a
// screen. Documents seeded before startBilling come in with its first load; those written straight
// to the database later need refreshData or _reloadInvoice before a screen can show them.
class InvoiceScreensTest : public SalesScreens::ScreenTest {
    Q_OBJECT

    bool openList(int width, const QVariantMap &props = {})
    {
        return _w.openScreen(QStringLiteral("InvoicesListView"), {width, 820}, props);
    }
    // Hands the review a copy of the document as _billing holds it now. The id must already be
    // loaded there, because the row found for it is used directly as an index.
    bool openReview(qint64 id, int width)
    {
        const Invoice doc = _billing->invoices().at(_billing->invoiceModel()->rowOfId(id));
        return _w.openScreen(QStringLiteral("InvoiceDetailView"), {width, 900},
                             {{QStringLiteral("invoice"), QVariant::fromValue(doc)}});
    }
    // Searched for again on each call and null when no such object is in the frame, so callers
    // check it or first wait for the screen.
    DocumentFilterModel *listModel() const
    {
        return _w.rootItem()->findChild<DocumentFilterModel *>(QStringLiteral("invoicesList.model"));
    }
    // Ask again after a step that opens another review, such as a duplicate or a conversion: a
    // pointer taken earlier would still mean the previous one. While screens change it can be
    // null, which is why the waits test it first.
    InvoiceDetailController *review() const
    {
        return _w.rootItem()->findChild<InvoiceDetailController *>(QStringLiteral("review.controller"));
    }
    QString text(const QString &name) const { return _w.text(name); }
    bool shown(const QString &name) const { return _w.shown(name); }
    // Reads the menu that is open at this moment; with none open the result is an empty list, so
    // click the button first.
    QStringList entries(const QString &menu) const { return menuEntries(_w, menu); }

private slots:
    // Qt Test runs the slot of the same name once for each row here, with init and cleanup around
    // each run, so the two widths never share a database.
    void listFiltersAndStates_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    void listFiltersAndStates()
    {
        QFETCH(int, width);
        // The test's own dividing line for picking object names: 390 looks for cards, 1280 for
        // table rows.
        const bool mobile = width < 600;
        seedShop();
        _billing = startBilling();
        QVERIFY(openList(width));
        QCOMPARE(text("invoicesList.empty.text"), QStringLiteral("No invoices generated yet"));

        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2, 0);    // 236 due
        // One pen is 100 plus 9 and 9 of tax, 118 in total; with 50 paid, 68 is left, the balance
        // checked below.
        addDocument("INV/2026/0002", "2026-03-05", "INVOICE", 2, 1, 50);   // 118 partial
        addDocument("EST/2026/0001", "2026-03-07", "ESTIMATE", 3, 5, 0);   // 590 due
        addDocument("CN/2026/0001", "2026-03-08", "CREDIT_NOTE", 1, 1, 118); // paid
        // The controller had loaded an empty shop before these rows were inserted behind it, so it
        // has to read them again.
        await(_billing->refreshData());
        DocumentFilterModel *m = listModel();
        QVERIFY(m);
        // Watches the model until the function returns, so the filter, search and range changes
        // below are also checked for consistent row signals, not just for their counts.
        QAbstractItemModelTester tester(m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(m->count(), 4);
        const QString row0 = mobile ? "invoicesList.card0" : "invoicesList.row0";
        // The document with the latest date stands first, here the credit note of 8 March.
        QCOMPARE(text(row0 + ".number"), QStringLiteral("CN/2026/0001"));
        if (!mobile)
            QCOMPARE(text(row0 + ".badge"), QStringLiteral("01"));
        _w.shot(QStringLiteral("invoices-list-%1").arg(width));

        // "Partial" keeps the partly paid invoice, with its balance.
        QVERIFY(click("invoicesList.status.PARTIAL"));
        // addDocument stored this invoice as ISSUED; PARTIAL comes from the amounts, 50 paid out
        // of 118.
        QCOMPARE(m->count(), 1);
        QCOMPARE(text(row0 + ".number"), QStringLiteral("INV/2026/0002"));
        QCOMPARE(text(row0 + ".status.text"), QStringLiteral("PARTIAL"));
        // The two layouts word the same 68 differently and keep it under different object names.
        QCOMPARE(text(mobile ? row0 + ".due" : row0 + ".balance"),
                 mobile ? QStringLiteral("Due ₹68.00") : QStringLiteral("Balance Due: ₹68.00"));

        // A search is applied after the pause; a blank does not match numbers.
        QVERIFY(click("invoicesList.status.ALL"));
        // The status goes back to ALL first. Ravi's invoice is also the partly paid one, so with
        // PARTIAL still set a count of 1 would not show that the search had worked. The match is
        // on the customer's name, as no number contains "ravi".
        QVERIFY(_w.type(QStringLiteral("invoicesList.search.input"), QStringLiteral("ravi")));
        // Typing reaches the model only after a pause, so the count is polled for up to two
        // seconds instead of being compared at once.
        QVERIFY(QTest::qWaitFor([&] { return m->count() == 1; }, 2000));
        QCOMPARE(m->query(), QStringLiteral("ravi"));
        QVERIFY(click("invoicesList.search.clear"));
        // Clearing does not go through that pause: query and count are compared straight after the
        // click.
        QCOMPARE(m->query(), QString());
        QCOMPARE(m->count(), 4);
        QVERIFY(_w.type(QStringLiteral("invoicesList.search.input"), QStringLiteral("zzz")));
        QVERIFY(QTest::qWaitFor([&] { return m->count() == 0; }, 2000));
        // A different text from the one at the start: there are documents, but the search hides
        // them.
        QCOMPARE(text("invoicesList.empty.text"), QStringLiteral("No invoices match your filters"));
        QVERIFY(click("invoicesList.search.clear"));

        // A one-day range keeps that day's documents.
        m->setRange(at(2026, 3, 5, 0), at(2026, 3, 5, 0));
        // Both ends are midnight of 5 March, yet the document of that day must stay, so the last
        // day counts as a whole. The range is set on the model and the bar above the list has to
        // follow.
        QCOMPARE(text("invoicesList.range.text"), QStringLiteral("05 Mar - 05 Mar"));
        QCOMPARE(m->count(), 1);
        QVERIFY(click("invoicesList.range.clear"));
        QCOMPARE(m->count(), 4);
    }

    // A list opened on "DUE" (the home's Collect tile) keeps what nothing was paid on; a payment made
    // meanwhile takes its row away without a reset.
    void listFollowsAPayment()
    {
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2, 0);
        addDocument("INV/2026/0002", "2026-03-02", "INVOICE", 1, 1, 0);
        _billing = startBilling();
        QVERIFY(openList(1280, {{QStringLiteral("initialStatusFilter"), QStringLiteral("DUE")}}));
        // The same pointer is used before and after the payment; the spy below is tied to this
        // model.
        DocumentFilterModel *m = listModel();
        QCOMPARE(m->statusFilter(), QStringLiteral("DUE"));
        QCOMPARE(m->count(), 2);
        // Must exist before the payment, or a reset during it would go unseen.
        QSignalSpy reset(m, &QAbstractItemModel::modelReset);
        // 10 paid out of 118 turns DUE into PARTIAL, which the filter drops. The first document is
        // the later one, INV/2026/0002, so INV/2026/0001 is what remains.
        await(_billing->addPayment(_billing->invoices().first(), PaymentMode::UPI, QString(), 10));
        QCOMPARE(m->count(), 1);
        // The count alone would also be right after a full reset, which would make the view build
        // its rows anew; this tells the two apart.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(text("invoicesList.row0.number"), QStringLiteral("INV/2026/0001"));
    }

    void rowMenus_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // What each kind of document offers, and what the entries do.
    void rowMenus()
    {
        // The steps build on each other: the invoice is paid, copied, cancelled and deleted in
        // turn, so the ids, row positions and payment counts further down depend on what was done
        // above.
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1, 2, 0);
        addDocument("EST/2026/0001", "2026-03-02", "ESTIMATE", 2, 1, 0);
        _billing = startBilling();
        QVERIFY(openList(width));
        // The estimate is a day younger than the invoice and so stands above it.
        const QString est = mobile ? "invoicesList.card0" : "invoicesList.row0";
        const QString inv = mobile ? "invoicesList.card1" : "invoicesList.row1";

        // An estimate takes no payment: no Collect, no Mark as Paid; it converts.
        QVERIFY(click(est + ".menu"));
        // The whole list is compared, order included, so an extra entry fails as surely as a
        // missing one.
        QCOMPARE(entries(est + ".menu"), (QStringList{"duplicate", "convert", "cancel", "delete"}));
        _w.shot(QStringLiteral("row-menu-estimate-%1").arg(width));
        QVERIFY(closeMenu(_w, est + ".menu"));

        // An open invoice: on a phone, Collect is a tile and not a row again; WhatsApp is a tile that
        // cannot be tapped without the messaging service.
        QVERIFY(click(inv + ".menu"));
        if (mobile) {
            // Collect is absent from these rows because the sheet shows it as a tile; the wide
            // popup has no tiles and lists it first.
            QCOMPARE(entries(inv + ".menu"), (QStringList{"mark_paid", "duplicate", "cancel", "delete"}));
            QCOMPARE(text("appMenuSheet.subtitle"), QStringLiteral("Asha Stores · Balance Due ₹236.00"));
            QVERIFY(!_w.enabled(QStringLiteral("appMenuSheet.tile.whatsapp")));
        } else {
            QCOMPARE(entries(inv + ".menu"), (QStringList{"collect", "mark_paid", "duplicate", "cancel", "delete"}));
        }
        QVERIFY(closeMenu(_w, inv + ".menu"));

        // Mark as Paid records the balance as cash.
        QVERIFY(choose(inv + ".menu", "mark_paid", mobile));
        // Choosing an entry returns once the menu has closed, which can be before the payment is
        // stored and shown, hence the wait.
        QVERIFY(QTest::qWaitFor([&] { return _w.text(inv + ".status.text") == "PAID"; }));
        QCOMPARE(cli("SELECT paid_amount FROM invoices WHERE id = 1"), QStringLiteral("236.0"));
        // Comparing the full result also proves that there is exactly one payment: a second would
        // add a line to it.
        QCOMPARE(cli("SELECT amount, payment_mode, transaction_reference FROM payments"),
                 QStringLiteral("236.0|CASH|Marked as paid"));

        // Duplicate opens the copy's review over the list, from the screen (the row is rebuilt).
        QVERIFY(choose(inv + ".menu", "duplicate", mobile));
        QVERIFY(_w.waitForScreen(QStringLiteral("InvoiceDetailView")));
        // The copy takes the next number of the invoice series, 0002; the estimate in between has
        // its own series and does not count.
        QVERIFY(QTest::qWaitFor([&] { return review() && review()->number() == "INV/2026/0002"; }));
        // The third document in a fresh database gets id 3. The original has 236 paid by now, but
        // the copy starts as a draft with nothing paid.
        QCOMPARE(cli("SELECT invoice_number, status, paid_amount FROM invoices WHERE id = 3"),
                 QStringLiteral("INV/2026/0002|DRAFT|0.0"));
        Navigator::instance()->pop();
        QVERIFY(_w.waitForScreen(QStringLiteral("InvoicesListView")));
        // The list must have come to rest after the way back, or the next click could land while
        // it is still moving.
        QVERIFY(QTest::qWaitFor([&] { return _w.settled(); }));

        // Cancel asks first; "Keep Active" keeps it.
        const QString first = mobile ? "invoicesList.card2" : "invoicesList.row2";
        // With the copy now in the list, INV/2026/0001 has moved from index 1 to index 2, so it
        // needs a new name here.
        QVERIFY(choose(first + ".menu", "cancel", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("invoicesList.cancelDialog")));
        QCOMPARE(text("invoicesList.cancelDialog.message"),
                 QStringLiteral("Cancel \"INV/2026/0001\"? It will remain in records but be marked cancelled."));
        QVERIFY(click("invoicesList.cancelDialog.dismiss"));
        QVERIFY(_w.waitGone(QStringLiteral("invoicesList.cancelDialog")));
        // The stored status is still ISSUED although the list shows PAID: a payment changes
        // paid_amount, and the shown status is worked out from it.
        QCOMPARE(cli("SELECT status FROM invoices WHERE id = 1"), QStringLiteral("ISSUED"));
        QVERIFY(choose(first + ".menu", "cancel", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("invoicesList.cancelDialog")));
        QVERIFY(click("invoicesList.cancelDialog.confirm"));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT status FROM invoices WHERE id = 1") == "CANCELLED"; }));
        // Its pens came back: 10 + 2 (the stock the seeded rows never took out is not touched).
        QVERIFY(click(first + ".menu"));
        // A cancelled document is not offered cancelling a second time.
        QVERIFY(!entries(first + ".menu").contains("cancel"));
        QVERIFY(closeMenu(_w, first + ".menu"));

        // Delete, confirmed: the document goes with its payment.
        QVERIFY(choose(first + ".menu", "delete", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("invoicesList.deleteDialog")));
        QCOMPARE(text("invoicesList.deleteDialog.message"),
                 QStringLiteral("Delete \"INV/2026/0001\"? Stock will be restored and payments removed. This cannot be undone."));
        QVERIFY(click("invoicesList.deleteDialog.confirm"));
        QVERIFY(QTest::qWaitFor([&] { return cli("SELECT COUNT(*) FROM invoices WHERE id = 1") == "0"; }));
        // The 236 recorded by Mark as Paid was the only payment, so none may be left behind once
        // its invoice is gone.
        QCOMPARE(cli("SELECT COUNT(*) FROM payments"), QStringLiteral("0"));
        // The estimate and the copy remain.
        QCOMPARE(listModel()->count(), 2);
    }

    // "This Week" exports every document of the week, whatever the list shows; the result names the
    // file, which was handed to its program first.
    void exportMenu()
    {
        seedShop();
        addDocument("INV/2026/0001", "2026-03-09", "INVOICE", 1); // Monday of the week of 15 March
        addDocument("EST/2026/0001", "2026-03-15", "ESTIMATE", 2); // that Sunday
        addDocument("INV/2026/0002", "2026-03-16", "INVOICE", 1);  // the next Monday
        // Fully paid at 118 and dated the Sunday before the week. It is the one row the PAID
        // filter shows and yet must not be exported, so an export of the visible rows would be
        // caught.
        addDocument("INV/2026/0003", "2026-03-08", "INVOICE", 1, 1, 118);
        auto *writer = new FakeWorkbookWriter();
        // Registered before the list opens, since the export button is hidden when there is no
        // writer. The registry is cleared in cleanup, so the writer does not reach the next case.
        Registry::put<InvoiceWorkbookWriter>(writer);
        _billing = startBilling();
        QVERIFY(openList(1280));
        QVERIFY(click("invoicesList.status.PAID"));
        QCOMPARE(listModel()->count(), 1);
        QVERIFY(choose("invoicesList.export", "1", false));
        QVERIFY(_w.waitOpened(QStringLiteral("invoicesList.exportDone")));
        QCOMPARE(writer->label, QStringLiteral("This_Week"));
        // The pinned clock stands on Sunday 15 March 2026. The week runs from Monday to Sunday, so
        // it is the last day of the week begun on the 9th, not the first of a new one.
        QCOMPARE(writer->first, std::optional(QDate(2026, 3, 9)));
        QCOMPARE(writer->last, std::optional(QDate(2026, 3, 15)));
        QStringList numbers;
        for (const Invoice &d : writer->exported)
            numbers << d.invoiceNumber;
        // The order is part of the check: oldest first, while the list on the screen has the
        // latest first.
        QCOMPARE(numbers, (QStringList{"INV/2026/0001", "EST/2026/0001"}));
        // The path opened is the one the writer returned; the screen does not put it together
        // itself.
        QCOMPARE(writer->opened, QStringList{"/home/shop/Documents/Invoices_This_Week.xlsx"});
        QCOMPARE(text("invoicesList.exportDone.message"),
                 QStringLiteral("2 invoice(s) exported to:\n\n/home/shop/Documents/Invoices_This_Week.xlsx"));
        _w.shot(QStringLiteral("export-done"));
        QVERIFY(click("invoicesList.exportDone.close"));
        QVERIFY(_w.waitGone(QStringLiteral("invoicesList.exportDone")));

        // A failure says so, and the button works again.
        writer->failure = QStringLiteral("disk full");
        BillingFixture::Toasts toasts;
        QVERIFY(choose("invoicesList.export", "0", false));
        // The button coming back to life marks the end of the failed export, so the toast is read
        // only after this.
        QVERIFY(QTest::qWaitFor([&] { return _w.enabled(QStringLiteral("invoicesList.export")); }));
        QCOMPARE(toasts.take(), QStringList{"Error | Failed to generate Excel file: disk full"});
    }

    void exportHiddenWithoutWriter()
    {
        // cleanup empties the registry after each case, so no writer from exportMenu can be left
        // here.
        seedShop();
        _billing = startBilling();
        QVERIFY(openList(1280));
        QVERIFY(!shown("invoicesList.export"));
    }

    void reviewPaymentsToPaid_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // 1,000 due: a payment of 400 makes it PARTIAL with 600 due in red; Mark as Paid records the 600,
    // and the payment actions go.
    void reviewPaymentsToPaid()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        // Written by hand because addDocument always adds tax and uses the Gel Pen; a round 1,000
        // without tax is needed here.
        const qint64 id = exec(QStringLiteral("INSERT INTO invoices (invoice_number, customer_id, invoice_date, "
                                              "document_type, total_taxable_value, grand_total, paid_amount, status) "
                                              "VALUES ('INV/2026/0007', 1, '2026-03-10', 'INVOICE', 1000, 1000, 0, 'ISSUED')"));
        // 2.5 bags of Rice at 400 make the 1,000 exactly. The fraction is there on purpose, to
        // show up any rounding of quantities.
        exec(QStringLiteral("INSERT INTO invoice_items (invoice_id, item_id, quantity, rate, tax_rate, taxable_value, "
                            "cgst, sgst, igst, cess, total) VALUES (?, 2, 2.5, 400, 0, 1000, 0, 0, 0, 0, 1000)"),
             {id});
        _billing = startBilling();
        QVERIFY(openReview(id, width));
        InvoiceDetailController *r = review();
        QVERIFY(r);
        // Stored as ISSUED, shown as DUE, since nothing is paid yet.
        QCOMPARE(text("review.status.text"), QStringLiteral("DUE"));
        QVERIFY(shown("review.collect"));
        QVERIFY(shown("review.record"));
        QCOMPARE(text("review.lineCount"), QStringLiteral("1 line item"));
        // 2.5 bags as stored, not rounded to 3.
        if (mobile)
            QCOMPARE(text("review.line0.qty"), QStringLiteral("Qty: 2.5 @ ₹ 400.00"));
        else
            QCOMPARE(text("review.line0.cell1.text"), QStringLiteral("2.5"));
        if (!mobile) {
            QCOMPARE(text("review.metric.due.value"), QStringLiteral("Not set"));
            // A stored document keeps no place of supply of its own: the customer's state gives it.
            QVERIFY(QTest::qWaitFor([&] { return text("review.metric.place.value") == QStringLiteral("27 - Maharashtra"); }));
            QCOMPARE(text("review.total"), QStringLiteral("₹ 1,000.00"));
        }
        // No tax: Sub Total, Round Off, Grand Total, Paid Amount, Balance Due only.
        QStringList labels;
        for (const QVariant &row : r->totalRows())
            labels << row.toMap().value("label").toString();
        QCOMPARE(labels, (QStringList{"Sub Total", "Round Off", "Grand Total", "Paid Amount", "Balance Due"}));
        QCOMPARE(text("review.billedTo.contact"), QStringLiteral("9876543210 • asha@example.in"));
        QCOMPARE(text("review.from.gstin"), QStringLiteral("GSTIN: 27AAPFU0939F1ZV"));
        _w.shot(QStringLiteral("review-due-%1").arg(width));

        // Record Payment: 400 by UPI.
        QVERIFY(click("review.record"));
        QVERIFY(_w.waitOpened(QStringLiteral("collectPaymentDialog")));
        // Just the amount is typed; the mode stays as the dialog offers it and is stored as CASH,
        // as the payments query below shows.
        QVERIFY(_w.type(QStringLiteral("collectPaymentDialog.amount"), QStringLiteral("400")));
        QVERIFY(click("collectPaymentDialog.record"));
        QVERIFY(_w.waitGone(QStringLiteral("collectPaymentDialog")));
        // The dialog being gone does not mean that the review has caught up, so its status is
        // awaited before the amounts are compared. The same controller stays in use throughout, so
        // `r` remains good.
        QVERIFY(QTest::qWaitFor([&] { return r->statusCode() == "PARTIAL"; }));
        QCOMPARE(cli("SELECT paid_amount FROM invoices"), QStringLiteral("400.0"));
        QCOMPARE(text("review.status.text"), QStringLiteral("PARTIAL"));
        QCOMPARE(r->balanceText(), QStringLiteral("₹ 600.00"));
        QVERIFY(r->balanceDue());

        QVERIFY(choose("review.more", "mark_paid", mobile));
        QVERIFY(QTest::qWaitFor([&] { return r->statusCode() == "PAID"; }));
        // Two lines, one for each payment. The second is the 600 still open and not the full
        // 1,000, so together they make the grand total.
        QCOMPARE(cli("SELECT amount, payment_mode FROM payments ORDER BY id"),
                 QStringLiteral("400.0|CASH\n600.0|CASH"));
        QVERIFY(!shown("review.collect"));
        QVERIFY(!shown("review.record"));
        QVERIFY(!r->balanceDue());
        QVERIFY(click("review.more"));
        QVERIFY(!entries("review.more").contains("mark_paid"));
        // The menu was opened just to read its entries and is closed without choosing one.
        _w.key(Qt::Key_Escape);
    }

    // An estimate converts from its review; the review of the new invoice takes its place, so going
    // back skips the estimate.
    void reviewConvertsAnEstimate()
    {
        seedShop();
        // Takes the first invoice number, so the converted document has to become 0002; the
        // estimate's own 0004 plays no part in that.
        addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1);
        const qint64 est = addDocument("EST/2026/0004", "2026-03-02", "ESTIMATE", 1);
        _billing = startBilling();
        QVERIFY(openList(1280));
        QVERIFY(click("invoicesList.row0"));
        QVERIFY(_w.waitForScreen(QStringLiteral("InvoiceDetailView")));
        QCOMPARE(review()->number(), QStringLiteral("EST/2026/0004"));
        QVERIFY(shown("review.convert"));
        // An estimate takes no payment, so its review offers Convert and not Collect.
        QVERIFY(!shown("review.collect"));
        BillingFixture::Toasts toasts;
        QVERIFY(click("review.convert"));
        QVERIFY(_w.waitOpened(QStringLiteral("review.convertDialog")));
        QCOMPARE(text("review.convertDialog.message"), QStringLiteral("Convert this Estimate to a Sales Invoice?"));
        _w.shot(QStringLiteral("review-convert"));
        QVERIFY(click("review.convertDialog.confirm"));
        // review() is called afresh on each try, because the new invoice has a review of its own.
        QVERIFY(QTest::qWaitFor([&] { return review() && review()->number() == "INV/2026/0002"; }));
        QCOMPARE(toasts.take(), QStringList{"Converted Successfully | EST/2026/0004 → INV/2026/0002"});
        // The estimate stays in the records as cancelled; it is neither deleted nor turned into
        // the invoice itself.
        QCOMPARE(cli(QStringLiteral("SELECT status FROM invoices WHERE id = %1").arg(est)), QStringLiteral("CANCELLED"));
        QVERIFY(!shown("review.convert"));
        // A single step back has to reach the list. Had the new review been put on top of the old
        // one, the estimate would appear here instead.
        Navigator::instance()->pop();
        QVERIFY(_w.waitForScreen(QStringLiteral("InvoicesListView")));
    }

    // A document deleted while its review is open offers nothing that writes.
    void reviewOfADeletedDocument()
    {
        seedShop();
        _billing = startBilling();
        // A customer the store's list does not hold (written behind its back), and its document.
        const qint64 stranger = addCustomer(QStringLiteral("Stranger"));
        const qint64 id = addDocument("INV/2026/0001", "2026-03-01", "INVOICE", stranger);
        // Loads this one document without reading the customers again, so its customer stays
        // unknown to the controller and the review falls back to "Unknown".
        QVERIFY(await(_billing->_reloadInvoice(id)));
        QVERIFY(openReview(id, 1280));
        QCOMPARE(text("review.billedTo.name"), QStringLiteral("Unknown"));
        QVERIFY(shown("review.more"));
        QVERIFY(await(_billing->deleteInvoice(id)));
        // The review stays open after the deletion and learns of it by itself; `stored` turning
        // false is what takes the buttons away.
        QVERIFY(QTest::qWaitFor([&] { return !review()->stored(); }));
        // The number is still shown, so the review keeps the document it was opened with.
        QCOMPARE(review()->number(), QStringLiteral("INV/2026/0001"));
        QVERIFY(!shown("review.more"));
        QVERIFY(!shown("review.collect"));
        QVERIFY(!shown("review.record"));
        QVERIFY(!shown("review.send"));
        // Making a PDF changes nothing in the database, so it is still offered.
        QVERIFY(shown("review.pdf"));
    }

    void reviewSendButton()
    {
        seedShop();
        const qint64 asha = addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1);
        _billing = startBilling();
        QVERIFY(openReview(asha, 1280));
        // Without the messaging service the one channel cannot be chosen.
        QVERIFY(click("review.send"));
        // The entry is listed but disabled, so its presence is awaited first; otherwise a missing
        // entry could pass for a disabled one.
        QVERIFY(QTest::qWaitFor([&] { return _w.item("appMenuPopup.entry.whatsapp") != nullptr; }));
        QVERIFY(!_w.enabled(QStringLiteral("appMenuPopup.entry.whatsapp")));
        _w.key(Qt::Key_Escape);
        // The frame is closed and the review opened anew, so that it is built with the sender
        // already registered.
        _w.close();

        auto *sender = new FakeSender();
        Registry::put<InvoiceMessageSender>(sender);
        QVERIFY(openReview(asha, 1280));
        QVERIFY(choose("review.send", "whatsapp", false));
        // Compared as a whole list: the invoice must have gone out exactly once.
        QVERIFY(QTest::qWaitFor([&] { return sender->sent == QStringList{"INV/2026/0001"}; }));
    }

    void compliance_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide 1280") << 1280;
        QTest::newRow("mobile 390") << 390;
    }
    // Typed, refused and saved through the dialog; read back with sqlite3.
    void compliance()
    {
        QFETCH(int, width);
        const bool mobile = width < 600;
        seedShop();
        const qint64 id = addDocument("INV/2026/0001", "2026-03-01", "INVOICE", 1);
        _billing = startBilling();
        QVERIFY(openReview(id, width));
        // With no compliance details entered, the card is not shown at all.
        QVERIFY(!shown("review.compliance"));

        QVERIFY(choose("review.more", "compliance", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("complianceDialog")));
        // The spaces around the number are deliberate; the query after saving expects it trimmed.
        QVERIFY(_w.type(QStringLiteral("complianceDialog.vehicle"), QStringLiteral("  MH12AB1234 ")));
        QVERIFY(_w.type(QStringLiteral("complianceDialog.distance"), QStringLiteral("twelve")));
        // A second wrong value beside the distance. Refusals come one at a time: the distance is
        // named first, and the date only once the distance is right.
        QVERIFY(_w.type(QStringLiteral("complianceDialog.ackDate"), QStringLiteral("05/03/2025")));
        BillingFixture::Toasts toasts;
        QVERIFY(click("complianceDialog.save"));
        // Refused, the field named, nothing written, the dialog kept with what was typed.
        QCOMPARE(toasts.take(), QStringList{"Invalid Values | Distance (km): Please enter a valid number"});
        QVERIFY(_w.opened(QStringLiteral("complianceDialog")));
        QCOMPARE(text("complianceDialog.distance.input"), QStringLiteral("twelve"));
        // The vehicle number was valid, but a single bad field holds back the whole form.
        QCOMPARE(cli("SELECT vehicle_number IS NULL FROM invoices"), QStringLiteral("1"));
        _w.shot(QStringLiteral("compliance-refused-%1").arg(width));

        QVERIFY(_w.type(QStringLiteral("complianceDialog.distance"), QStringLiteral("12.5")));
        QVERIFY(click("complianceDialog.save"));
        QCOMPARE(toasts.take(), QStringList{"Invalid Values | Acknowledgement Date (YYYY-MM-DD): Please enter the date as YYYY-MM-DD"});
        // A timestamp is accepted and cut to its date as written. 23:30 UTC is already 05:00 on 6
        // March in India, so converting to local time first would store the wrong day; 2025-03-05
        // is expected.
        QVERIFY(_w.type(QStringLiteral("complianceDialog.ackDate"), QStringLiteral("2025-03-05T23:30:00+00:00")));
        QVERIFY(click("complianceDialog.save"));
        QVERIFY(_w.waitGone(QStringLiteral("complianceDialog")));
        QCOMPARE(cli("SELECT vehicle_number, transport_distance, e_invoice_ack_date, registration_type FROM invoices"),
                 QStringLiteral("MH12AB1234|12.5|2025-03-05|REGULAR"));
        QVERIFY(QTest::qWaitFor([&] { return shown("review.compliance"); }));
        // Distance and acknowledgement date are saved as well but get no chip of their own.
        QCOMPARE(review()->complianceChips(), (QStringList{"Vehicle: MH12AB1234", "Registration: REGULAR"}));

        // Reopened: the saved values; cleared and saved, the card goes.
        QVERIFY(choose("review.more", "compliance", mobile));
        QVERIFY(_w.waitOpened(QStringLiteral("complianceDialog")));
        QCOMPARE(text("complianceDialog.distance.input"), QStringLiteral("12.5"));
        QCOMPARE(text("complianceDialog.ackDate.input"), QStringLiteral("2025-03-05"));
        QVERIFY(_w.type(QStringLiteral("complianceDialog.vehicle"), QString()));
        QVERIFY(click("complianceDialog.save"));
        QVERIFY(_w.waitGone(QStringLiteral("complianceDialog")));
        // An emptied field is stored as NULL, not as an empty text, and the untouched distance
        // keeps its value.
        QCOMPARE(cli("SELECT vehicle_number IS NULL, transport_distance FROM invoices"), QStringLiteral("1|12.5"));
        // The distance is still stored at this point, so a distance alone does not keep the card
        // on the screen.
        QVERIFY(QTest::qWaitFor([&] { return !shown("review.compliance"); }));
    }
};

// Supplies main() and runs the slots. The moc file has to be included below because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(InvoiceScreensTest)
#include "invoice_screens_test.moc"
