/*
 * Drives BillingController against a real SQLite database and checks how saving, editing,
 * converting, cancelling, paying and deleting documents behave, in success and in failure. A test
 * usually calls withDraft(), stores documents through saved(), runs one operation and then
 * compares three things: the toasts, the rows in the database and the lists the controller keeps
 * in memory. Rows are read through snapshot() and cli(), so a controller list that has drifted
 * from the database shows up as a mismatch. Faults and outside changes are made with exec(), which
 * writes behind the controller's back and leaves its lists stale. Setup, faults and the "before"
 * snapshot must come in that order, or the setup itself would fail or be counted as a change.
 */
#include "billing_fixture.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace BillingFixture;

namespace {

// The expected snapshot(): invoices, lines, movements, payments and stock, in that order.
QString tables(const QString &invoices, const QString &lines, const QString &logs, const QString &payments,
               const QString &items)
{
    QStringList out;
    const QStringList sections{invoices, lines, logs, payments, items};
    for (int i = 0; i < sections.size(); ++i) {
        // The separator depends on the position, not on the content, so an empty section still
        // keeps its place: four empty texts and "1|10.0" give four "--" lines followed by
        // "1|10.0".
        if (i)
            out << QStringLiteral("--");
        // An empty section adds no line of its own. Appending the empty string would put a blank
        // line into the joined text.
        if (!sections[i].isEmpty())
            out << sections[i];
    }
    return out.join(u'\n');
}

// Document id, item id, quantity, rate, taxable value and total of the draft's line: 2 x 100 =
// 200, plus 18 % GST of 36, makes 236. It fits document 1 alone; rows of later documents are
// written out in the tests.
const QString kLine = QStringLiteral("1|1|2.0|100.0|200.0|236.0");

// Compares by prefix, for toasts whose tail is a database error or other text the test does not
// pin down. A failed check leaves this helper but not the test that called it, so the caller's
// next lines still run.
void expectToasts(const QStringList &got, const QStringList &prefixes)
{
    // The sizes must agree before the loop, which indexes both lists with the same i.
    QCOMPARE(got.size(), prefixes.size());
    for (int i = 0; i < got.size(); ++i)
        QVERIFY2(got[i].startsWith(prefixes[i]), qPrintable(got[i] + QStringLiteral(" / ") + prefixes[i]));
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds a slot from the one with the same
// name plus _data. init() and cleanup() surround every data row, so triggers and rows left by one
// case never reach the next.
class BillingDocumentsTest : public QObject {
    Q_OBJECT

private:
    // Declared first, so it would also be destroyed last if cleanup() did not already reset the
    // members in that order.
    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<BillingController> _c;
    // These watch the two models and fail the running test when a change is announced wrongly, for
    // example a row removed without its signals, even where the test never looks at the model.
    std::unique_ptr<QAbstractItemModelTester> _invoiceTester, _itemTester;

    // A business in 27, customer Asha (id 1) in 27, Pen (id 1) with stock 10; the draft holds 2 Pens at 100.
    BillingController &withDraft()
    {
        addShop();
        _c = yearEndController();
        // The testers are attached before the first load, so the filling of the empty models is
        // checked as well.
        _invoiceTester = std::make_unique<QAbstractItemModelTester>(_c->invoiceModel());
        _itemTester = std::make_unique<QAbstractItemModelTester>(_c->itemModel());
        // fillDraft() takes the first customer and the first item from the controller's lists,
        // which this load fills.
        await(_c->refreshData());
        fillDraft();
        return *_c;
    }
    void fillDraft()
    {
        // first() needs a loaded, non-empty list, so this helper may run only after refreshData().
        _c->selectCustomer(_c->customers().first());
        QVERIFY(_c->addMasterItemToInvoice(_c->items().first(), 2, 100));
    }
    // Reads the controller's list, not the database, which makes it the check that memory followed
    // a write. The id must be in the list, because at() does not accept a row out of range.
    Invoice stored(qint64 id) const { return _c->invoices().at(_c->invoiceModel()->rowOfId(id)); }
    // Saves the draft as a document of the type and returns it as the list holds it.
    Invoice saved(DocumentType type)
    {
        // Invoices take their own route and start with 36 of the 236 paid in cash, leaving 200
        // open. The other types carry the reason "Damaged" and a due date and start unpaid.
        if (type == DocumentType::INVOICE)
            await(_c->saveInvoice(PaymentMode::CASH, 36));
        else
            await(_c->saveDocument(QStringLiteral("Damaged"), type, at(2026, 4, 15), std::nullopt));
        // A successful save empties the draft and drops the selected customer. Filling it again
        // lets a test save several documents in a row or go on using the draft.
        fillDraft();
        // Relies on the newest document standing first in the list.
        return _c->invoices().first();
    }

private slots:
    void initTestCase() { initTestProcess(); }
    void init()
    {
        // A new environment for every case is what lets the tests expect ids from 1 and numbers
        // from 0001. It has to exist before the connection is opened.
        _env = std::make_unique<TestEnv>();
        await(db().connect());
    }
    void cleanup()
    {
        // Taken down from the outside in: the testers look at the controller's models, so they go
        // before the controller, and the controller goes before the environment it works in.
        _invoiceTester.reset();
        _itemTester.reset();
        _c.reset();
        _env.reset();
    }

    void saveDocumentByType_data()
    {
        // The number column also fixes the series: each type counts from 0001 under its own
        // prefix.
        QTest::addColumn<DocumentType>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("logs");
        QTest::addColumn<QString>("stock");
        QTest::newRow("estimate moves no stock") << DocumentType::ESTIMATE << "EST/2026/0001" << "Estimate" << "" << "10.0";
        QTest::newRow("proforma moves no stock") << DocumentType::PROFORMA << "PI/2026/0001" << "Proforma Invoice" << ""
                                                 << "10.0";
        QTest::newRow("challan moves no stock") << DocumentType::DELIVERY_CHALLAN << "DC/2026/0001" << "Delivery Challan"
                                                << "" << "10.0";
        // Movement columns are item, direction, quantity, taxable amount, GST and reference.
        // Returned goods come in, 10 + 2 = 12, and are logged with amounts of 0.
        QTest::newRow("credit note takes stock in") << DocumentType::CREDIT_NOTE << "CN/2026/0001" << "Credit Note"
                                                    << "1|IN|2.0|0.0|0.0|CN/2026/0001" << "12.0";
        // A debit note sends goods out, 10 - 2 = 8, and unlike the credit note its movement
        // carries the amounts 200 and 36.
        QTest::newRow("debit note takes stock out") << DocumentType::DEBIT_NOTE << "DN/2026/0001" << "Debit Note"
                                                    << "1|OUT|2.0|200.0|36.0|DN/2026/0001" << "8.0";
    }
    void saveDocumentByType()
    {
        QFETCH(DocumentType, type);
        QFETCH(QString, number);
        QFETCH(QString, label);
        QFETCH(QString, logs);
        QFETCH(QString, stock);
        auto &c = withDraft();
        c.setInvoiceDate(at(2025, 12, 1)); // the form's documents are dated today, not with the draft's date
        // The spy is connected before the save, since a signal sent earlier would be missed.
        QSignalSpy preview(&c, &BillingController::invoicePreviewRequested);
        Toasts t;
        await(c.saveDocument(QStringLiteral("Damaged"), type, at(2026, 4, 15), std::nullopt));
        QCOMPARE(t.take(), QStringList({QStringLiteral("Success | %1 %2 saved").arg(label, number)}));
        const QString typeName = RecordEnums::name(type);
        // Invoice columns are id, number, date, type, status, total, paid and the id of the source
        // document, empty here. The date 2026-03-31 comes from the controller's clock, not from
        // the draft's 2025-12-01.
        QCOMPARE(snapshot(), tables(QStringLiteral("1|%1|2026-03-31|%2|DRAFT|236.0|0.0|").arg(number, typeName), kLine,
                                    logs, QString(), QStringLiteral("1|") + stock));
        // snapshot() does not show the due date and the reason, so they are read separately.
        QCOMPARE(cli(QStringLiteral("SELECT due_date, credit_note_reason FROM invoices")),
                 QStringLiteral("2026-04-15|Damaged"));
        // The catalogue in memory must show the new stock without another refreshData().
        QCOMPARE(c.items().first().currentStock, stock.toDouble());
        QCOMPARE(preview.count(), 1);
        // The preview has to carry the stored document with its final number, not the draft.
        QCOMPARE(preview.first().first().value<Invoice>().invoiceNumber, number);
        QVERIFY(c.invoiceItems().isEmpty());
        QVERIFY(!c.selectedCustomer());
        QCOMPARE(c.invoiceDate(), at(2025, 12, 1));
        // Swaps the last digit, so EST/2026/0001 becomes EST/2026/0002: the saved document already
        // counts for the next number of its type.
        QCOMPARE(c.generateNextDocumentNumber(type), number.left(number.size() - 1) + u'2');
    }

    void updateKeepsPaymentsAndDate()
    {
        auto &c = withDraft();
        const Invoice before = saved(DocumentType::INVOICE); // paid 36, stock 8
        await(c.addPayment(before, PaymentMode::UPI, QStringLiteral("R"), 50));
        // The form still holds the copy from before the payment, and re-dates it.
        Invoice edited = before;
        // The amounts are set by hand and have to agree with each other: 3 x 100 = 300, 9 % CGST
        // and 9 % SGST give 27 each, and 300 + 54 = 354.
        InvoiceItem &line = edited.items[0];
        line.quantity = 3;
        line.taxableValue = 300;
        line.cgst = line.sgst = 27;
        line.total = 354;
        edited.totalTaxableValue = 300;
        edited.totalCgst = edited.totalSgst = 27;
        edited.grandTotal = 354;
        edited.invoiceDate = at(2025, 1, 1);
        // A copy that claims nothing was paid must not overwrite the payments: the stored amount
        // stays at 36 + 50 = 86.
        edited.paidAmount = 0;
        Toasts t;
        await(c.updateInvoice(edited));
        QCOMPARE(t.take(), QStringList({"Success | Invoice INV/2026/0001 updated"}));
        // The update gives back the 2 Pens of the old line and takes 3, so the stock goes 8, 10,
        // 7. The log keeps one movement with the new quantity, not the old one plus a correction,
        // and both payment rows survive.
        QCOMPARE(snapshot(), tables("1|INV/2026/0001|2026-03-31|INVOICE|DRAFT|354.0|86.0|",
                                    "1|1|3.0|100.0|300.0|354.0", "1|OUT|3.0|300.0|54.0|INV/2026/0001",
                                    "1|1|36.0|CASH|Initial Payment\n1|1|50.0|UPI|R", "1|7.0"));
        QCOMPARE(c.items().first().currentStock, 7.0);
        QCOMPARE(stored(1).paidAmount, 86.0);
        QCOMPARE(stored(1).invoiceDate.date(), QDate(2026, 3, 31));
        QCOMPARE(stored(1).items.first().quantity, 3.0);
    }

    void convert_data()
    {
        // The source column names the setup that convert() builds; every row here is a conversion
        // that must be refused.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("cancelled estimate") << "cancelled" << QStringList{"Error | This document has already been converted"};
        QTest::newRow("invoice would move its stock twice")
            << "invoice" << QStringList{"Error | Only estimates, proforma invoices and delivery challans can be converted"};
        QTest::newRow("credit note") << "credit"
                                     << QStringList{"Error | Only estimates, proforma invoices and delivery challans can be converted"};
        QTest::newRow("old copy of a converted estimate")
            << "stale" << QStringList{"Error | This document has already been converted"};
        // Here the controller's list still says DRAFT, so the refusal comes out of the write
        // itself. That is why the same sentence appears behind "Conversion failed: ".
        QTest::newRow("converted behind the list's back")
            << "behind" << QStringList{"Error | Conversion failed: This document has already been converted"};
    }
    void convert()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, toasts);
        auto &c = withDraft();
        // The setups "cancelled", "stale" and "behind" all start from an estimate, a type that may
        // be converted, so the type cannot be the reason for their refusal.
        Invoice doc = saved(source == "invoice" ? DocumentType::INVOICE
                            : source == "credit" ? DocumentType::CREDIT_NOTE
                                                 : DocumentType::ESTIMATE);
        if (source == "cancelled") {
            await(c.cancelInvoice(doc));
            // Reads the document again, so the copy passed on says CANCELLED itself.
            doc = stored(1);
        } else if (source == "stale") {
            // This first conversion succeeds and doc is left as it was, still a DRAFT. The list
            // knows better, and the second attempt must be judged by the list.
            await(c.convertDocument(doc));
        } else if (source == "behind") {
            exec(QStringLiteral("UPDATE invoices SET status = 'CANCELLED' WHERE id = 1"));
        }
        // Taken after the setup, because the "stale" case has by now properly created an invoice
        // and moved stock.
        const QString before = snapshot();
        const qsizetype listed = c.invoices().size();
        Toasts t;
        QVERIFY(!await(c.convertDocument(doc)));
        expectToasts(t.take(), toasts);
        QCOMPARE(snapshot(), before);
        // A refused conversion must not leave an extra document in the list either.
        QCOMPARE(c.invoices().size(), listed);
        QVERIFY(!c.isSaving());
    }

