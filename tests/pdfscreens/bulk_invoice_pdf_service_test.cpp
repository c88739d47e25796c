/*
 * Checks the export of many invoices to PDF files in three steps: how a file name is made from a
 * position and an invoice number, which invoices a date range selects, and what a whole run leaves
 * on disk. The first two call static functions with plain values. The runs use a fixed time, so
 * the folder name can be predicted, and they wait for the export before looking at files,
 * permissions and progress. Each test row gets an environment of its own, so folders from one run
 * cannot change the numbering in another.
 */
#include "pdfscreens/bulk_test_support.h"

#include "services/bulk_invoice_pdf_service.h"
#include "support/test_env.h"

#include <QFileInfo>

using namespace BulkTestSupport;

class BulkInvoicePdfServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;

private slots:
    void initTestCase() { initTestProcess(); }
    // Qt Test calls this before every test function, and before every row of one that has data.
    void init() { _env = std::make_unique<TestEnv>(); }
    void cleanup()
    {
        // The database is closed while the environment still exists, and only then is the
        // environment destroyed.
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
        // A number with nothing left after trimming falls back to the word "invoice"; the position
        // still keeps such files apart.
        QTest::newRow("white space only") << 7 << "   " << "007_invoice.pdf";
        QTest::newRow("question mark") << 2 << "A?B" << "002_A_B.pdf";
        // Runs of white space shrink to one blank, and the slash becomes an underscore between
        // them.
        QTest::newRow("spaces around a slash") << 3 << "A  /  B" << "003_A _ B.pdf";
        QTest::newRow("the thousandth is never cut") << 1000 << "INV/2026/1000" << "1000_INV_2026_1000.pdf";
        // A run of forbidden characters gives one underscore; the other one is the separator after
        // the position.
        QTest::newRow("every forbidden character in a row") << 5 << "<>:\"/\\|?*" << "005__.pdf";
        // The tab counts as white space and becomes a blank, while the two control characters
        // after B merge into one underscore.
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
        // The number is far too long in each row, so the name has to be cut to 255 bytes, a common
        // file system limit. It is a limit on UTF-8 bytes, not on QChars.
        const QString name = BulkInvoicePdfService::fileName(5, character.repeated(300));
        const QByteArray utf8 = name.toUtf8();
        QVERIFY(utf8.size() <= 255);
        QVERIFY(name.endsWith(QStringLiteral(".pdf")) && name.startsWith(QStringLiteral("005_")));
        const QString middle = name.mid(4, name.size() - 8);
        // The prefix "005_" and ".pdf" take 8 bytes, which leaves 247: 82 three-byte letters (246
        // bytes), 61 four-byte ones (244) or 247 ASCII letters.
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
        // Listed out of order on purpose, with 0003 before 0002 on the same day, so that the
        // expected lists show a sort by date and then by number. Invoices on the first and last
        // day of the range count as inside it.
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
        // Works on a copy, so the template chosen here does not alter the sample profile.
        auto profile = std::make_shared<CompanyProfile>(*pdf_samples::sampleProfile());
        profile->templateId = 13;
        // The callback receives the number of files done and the total. It must be called once per
        // file, in order, as the list of pairs checked below shows.
        const BulkInvoicePdfResult r = await(BulkInvoicePdfService::generateInvoicePdfs(
            invoices, profile, QDate(2026, 3, 1), QDate(2026, 3, 31), [&](int d, int t) { progress << qMakePair(d, t); }, kNow));
        const QString expected = QDir(documents()).filePath(QStringLiteral("Invoice_PDFs/Invoices_20260301_to_20260331_20260331_100000"));
        QCOMPARE(r.directory, expected);
        QVERIFY(!r.directory.contains(QLatin1Char('\\')));
        // Folder and files are open to their owner alone, 700 and 600, since invoices hold
        // customer data.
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
        // The name is already taken, so "_2" is added; the first folder must keep its four files
        // untouched.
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
        // Uses the progress callback as a hook between two files: at 3 the third PDF is complete
        // and the fourth is not yet written. A QVERIFY that fails in here leaves only the lambda,
        // not the test.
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
            // No profile is given, which must not stop the export: three files are still written
            // before the planned failure.
            await(BulkInvoicePdfService::generateInvoicePdfs(invoices, nullptr, QDate(2026, 3, 1), QDate(2026, 3, 31),
                                                             breakAfterThird, kNow));
            QFAIL("the run did not fail");
        } catch (const BulkInvoicePdfError &e) {
            const QString message = QString::fromUtf8(e.what());
            QVERIFY2(message.startsWith(QStringLiteral("INV/2026/0004: ")), qPrintable(message));
            QVERIFY2(message.endsWith(QStringLiteral("3 of 6 files in ") + folder), qPrintable(message));
            // The count is also available as a number, so callers need not take it out of the
            // message.
            QCOMPARE(e.written, 3);
        }
        // The finished files are looked for under the new folder name, as the rename took them
        // along. An exact list also shows that no partial fourth file was left.
        QCOMPARE(entries(moved), QStringList({"001_INV_2026_0001.pdf", "002_INV_2026_0002.pdf", "003_INV_2026_0003.pdf"}));
        for (const QString &f : entries(moved))
            QVERIFY(validPdf(QDir(moved).filePath(f)));
        QVERIFY(QFileInfo(folder).isFile());
        QCOMPARE(QFileInfo(folder).size(), 0); // nothing was written into the plain file
    }

};

// Unlike a guiless main, this creates a full application object for the tests to run under.
QTEST_MAIN(BulkInvoicePdfServiceTest)
#include "bulk_invoice_pdf_service_test.moc"
