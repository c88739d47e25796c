/*
 * Exercises the controller's state through its public calls: loading and failed loads, placing a
 * re-read document in the list, numbering, the dashboard figures and the draft invoice. Tests seed
 * rows, load them with refreshData() and then read lists, previews, toasts and signal counts. The
 * clock is passed in and fixed, so the year in a number, the sales windows and the overdue lists
 * have known answers. Draft tests need a profile, an item and a selected customer before a line
 * can be added, which setUpDraft() and addItem() arrange. List positions follow the load order,
 * name order for items and customers, not the order of insertion.
 */
#include "billing_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace BillingFixture;

namespace {

// The expected values are worked out from this moment: numbers of 2026, a week that ends on 31
// March, a month that starts on 3 March and bills due by the 10th being overdue. Changing it means
// working them out again.
const QDateTime kNow = at(2026, 3, 31, 10);

// Keeps the order of the list, so that one comparison checks both which documents are present and
// how they are sorted.
QStringList numbersOf(const QList<Invoice> &docs)
{
    QStringList out;
    for (const Invoice &d : docs)
        out << d.invoiceNumber;
    return out;
}

} // namespace

// Unlike the catalogue tests, these attach model testers and signal spies inside the single tests,
// since several of them need a controller that has not loaded yet.
class BillingControllerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<BillingController> _c;
    // The controller gets a lambda that reads this member at each call, so its clock is whatever
    // _now holds at that moment, not what it held when the controller was made.
    QDateTime _now = kNow;

    // Makes a controller that has read nothing yet, so a test can attach spies or seed rows before
    // the first load. Calling it again destroys the previous controller, and references returned
    // earlier then dangle.
    BillingController &make()
    {
        _c = std::make_unique<BillingController>([this] { return _now; });
        return *_c;
    }
    BillingController &loaded()
    {
        make();
        await(_c->refreshData());
        return *_c;
    }
    // A registered business in Maharashtra (27) and the draft's customer.
    void setUpDraft(BillingController &c, const QString &gstin, const QString &customerState)
    {
        addProfile(QStringLiteral("Acme Traders"), gstin, QStringLiteral("27"));
        addCustomer(QStringLiteral("Asha"), customerState);
        await(c.refreshData());
        // Customers are listed by name, so first() is Asha only while no customer with an earlier
        // name has been added. A test that adds Zed before this call still gets Asha.
        c.selectCustomer(c.customers().first());
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        _now = kNow;
        _env = std::make_unique<TestEnv>();
        await(db().connect());
    }
    void cleanup()
    {
        // The controller goes before the environment whose database it reads.
        _c.reset();
        _env.reset();
    }

    // ---- state and loading ----

    void emptyDatabase()
    {
        auto &c = make();
        // Before a load the number is only a placeholder, written with dashes. The form with
        // slashes, checked further down, appears once the load has worked out the real next
        // number.
        QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV-2026-001"));
        QVERIFY(!c.isReady());
        // There is no initial load to wait for until onInit() starts it, and this order of calls
        // matters to code that wants to await it.
        QVERIFY(!c.initialLoad().isValid());
        c.onInit();
        await(c.initialLoad().wait());
        await(c.initialLoad().wait()); // awaitable again once finished
        QVERIFY(c.isReady());
        QVERIFY(c.loadError().isEmpty());
        QVERIFY(c.invoices().isEmpty());
        QVERIFY(c.customers().isEmpty());
        QVERIFY(!c.companyProfile());
        QVERIFY(c.needsBusinessSetup());
        QCOMPARE(c.stateCodes().size(), 37);
        QCOMPARE(c.stateCodes().first().toMap(),
                 (QVariantMap{{QStringLiteral("code"), QStringLiteral("01")},
                              {QStringLiteral("name"), QStringLiteral("Jammu & Kashmir")}}));
        QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV/2026/0001"));
        // One figure for each day of the week's window, filled with zeros, so a chart gets seven
        // points even when nothing was sold.
        QCOMPARE(c.getSalesDataPoints(), QList<double>(7, 0.0));
        // No sales in either window: no growth, not the 100 % that no previous sales would give.
        QCOMPARE(c.salesGrowth(), 0.0);
    }

    void companyProfileIsTheLowestId_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("firstGstin");
        QTest::addColumn<bool>("needsSetup");
        QTest::newRow("real business") << "Acme Traders" << "27ABCDE1234F1Z5" << false;
        // Both rows carry a name and a GSTIN, so neither being filled in is enough to count as set
        // up: the placeholder's values have to be recognised as such.
        QTest::newRow("placeholder still to set up") << "My Business" << "07AAAAA0000A1Z5" << true;
    }
    void companyProfileIsTheLowestId()
    {
        QFETCH(QString, first);
        QFETCH(QString, firstGstin);
        QFETCH(bool, needsSetup);
        const qint64 a = addProfile(first, firstGstin, QStringLiteral("27"));
        addProfile(QStringLiteral("Second"), QString(), QStringLiteral("29"));
        // A higher rowid first in the table's own order: ids are not in insertion order.
        exec(QStringLiteral("UPDATE company_profiles SET id = 100 WHERE id = ?"), {a});
        auto &c = loaded();
        QVERIFY(c.companyProfile());
        // The first profile was moved to id 100, so "Second" is now the lowest. Its presence also
        // means that no setup is needed, even in the row where the other profile is the
        // placeholder.
        QCOMPARE(c.companyProfile()->companyName, QStringLiteral("Second"));
        QVERIFY(!c.needsBusinessSetup());
        exec(QStringLiteral("DELETE FROM company_profiles WHERE company_name = 'Second'"));
        // Reads the profile again without a full refresh. The one moved to id 100 is the only one
        // left and is therefore the one in use, which lets needsBusinessSetup() depend on the data
        // row.
        await(c.loadCompanyProfile());
        QCOMPARE(c.companyProfile()->companyName, first);
        QCOMPARE(c.needsBusinessSetup(), needsSetup);
        QCOMPARE(c.chargesGst(), true);
        // The setup wizard hands over what it saved.
        CompanyProfile saved = *c.companyProfile();
        saved.companyName = QStringLiteral("Renamed");
        saved.gstin = QString();
        QSignalSpy spy(&c, &BillingController::companyProfileChanged);
        c.setCompanyProfile(saved);
        QCOMPARE(spy.count(), 1);
        // Without a GSTIN the business stops charging GST, and handing over the profile is enough
        // for that: neither a load nor a write has happened since.
        QVERIFY(!c.chargesGst());
        await(c.updateCompanyProfile(saved));
        QCOMPARE(cli(QStringLiteral("SELECT company_name, gstin FROM company_profiles")), QStringLiteral("Renamed|"));
    }

    void loadOrderAndLineGrouping()
    {
        const qint64 asha = addCustomer(QStringLiteral("Asha"));
        addCustomer(QStringLiteral("Bala"));
        const qint64 pen = addItem(QStringLiteral("Pen"), 10, 18, QStringLiteral("9608"));
        const qint64 ink = addItem(QStringLiteral("Ink"), 5, 12, QString());
        const qint64 gone = addItem(QStringLiteral("Gone"), 1);
        const qint64 d1 = addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 100, .customerId = asha});
        // With foreign keys on, the database would refuse an invoice for customer 999 and the
        // removal of an item that a line still uses. They are switched on again before the
        // controller loads, so that it works under the usual setting.
        exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
        const qint64 d2 = addDoc({.number = "INV/2026/0002", .date = "2026-03-05", .total = 200, .customerId = 999});
        const qint64 d3 = addDoc({.number = "EST/2026/0001", .date = "2026-03-05", .type = "ESTIMATE", .total = 300});
        // The lines are stored in the order d1, d2, d1, d1, so those of one document don't sit
        // together. Loading has to group them by document and still keep their id order, Ink
        // before Pen, which is the reverse of how the items were added only by chance of the name
        // order.
        addLine(d1, ink, 1, 10);
        addLine(d2, pen, 2, 20);
        addLine(d1, pen, 3, 30);
        addLine(d1, gone, 1, 1);
        exec(QStringLiteral("DELETE FROM items WHERE id = ?"), {gone});
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        auto &c = loaded();
        // Date descending, then id descending.
        QCOMPARE(numbersOf(c.invoices()),
                 QStringList({"EST/2026/0001", "INV/2026/0002", "INV/2026/0001"}));
        // d3 and d2 share the date 5 March, so the higher id decides and the estimate comes first.
        QCOMPARE(c.invoices().at(0).id, d3);
        QVERIFY(c.invoices().at(0).items.isEmpty());
        QVERIFY(!c.invoices().at(1).customer); // customer 999 is not loaded
        QCOMPARE(c.invoices().at(1).grandTotal, 200.0);
        const Invoice &first = c.invoices().at(2);
        // The customer is joined to the document during the load, so a document whose customer is
        // known can be shown without another lookup.
        QCOMPARE(first.customer->name, QStringLiteral("Asha"));
        // Lines in their id order; the line of the deleted item is gone, the stored totals stay.
        QCOMPARE(first.items.size(), 2);
        QCOMPARE(first.items.at(0).itemName, QStringLiteral("Ink"));
        QCOMPARE(first.items.at(0).hsnCode, QString());
        QCOMPARE(first.items.at(1).itemName, QStringLiteral("Pen"));
        QCOMPARE(first.items.at(1).hsnCode, QStringLiteral("9608"));
        QCOMPARE(first.items.at(1).quantity, 3.0);
        QCOMPARE(first.grandTotal, 100.0);
        QCOMPARE(c.items().first().itemName, QStringLiteral("Ink")); // name order
        QCOMPARE(c.getDocumentsByType(DocumentType::INVOICE).size(), 2);
        QCOMPARE(c.getDocumentsByType(DocumentType::ESTIMATE).first().id, d3);
    }

    void failedLoadIsReportedAndRetried()
    {
        addDoc({.number = "INV/2026/0001", .date = "not a date", .total = 1});
        auto &c = make();
        QSignalSpy ready(&c, &BillingController::isReadyChanged);
        c.onInit();
        // The exception that ended the load is kept by it and thrown again to whoever awaits it,
        // so a failure can't pass as a finished load.
        QVERIFY_THROWS_EXCEPTION(std::exception, await(c.initialLoad().wait()));
        QVERIFY(c.initialLoad().isFailed());
        QVERIFY(!c.isReady());
        // The message has to name the column, which is what lets the user find the value that
        // can't be read.
        QVERIFY(c.loadError().contains(QStringLiteral("invoice_date")));
        QCOMPARE(c.stateCodes().size(), 37); // the steps before the failure keep their values
        exec(QStringLiteral("UPDATE invoices SET invoice_date = '2026-03-02'"));
        await(c.refreshData());
        QVERIFY(c.isReady());
        QVERIFY(c.loadError().isEmpty());
        // The failed load left the flag at false, so the only change to announce is the one to
        // true.
        QCOMPARE(ready.count(), 1);
        QVERIFY(c.initialLoad().isFailed()); // set once, never replaced
    }

    // A load that fails after the workspace had loaded once leaves some lists replaced and others not:
    // saving stays paused until a load succeeds again, and the message names the row at fault.
    void aLaterFailedLoadPausesSaving()
    {
        addShop();
        auto &c = loaded();
        QVERIFY(c.isReady());
        const qint64 bad = addDoc({.number = "INV/2026/0007", .date = "", .total = 1, .customerId = 1});
        QVERIFY_THROWS_EXCEPTION(std::exception, await(c.refreshData()));
        QVERIFY(!c.isReady());
        QVERIFY2(c.loadError().contains(QStringLiteral("invoices row with id %1").arg(bad)), qPrintable(c.loadError()));
        QVERIFY(c.loadError().contains(QStringLiteral("invoice_date")));
        c.selectCustomer(c.customers().first());
        // The draft can still be built while saving is paused. The lines stay in it, and the save
        // at the end of this test stores them without entering them again.
        QVERIFY(c.addMasterItemToInvoice(c.items().first(), 1, 100));
        Toasts t;
        await(c.saveInvoice(PaymentMode::CASH, 0));
        const QStringList toasts = t.take();
        QCOMPARE(toasts.size(), 1);
        QVERIFY2(toasts.first().startsWith(QStringLiteral("Error | Your data could not be loaded, so saving is paused: ")),
                 qPrintable(toasts.first()));
        // The single row is the faulty invoice itself, so the refused save added nothing.
        QCOMPARE(cli(QStringLiteral("SELECT count(*) FROM invoices")), QStringLiteral("1"));
        exec(QStringLiteral("UPDATE invoices SET invoice_date = '2026-03-02' WHERE id = ?"), {bad});
        await(c.refreshData());
        await(c.saveInvoice(PaymentMode::CASH, 0));
        // The repaired invoice holds number 0007, and the draft that waited through the failure is
        // stored as the next one, 0008.
        QCOMPARE(t.take(), QStringList({"Success | Invoice INV/2026/0008 saved"}));
    }

    // Stored as it was, a bad draft date became '' in the row and "INV/0/0001" as the number, and no
    // load succeeded after it. Refused at the source; the draft keeps its date and number.
    void invalidDraftDateIsRefused_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<bool>("taken");
        QTest::newRow("no date") << QDateTime() << false;
        // QDate has no 30 February and gives an invalid date, so this case is refused for the same
        // reason as a missing one.
        QTest::newRow("an impossible day") << QDateTime(QDate(2026, 2, 30), QTime(0, 0)) << false;
        QTest::newRow("before 1900") << at(1899, 12, 31) << false;
        // Qt accepts the year 10000 as valid, so checking isValid() alone isn't enough; the range
        // of years has to be checked as well.
        QTest::newRow("past 9999") << QDateTime(QDate(10000, 1, 1), QTime(0, 0)) << false;
        QTest::newRow("a real day of last year") << at(2025, 6, 1) << true;
    }
    void invalidDraftDateIsRefused()
    {
        QFETCH(QDateTime, date);
        QFETCH(bool, taken);
        auto &c = loaded();
        QSignalSpy changed(&c, &BillingController::invoiceDateChanged);
        Toasts t;
        c.setInvoiceDate(date);
        QCOMPARE(t.take(), taken ? QStringList() : QStringList({"Error | Please choose a valid date"}));
        QCOMPARE(c.invoiceDate(), taken ? date : kNow);
        QCOMPARE(changed.count(), taken ? 1 : 0);
        // The number follows the year of the draft's date: a date accepted in 2025 starts the
        // sequence of that year at 0001, a refused one leaves the number of 2026.
        QCOMPARE(c.currentInvoiceNumber(), taken ? QStringLiteral("INV/2025/0001") : QStringLiteral("INV/2026/0001"));
        // From QML, through the property.
        QVERIFY(c.setProperty("invoiceDate", QDateTime()));
        // A write through the property runs into the same check, so an invalid date from a form
        // can't replace the one the draft already has.
        QCOMPARE(c.invoiceDate(), taken ? date : kNow);
    }

    // After a save the draft's date goes back to today; everything bound to the draft hears of it, so
    // no screen keeps showing the old date.
    void draftDateResetAfterSaveIsAnnounced()
    {
        addShop();
        auto &c = loaded();
        c.setInvoiceDate(at(2026, 3, 1));
        c.selectCustomer(c.customers().first());
        QVERIFY(c.addMasterItemToInvoice(c.items().first(), 1, 100));
        QList<QDate> seen;
        // Notes the date that the preview shows each time the draft announces a change. Comparing
        // the last entry makes the order count: if the signal came before the date was reset, the
        // last one seen would still be 1 March.
        connect(&c, &BillingController::draftChanged, &c, [&] { seen << c.currentInvoicePreview().invoiceDate.date(); });
        await(c.saveInvoice(PaymentMode::CASH, 0));
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.last(), kNow.date());
        QCOMPARE(c.invoiceDate(), kNow);
    }

    // The derived lists are built from the list as it stands, also between a re-read that changed it
    // and the figures' next recompute.
    void derivedListsFollowTheListAsItStands()
    {
        for (int i = 1; i <= 5; ++i)
            addDoc({.number = QStringLiteral("INV/2026/000%1").arg(i), .date = QStringLiteral("2026-03-0%1").arg(i),
                    .total = 100.0 * i, .due = "2026-03-10"});
        auto &c = loaded();
        // Asked for once before the rows go, so that a list remembered from this call would give
        // itself away below.
        QCOMPARE(c.unpaidInvoices().size(), 5);
        exec(QStringLiteral("DELETE FROM invoices WHERE id IN (1, 2)"));
        // Re-reads each deleted document so that it leaves the list. The false argument puts the
        // test into the gap described above, where the list has changed and the figures have not
        // yet been worked out again.
        await(c._reloadInvoice(1, false));
        await(c._reloadInvoice(2, false));
        QCOMPARE(c.invoices().size(), 3);
        // The two lists run in opposite directions: unpaid starts with the oldest invoice, while
        // overdue, where all share the due date 10 March, comes out newest first.
        QCOMPARE(numbersOf(c.unpaidInvoices()), QStringList({"INV/2026/0003", "INV/2026/0004", "INV/2026/0005"}));
        QCOMPARE(numbersOf(c.overdueInvoices()), QStringList({"INV/2026/0005", "INV/2026/0004", "INV/2026/0003"}));
        QCOMPARE(c.thisMonthInvoices().size(), 3);
    }

    void reloadPlacement_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("order");
        // The one kind of model signal that the change may cause. The others are expected to stay
        // silent, apart from dataChanged, which also goes with a move.
        QTest::addColumn<QString>("signal");
        // Start: C (31 Mar, id 3), B (31 Mar, id 2), A (20 Mar, id 1).
        QTest::newRow("new document today goes before lower ids of today")
            << "insert" << QStringList({"D", "C", "B", "A"}) << "inserted";
        QTest::newRow("same day: replaced in place") << "retotal" << QStringList({"C", "B", "A"}) << "changed";
        // C goes from 31 March to 10 March, which puts it behind A of 20 March.
        QTest::newRow("date moved to another day") << "redate" << QStringList({"B", "A", "C"}) << "moved";
        // C is already first, and with 1 April it still is. The row must be reported as changed
        // without a move, as there is nowhere to move it to.
        QTest::newRow("date moved but place unchanged") << "redateSamePlace" << QStringList({"C", "B", "A"})
                                                        << "changed";
        QTest::newRow("deleted row removed") << "delete" << QStringList({"C", "A"}) << "removed";
        QTest::newRow("future date moves to the front") << "future" << QStringList({"A", "C", "B"}) << "moved";
    }
    void reloadPlacement()
    {
        QFETCH(QString, change);
        QFETCH(QStringList, order);
        QFETCH(QString, signal);
        // The order of these inserts gives the ids 1, 2 and 3 on which the expected order rests: B
        // and C share a date, and the higher id puts C first.
        const qint64 a = addDoc({.number = "A", .date = "2026-03-20", .total = 1});
        const qint64 b = addDoc({.number = "B", .date = "2026-03-31", .total = 1});
        const qint64 cc = addDoc({.number = "C", .date = "2026-03-31", .total = 1});
        auto &c = loaded();
        QAbstractItemModelTester tester(c.invoiceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The spies are attached after the load, so the signals of the first filling don't count
        // towards the numbers below.
        QSignalSpy inserted(c.invoiceModel(), &QAbstractItemModel::rowsInserted);
        QSignalSpy moved(c.invoiceModel(), &QAbstractItemModel::rowsMoved);
        QSignalSpy removed(c.invoiceModel(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(c.invoiceModel(), &QAbstractItemModel::dataChanged);
        QSignalSpy reset(c.invoiceModel(), &QAbstractItemModel::modelReset);
        qint64 id = 0;
        if (change == "insert") {
            id = addDoc({.number = "D", .date = "2026-03-31", .total = 1});
        } else if (change == "retotal") {
            id = b;
            exec(QStringLiteral("UPDATE invoices SET grand_total = 50 WHERE id = ?"), {b});
        } else if (change == "redate") {
            id = cc;
            exec(QStringLiteral("UPDATE invoices SET invoice_date = '2026-03-10' WHERE id = ?"), {cc});
        } else if (change == "redateSamePlace") {
            id = cc;
            exec(QStringLiteral("UPDATE invoices SET invoice_date = '2026-04-01' WHERE id = ?"), {cc});
        } else if (change == "delete") {
            id = b;
            exec(QStringLiteral("DELETE FROM invoices WHERE id = ?"), {b});
        } else if (change == "future") {
            id = a;
            exec(QStringLiteral("UPDATE invoices SET invoice_date = '2026-04-02' WHERE id = ?"), {a});
        }
        // The same call serves all the cases. It is told only which id to read and has to find out
        // by itself whether the document is new, changed, moved or gone; for a row that is gone it
        // returns nothing.
        const std::optional<Invoice> doc = await(c._reloadInvoice(id));
        QCOMPARE(doc.has_value(), change != "delete");
        QCOMPARE(numbersOf(c.invoices()), order);
        // A reset would also lead to the right list, but views would lose their selection and
        // scroll position, so the change has to be announced row by row.
        QCOMPARE(reset.count(), 0);
        QCOMPARE(inserted.count(), signal == "inserted" ? 1 : 0);
        QCOMPARE(moved.count(), signal == "moved" ? 1 : 0);
        QCOMPARE(removed.count(), signal == "removed" ? 1 : 0);
        // A moved document also has new contents, here its date. Announcing the move alone would
        // leave the old values on the screen.
        if (signal == "changed" || signal == "moved")
            QVERIFY(changed.count() >= 1);
        if (change == "retotal")
            QCOMPARE(c.invoices().at(1).grandTotal, 50.0);
        // The keys follow the rows.
        for (int i = 0; i < c.invoices().size(); ++i)
            QCOMPARE(c.invoiceModel()->keys()[std::size_t(i)].id, c.invoices().at(i).id.value_or(0));
    }

    // ---- numbering ----

    void numbering_data()
    {
        QTest::addColumn<QStringList>("stored"); // number:type, dated 2026-03-01
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("fromDb");
        QTest::addColumn<QString>("estimateForm");
        QTest::newRow("nothing stored") << QStringList() << "INV/2026/0001" << "INV/2026/0001" << "EST/2026/0001";
        QTest::newRow("0009 and 0010") << QStringList({"INV/2026/0009:INVOICE", "INV/2026/0010:INVOICE"})
                                       << "INV/2026/0011" << "INV/2026/0011" << "EST/2026/0001";
        // Four digits are the least width, not a limit: 9999 + 1 gives 10000. The higher number is
        // stored first, so taking the last row would give 0101.
        QTest::newRow("9999 gives 10000") << QStringList({"INV/2026/9999:INVOICE", "INV/2026/0100:INVOICE"})
                                          << "INV/2026/10000" << "INV/2026/10000" << "EST/2026/0001";
        // Compared as text, "9999" comes after "10000" and the next number would be 10000 again,
        // which is taken. The counters have to be compared as numbers.
        QTest::newRow("10000 gives 10001") << QStringList({"INV/2026/9999:INVOICE", "INV/2026/10000:INVOICE"})
                                           << "INV/2026/10001" << "INV/2026/10001" << "EST/2026/0001";
        QTest::newRow("malformed numbers ignored")
            << QStringList({"INV/2026/0003:INVOICE", "INV/2026/ABC:INVOICE", "inv/2026/0099:INVOICE",
                            "INV/2026/0005/X:INVOICE", "INV-2026-001:INVOICE", "INV/2026/12a:INVOICE",
                            "INV/02026/0050:INVOICE", "INV/2026/:INVOICE"})
            << "INV/2026/0004" << "INV/2026/0004" << "EST/2026/0001";
        // INV/2025/2026 is the 2026th invoice of 2025. A search for 2026 anywhere in the text
        // would pick it up and continue with 2027 instead of 0002.
        QTest::newRow("another year holding the digits")
            << QStringList({"INV/2025/2026:INVOICE", "INV/2026/0001:INVOICE"}) << "INV/2026/0002" << "INV/2026/0002"
            << "EST/2026/0001";
        // The prefix decides and not the stored type, because the number itself has to stay
        // unique: 0042 saved as an estimate still pushes the invoices to 0043, and EST 0009 saved
        // as an invoice pushes the estimates to 0010.
        QTest::newRow("the number counts whatever the type")
            << QStringList({"INV/2026/0042:ESTIMATE", "EST/2026/0007:ESTIMATE", "EST/2026/0009:INVOICE"})
            << "INV/2026/0043" << "INV/2026/0043" << "EST/2026/0010";
    }
    void numbering()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, draft);
        QFETCH(QString, fromDb);
        QFETCH(QString, estimateForm);
        for (const QString &s : stored) {
            // Splits "number:type" at the colon; the numbers contain slashes but no colon, so
            // exactly two parts come out.
            const QStringList p = s.split(u':');
            addDoc({.number = p[0], .date = "2026-03-01", .type = p[1], .total = 1});
        }
        auto &c = loaded();
        QCOMPARE(c.currentInvoiceNumber(), draft);
        QCOMPARE(c.generateNextInvoiceNumber(), draft);
        QCOMPARE(c.generateNextDocumentNumber(DocumentType::INVOICE), draft);
        // The lists in memory and the database each work out the next number, and right after a
        // load they have to agree. Otherwise the number shown on the draft would differ from one
        // taken from the database.
        QCOMPARE(await(c._nextDocNumberFromDb(DocumentType::INVOICE)), fromDb);
        QCOMPARE(c.generateNextDocumentNumber(DocumentType::ESTIMATE), estimateForm);
        QCOMPARE(await(c._nextDocNumberFromDb(DocumentType::ESTIMATE)), estimateForm);
    }

    void draftNumberFollowsTheDraftYear()
    {
        addDoc({.number = "INV/2025/0041", .date = "2025-12-30", .total = 1});
        addDoc({.number = "INV/2026/0002", .date = "2026-01-02", .total = 1});
        auto &c = loaded();
        QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV/2026/0003"));
        QSignalSpy spy(&c, &BillingController::currentInvoiceNumberChanged);
        c.setInvoiceDate(at(2025, 12, 31));
        // A draft dated 31 December 2025 continues that year's sequence after 0041, although the
        // clock stands in 2026.
        QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV/2025/0042"));
        QCOMPARE(spy.count(), 1);
        // The other rules use the current year.
        QCOMPARE(c.generateNextDocumentNumber(DocumentType::INVOICE), QStringLiteral("INV/2026/0003"));
        QCOMPARE(await(c._nextDocNumberFromDb(DocumentType::PROFORMA)), QStringLiteral("PI/2026/0001"));
    }

    // ---- dashboard through the controller ----

    void figuresAfterLoadAndPeriodChange()
    {
        const qint64 asha = addCustomer(QStringLiteral("Asha"));
        addDoc({.number = "INV/2026/0001", .date = "2026-03-31", .total = 1180, .paid = 180, .customerId = asha,
                .due = "2026-03-31"});
        addDoc({.number = "EST/2026/0001", .date = "2026-03-30", .type = "ESTIMATE", .total = 500});
        addDoc({.number = "INV/2026/0002", .date = "2026-03-02", .total = 100, .customerId = asha});
        auto &c = loaded();
        // Sales are invoices: the estimate is in none of the sales figures.
        QCOMPARE(c.periodSales(), 1180.0);
        // The week runs from 25 to 31 March, so the invoice of 2 March is outside it and the
        // estimate of the 30th isn't counted as a sale.
        QCOMPARE(c.periodInvoiceCount(), 1);
        QCOMPARE(c.getSalesDataPoints(), QList<double>({0, 0, 0, 0, 0, 0, 1180}));
        // 1180 - 180 = 1000 still owed on the first invoice plus 100 on the second. Outstanding
        // amounts aren't limited to the chosen period, and the estimate's 500 is not a debt.
        QCOMPARE(c.totalOutstanding(), 1100.0);
        QCOMPARE(numbersOf(c.unpaidInvoices()), QStringList({"INV/2026/0002", "INV/2026/0001"}));
        // An invoice due on 31 March is already listed on that same day. The other one is given no
        // due date here and stays out, although it is unpaid as well.
        QCOMPARE(numbersOf(c.overdueInvoices()), QStringList({"INV/2026/0001"}));
        QCOMPARE(c.thisMonthSales(), 1280.0);
        QCOMPARE(c.salesFor(asha), (CustomerSalesSummary{2, 1280}));
        // A customer without sales, or one that doesn't exist, gives zeros, so callers need no
        // separate check.
        QCOMPARE(c.salesFor(12345), (CustomerSalesSummary{0, 0}));
        QSignalSpy spy(&c, &BillingController::periodFiguresChanged);
        c.changePeriod(QStringLiteral("Monthly")); // from 3 March
        QCOMPARE(c.selectedPeriod(), QStringLiteral("Monthly"));
        // The month starts on 3 March, a day after the invoice of 100, so the sum stays at 1180.
        QCOMPARE(c.periodSales(), 1180.0);
        // Growth is the change against the previous window in per cent: (1180 - 100) / 100 × 100 =
        // 1080.
        QCOMPARE(c.salesGrowth(), 1080.0); // the previous 29 days (2 Feb .. 2 Mar) hold the 100
        QCOMPARE(spy.count(), 1);
    }

    // ---- draft invoice ----

    void typedPriceGivesTheRate()
    {
        auto &c = make();
        addItem(QStringLiteral("Pen"), 10, 18);
        setUpDraft(c, QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        const Item pen = c.items().first();
        // The factor between a price with tax and the rate without it, 1 + 18 / 100 for this item.
        QCOMPARE(c.priceMultiplier(pen), 1.18);
        // A typed price includes the tax while addMasterItemToInvoice() takes the rate before tax,
        // so the caller divides first: 118 / 1.18 = 100.
        const double rate = 118 / c.priceMultiplier(pen);
        QCOMPARE(rate, 100.0);
        QVERIFY(c.addMasterItemToInvoice(pen, 2, rate));
        const InvoiceItem &line = c.invoiceItems().first();
        QCOMPARE(line.rate, 100.0);
        QCOMPARE(line.taxableValue, 200.0);
        // Business and customer are both in state 27, so the 36 of tax on 200 is split into two
        // equal halves.
        QCOMPARE(line.cgst, 18.0);
        QCOMPARE(line.sgst, 18.0);
        QCOMPARE(line.total, 236.0);
        const Invoice preview = c.currentInvoicePreview();
        QCOMPARE(preview.grandTotal, 236.0);
        QCOMPARE(preview.invoiceNumber, QStringLiteral("INV/2026/0001"));
        QCOMPARE(preview.status, InvoiceStatus::DRAFT);
        QCOMPARE(preview.placeOfSupply, QStringLiteral("27"));
        // The same typed price through the line editor.
        QVERIFY(c.updateInvoiceItem(0, 3, 118));
        // updateInvoiceItem() takes the price with tax and does the division itself, unlike adding
        // a line. 118 becomes a rate of 100 again, and 3 × 118 = 354. Passing it a rate would
        // lower the price by the tax.
        QCOMPARE(c.invoiceItems().first().rate, 100.0);
        QCOMPARE(c.invoiceItems().first().total, 354.0);
    }

    void addingAndMerging_data()
    {
        QTest::addColumn<double>("stock");
        QTest::addColumn<double>("first");
        QTest::addColumn<double>("second");
        QTest::addColumn<bool>("secondAdded");
        QTest::addColumn<double>("lineQuantity");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("merged into one line")
            << 10.0 << 2.0 << 3.0 << true << 5.0
            << QStringList({"Item Updated | Pen quantity was merged into the existing line."});
        // The second quantity of 2 would fit into a stock of 4 by itself. What has to be checked
        // is the sum with the line already there, 3 + 2 = 5.
        QTest::newRow("merge beyond the stock")
            << 4.0 << 3.0 << 2.0 << false << 3.0
            << QStringList({"Insufficient Stock | Only 4.0 NOS available for Pen. The invoice already contains 3.0 NOS."});
        QTest::newRow("zero quantity") << 10.0 << 2.0 << 0.0 << false << 2.0
                                       << QStringList({"Invalid Quantity | Quantity must be greater than zero."});
        // A comparison with NaN is false, so a check written as quantity <= 0 would let it
        // through. It has to be refused explicitly or by asking for quantity > 0.
        QTest::newRow("quantity not a number")
            << 10.0 << 2.0 << qQNaN() << false << 2.0
            << QStringList({"Invalid Quantity | Quantity must be greater than zero."});
        QTest::newRow("infinite quantity") << 10.0 << 2.0 << qInf() << false << 2.0
                                           << QStringList({"Invalid Quantity | Quantity must be greater than zero."});
    }
    void addingAndMerging()
    {
        QFETCH(double, stock);
        QFETCH(double, first);
        QFETCH(double, second);
        QFETCH(bool, secondAdded);
        QFETCH(double, lineQuantity);
        QFETCH(QStringList, toasts);
        auto &c = make();
        addItem(QStringLiteral("Pen"), stock);
        setUpDraft(c, QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        const Item pen = c.items().first();
        Toasts t;
        QVERIFY(c.addMasterItemToInvoice(pen, first, 100));
        QCOMPARE(t.take(), QStringList());
        // The second rate differs on purpose. A merge keeps one line and gives all of it the newer
        // rate, 90, while a refused addition leaves both the quantity and the rate of 100 alone.
        QCOMPARE(c.addMasterItemToInvoice(pen, second, 90), secondAdded);
        QCOMPARE(t.take(), toasts);
        QCOMPARE(c.invoiceItems().size(), 1);
        QCOMPARE(c.invoiceItems().first().quantity, lineQuantity);
        QCOMPARE(c.invoiceItems().first().rate, secondAdded ? 90.0 : 100.0);
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("toast");
        QTest::newRow("no customer") << "addNoCustomer" << "Error | Please select a customer first.";
        // Stock and wanted amount are checked against what the draft holds, which is nothing yet,
        // and the message then says 0 and not 0.0.
        QTest::newRow("no line yet, too many wanted")
            << "addTooMany" << "Insufficient Stock | Only 3.0 NOS available for Pen. The invoice already contains 0 NOS.";
        QTest::newRow("zero stock") << "addNoStock"
                                    << "Insufficient Stock | Only 0.0 NOS available for Ink. The invoice already contains 0 NOS.";
        QTest::newRow("rate not a number")
            << "addNanRate" << "Invalid Values | Quantity and price must be greater than zero.";
        QTest::newRow("edit index out of range") << "editOutOfRange" << "";
        QTest::newRow("edit zero price") << "editZeroPrice" << "Invalid Values | Quantity and price must be greater than zero.";
        QTest::newRow("edit price not finite")
            << "editInfPrice" << "Invalid Values | Quantity and price must be greater than zero.";
        QTest::newRow("edit quantity not a number")
            << "editNanQty" << "Invalid Values | Quantity and price must be greater than zero.";
        QTest::newRow("edit beyond stock") << "editTooMany" << "Insufficient Stock | Only 3.0 NOS available for Pen.";
        QTest::newRow("edit of a deleted item") << "editGone" << "Error | The original item could not be found.";
    }
    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QString, toast);
        auto &c = make();
        addItem(QStringLiteral("Pen"), 3);
        addItem(QStringLiteral("Ink"), 0);
        setUpDraft(c, QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        // Items are listed by name, so Ink comes before Pen although Pen was added first.
        const Item ink = c.items().at(0);
        const Item pen = c.items().at(1);
        QVERIFY(c.addMasterItemToInvoice(pen, 1, 100));
        // The lines as they stood before the action. Whatever is refused, the draft has to equal
        // this list at the end.
        const QList<InvoiceItem> before = c.invoiceItems();
        Toasts t;
        // Starts as true, so an action name that matches none of the branches fails the check
        // below instead of passing unnoticed.
        bool result = true;
        if (action == "addNoCustomer") {
            c.clearSelectedCustomer();
            result = c.addMasterItemToInvoice(pen, 1, 100);
        } else if (action == "addTooMany") {
            // The draft is emptied so that the message reports 0 already contained. The lines are
            // put back afterwards because the final comparison is shared by all the actions.
            c.clearInvoiceItems();
            result = c.addMasterItemToInvoice(pen, 5, 100);
            c.setInvoiceItems(before);
        } else if (action == "addNoStock") {
            result = c.addMasterItemToInvoice(ink, 1, 100);
        } else if (action == "addNanRate") {
            // Ink has no stock, yet the expected toast is about the values: the rate is looked at
            // before the stock.
            result = c.addMasterItemToInvoice(ink, 1, qQNaN());
        } else if (action == "editOutOfRange") {
            // With a single line, 1 is just past the end and -1 before the start. Joining the
            // results with || lets either wrong success show up.
            result = c.updateInvoiceItem(1, 1, 100) || c.updateInvoiceItem(-1, 1, 100);
        } else if (action == "editZeroPrice") {
            result = c.updateInvoiceItem(0, 1, 0);
        } else if (action == "editInfPrice") {
            result = c.updateInvoiceItem(0, 1, qInf());
        } else if (action == "editNanQty") {
            result = c.updateInvoiceItem(0, qQNaN(), 100);
        } else if (action == "editTooMany") {
            // An edit replaces the quantity of the line, so 4 is compared with the stock of 3 by
            // itself and the 1 already on the line isn't added.
            result = c.updateInvoiceItem(0, 4, 100);
        } else if (action == "editGone") {
            // After the refresh the item is missing from the list while the draft still has its
            // line. Without the item there is no stock or tax rate to check the edit against, so
            // it is refused and the line stays.
            exec(QStringLiteral("DELETE FROM items WHERE id = ?"), {*pen.id});
            await(c.refreshData());
            result = c.updateInvoiceItem(0, 1, 100);
        }
        QVERIFY(!result);
        QCOMPARE(t.take(), toast.isEmpty() ? QStringList() : QStringList({toast}));
        QCOMPARE(c.invoiceItems(), before);
    }

    void repricingWhenTheCustomerChanges()
    {
        auto &c = make();
        addItem(QStringLiteral("Pen"), 10, 18);
        addItem(QStringLiteral("Ink"), 10, 12);
        addCustomer(QStringLiteral("Zed"), QStringLiteral("29"));
        setUpDraft(c, QStringLiteral("27ABCDE1234F1Z5"), QStringLiteral("27"));
        QVERIFY(c.addMasterItemToInvoice(c.items().at(0), 2, 50)); // Ink
        QVERIFY(c.addMasterItemToInvoice(c.items().at(1), 1, 100)); // Pen
        // Pen leaves the catalogue: its line keeps the old split.
        exec(QStringLiteral("DELETE FROM items WHERE name = 'Pen'"));
        await(c.refreshData());
        const Customer zed = c.customers().at(1);
        QCOMPARE(zed.name, QStringLiteral("Zed"));
        // Selecting the customer recalculates the lines already on the draft. The business is in
        // 27 and Zed in 29, so the sale now crosses a state border and the tax moves from the two
        // halves into IGST.
        c.selectCustomer(zed);
        const InvoiceItem ink = c.invoiceItems().at(0);
        QCOMPARE(ink.quantity, 2.0);
        QCOMPARE(ink.rate, 50.0);
        QCOMPARE(ink.cgst, 0.0);
        // 2 × 50 = 100 at 12 % gives 12, now in one amount. Quantity and rate must not change,
        // only how the tax is split.
        QCOMPARE(ink.igst, 12.0);
        const InvoiceItem pen = c.invoiceItems().at(1);
        // 100 at 18 % was split into 9 and 9 for a customer in the same state. With the item gone
        // from the list there is no rate to work from, so the line is left as it was.
        QCOMPARE(pen.cgst, 9.0);
        QCOMPARE(pen.igst, 0.0);
        QCOMPARE(c.currentInvoicePreview().placeOfSupply, QStringLiteral("29"));
    }

    void businessWithoutGstin()
    {
        auto &c = make();
        addItem(QStringLiteral("Pen"), 10, 18);
        // A GSTIN made only of spaces counts as none, so the text has to be trimmed before it is
        // tested.
        setUpDraft(c, QStringLiteral("  "), QStringLiteral("27"));
        QVERIFY(!c.chargesGst());
        QCOMPARE(c.priceMultiplier(c.items().first()), 1.0);
        // With a multiplier of 1 the typed price is the rate itself: 2 × 118 = 236 and no tax is
        // taken out of it.
        QVERIFY(c.addMasterItemToInvoice(c.items().first(), 2, 118));
        QCOMPARE(c.invoiceItems().first().total, 236.0);
        QCOMPARE(c.invoiceItems().first().cgst, 0.0);
        const Invoice preview = c.currentInvoicePreview();
        // The preview has to follow the missing registration too, since a business that charges no
        // GST issues a Bill of Supply and not a tax invoice.
        QCOMPARE(preview.registrationType, RegistrationType::EXEMPT_UNREGISTERED);
        QCOMPARE(preview.documentTypeLabel(), QStringLiteral("Bill of Supply"));
        QCOMPARE(preview.grandTotal, 236.0);
    }

    void blankPreviewAndRemoval()
    {
        auto &c = loaded();
        // Neither profile nor customer exists here. The preview must still be a complete document
        // with fallback values, because a screen can ask for it before anything has been entered.
        Invoice blank = c.currentInvoicePreview();
        QVERIFY(!blank.id);
        QCOMPARE(blank.supplyType, SupplyType::B2C);
        QCOMPARE(blank.placeOfSupply, QStringLiteral("00"));
        QCOMPARE(blank.companyId, qint64(0));
        QCOMPARE(blank.invoiceNumber, QStringLiteral("INV/2026/0001"));
        QCOMPARE(blank.invoiceDate, kNow);
        QCOMPARE(blank.status, InvoiceStatus::DRAFT);
        // No company profile: GST is charged, but nothing can be added.
        QVERIFY(c.chargesGst());
        InvoiceItem a, b;
        a.quantity = 1;
        b.quantity = 2;
        // The lines are set directly, as adding them the usual way would need a customer and an
        // item. Their quantities, 1 and 2, are there to tell them apart.
        c.setInvoiceItems({a, b});
        QCOMPARE(c.removeInvoiceItem(0)->quantity, 1.0);
        QCOMPARE(c.invoiceItems().size(), 1);
        // An index outside the lines removes nothing.
        QVERIFY(!c.removeInvoiceItem(1));
        QVERIFY(!c.removeInvoiceItem(-1));
        // The other way of removing a line has to ignore an index past the end as well; one line
        // is left after it.
        c.removeInvoiceItemAt(5);
        QCOMPARE(c.invoiceItems().size(), 1);
    }

    void listModelsUnderTester()
    {
        addCustomer(QStringLiteral("Asha"));
        addItem(QStringLiteral("Pen"), 3, 18, QStringLiteral("9608"), 5);
        addItem(QStringLiteral("Ink"), 10, 18, QString(), 10);
        addItem(QStringLiteral("Cap"), -3, 18, QString(), 0);
        addDoc({.number = "INV/2026/0001", .date = "2026-03-01", .total = 10});
        auto &c = make();
        // Attached before the load, so the filling of all three lists is checked for consistent
        // signals.
        QAbstractItemModelTester t1(c.customerModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t2(c.itemModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester t3(c.invoiceModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        await(c.refreshData());
        QCOMPARE(c.customerModel()->rowCount(), 2); // and the walk-in customer of the document
        // In name order the items are Cap, Ink and Pen, so row 2 is Pen, the only one with a code.
        QCOMPARE(c.itemModel()->data(c.itemModel()->index(2), ItemListModel::HsnSacCodeRole).toString(),
                 QStringLiteral("9608"));
        QCOMPARE(c.invoiceModel()->data(c.invoiceModel()->index(0), InvoiceListModel::FormattedTotalRole).toString(),
                 QStringLiteral("₹10.00"));
        // Reorder level 5 and stock 3, reorder 10 and stock 10: low; reorder 0 never.
        QStringList low;
        for (const Item &i : c.lowStockItems())
            low << i.itemName;
        QCOMPARE(low, QStringList({"Ink", "Pen"}));
        // The ids come from document lines and may be missing, repeated or unknown. Such a list
        // has to be accepted as it is, without the caller sorting it out first.
        await(c._refreshItemStock({std::nullopt, c.items().at(2).id, c.items().at(2).id, 424242}));
        exec(QStringLiteral("UPDATE items SET current_stock = 7 WHERE name = 'Pen'"));
        // The stock was changed in the database only, and this re-read is what carries the 7 into
        // the list without loading everything again.
        await(c._refreshItemStock({c.items().at(2).id}));
        QCOMPARE(c.items().at(2).currentStock, 7.0);
        QVERIFY(c._isKnownItem(c.items().at(2).id));
        // A line without an item id and an id that isn't in the list both count as unknown, so
        // callers can pass the optional id on without testing it.
        QVERIFY(!c._isKnownItem(std::nullopt));
        QVERIFY(!c._isKnownItem(424242));
    }
};

// The macro defines main(), so this test and the catalogue test have to be built as separate
// programs.
QTEST_GUILESS_MAIN(BillingControllerTest)
#include "billing_controller_test.moc"