    void convertEstimateMakesInvoice()
    {
        auto &c = withDraft();
        const Invoice est = saved(DocumentType::ESTIMATE);
        Toasts t;
        const auto made = await(c.convertDocument(est));
        QCOMPARE(t.take(), QStringList()); // the callers report the conversion
        QVERIFY(made);
        QCOMPARE(made->id, std::optional<qint64>(2));
        QCOMPARE(made->invoiceNumber, QStringLiteral("INV/2026/0001"));
        // The estimate is closed as CANCELLED and the new invoice names it in its last column.
        // Goods move now for the first time, 10 - 2 = 8, under the invoice's number, and no
        // payment is created.
        QCOMPARE(snapshot(), tables("1|EST/2026/0001|2026-03-31|ESTIMATE|CANCELLED|236.0|0.0|\n"
                                    "2|INV/2026/0001|2026-03-31|INVOICE|DRAFT|236.0|0.0|1",
                                    kLine + "\n2|1|2.0|100.0|200.0|236.0", "1|OUT|2.0|200.0|36.0|INV/2026/0001", "",
                                    "1|8.0"));
        QCOMPARE(stored(1).status, InvoiceStatus::CANCELLED);
        QCOMPARE(c.items().first().currentStock, 8.0);
        // The number shown for the next invoice must move past the one the conversion used.
        QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV/2026/0002"));
    }

