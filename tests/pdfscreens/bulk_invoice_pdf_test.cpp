/*
 * Drives the bulk invoice PDF screen through the running application frame and checks its results
 * outside the app, in the database with a command line query and on disk with pdfinfo. The path
 * through it is seeded documents, the started root, clicks on named items, then the controller's
 * state, the texts shown, the toasts and the written files. The seeding has to come before the
 * root starts, except where a late document is the point. The URL channel is replaced by a
 * recorder, so opening the finished folder ends in a list that the test can compare. Screen
 * changes and runs finish later than the click that starts them, which is why the QTRY macros
 * poll.
 */
#include "pdfscreens/real_root.h"

#include "controllers/bulk_invoice_pdf_controller.h"
#include "services/platform_channels.h"
#include "tarvellon_app_abi.h"
#include "pdfscreens/bulk_test_support.h"
#include "services/bulk_invoice_pdf_service.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDir>
#include <QStandardPaths>

using namespace BillingFixture;
using namespace BulkTestSupport;

namespace {

// The host's URL channel: keeps every address it is asked to open and answers as the test says.
struct UrlChannel {
    // One entry for each message received, in order of arrival. A message without a url argument
    // adds an empty string, so an exact comparison also shows that nothing else was sent.
    QStringList launched;
    bool answer = true;
    // The attached channel is given this object's address, so the struct must stay in place until
    // detach is called.
    TarvellonEngineContext ctx{};

    // Handles one message synchronously: it records the address, then calls onReply before
    // returning. The channel name is ignored, so a message on any channel lands in the same list.
    static void send(void *user, const char *, const uint8_t *bytes, size_t len, TarvellonReplyFn onReply, void *replyUser)
    {
        auto *self = static_cast<UrlChannel *>(user);
        // The bytes come with a length, so len sets the end and no terminating zero is assumed.
        // Bytes that are not a JSON object give an empty object, and so an empty address.
        const QJsonObject msg =
            QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(len))).object();
        self->launched << msg.value(QStringLiteral("args")).toObject().value(QStringLiteral("url")).toString();
        const QByteArray reply = self->answer ? QByteArray("{\"result\":true}") : QByteArray("{\"result\":false}");
        // The pointer refers to the local reply, which is gone once send returns. The receiver can
        // read it only during this call unless it makes a copy.
        onReply(replyUser, reinterpret_cast<const uint8_t *>(reply.constData()), size_t(reply.size()));
    }
    void attach()
    {
        ctx.abi_version = TARVELLON_ABI_VERSION;
        // This pointer comes back as the first argument of send, which is how the static function
        // finds its object.
        ctx.channel_user = this;
        ctx.send = &UrlChannel::send;
        PlatformChannels::instance().attach(&ctx);
    }
};

} // namespace

