#include "pdfscreens/real_root.h"

#include "controllers/bulk_invoice_pdf_controller.h"
#include "pdf/pdf_samples.h"
#include "pdf/pdf_test_util.h"
#include "services/bulk_invoice_pdf_service.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QDirIterator>
#include <QStandardPaths>

using namespace BillingFixture;

namespace {

const QDateTime kNow = at(2026, 3, 31, 10);

QString documents() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

// Permission bits as stat prints them ("700", "600"), read by the tool, not by Qt.
QString mode(const QString &path)
{
    return PdfProbe::run(QStringLiteral("stat"), {QStringLiteral("-c"), QStringLiteral("%a"), path}).trimmed();
}

QStringList entries(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.sort();
    return names;
}

Invoice doc(const QString &number, QDate day, DocumentType type = DocumentType::INVOICE,
            InvoiceStatus status = InvoiceStatus::ISSUED, double total = 1180)
{
    Invoice inv = pdf_samples::sampleInvoice();
    inv.invoiceNumber = number;
    inv.invoiceDate = day.startOfDay();
    inv.documentType = type;
    inv.status = status;
    inv.grandTotal = total;
    return inv;
}

bool validPdf(const QString &file, int *pages = nullptr)
{
    int code = -1;
    const QString out = PdfProbe::run(QStringLiteral("pdfinfo"), {file}, &code);
    if (pages) {
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(out);
        *pages = m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    return code == 0 && out.contains(QStringLiteral("Pages:"));
}

} // namespace

class BulkInvoicePdfTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    std::unique_ptr<Toasts> _toasts;
    RealRoot _root;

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
            addLine(id, pen, r.total / 118, 100);
        }
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        QQuickStyle::setStyle(QStringLiteral("Material"));
    }
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _toasts = std::make_unique<Toasts>();
    }
    void cleanup()
    {
        _root.stop();
        _toasts.reset();
        TestEnv::closeDatabase();
        _env.reset();
    }

    // ---- names ----

    void fileNames_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("usual number") << 1 << "INV/2026/0001" << "001_INV_2026_0001.pdf";
        QTest::newRow("white space only") << 7 << "   " << "007_invoice.pdf";
        QTest::newRow("question mark") << 2 << "A?B" << "002_A_B.pdf";
        QTest::newRow("spaces around a slash") << 3 << "A  /  B" << "003_A _ B.pdf";
        QTest::newRow("the thousandth is never cut") << 1000 << "INV/2026/1000" << "1000_INV_2026_1000.pdf";
        QTest::newRow("every forbidden character in a row") << 5 << "<>:\"/\\|?*" << "005__.pdf";
        QTest::newRow("control characters") << 4 << QString("A\tB") + QChar(1) + QChar(0x7f) + "C" << "004_A B_C.pdf";
        QTest::newRow("Devanagari kept") << 6 << "बिल/१" << "006_बिल_१.pdf";
    }
    void fileNames()
    {
        QFETCH(int, position);
        QFETCH(QString, number);
        QFETCH(QString, name);
        QCOMPARE(BulkInvoicePdfService::fileName(position, number), name);
    }

    void longNumbersAreCutBetweenCharacters_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("bytes");
        QTest::newRow("three-byte letters") << "क" << 3;
        QTest::newRow("surrogate pairs") << "😀" << 4;
        QTest::newRow("ASCII") << "A" << 1;
    }
    void longNumbersAreCutBetweenCharacters()
    {
        QFETCH(QString, character);
        QFETCH(int, bytes);
        const QString name = BulkInvoicePdfService::fileName(5, character.repeated(300));
        const QByteArray utf8 = name.toUtf8();
        QVERIFY(utf8.size() <= 255);
        QVERIFY(name.endsWith(QStringLiteral(".pdf")) && name.startsWith(QStringLiteral("005_")));
        const QString middle = name.mid(4, name.size() - 8);
        QCOMPARE(middle, character.repeated((255 - 8) / bytes)); // whole characters, as many as fit
        QCOMPARE(QString::fromUtf8(utf8), name);                  // no broken sequence
    }

    // ---- selection ----

    void selection_data()
    {
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QStringList>("numbers");
        QTest::newRow("March: no estimate, note or cancelled invoice; equal dates by number")
            << QDate(2026, 3, 1) << QDate(2026, 3, 31)
            << QStringList{"INV/2026/0002", "INV/2026/0003", "INV/2026/0005"};
        QTest::newRow("one day") << QDate(2026, 3, 2) << QDate(2026, 3, 2) << QStringList{"INV/2026/0002", "INV/2026/0003"};
        QTest::newRow("both months") << QDate(2026, 2, 1) << QDate(2026, 3, 31)
                                     << QStringList{"INV/2026/0001", "INV/2026/0002", "INV/2026/0003", "INV/2026/0005"};
        QTest::newRow("a range with none") << QDate(2026, 1, 1) << QDate(2026, 1, 31) << QStringList{};
    }
    void selection()
    {
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QStringList, numbers);
        const QList<Invoice> all{
            doc(QStringLiteral("INV/2026/0005"), QDate(2026, 3, 31)),
            doc(QStringLiteral("INV/2026/0004"), QDate(2026, 3, 12), DocumentType::INVOICE, InvoiceStatus::CANCELLED),
            doc(QStringLiteral("CN/2026/0001"), QDate(2026, 3, 10), DocumentType::CREDIT_NOTE),
            doc(QStringLiteral("EST/2026/0001"), QDate(2026, 3, 5), DocumentType::ESTIMATE),
            doc(QStringLiteral("INV/2026/0003"), QDate(2026, 3, 2)),
            doc(QStringLiteral("INV/2026/0002"), QDate(2026, 3, 2)),
            doc(QStringLiteral("INV/2026/0001"), QDate(2026, 2, 27)),
        };
        QStringList got;
        for (const Invoice &inv : BulkInvoicePdfService::filterInvoicesByDateRange(all, start, end))
            got << inv.invoiceNumber;
        QCOMPARE(got, numbers);
    }

    // ---- a run on disk ----

    void everyFileWrittenPrivatelyAndValid()
    {
        QList<Invoice> invoices{doc(QStringLiteral("INV/2026/0001"), QDate(2026, 3, 1)),
                                doc(QStringLiteral("INV/2026/0001 "), QDate(2026, 3, 2)), // cleans alike
                                doc(QStringLiteral("A  /  B"), QDate(2026, 3, 3)), doc(QStringLiteral("   "), QDate(2026, 3, 4))};
        QList<QPair<int, int>> progress;
        auto profile = std::make_shared<CompanyProfile>(*pdf_samples::sampleProfile());
        profile->templateId = 13;
        const BulkInvoicePdfResult r = await(BulkInvoicePdfService::generateInvoicePdfs(
            invoices, profile, QDate(2026, 3, 1), QDate(2026, 3, 31), [&](int d, int t) { progress << qMakePair(d, t); }, kNow));
        const QString expected = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260301_to_20260331_20260331_100000"));
        QCOMPARE(r.directory, expected);
        QVERIFY(!r.directory.contains(QLatin1Char('\\')));
        QCOMPARE(mode(r.directory), QStringLiteral("700"));
        QCOMPARE(entries(r.directory), QStringList({"001_INV_2026_0001.pdf", "002_INV_2026_0001.pdf", "003_A _ B.pdf",
                                                    "004_invoice.pdf"}));
        QCOMPARE(progress, (QList<QPair<int, int>>{{1, 4}, {2, 4}, {3, 4}, {4, 4}}));
        QCOMPARE(r.files.size(), 4);
        for (const QString &f : r.files) {
            QCOMPARE(mode(f), QStringLiteral("600"));
            QVERIFY2(validPdf(f), qPrintable(f));
        }
        // Rendered with the profile given: layout 13's strip.
        QVERIFY(PdfProbe::run(QStringLiteral("pdftotext"), {r.files.first(), QStringLiteral("-")}).contains(QStringLiteral("Sales Man")));

        // A second run in the same second gets a folder of its own.
        const BulkInvoicePdfResult again = await(BulkInvoicePdfService::generateInvoicePdfs(
            invoices.mid(0, 1), profile, QDate(2026, 3, 1), QDate(2026, 3, 31), {}, kNow));
        QCOMPARE(again.directory, expected + QStringLiteral("_2"));
        QCOMPARE(entries(expected).size(), 4);
        QCOMPARE(entries(again.directory), QStringList({"001_INV_2026_0001.pdf"}));
    }

    // The output folder replaced by a plain file after the third PDF: three complete files stay, no
    // temporary file is left, and the message names the invoice and the count.
    void failureAfterTheThirdFile()
    {
        QList<Invoice> invoices;
        for (int i = 1; i <= 6; ++i)
            invoices << doc(QStringLiteral("INV/2026/%1").arg(i, 4, 10, QLatin1Char('0')), QDate(2026, 3, i));
        QString folder, moved;
        auto breakAfterThird = [&](int done, int) {
            if (done != 3)
                return;
            folder = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260301_to_20260331_20260331_100000"));
            moved = folder + QStringLiteral(".kept");
            QVERIFY(QDir().rename(folder, moved));
            QFile plain(folder);
            QVERIFY(plain.open(QIODevice::WriteOnly));
        };
        try {
            await(BulkInvoicePdfService::generateInvoicePdfs(invoices, nullptr, QDate(2026, 3, 1), QDate(2026, 3, 31),
                                                             breakAfterThird, kNow));
            QFAIL("the run did not fail");
        } catch (const BulkInvoicePdfError &e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.startsWith(QStringLiteral("INV/2026/0004: ")), qPrintable(message));
            QVERIFY2(message.endsWith(QStringLiteral("3 of 6 files in ") + folder), qPrintable(message));
            QCOMPARE(e.written, 3);
        }
        QCOMPARE(entries(moved), QStringList({"001_INV_2026_0001.pdf", "002_INV_2026_0002.pdf", "003_INV_2026_0003.pdf"}));
        for (const QString &f : entries(moved))
            QVERIFY(validPdf(QDir(moved).filePath(f)));
        QVERIFY(QFileInfo(folder).isFile());
        QCOMPARE(QFileInfo(folder).size(), 0); // nothing was written into the plain file
    }

    // ---- the screen, reached through the real frame ----

    void listCountSumsAndARun()
    {
        seedTwoMonths();
        QVERIFY(_root.start({1280, 860}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("SalesDocumentsView")));
        QVERIFY(_root.click(QStringLiteral("sidebar.item.bulk_invoice_pdfs")));
        QTRY_COMPARE(Navigator::instance()->currentName(), QStringLiteral("BulkInvoicePdfView"));
        QTRY_VERIFY(_root.frame.settled());
        auto *ctl = _root.object<BulkInvoicePdfController>(QStringLiteral("bulkPdf.controller"));
        QVERIFY(ctl);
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
        QCOMPARE(ctl->invoices()->data(ctl->invoices()->index(0), BulkInvoiceListModel::NumberRole).toString(),
                 QStringLiteral("INV/2026/0002"));
        _root.shot(QStringLiteral("bulk-desktop"));

        // The range picked as a user does: its first day, then its last.
        QVERIFY(_root.click(QStringLiteral("bulkPdf.range")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("dateRangePickerDialog.ok"))));
        QCOMPARE(_root.item(QStringLiteral("dateRangePickerDialog.start"))->property("text").toString(), QStringLiteral("01 Mar 2026"));
        auto month = [&] { return _root.item(QStringLiteral("dateRangePickerDialog.monthTitle"))->property("text").toString(); };
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.previous")));
        QTRY_COMPARE(month(), QStringLiteral("February 2026"));
        QVERIFY(QQuickTest::qWaitForPolish(_root.frame.view.get()));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.day.1")));
        QTRY_COMPARE(_root.item(QStringLiteral("dateRangePickerDialog.start"))->property("text").toString(), QStringLiteral("01 Feb 2026"));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.next")));
        QTRY_COMPARE(month(), QStringLiteral("March 2026"));
        QVERIFY(QQuickTest::qWaitForPolish(_root.frame.view.get()));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.day.2")));
        QTRY_COMPARE(_root.item(QStringLiteral("dateRangePickerDialog.end"))->property("text").toString(), QStringLiteral("02 Mar 2026"));
        _root.shot(QStringLiteral("bulk-range-picker"));
        QVERIFY(_root.click(QStringLiteral("dateRangePickerDialog.ok")));
        QTRY_COMPARE(ctl->rangeText(), QStringLiteral("01 Feb 2026 - 02 Mar 2026"));
        QCOMPARE(ctl->invoiceCount(), 3);

        QVERIFY(_root.click(QStringLiteral("bulkPdf.generate")));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("bulkPdf.doneText"))));
        const QString folder = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260201_to_20260302_20260331_100000"));
        QCOMPARE(_root.item(QStringLiteral("bulkPdf.doneText"))->property("text").toString(),
                 QStringLiteral("3 invoice PDF(s) generated in:\n\n") + folder);
        QCOMPARE(entries(folder), QStringList({"001_INV_2026_0001.pdf", "002_INV_2026_0002.pdf", "003_INV_2026_0003.pdf"}));
        int pages = 0;
        QVERIFY(validPdf(QDir(folder).filePath(QStringLiteral("001_INV_2026_0001.pdf")), &pages));
        QCOMPARE(pages, 1);
        // Opening the folder needs the host's plugin, which a test of the app alone lacks: the run
        // still ends as written, never as failed.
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
        QVERIFY(ctl->setRange(QDate(2026, 1, 1).startOfDay(), QDate(2026, 1, 31).startOfDay()));
        QTRY_VERIFY(RealRoot::visible(_root.item(QStringLiteral("bulkPdf.empty"))));
        _root.shot(QStringLiteral("bulk-mobile-empty"));
        _toasts->take();
        QVERIFY(_root.click(QStringLiteral("bulkPdf.generate")));
        QTest::qWait(100);
        const QStringList toasts = _toasts->take();
        QVERIFY2(toasts.contains(QStringLiteral("No Data | No invoices found in the selected date range")),
                 qPrintable(toasts.join(QLatin1Char('\n'))));
        QVERIFY(!QFileInfo::exists(QDir(documents()).filePath(QStringLiteral("Invoice_PDFs"))));
        // A range that ends before it starts is refused.
        QVERIFY(!ctl->setRange(QDate(2026, 3, 5).startOfDay(), QDate(2026, 3, 1).startOfDay()));
        QCOMPARE(ctl->rangeText(), QStringLiteral("01 Jan 2026 - 31 Jan 2026"));
    }

    // Leaving the screen lets the run finish: every file is written and nothing touches the closed screen.
    void leavingTheScreenLetsTheRunFinish()
    {
        addProfile(QStringLiteral("Acme Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("27"));
        const qint64 asha = addCustomer(QStringLiteral("Asha Stores"));
        const qint64 pen = addItem(QStringLiteral("Gel Pen"), 5000, 18);
        for (int i = 1; i <= 40; ++i) {
            const qint64 id = addDoc({.number = QStringLiteral("INV/2026/%1").arg(i, 4, 10, QLatin1Char('0')),
                                      .date = QStringLiteral("2026-03-%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                                      .total = 118, .customerId = asha, .status = QStringLiteral("ISSUED")});
            addLine(id, pen, 1, 100);
        }
        QVERIFY(_root.start({1280, 860}, kNow));
        QVERIFY(_root.openScreen(QStringLiteral("BulkInvoicePdfView")));
        QVERIFY(_root.click(QStringLiteral("bulkPdf.generate")));
        QVERIFY(_root.openScreen(QStringLiteral("SettingsView")));
        QTRY_VERIFY(!_root.object<BulkInvoicePdfController>(QStringLiteral("bulkPdf.controller")));
        const QString folder = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260301_to_20260331_20260331_100000"));
        QTRY_COMPARE_WITH_TIMEOUT(entries(folder).size(), 40, 20000);
        for (const QString &f : entries(folder))
            QVERIFY2(f.endsWith(QStringLiteral(".pdf")), qPrintable(f));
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
        auto reload = _root.billing->_reloadInvoice(id);
        await(std::move(reload));
        QTRY_COMPARE(ctl->invoiceCount(), 4);
        QCOMPARE(ctl->totalText(), QStringLiteral("Rs. 4,820.00"));
    }
};

QTEST_MAIN(BulkInvoicePdfTest)
#include "bulk_invoice_pdf_test.moc"