    void duplicateCreditNote()
    {
        auto &c = withDraft();
        saved(DocumentType::CREDIT_NOTE); // stock 12
        Toasts t;
        // The copy is made from the list's version of document 1 and gets the next number of the
        // credit note series.
        const auto copy = await(c.duplicateInvoice(stored(1)));
        QCOMPARE(t.take(), QStringList({"Success | Duplicated as CN/2026/0002"}));
        QVERIFY(copy);
        QCOMPARE(copy->id, std::optional<qint64>(2));
        // A copy is a full document that moves goods of its own: the stock goes from 12 to 14, and
        // each credit note has a movement under its own number.
        QCOMPARE(snapshot(), tables("1|CN/2026/0001|2026-03-31|CREDIT_NOTE|DRAFT|236.0|0.0|\n"
                                    "2|CN/2026/0002|2026-03-31|CREDIT_NOTE|DRAFT|236.0|0.0|",
                                    kLine + "\n2|1|2.0|100.0|200.0|236.0",
                                    "1|IN|2.0|0.0|0.0|CN/2026/0001\n1|IN|2.0|0.0|0.0|CN/2026/0002", "", "1|14.0"));
        // The due date and the reason are carried over from the original as well.
        QCOMPARE(cli(QStringLiteral("SELECT due_date, credit_note_reason FROM invoices WHERE id = 2")),
                 QStringLiteral("2026-04-15|Damaged"));
        QCOMPARE(c.items().first().currentStock, 14.0);
    }

    // A cancelled document moves no goods: its movements go back in the cancelling transaction, once.
    // Its payments stay.
    void cancelGivesStockBackOnce_data()
    {
        // The rows cover both directions and none: 10 - 2 = 8, 10 + 2 = 12, and the estimate with
        // its stock of 10 and no movement. Cancelling has to end at 10 from all of them.
        QTest::addColumn<DocumentType>("type");
        QTest::addColumn<QString>("stockBefore");
        QTest::addColumn<QString>("logsBefore");
        QTest::newRow("invoice") << DocumentType::INVOICE << "1|8.0" << "1|OUT|2.0|200.0|36.0|INV/2026/0001";
        QTest::newRow("credit note") << DocumentType::CREDIT_NOTE << "1|12.0" << "1|IN|2.0|0.0|0.0|CN/2026/0001";
        QTest::newRow("debit note") << DocumentType::DEBIT_NOTE << "1|8.0" << "1|OUT|2.0|200.0|36.0|DN/2026/0001";
        QTest::newRow("estimate") << DocumentType::ESTIMATE << "1|10.0" << "";
    }
    void cancelGivesStockBackOnce()
    {
        QFETCH(DocumentType, type);
        QFETCH(QString, stockBefore);
        QFETCH(QString, logsBefore);
        auto &c = withDraft();
        const Invoice doc = saved(type);
        // Checks the starting point first. Without it, a save that never moved stock would pass
        // the later comparison with 10.
        QCOMPARE(cli(QStringLiteral("SELECT id, current_stock FROM items")), stockBefore);
        QCOMPARE(cli(QStringLiteral("SELECT item_id, transaction_type, quantity, taxable_amount, gst_amount, "
                                    "reference_id FROM sys_inventory_logs")),
                 logsBefore);
        // Keeps whole rows rather than a count, so a changed amount or mode would show too. For
        // the invoice this is the initial 36 in cash.
        const QString payments = cli(QStringLiteral("SELECT * FROM payments"));
        Toasts t;
        QVERIFY(await(c.cancelInvoice(doc)));
        QCOMPARE(t.take(), QStringList({"Cancelled | " + doc.invoiceNumber + " cancelled"}));
        QCOMPARE(cli(QStringLiteral("SELECT status FROM invoices")), QStringLiteral("CANCELLED"));
        QCOMPARE(cli(QStringLiteral("SELECT id, current_stock FROM items")), QStringLiteral("1|10.0"));
        // The movements are deleted, not balanced by opposite ones, so the log ends empty.
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM sys_inventory_logs")), QStringLiteral("0"));
        QCOMPARE(cli(QStringLiteral("SELECT * FROM payments")), payments);
        QCOMPARE(stored(1).status, InvoiceStatus::CANCELLED);
        QCOMPARE(c.items().first().currentStock, 10.0);

        // Again, from the screen's old copy: refused, and nothing moves a second time.
        QVERIFY(!await(c.cancelInvoice(doc)));
        QCOMPARE(t.take(), QStringList({"Error | This document is cancelled already"}));
        QCOMPARE(cli(QStringLiteral("SELECT id, current_stock FROM items")), QStringLiteral("1|10.0"));

        // An edit of the cancelled document moves no goods either.
        await(c.updateInvoice(stored(1)));
        QCOMPARE(cli(QStringLiteral("SELECT id, current_stock FROM items")), QStringLiteral("1|10.0"));
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM sys_inventory_logs")), QStringLiteral("0"));
        QVERIFY(!c.isSaving());
    }