// Qt Test runs the private slots as tests, with init before and cleanup after each one, so no test
// sees another's database, toasts or recorded addresses.
class BulkInvoicePdfTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<Toasts> _toasts;
    // One root object serves all the tests: each test starts it after seeding, and cleanup stops
    // it.
    RealRoot _root;
    UrlChannel _urls;

    // Invoices, an estimate, a credit note and a cancelled invoice over February and March 2026.
    void seedTwoMonths()
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 asha = addCustomer(QStringLiteral("Asha Stores"));
        const qint64 pen = addItem(QStringLiteral("Gel Pen"), 500, 18);
        struct Row {
            const char *number, *date, *type, *status;
            double total, paid;
        };
        // Three rows count for March: 590 + 2360 + 1770 = 4720 in total and 100 + 2360 + 0 = 2460
        // paid. INV/2026/0003 stands before 0002 on the same day, so a list in order of insertion
        // would differ from one in order of number.
        const Row rows[] = {
            {"INV/2026/0001", "2026-02-27", "INVOICE", "PAID", 1180, 1180},
            {"INV/2026/0003", "2026-03-02", "INVOICE", "ISSUED", 590, 100},
            {"INV/2026/0002", "2026-03-02", "INVOICE", "PAID", 2360, 2360},
            {"EST/2026/0001", "2026-03-05", "ESTIMATE", "DRAFT", 999, 0},
            {"CN/2026/0001", "2026-03-10", "CREDIT_NOTE", "ISSUED", 118, 0},
            {"INV/2026/0004", "2026-03-12", "INVOICE", "CANCELLED", 700, 0},
            {"INV/2026/0005", "2026-03-31", "INVOICE", "DRAFT", 1770, 0},
        };
        for (const Row &r : rows) {
            const qint64 id = addDoc({.number = QString::fromLatin1(r.number), .date = QString::fromLatin1(r.date),
                                      .type = QString::fromLatin1(r.type), .total = r.total, .paid = r.paid,
                                      .customerId = asha, .status = QString::fromLatin1(r.status)});
            // 118 is 100 plus 18 percent, so a total of 2360 gives 20 here and the line agrees
            // with the document's total.
            addLine(id, pen, r.total / 118, 100);
        }
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // Qt Quick Controls takes its style when the controls are first loaded, so it has to be
        // set before a root starts.
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
        // Resets the recorded addresses and puts the answer back to true, so a test that needs a
        // refusal sets it again. The context is emptied too, so attach must follow.
        _urls = {};
        _urls.attach();
    }
    // Undoes the set-up backwards: the root, started last, stops first, while its channel and
    // database are still there. Qt Test also calls this after a failed test, so the next one can
    // start its own root.
    void cleanup()
    {
        _root.stop();
        PlatformChannels::instance().detach();
        _toasts.reset();
        TestEnv::closeDatabase();
        _env.reset();
    }

    // ---- the screen, reached through the real frame ----

    void listCountSumsAndARun()
    {
        seedTwoMonths();
        _urls.answer = false; // no file manager takes the folder
        QVERIFY(_root.start({1280, 860}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("SalesDocumentsView")));
        QVERIFY(_root.click(QStringLiteral("sidebar.item.bulk_invoice_pdfs")));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("BulkInvoicePdfView"));
        // The names of items are looked up in the live screen, so the frame has to come to rest
        // before they are read.
        QTRY_VERIFY(_root.frame.settled());
        auto *ctl = _root.object<BulkInvoicePdfController>(QStringLiteral("bulkPdf.controller"));
        QVERIFY(ctl);
        // The tester keeps listening to the model until the function ends, so the later change of
        // range is checked as well. A broken model signal fails the test.
        QAbstractItemModelTester tester(ctl->invoices(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The month so far; the cancelled invoice, the estimate and the note are not in it.
        QCOMPARE(_root.item(QStringLiteral("bulkPdf.rangeText"))->property("text").toString(),
                 QStringLiteral("01 Mar 2026 - 31 Mar 2026"));
        QCOMPARE(_root.item(QStringLiteral("bulkPdf.count"))->property("text").toString(), QStringLiteral("3"));
        QCOMPARE(_root.item(QStringLiteral("bulkPdf.total"))->property("text").toString(), QStringLiteral("Rs. 4,720.00"));
        QCOMPARE(_root.item(QStringLiteral("bulkPdf.paid"))->property("text").toString(), QStringLiteral("Rs. 2,460.00"));
        // The same figures from the file itself.
        QCOMPARE(cli(QStringLiteral("SELECT COUNT(*), printf('%.2f', SUM(grand_total)), printf('%.2f', SUM(paid_amount)) "
                                    "FROM invoices WHERE document_type = 'INVOICE' AND status <> 'CANCELLED' "
                                    "AND invoice_date BETWEEN '2026-03-01' AND '2026-03-31'")),
                 QStringLiteral("3|4720.00|2460.00"));
        // Row 0 is 0002 although 0003 was inserted before it, so the order does not come from
        // insertion.
        QCOMPARE(ctl->invoices()->data(ctl->invoices()->index(0), BulkInvoiceListModel::NumberRole).toString(),
                 QStringLiteral("INV/2026/0002"));
        _root.shot(QStringLiteral("bulk-desktop"));

        // The range picked as a user does: its first day, then its last.
        QVERIFY(_root.click(QStringLiteral("bulkPdf.range")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("dateRangePickerDialog.ok"))));
        QCOMPARE(_root.item(QStringLiteral("dateRangePickerDialog.start"))->property("text").toString(), QStringLiteral("01 Mar 2026"));
        // The item is looked up again at each call, so QTRY_COMPARE polls the current title and
        // not a stored text.
        auto month = [&] { return _root.item(QStringLiteral("dateRangePickerDialog.monthTitle"))->property("text").toString(); };
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.previous")));
        // The day buttons are named by day alone. Without this wait, day.1 could still be the
        // first of March.
        QTRY_COMPARE(month(), QStringLiteral("February 2026"));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.day.1")));
        QTRY_COMPARE(_root.item(QStringLiteral("dateRangePickerDialog.start"))->property("text").toString(), QStringLiteral("01 Feb 2026"));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.next")));
        QTRY_COMPARE(month(), QStringLiteral("March 2026"));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.day.2")));
        QTRY_COMPARE(_root.item(QStringLiteral("dateRangePickerDialog.end"))->property("text").toString(), QStringLiteral("02 Mar 2026"));
        _root.shot(QStringLiteral("bulk-range-picker"));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.ok")));
        QTRY_COMPARE(ctl->rangeText(), QStringLiteral("01 Feb 2026 - 02 Mar 2026"));
        // The last day is part of the range: 0001 is from 27 February, while 0002 and 0003 are
        // both from 2 March. The count equals the one for March, so the file names below are what
        // tell the two ranges apart.
        QCOMPARE(ctl->invoiceCount(), 3);

        QVERIFY(_root.click(QStringLiteral("bulkPdf.generate")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("bulkPdf.doneText"))));
        // The folder name holds the first day, the last day and then the moment of the run,
        // 20260331_100000, which comes from kNow. The fixed clock makes it predictable.
        const QString folder = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260201_to_20260302_20260331_100000"));
        QCOMPARE(_root.item(QStringLiteral("bulkPdf.doneText"))->property("text").toString(),
                 QStringLiteral("3 invoice PDF(s) generated in:\n\n") + folder);
        // Each name is a three-digit position and the invoice number with its slashes turned into
        // underscores. Hidden files are listed too, so a leftover would break the comparison.
        QCOMPARE(entries(folder), QStringList({"001_INV_2026_0001.pdf", "002_INV_2026_0002.pdf", "003_INV_2026_0003.pdf"}));
        int pages = 0;
        QVERIFY(validPdf(QDir(folder).filePath(QStringLiteral("001_INV_2026_0001.pdf")), &pages));
        QCOMPARE(pages, 1);
        // The folder went to the URL plugin as a file address; the file manager answering that it could
        // not show it still leaves the run written, never failed.
        QTRY_COMPARE(_urls.launched, QStringList{QUrl::fromLocalFile(folder).toString(QUrl::FullyEncoded)});
        const QStringList toasts = _toasts->take();
        QVERIFY2(!toasts.join(QLatin1Char('\n')).contains(QStringLiteral("Failed")), qPrintable(toasts.join(QLatin1Char('\n'))));
        QCOMPARE(ctl->isGenerating(), false);
        QCOMPARE(ctl->generatedCount(), 3);
        _root.shot(QStringLiteral("bulk-done"));
        QVERIFY(_root.click(QStringLiteral("bulkPdf.doneClose")));
    }

    void emptyRangeSaysSoAndWritesNothing()
    {
        seedTwoMonths();
        QVERIFY(_root.start({390, 844}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("BulkInvoicePdfView")));
        auto *ctl = _root.object<BulkInvoicePdfController>(QStringLiteral("bulkPdf.controller"));
        // The earliest seeded document is from 27 February, so January holds nothing.
        QVERIFY(ctl->setRange(QDate(2026, 1, 1).startOfDay(), QDate(2026, 1, 31).startOfDay()));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("bulkPdf.empty"))));
        _root.shot(QStringLiteral("bulk-mobile-empty"));
        // Drops the toasts so far, so that the next take returns only what the click on generate
        // caused.
        _toasts->take();
        QVERIFY(_root.click(QStringLiteral("bulkPdf.generate")));
        QTest::qWait(100);
        const QStringList toasts = _toasts->take();
        QVERIFY2(toasts.contains(QStringLiteral("No Data | No invoices found in the selected date range")),
                 qPrintable(toasts.join(QLatin1Char('\n'))));
        // Not even the parent folder is made when there is nothing to write.
        QVERIFY(!QFileInfo::exists(QDir(documents()).filePath(QStringLiteral("Invoice_PDFs"))));
        // A range that ends before it starts is refused.
        QVERIFY(!ctl->setRange(QDate(2026, 3, 5).startOfDay(), QDate(2026, 3, 1).startOfDay()));
        // The refused call leaves the January range in place.
        QCOMPARE(ctl->rangeText(), QStringLiteral("01 Jan 2026 - 31 Jan 2026"));
    }

    // Leaving the screen lets the run finish: every file is written and nothing touches the closed screen.
    void leavingTheScreenLetsTheRunFinish()
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 asha = addCustomer(QStringLiteral("Asha Stores"));
        const qint64 pen = addItem(QStringLiteral("Gel Pen"), 5000, 18);
        for (int i = 1; i <= 40; ++i) {
            // The day is 1 + i % 28, so i = 1 gives the 2nd, i = 28 the 1st and i = 40 the 13th.
            // All forty dates are valid and inside March, the range the screen opens with.
            const qint64 id = addDoc({.number = QStringLiteral("INV/2026/%1").arg(i, 4, 10, QLatin1Char('0')),
                                      .date = QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                      .total = 118, .customerId = asha, .status = QStringLiteral("ISSUED")});
            addLine(id, pen, 1, 100);
        }
        QVERIFY(_root.start({1280, 860}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("BulkInvoicePdfView")));
        QVERIFY(_root.click(QStringLiteral("bulkPdf.generate")));
        QVERIFY(_root.openScreen(QStringLiteral("SettingsView")));
        // The lookup returns null once the controller is gone, so the files are counted after the
        // screen has really closed.
        QTRY_VERIFY(!_root.object<BulkInvoicePdfController>(QStringLiteral("bulkPdf.controller")));
        const QString folder = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260301_to_20260331_20260331_100000"));
        // Forty files can take longer than the five seconds QTRY_COMPARE allows by default, so
        // this waits up to twenty. A folder that does not exist yet just counts as 0.
        QTRY_COMPARE_WITH_TIMEOUT(entries(folder).size(), 40, 20000);
        for (const QString &f : entries(folder))
            QVERIFY2(f.endsWith(QStringLiteral(".pdf")), qPrintable(f));
        // Lets the event loop run a little longer, so a late failure toast would still be caught.
        QTest::qWait(100);
        QVERIFY(!_toasts->take().join(QLatin1Char('\n')).contains(QStringLiteral("Failed")));
    }

    // The list follows the billing list: a document saved elsewhere shows at once.
    void listFollowsTheBillingList()
    {
        seedTwoMonths();
        QVERIFY(_root.start({1280, 860}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("BulkInvoicePdfView")));
        auto *ctl = _root.object<BulkInvoicePdfController>(QStringLiteral("bulkPdf.controller"));
        QCOMPARE(ctl->invoiceCount(), 3);
        const qint64 id = addDoc({.number = QStringLiteral("INV/2026/0006"), .date = QStringLiteral("2026-03-20"),
                                  .total = 100, .customerId = 1, .status = QStringLiteral("ISSUED")});
        // addDoc writes to the database behind the controllers' backs. This reload brings the new
        // row into the billing list, and the bulk list must pick it up from there without being
        // told.
        auto reload = _root.billing->_reloadInvoice(id);
        await(std::move(reload));
        QTRY_COMPARE(ctl->invoiceCount(), 4);
        // The new document adds 100 to the 4,720 of the seeded March invoices.
        QCOMPARE(ctl->totalText(), QStringLiteral("Rs. 4,820.00"));
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// after it, or the program would not link.
QTEST_MAIN(BulkInvoicePdfTest)
#include "bulk_invoice_pdf_test.moc"