    // Money is received on open invoices and debit notes only: on an estimate it would be stranded by
    // the conversion, on a credit note it runs the wrong way, on a cancelled invoice it is owed nothing.
    void paymentsOnlyOnOpenInvoicesAndDebitNotes_data()
    {
        // The cancel column closes the document before the payment is tried, and takes says
        // whether both ways of paying must succeed.
        QTest::addColumn<DocumentType>("type");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("takes");
        QTest::newRow("invoice") << DocumentType::INVOICE << false << true;
        QTest::newRow("debit note") << DocumentType::DEBIT_NOTE << false << true;
        QTest::newRow("cancelled invoice") << DocumentType::INVOICE << true << false;
        QTest::newRow("estimate") << DocumentType::ESTIMATE << false << false;
        QTest::newRow("proforma") << DocumentType::PROFORMA << false << false;
        QTest::newRow("challan") << DocumentType::DELIVERY_CHALLAN << false << false;
        QTest::newRow("credit note") << DocumentType::CREDIT_NOTE << false << false;
    }
    void paymentsOnlyOnOpenInvoicesAndDebitNotes()
    {
        QFETCH(DocumentType, type);
        QFETCH(bool, cancel);
        QFETCH(bool, takes);
        auto &c = withDraft();
        const Invoice doc = saved(type);
        if (cancel)
            QVERIFY(await(c.cancelInvoice(doc)));
        // Not always 0: the cancelled invoice keeps the 36 it received when it was saved.
        const QString paidBefore = cli(QStringLiteral("SELECT paid_amount FROM invoices"));
        const QString payments = cli(QStringLiteral("SELECT COUNT(*) FROM payments"));
        const QString refused = QStringLiteral("Error | Payments are recorded only on open invoices and debit notes");
        Toasts t;
        // The screen's copy is old: the stored version decides.
        QCOMPARE(await(c.addPayment(doc, PaymentMode::UPI, QStringLiteral("R"), 10)), takes);
        // Settles whatever is left after the payment of 10: the invoice goes 36, 46, 236 and the
        // debit note 0, 10, 236. Both calls must give the same answer for a type.
        QCOMPARE(await(c.markInvoicePaid(doc)), takes);
        const QStringList toasts = t.take();
        if (takes) {
            QCOMPARE(toasts.size(), 2);
            QCOMPARE(cli(QStringLiteral("SELECT paid_amount FROM invoices")), QStringLiteral("236.0"));
        } else {
            // Two equal toasts, one from addPayment() and one from markInvoicePaid().
            QCOMPARE(toasts, QStringList({refused, refused}));
            QCOMPARE(cli(QStringLiteral("SELECT paid_amount FROM invoices")), paidBefore);
            QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM payments")), payments);
        }
        // Refused inside the write too, when the list has not caught up with the row.
        if (takes) {
            // Changes the row alone, so the list still offers an open document and the check made
            // inside the write has to refuse it. paid_amount is set to 0 so that a payment of 5
            // slipping through would show.
            exec(QStringLiteral("UPDATE invoices SET status = 'CANCELLED', paid_amount = 0"));
            QVERIFY(!await(c.addPayment(stored(1), PaymentMode::UPI, QString(), 5)));
            QCOMPARE(t.take(), QStringList({refused}));
            QCOMPARE(cli(QStringLiteral("SELECT paid_amount FROM invoices")), QStringLiteral("0.0"));
        }
        QVERIFY(!c.isSaving());
    }

    // A review screen may hold a document deleted since: its writes say so and change nothing.
    void writesOnADocumentNoLongerListed_data()
    {
        QTest::addColumn<QString>("op");
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("compliance") << "compliance";
        QTest::newRow("payment") << "payment";
        QTest::newRow("mark paid") << "mark paid";
        QTest::newRow("update") << "update";
    }
    void writesOnADocumentNoLongerListed()
    {
        QFETCH(QString, op);
        auto &c = withDraft();
        Invoice doc = saved(DocumentType::INVOICE);
        // A second invoice stays in the list, so a write that hit the wrong row would change the
        // snapshot.
        saved(DocumentType::INVOICE);
        // Deleted through the controller, so the document leaves the database and the list
        // together, while doc still holds its old copy.
        QVERIFY(await(c.deleteInvoice(*doc.id)));
        const QString before = snapshot();
        Toasts t;
        bool ok = true;
        if (op == "cancel") {
            ok = await(c.cancelInvoice(doc));
        } else if (op == "compliance") {
            doc.irnNumber = QStringLiteral("IRN");
            ok = await(c.updateInvoiceCompliance(doc));
        } else if (op == "payment") {
            ok = await(c.addPayment(doc, PaymentMode::CASH, QString(), 10));
        } else if (op == "mark paid") {
            ok = await(c.markInvoicePaid(doc));
        } else {
            await(c.updateInvoice(doc));
            // The result of updateInvoice() is not used, so ok is set by hand and the toast and
            // the snapshot decide this case.
            ok = false;
        }
        QVERIFY(!ok);
        // A document missing from the list gets this plain sentence. One that is still listed but
        // has lost its row gets "Failed to ..." in front, as writesOnAGoneDocument() checks.
        QCOMPARE(t.take(), QStringList({"Error | This document no longer exists"}));
        QCOMPARE(snapshot(), before);
        QCOMPARE(c.invoices().size(), 1);
    }

    // A bill of supply says "GST not charged": a document that carries GST cannot become one.
    void billOfSupplyRefusedWhileTaxed()
    {
        auto &c = withDraft();
        Invoice doc = saved(DocumentType::INVOICE); // CGST 18 + SGST 18
        doc.registrationType = RegistrationType::EXEMPT_UNREGISTERED;
        // A second, harmless change in the same call shows that a refusal rejects the whole
        // update: vehicle_number must still be NULL afterwards.
        doc.vehicleNumber = QStringLiteral("MH12");
        Toasts t;
        QVERIFY(!await(c.updateInvoiceCompliance(doc)));
        QCOMPARE(t.take(), QStringList({"Error | A document that charges GST cannot be a bill of supply"}));
        QCOMPARE(cli(QStringLiteral("SELECT registration_type, vehicle_number IS NULL FROM invoices")),
                 QStringLiteral("REGULAR|1"));
        // The same copy with another registration type goes through, and now the vehicle number is
        // written too.
        doc.registrationType = RegistrationType::COMPOSITION;
        QVERIFY(await(c.updateInvoiceCompliance(doc)));
        QCOMPARE(cli(QStringLiteral("SELECT registration_type, vehicle_number FROM invoices")),
                 QStringLiteral("COMPOSITION|MH12"));
    }

    // Goods are checked against stock only where they leave: invoices and debit notes.
    void stockCheckedOnlyWhereGoodsLeave_data()
    {
        QTest::addColumn<DocumentType>("type");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("invoice") << DocumentType::INVOICE << false;
        QTest::newRow("debit note") << DocumentType::DEBIT_NOTE << false;
        QTest::newRow("credit note for goods returned at stock 0") << DocumentType::CREDIT_NOTE << true;
        QTest::newRow("estimate") << DocumentType::ESTIMATE << true;
        QTest::newRow("proforma") << DocumentType::PROFORMA << true;
        QTest::newRow("challan") << DocumentType::DELIVERY_CHALLAN << true;
    }
    void stockCheckedOnlyWhereGoodsLeave()
    {
        QFETCH(DocumentType, type);
        QFETCH(bool, accepted);
        addShop();
        // The stock must be 0 before refreshData() loads the catalogue. withDraft() does not fit
        // here, because it loads a stock of 10 and already adds a line.
        exec(QStringLiteral("UPDATE items SET current_stock = 0"));
        _c = yearEndController();
        auto &c = *_c;
        await(c.refreshData());
        c.selectCustomer(c.customers().first());
        Toasts t;
        // The type passed with the line decides whether the 3 Pens are compared with the stock of
        // 0.
        QCOMPARE(c.addMasterItemToInvoice(c.items().first(), 3, 100, type), accepted);
        // A refused line must not stay in the draft.
        QCOMPARE(c.invoiceItems().size(), accepted ? 1 : 0);
        if (!accepted)
            expectToasts(t.take(), {"Insufficient Stock | Only 0.0 NOS available for Pen."});
    }

    // Cancelled invoices were never sales: the customer's orders and sales leave them out.
    void salesForLeavesCancelledOut()
    {
        auto &c = withDraft();
        const Invoice first = saved(DocumentType::INVOICE);
        saved(DocumentType::INVOICE);
        saved(DocumentType::ESTIMATE);
        // Two invoices of 236 make 472. The estimate is not a sale, and the full totals count
        // although only 36 was paid on each.
        QCOMPARE(c.salesFor(1), (CustomerSalesSummary{2, 472}));
        QVERIFY(await(c.cancelInvoice(first)));
        QCOMPARE(c.salesFor(1), (CustomerSalesSummary{1, 236}));
    }

    // Two lump sums of one balance started together: the second is refused while the first runs.
    void secondLumpSumWhileOneRuns()
    {
        auto &c = withDraft();
        saved(DocumentType::INVOICE); // 236, 36 paid
        Toasts t;
        // Both payments are started before either is awaited, so the second call meets the busy
        // flag of the first.
        auto first = c.recordCustomerPayment(1, PaymentMode::CASH, QString(), 200);
        auto second = c.recordCustomerPayment(1, PaymentMode::CASH, QString(), 200);
        // The refused call is awaited first. Its toast also comes first, before the success of the
        // payment that was started earlier.
        QVERIFY(!await(std::move(second)));
        QVERIFY(await(std::move(first)));
        expectToasts(t.take(), {"Error | Please wait until the current save has finished.", "Success | Payment of"});
        QCOMPARE(cli(QStringLiteral("SELECT paid_amount FROM invoices")), QStringLiteral("236.0"));
        // The initial 36 and one lump sum of 200. A third row would mean the balance had been paid
        // twice.
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*) FROM payments")), QStringLiteral("2"));
    }

    void deleteEstimateShowsNumberOnly()
    {
        auto &c = withDraft();
        saved(DocumentType::ESTIMATE);
        Toasts t;
        QVERIFY(await(c.deleteInvoice(1)));
        QCOMPARE(t.take(), QStringList({"Deleted | EST/2026/0001"}));
        // Every document table is empty again, and the stock is still 10 because the estimate
        // never moved any.
        QCOMPARE(snapshot(), tables("", "", "", "", "1|10.0"));
    }

    void failedWriteChangesNothing_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("toast");
        // RAISE(ABORT) undoes just the statement that failed; what the transaction wrote before
        // stays until it is rolled back. A write that does not roll back therefore leaves traces
        // that the snapshot finds.
        const QString logFails = "CREATE TRIGGER t BEFORE INSERT ON sys_inventory_logs BEGIN SELECT RAISE(ABORT, 'refused'); END";
        QTest::newRow("save invoice: a movement fails mid-batch") << "saveInvoice" << logFails << "Error | Failed to save invoice: ";
        QTest::newRow("save invoice: the payment fails after the lines")
            << "saveInvoice" << "CREATE TRIGGER t BEFORE INSERT ON payments BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "Error | Failed to save invoice: ";
        QTest::newRow("save document: a movement fails mid-batch") << "saveDocument" << logFails
                                                                   << "Error | Failed to save document: ";
        // By this point the old quantity has been given back, so without a rollback the stock
        // would read 10 instead of 8.
        QTest::newRow("update: a new line fails after the stock came back")
            << "update" << "CREATE TRIGGER t BEFORE INSERT ON invoice_items BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "Error | Failed to update invoice: ";
        QTest::newRow("convert: marking the source fails")
            << "convert" << "CREATE TRIGGER t BEFORE UPDATE ON invoices BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "Error | Conversion failed: ";
        QTest::newRow("duplicate: a movement fails") << "duplicate" << logFails << "Error | Failed to duplicate invoice: ";
        // No trigger is needed here: the order row refers to invoice 1, the one the test has just
        // saved, and the foreign key blocks its deletion.
        QTest::newRow("delete: an imported order points to it")
            << "delete" << "INSERT INTO imported_sales_orders (source_app, source_order_number, created_invoice_id) "
                           "VALUES ('shop', 'A1', 1)"
            << "Error | Failed to delete invoice: FOREIGN KEY";
        QTest::newRow("delete: removing the lines fails after the stock came back")
            << "delete" << "CREATE TRIGGER t BEFORE DELETE ON invoice_items BEGIN SELECT RAISE(ABORT, 'refused'); END"
            << "Error | Failed to delete invoice: ";
        QTest::newRow("imported order: a movement fails") << "imported" << logFails
                                                          << "Error | Failed to create invoice from imported order: ";
    }
    void failedWriteChangesNothing()
    {
        QFETCH(QString, op);
        QFETCH(QString, fault);
        QFETCH(QString, toast);
        auto &c = withDraft();
        std::optional<Invoice> existing;
        // The existing document is saved before the fault is installed, because the same trigger
        // would make that save fail too. The save and import cases work on the draft and need
        // none.
        if (op == "update" || op == "duplicate" || op == "delete")
            existing = saved(DocumentType::INVOICE);
        else if (op == "convert")
            existing = saved(DocumentType::ESTIMATE);
        exec(fault);
        // Taken after the fault, so that the snapshot holds exactly what the failing write finds.
        const QString before = snapshot();
        const qsizetype listed = c.invoices().size();
        const double stock = c.items().first().currentStock;
        Toasts t;
        if (op == "saveInvoice") {
            await(c.saveInvoice(PaymentMode::CASH, 36));
        } else if (op == "saveDocument") {
            await(c.saveDocument(std::nullopt, DocumentType::CREDIT_NOTE, std::nullopt, std::nullopt));
        } else if (op == "update") {
            Invoice edited = *existing;
            // A changed quantity makes the update move a different amount of stock, so a half-done
            // write cannot end at the old figure by chance.
            edited.items[0].quantity = 5;
            await(c.updateInvoice(edited));
        } else if (op == "convert") {
            QVERIFY(!await(c.convertDocument(*existing)));
        } else if (op == "duplicate") {
            QVERIFY(!await(c.duplicateInvoice(*existing)));
        } else if (op == "delete") {
            QVERIFY(!await(c.deleteInvoice(1)));
        } else {
            // addImportedOrder() adds its order after the snapshot was taken. That does not
            // disturb the comparison, since snapshot() does not cover the imported orders.
            QVERIFY(!await(c.createInvoiceFromImported(c.customers().first(), c.invoiceItems(), addImportedOrder())));
        }
        expectToasts(t.take(), {toast});
        QCOMPARE(snapshot(), before);
        QCOMPARE(c.invoices().size(), listed);
        // The stock in memory must not run ahead of a write that was rolled back.
        QCOMPARE(c.items().first().currentStock, stock);
        QVERIFY(!c.isSaving());
        // Matches saveInvoice and saveDocument. A new operation whose name starts with "save"
        // would be held to the same rule.
        if (op.startsWith("save"))
            QCOMPARE(c.invoiceItems().size(), 1); // the draft is kept
    }

    // The new row cannot be read back (its date is spoilt after the insert), but the write committed.
    void committedWriteReportsRefreshApart_data()
    {
        QTest::addColumn<QString>("op");
        // The refresh error comes first and the success second. A conversion shows just the error,
        // because its success is reported by the callers.
        QTest::addColumn<QStringList>("toasts");
        QTest::newRow("save invoice") << "saveInvoice"
                                      << QStringList{"Error | Invoice INV/2026/0001 saved, but the list could not be refreshed: ",
                                                     "Success | Invoice INV/2026/0001 saved"};
        QTest::newRow("save document") << "saveDocument"
                                       << QStringList{"Error | Estimate EST/2026/0001 saved, but the list could not be refreshed: ",
                                                      "Success | Estimate EST/2026/0001 saved"};
        QTest::newRow("imported order") << "imported"
                                        << QStringList{"Error | Invoice INV/2026/0001 saved, but the list could not be refreshed: ",
                                                       "Success | Invoice INV/2026/0001 created from imported order"};
        QTest::newRow("convert") << "convert"
                                 << QStringList{"Error | Invoice INV/2026/0001 saved, but the list could not be refreshed: "};
    }
    void committedWriteReportsRefreshApart()
    {
        QFETCH(QString, op);
        QFETCH(QStringList, toasts);
        auto &c = withDraft();
        std::optional<Invoice> est;
        // Saved before the trigger exists, so the estimate keeps a readable date and only the new
        // invoice is affected.
        if (op == "convert")
            est = saved(DocumentType::ESTIMATE);
        // The trigger runs inside the insert and replaces the date with text that is not one. The
        // write can commit, and reading the row back fails afterwards.
        exec(QStringLiteral("CREATE TRIGGER t AFTER INSERT ON invoices BEGIN "
                            "UPDATE invoices SET invoice_date = 'soon' WHERE id = NEW.id; END"));
        QSignalSpy preview(&c, &BillingController::invoicePreviewRequested);
        Toasts t;
        if (op == "saveInvoice") {
            await(c.saveInvoice(PaymentMode::CASH, 0));
        } else if (op == "saveDocument") {
            await(c.saveDocument(std::nullopt, DocumentType::ESTIMATE, std::nullopt, std::nullopt));
        } else if (op == "imported") {
            QCOMPARE(await(c.createInvoiceFromImported(c.customers().first(), c.invoiceItems(), addImportedOrder())),
                     std::optional<qint64>(1));
        } else {
            const auto made = await(c.convertDocument(*est));
            // The caller still gets the new invoice: a failed refresh must not look like a failed
            // conversion, or the user would try again.
            QVERIFY(made);
            QCOMPARE(made->id, std::optional<qint64>(2));
            QCOMPARE(stored(1).status, InvoiceStatus::CANCELLED);
        }
        expectToasts(t.take(), toasts);
        // Saving from the draft opens the preview even though the row could not be read back;
        // importing and converting open none.
        QCOMPARE(preview.count(), op.startsWith("save") ? 1 : 0);
        QVERIFY(!c.isSaving());
        // The stored document is in the list, so the next number moves past it.
        QCOMPARE(c.invoices().size(), op == "convert" ? 2 : 1);
        if (op == "saveDocument") {
            QCOMPARE(c.generateNextDocumentNumber(DocumentType::ESTIMATE), QStringLiteral("EST/2026/0002"));
        } else {
            // The three remaining operations each make an invoice of 2 Pens, so the stock is 8 in
            // the database and in memory.
            QCOMPARE(c.currentInvoiceNumber(), QStringLiteral("INV/2026/0002"));
            QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items")), QStringLiteral("8.0"));
            QCOMPARE(c.items().first().currentStock, 8.0);
        }
        // The write went through, so the draft is cleared. Keeping it would invite saving the same
        // goods again.
        if (op.startsWith("save"))
            QVERIFY(c.invoiceItems().isEmpty());
    }

    // A screen's copy older than a conversion must not turn the estimate back into a draft that
    // converts a second time (stock 10 -> 8 -> 6), nor undo compliance details saved since.
    void staleCopyKeepsStatusAndCompliance()
    {
        auto &c = withDraft();
        const Invoice estimate = saved(DocumentType::ESTIMATE);
        // Saves the IRN through a second copy, so that estimate itself never learns of it.
        Invoice withIrn = estimate;
        withIrn.irnNumber = QStringLiteral("IRN1");
        await(c.updateInvoiceCompliance(withIrn));
        // estimate lacks the IRN but the stored document is still a DRAFT, so this conversion is
        // allowed.
        QVERIFY(await(c.convertDocument(estimate)));
        QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items")), QStringLiteral("8.0"));
        Invoice stale = estimate; // DRAFT, no IRN
        // The one real edit in the stale copy. It proves that the update was carried out and not
        // simply ignored.
        stale.creditNoteReason = QStringLiteral("edited later");
        Toasts t;
        await(c.updateInvoice(stale));
        QCOMPARE(t.take(), QStringList({"Success | Invoice EST/2026/0001 updated"}));
        // Status and IRN keep their stored values while the reason is taken from the copy.
        QCOMPARE(cli(QStringLiteral("SELECT status, irn_number, credit_note_reason FROM invoices WHERE id = 1")),
                 QStringLiteral("CANCELLED|IRN1|edited later"));
        QCOMPARE(stored(1).status, InvoiceStatus::CANCELLED);
        QVERIFY(!await(c.convertDocument(stale)));
        QCOMPARE(t.take(), QStringList({"Error | This document has already been converted"}));
        // The two results come back one per line: the stock after a single conversion, and two
        // documents, the estimate and its invoice.
        QCOMPARE(cli(QStringLiteral("SELECT current_stock FROM items; SELECT count(*) FROM invoices")),
                 QStringLiteral("8.0\n2"));
    }

    // Every write path refuses a line that is not finite, negative or beyond the bound: -3 once raised
    // the stock while the log said "OUT 3.0", 1e300 made the stock -1e300.
    void linesOutOfBoundsAreRefused_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        // Runs the same six bad values through editing and importing, which both accept finished
        // lines from outside the draft.
        for (const char *op : {"update", "imported"}) {
            QTest::addRow("%s: quantity -3", op) << op << "quantity" << -3.0;
            QTest::addRow("%s: quantity 1e300", op) << op << "quantity" << 1e300;
            // NaN compares false with any number, so a check written as "below 0 or above the
            // limit" would let it pass. It needs a test of its own.
            QTest::addRow("%s: quantity not a number", op) << op << "quantity" << qQNaN();
            QTest::addRow("%s: rate below 0", op) << op << "rate" << -1.0;
            QTest::addRow("%s: total infinite", op) << op << "total" << qInf();
            QTest::addRow("%s: tax rate 150", op) << op << "taxRate" << 150.0;
        }
    }
    void linesOutOfBoundsAreRefused()
    {
        QFETCH(QString, op);
        QFETCH(QString, field);
        QFETCH(double, value);
        auto &c = withDraft();
        std::optional<Invoice> existing;
        if (op == "update")
            existing = saved(DocumentType::INVOICE);
        // Starts from a valid line and spoils a single field, so the refusal can come from that
        // field alone.
        InvoiceItem line = op == "update" ? existing->items.first() : c.invoiceItems().first();
        if (field == "quantity")
            line.quantity = value;
        else if (field == "rate")
            line.rate = value;
        else if (field == "total")
            line.total = value;
        else
            line.taxRate = value;
        const QString before = snapshot();
        Toasts t;
        if (op == "update") {
            Invoice edited = *existing;
            edited.items = {line};
            // The update has to fail as a whole: the snapshot below also shows that the old line's
            // stock was not given back.
            await(c.updateInvoice(edited));
            QCOMPARE(t.take(), QStringList({"Error | Failed to update invoice: A line has an invalid quantity, price or amount"}));
        } else {
            // addImportedOrder() supplies a real order, so the bad line is the one reason left for
            // the refusal.
            QCOMPARE(await(c.createInvoiceFromImported(c.customers().first(), {line}, addImportedOrder())), std::nullopt);
            QCOMPARE(t.take(), QStringList({"Error | Failed to create invoice from imported order: A line has an "
                                            "invalid quantity, price or amount"}));
        }
        QCOMPARE(snapshot(), before);
        QVERIFY(!c.isSaving());
    }

    // An amount received beyond the bound is refused before anything is written.
    void amountReceivedBeyondTheBound()
    {
        auto &c = withDraft();
        Toasts t;
        // 1e307 is still a finite double, so a check for infinity alone would not catch it.
        await(c.saveInvoice(PaymentMode::CASH, 1e307));
        QCOMPARE(t.take(), QStringList({"Error | Please enter a valid amount"}));
        QCOMPARE(snapshot(), tables("", "", "", "", "1|10.0"));
        // The draft stays, so the amount can be corrected and the save repeated.
        QCOMPARE(c.invoiceItems().size(), 1);
    }

    // A write that finds its document gone (deleted elsewhere) is a failure with its own words, never
    // "cancelled" or "saved"; the document leaves the list and nothing is given back twice.
    void writesOnAGoneDocument_data()
    {
        QTest::addColumn<QString>("op");
        QTest::addColumn<QString>("toast");
        QTest::newRow("cancel") << "cancel" << "Error | Failed to cancel invoice: This document no longer exists";
        QTest::newRow("compliance") << "compliance"
                                    << "Error | Failed to update compliance details: This document no longer exists";
        QTest::newRow("update") << "update" << "Error | Failed to update invoice: This document no longer exists";
        QTest::newRow("payment") << "payment" << "Error | Failed to record payment: This document no longer exists";
        QTest::newRow("delete") << "delete" << "Error | Failed to delete invoice: This document no longer exists";
    }
    void writesOnAGoneDocument()
    {
        QFETCH(QString, op);
        QFETCH(QString, toast);
        auto &c = withDraft();
        const Invoice doc = saved(DocumentType::INVOICE); // stock 8, its OUT movement logged
        // Gone behind the controller's back; its movement stays, so a delete must not give it back.
        for (const char *table : {"payments", "invoice_items", "invoices"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        // At this point the snapshot holds no document, but still the OUT movement of 2 and the
        // stock of 8. A delete that reversed movements without checking for the row would raise
        // the stock to 10.
        const QString before = snapshot();
        Toasts t;
        if (op == "cancel") {
            await(c.cancelInvoice(doc));
        } else if (op == "compliance") {
            Invoice d = doc;
            d.irnNumber = QStringLiteral("IRN");
            await(c.updateInvoiceCompliance(d));
        } else if (op == "update") {
            await(c.updateInvoice(doc));
        } else if (op == "payment") {
            await(c.addPayment(doc, PaymentMode::CASH, QString(), 10));
        } else {
            QVERIFY(!await(c.deleteInvoice(1)));
        }
        QCOMPARE(t.take(), QStringList({toast}));
        QCOMPARE(snapshot(), before);
        // Finding the row gone also takes the document out of the list, so it is not offered
        // again.
        QVERIFY(c.invoices().isEmpty());
        QCOMPARE(c.items().first().currentStock, 8.0);
        QVERIFY(!c.isSaving());
    }

    // The compliance details were written; only reading the document back failed. Each is said apart.
    void complianceRefreshFailureIsReportedApart()
    {
        auto &c = withDraft();
        Invoice doc = saved(DocumentType::INVOICE);
        // Fires when irn_number is written and spoils the date in the same statement. The
        // compliance update succeeds, and reading the document back then fails.
        exec(QStringLiteral("CREATE TRIGGER t AFTER UPDATE OF irn_number ON invoices BEGIN "
                            "UPDATE invoices SET invoice_date = 'soon' WHERE id = NEW.id; END"));
        doc.irnNumber = QStringLiteral("IRN7");
        Toasts t;
        await(c.updateInvoiceCompliance(doc));
        // The refresh error is shown before the success, and neither replaces the other.
        expectToasts(t.take(), {"Error | The list could not be refreshed: ", "Saved | Compliance details updated"});
        QCOMPARE(cli(QStringLiteral("SELECT irn_number FROM invoices")), QStringLiteral("IRN7"));
    }

    // Whatever a write's step throws, std::exception or not, the busy flag comes down and the next
    // save goes through.
    void savingEndsWhateverIsThrown()
    {
        addShop();
        bool throwNext = false;
        // Uses a clock of its own, because the controller asks it for the time while saving, and
        // that makes it a place from which a test can throw into the middle of a write.
        _c = std::make_unique<BillingController>([&throwNext] {
            if (throwNext) {
                // Reset before throwing, so the clock fails once and the second save gets a normal
                // time.
                throwNext = false;
                throw 42; // not a std::exception
            }
            return at(2026, 3, 31, 10);
        });
        auto &c = *_c;
        await(c.refreshData());
        fillDraft();
        // Set after loading and filling the draft, so the exception lands in the save and not in
        // the setup.
        throwNext = true;
        Toasts t;
        await(c.saveDocument(std::nullopt, DocumentType::ESTIMATE, std::nullopt, std::nullopt));
        // The value thrown has no what() to quote, so the toast falls back to "unknown error".
        QCOMPARE(t.take(), QStringList({"Error | Failed to save document: unknown error"}));
        QVERIFY(!c.isSaving());
        // Works with the draft that the failed save left in place, and gets 0001: the failed
        // attempt used up no number.
        await(c.saveDocument(std::nullopt, DocumentType::ESTIMATE, std::nullopt, std::nullopt));
        QCOMPARE(t.take(), QStringList({"Success | Estimate EST/2026/0001 saved"}));
    }

    void invoiceFromImportedOrder()
    {
        auto &c = withDraft();
        // Ink exists in the database but not in the controller's catalogue: it moves no stock.
        const qint64 ink = addItem(QStringLiteral("Ink"), 5, 18);
        // Built by hand, because the controller loaded its items before Ink was added and cannot
        // supply it.
        const Item inkItem{.id = ink, .itemName = QStringLiteral("Ink"), .sellingPrice = 50, .gstRate = 18};
        // calculate() fills in the amounts: the Pens come to 200 + 36 = 236 and the Ink to 50 + 9
        // = 59, together the 295 expected below.
        const QList<InvoiceItem> lines{InvoiceItem::calculate({.item = c.items().first(), .quantity = 2}),
                                       InvoiceItem::calculate({.item = inkItem, .quantity = 1})};
        Toasts t;
        const qint64 order = addImportedOrder();
        // An order without lines is refused and stays usable, as the next call with the same order
        // id shows.
        QCOMPARE(await(c.createInvoiceFromImported(c.customers().first(), {}, order)), std::nullopt);
        QCOMPARE(t.take(), QStringList({"Error | Imported order has no items"}));
        QCOMPARE(await(c.createInvoiceFromImported(c.customers().first(), lines, order)), std::optional<qint64>(1));
        QCOMPARE(t.take(), QStringList({"Success | Invoice INV/2026/0001 created from imported order"}));
        // Both lines are stored, but there is just one movement: the Pens go from 10 to 8 while
        // the Ink stays at 5.
        QCOMPARE(snapshot(), tables("1|INV/2026/0001|2026-03-31|INVOICE|DRAFT|295.0|0.0|",
                                    kLine + "\n1|2|1.0|50.0|50.0|59.0", "1|OUT|2.0|200.0|36.0|INV/2026/0001", "",
                                    "1|8.0\n2|5.0"));
        QCOMPARE(c.items().first().currentStock, 8.0);
        QCOMPARE(c.invoiceItems().size(), 1); // the draft is not touched
        // The order is closed and linked to the invoice it became.
        QCOMPARE(cli(QStringLiteral("SELECT status, created_invoice_id FROM imported_sales_orders")), QStringLiteral("INVOICED|1"));
    }

    void complianceWritesOnlyItsColumns()
    {
        auto &c = withDraft();
        Invoice doc = saved(DocumentType::INVOICE);
        const QString before = snapshot();
        doc.irnNumber = QStringLiteral("IRN1");
        doc.eInvoiceAckDate = at(2026, 4, 1, 9, 30);
        doc.eInvoiceStatus = QStringLiteral("GENERATED");
        doc.transportDistance = 12.5;
        doc.isReverseCharge = true;
        doc.registrationType = RegistrationType::COMPOSITION;
        // The total and the status are changed on purpose as well. They are not compliance
        // details, so the snapshot must not show them.
        doc.grandTotal = 999;
        doc.status = InvoiceStatus::CANCELLED;
        Toasts t;
        await(c.updateInvoiceCompliance(doc));
        QCOMPARE(t.take(), QStringList({"Saved | Compliance details updated"}));
        // The acknowledgement time of 9:30 is dropped and the date alone is stored. The vehicle
        // number was never set and stays NULL.
        QCOMPARE(cli(QStringLiteral("SELECT irn_number, e_invoice_ack_date, e_invoice_status, transport_distance, "
                                    "is_reverse_charge, registration_type, vehicle_number IS NULL FROM invoices")),
                 QStringLiteral("IRN1|2026-04-01|GENERATED|12.5|1|COMPOSITION|1"));
        QCOMPARE(snapshot(), before); // amounts, status, lines and stock untouched
        QCOMPARE(stored(1).irnNumber, std::optional<QString>(QStringLiteral("IRN1")));
    }
};

// Runs on QCoreApplication, so the tests need no display. The moc file included after it is
// required because the class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(BillingDocumentsTest)
#include "billing_documents_test.moc"
