/*
 * Renders sample invoices and checks the outcome from two sides. PdfProbe reads finished PDF bytes
 * back for page count, page size, fonts, text and QR codes, while RecordingCanvas keeps the
 * drawing operations with their position, style and page, which flat text cannot show. Most cases
 * start from sampleInvoice(), change a copy of it and then render it through one or both paths.
 * The font folder is state shared by the whole process, so it is put back after each test. Several
 * index-based checks rely on the order in which the page is drawn: title first, table cells from
 * left to right, QR code last.
 */
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_service.h"

#include "pdf_samples.h"
#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QtTest>

#include <cmath>

using namespace pdf;
using namespace pdf_samples;

namespace {

// Gives back the invoice with an altered company profile. The profile sits behind a shared
// pointer, so it is cloned before the change; editing it in place would also alter other invoices
// holding the same one. The invoice must have a profile, because the pointer is dereferenced
// without a check.
Invoice withProfile(Invoice inv, const std::function<void(CompanyProfile &)> &change)
{
    auto p = std::make_shared<CompanyProfile>(*inv.companyDetails);
    change(*p);
    inv.companyDetails = p;
    return inv;
}

// Runs the same drawing code as the PDF but keeps the operations in memory, so tests can ask for
// the order, rectangle, colour and page of a text.
std::unique_ptr<RecordingCanvas> record(const Invoice &inv)
{
    auto canvas = std::make_unique<RecordingCanvas>();
    PdfService::render(inv, *canvas);
    return canvas;
}

// Page on which the text was drawn, or -1 if it was not drawn at all. As -1 sorts below real
// pages, a missing footer text fails the page order check in summaryAndFooterMoveWhole.
int pageOf(const RecordingCanvas &c, const QString &text)
{
    const auto *op = c.findText(text);
    return op ? op->page : -1;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot named X_data fills the table for X,
// which then runs once per row; the names given to QFETCH must match those given to addColumn, and
// so must the types.
class PdfServiceTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once, before the first test function.
    void initTestCase()
    {
        initTestProcess();
        // A folder to look at the pages by eye: TARVELLON_PDF_SAMPLES=/some/folder.
        const QString samples = qEnvironmentVariable("TARVELLON_PDF_SAMPLES");
        if (!samples.isEmpty()) {
            // A file that cannot be opened is skipped silently, so a wrong folder yields no
            // samples but does not fail the run.
            auto save = [&](const QString &name, const Invoice &inv) {
                QFile f(samples + QLatin1Char('/') + name);
                if (f.open(QIODevice::WriteOnly))
                    f.write(PdfService::renderNow(inv));
            };
            save(QStringLiteral("classic.pdf"), sampleInvoice());
            save(QStringLiteral("classic-60.pdf"), sampleInvoice(manyLines(60)));
            save(QStringLiteral("bill-of-supply.pdf"), billOfSupply(sampleInvoice()));
        }
    }

    // Runs after each test function and after each data row, even when a check failed. Without it,
    // the temporary folder set by fontThatDoesNotLoadFailsAndIsRetried would stay in force for
    // later tests.
    void cleanup() { PdfService::setFontFolder(QStringLiteral(":/assets/fonts")); }

    void a4PageWithTheThreeRobotoFaces()
    {
        // This goes through the asynchronous entry point, whereas most other tests call renderNow
        // and get the bytes directly.
        const QByteArray bytes = await(PdfService::buildPdf(sampleInvoice()));
        QVERIFY(bytes.startsWith("%PDF-"));
        PdfProbe probe(bytes);
        QCOMPARE(probe.pages(), 1);
        const QSizeF size = probe.pageSize();
        // A4 is 210 x 297 mm, and at 72 points per inch 210 / 25.4 * 72 = 595.28. Half a point of
        // slack allows for rounding in the page box.
        QVERIFY2(qAbs(size.width() - 595.28) <= 0.5 && qAbs(size.height() - 841.89) <= 0.5,
                 qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QStringList fonts = probe.fonts();
        // The order in which the fonts are listed does not matter, so they are sorted. Comparing
        // the full list also fails if a fourth font slips in or a face goes unused.
        fonts.sort();
        QCOMPARE(fonts, QStringList({"Roboto-Bold", "Roboto-Italic", "Roboto-Regular"}));
    }

    void titleByTypeAndRegistration_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<QString>("title");
        // What _titleFor returns when handed the word "INVOICE". It replaces that word just for a
        // plain invoice of an exempt business; for the other types the word comes back unchanged,
        // although the printed title differs.
        QTest::addColumn<QString>("titleFor");
        QTest::newRow("tax invoice") << int(DocumentType::INVOICE) << false << "TAX INVOICE" << "INVOICE";
        QTest::newRow("bill of supply") << int(DocumentType::INVOICE) << true << "BILL OF SUPPLY" << "BILL OF SUPPLY";
        QTest::newRow("estimate") << int(DocumentType::ESTIMATE) << false << "ESTIMATE" << "INVOICE";
        QTest::newRow("proforma") << int(DocumentType::PROFORMA) << false << "PROFORMA INVOICE" << "INVOICE";
        QTest::newRow("challan") << int(DocumentType::DELIVERY_CHALLAN) << false << "DELIVERY CHALLAN" << "INVOICE";
        QTest::newRow("credit note") << int(DocumentType::CREDIT_NOTE) << false << "CREDIT NOTE" << "INVOICE";
        // Being exempt changes the title of a plain invoice, not that of a credit note.
        QTest::newRow("credit note of an unregistered business")
            << int(DocumentType::CREDIT_NOTE) << true << "CREDIT NOTE" << "INVOICE";
        QTest::newRow("debit note") << int(DocumentType::DEBIT_NOTE) << false << "DEBIT NOTE" << "INVOICE";
    }
    void titleByTypeAndRegistration()
    {
        QFETCH(int, type);
        QFETCH(bool, exempt);
        QFETCH(QString, title);
        QFETCH(QString, titleFor);
        Invoice inv = exempt ? billOfSupply(sampleInvoice()) : sampleInvoice();
        // Set after billOfSupply(), so the type from the data row is the one that counts.
        inv.documentType = DocumentType(type);
        QCOMPARE(PdfService::_titleFor(inv, QStringLiteral("INVOICE")), titleFor);
        PdfProbe probe(PdfService::renderNow(inv));
        // The title check below is case-sensitive, so the "Bill of Supply - GST not charged" note
        // does not count as a second title.
        const QString text = probe.flatText();
        // Exactly one of the titles, on the left above "Original for Recipient".
        for (const char *t : {"TAX INVOICE", "BILL OF SUPPLY", "ESTIMATE", "PROFORMA INVOICE", "DELIVERY CHALLAN",
                                 "CREDIT NOTE", "DEBIT NOTE"})
            QVERIFY2(text.contains(QLatin1String(t)) == (QLatin1String(t) == title), t);
        // In the flattened text the supplier's GSTIN directly follows the title. Exempt rows are
        // let through because a bill of supply does not print that number.
        QVERIFY(text.contains(title + QStringLiteral(" GSTIN: 27AABCA1234F1Z5")) || exempt);
        QVERIFY(text.contains(QStringLiteral("Original for Recipient")));
        // The PDF text cannot prove size or drawing order, so the recording is used to check that
        // the title is the very first operation and is set at 24 pt.
        const auto c = record(inv);
        QCOMPARE(c->texts().first(), title);
        QCOMPARE(c->ops().front().style.size, 24.0);
    }

    void columnsAndTotals_data()
    {
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The first line is 2 x 500 = 1,000 plus 18 % = 1,180, the second 2.5 x 40 = 100 plus 12 %
        // = 112. Together that gives 1,100 taxable, 192 tax and 1,292 in total. The round-off is
        // zero here, so its row must be missing.
        QTest::newRow("taxed: 8 columns")
            << false << "Sl Description HSN Qty Rate Taxable Tax Total"
            << QStringList{"1 Steel Bottle 7323 2 Rs. 500.00 Rs. 1,000.00 Rs. 180.00 Rs. 1,180.00",
                           "2 Notebook 4820 2.5 Rs. 40.00 Rs. 100.00 Rs. 12.00 Rs. 112.00"}
            << QStringList{"Taxable: Rs. 1,100.00", "Tax: Rs. 192.00", "Total: Rs. 1,292.00",
                           "Invoice No: INV/2025/0001", "Date: 05-01-2025", "Place of Supply: 27",
                           "GSTIN: 27AABCA1234F1Z5", "GSTIN: 27AAAPL1234C1Z5", "Ph: 9876543210"}
            << QStringList{"Round Off:", "GST not charged"};
        // Without tax the total is the plain sum, 1,000 + 100, and the Taxable and Tax columns go
        // together with their summary rows.
        QTest::newRow("bill of supply: 6 columns and the note")
            << true << "Sl Description HSN Qty Rate Total"
            << QStringList{"1 Steel Bottle 7323 2 Rs. 500.00 Rs. 1,000.00", "2 Notebook 4820 2.5 Rs. 40.00 Rs. 100.00"}
            << QStringList{"Total: Rs. 1,100.00",
                           "Bill of Supply - GST not charged (supplier not registered under GST)"}
            << QStringList{"Taxable:", "Tax:", "GSTIN: 27AABCA1234F1Z5"};
    }
    void columnsAndTotals()
    {
        QFETCH(bool, exempt);
        QFETCH(QString, header);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        PdfProbe probe(PdfService::renderNow(exempt ? billOfSupply(sampleInvoice()) : sampleInvoice()));
        // Flat text puts the cells of a row on one line with single spaces between them, which is
        // why a whole row can be looked up as one string.
        const QString text = probe.flatText();
        QVERIFY2(text.contains(header), qPrintable(text));
        for (const QString &r : rows)
            QVERIFY2(text.contains(r), qPrintable(r + QStringLiteral("\n in \n") + probe.text()));
        for (const QString &p : present)
            QVERIFY2(text.contains(p), qPrintable(p));
        for (const QString &a : absent)
            QVERIFY2(!text.contains(a), qPrintable(a));
    }

    void compactTableLeavesOutTaxable_data()
    {
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<QStringList>("headers");
        QTest::newRow("taxed") << false << QStringList{"Sl", "Description", "HSN", "Qty", "Rate", "Tax", "Total"};
        QTest::newRow("bill of supply") << true << QStringList{"Sl", "Description", "HSN", "Qty", "Rate", "Total"};
    }
    void compactTableLeavesOutTaxable()
    {
        QFETCH(bool, exempt);
        QFETCH(QStringList, headers);
        const Invoice inv = exempt ? billOfSupply(sampleInvoice()) : sampleInvoice();
        PdfItemTableOptions options;
        options.compact = true;
        RecordingCanvas canvas;
        // Lays out the item table alone, with no title or party block before it, so the recorded
        // texts begin with the column headers.
        layOut(PageFormat{kA4, 32, PageKind::Flowing}, {PdfService::_itemTable(inv, Qt::gray, options)},
               *Theme::load(QStringLiteral(":/assets/fonts")), canvas);
        QCOMPARE(canvas.texts().mid(0, headers.size()), headers);
        // The text right after the expected headers is the serial number of the first row. An
        // extra column such as Taxable would push it back and fail here.
        QCOMPARE(canvas.texts().at(headers.size()), QStringLiteral("1"));
    }

    void moneyTexts_data()
    {
        QTest::addColumn<double>("grandTotal");
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("notExpected");
        // Indian grouping splits off the last three digits and then goes in pairs: 1234567.5
        // becomes 12,34,567.50.
        QTest::newRow("Indian grouping") << 1234567.5 << 0.0 << "Total: Rs. 12,34,567.50" << "Round Off:";
        // The minus sign goes before the currency mark. The unwanted text catches a sign that was
        // lost or placed after "Rs.".
        QTest::newRow("negative round-off") << 1292.0 << -0.4 << "Round Off: -Rs. 0.40" << "Round Off: Rs.";
        // Adding doubles can leave a remainder like 2.84e-14. It would print as 0.00, so the row
        // is left out, while 0.005 in the next case rounds to 0.01 and keeps its row.
        QTest::newRow("residue of the sums: no row") << 885.0 << 2.84e-14 << "Total: Rs. 885.00" << "Round Off";
        QTest::newRow("half a paisa prints") << 885.0 << 0.005 << "Round Off: Rs. 0.01" << "Rs. 0.00";
    }
    void moneyTexts()
    {
        QFETCH(double, grandTotal);
        QFETCH(double, roundOff);
        QFETCH(QString, expected);
        QFETCH(QString, notExpected);
        Invoice inv = sampleInvoice();
        // The lines stay as they are and no longer add up to these values, so the test also shows
        // that the page prints the stored totals rather than recomputing them.
        inv.grandTotal = grandTotal;
        inv.roundOff = roundOff;
        const QString text = PdfProbe(PdfService::renderNow(inv)).flatText();
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY(!text.contains(notExpected));
        QCOMPARE(PdfService::currencyFormat(1234567.5), QStringLiteral("Rs. 12,34,567.50"));
        QCOMPARE(PdfService::currencyFormat(-0.4), QStringLiteral("-Rs. 0.40"));
    }

    void bankAndUpiLines_data()
    {
        QTest::addColumn<bool>("accountAndBranch");
        QTest::addColumn<bool>("upi");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::newRow("all bank details and UPI")
            << true << true
            << QStringList{"Bank Details:", "Bank Name: State Bank of India", "Account No: 12345678901",
                           "IFSC: SBIN0001234", "Branch: Pune Camp", "UPI ID: abtraders@okaxis", "Scan to Pay",
                           "Authorized Signatory"}
            << QStringList{};
        QTest::newRow("bank name and IFSC only, no UPI")
            << false << false << QStringList{"Bank Details:", "Bank Name: State Bank of India", "IFSC: SBIN0001234",
                                             "Authorized Signatory"}
            << QStringList{"Account No:", "Branch:", "UPI ID:", "Scan to Pay"};
    }
    void bankAndUpiLines()
    {
        QFETCH(bool, accountAndBranch);
        QFETCH(bool, upi);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        // Bank name and IFSC stay in the profile in both cases, which keeps the "Bank Details:"
        // heading on the page even when the account and branch lines drop out.
        const Invoice inv = withProfile(sampleInvoice(), [&](CompanyProfile &p) {
            if (!accountAndBranch)
                p.accountNo = p.branchName = QString(); // stored empty: not printed
            if (!upi)
                p.upiId.reset();
        });
        const QString text = PdfProbe(PdfService::renderNow(inv)).flatText();
        for (const QString &s : present)
            QVERIFY2(text.contains(s), qPrintable(s));
        for (const QString &s : absent)
            QVERIFY2(!text.contains(s), qPrintable(s));
        // Without a UPI id the code itself must be gone too, not just its caption.
        QCOMPARE(record(inv)->qrPayloads().size(), upi ? 1 : 0);
    }

    void upiQrPayload()
    {
        // A grand total of 1180 (one line of 1000 at 18 %) from A & B Traders.
        const Invoice inv = sampleInvoice({line(QStringLiteral("Steel Bottle"), QStringLiteral("7323"), 2, 500, 18)});
        // The name is percent-encoded because a raw & would end the pn parameter early. The amount
        // has two decimals and no digit grouping, and this payload carries no tn note.
        const QString expected =
            QStringLiteral("upi://pay?pa=abtraders@okaxis&pn=A%20%26%20B%20Traders&am=1180.00&cu=INR");
        QCOMPARE(record(inv)->qrPayloads(), QStringList{expected});
        // And as a phone's camera would read it from the printed page.
        QCOMPARE(PdfProbe(PdfService::renderNow(inv)).qrCodes(), QStringList{expected});
    }

    void upiPaymentUri_data()
    {
        QTest::addColumn<bool>("profile");
        QTest::addColumn<QString>("expected");
        QTest::newRow("encoded name and note")
            << true << "upi://pay?pa= shop@upi&pn=A%20%26%20B%20Traders&am=1292.00&cu=INR&tn=Invoice%20INV%2F2025%2F0001";
        // With no profile there is no business name to use, so pn falls back to "ZUB".
        QTest::newRow("no profile") << false << "upi://pay?pa= shop@upi&pn=ZUB&am=1292.00&cu=INR&tn=Invoice%20INV%2F2025%2F0001";
    }
    void upiPaymentUri()
    {
        QFETCH(bool, profile);
        QFETCH(QString, expected);
        Invoice inv = sampleInvoice();
        if (!profile)
            inv.companyDetails.reset();
        // The UPI id is passed on exactly as given, never encoded.
        QCOMPARE(PdfService::_upiPaymentUri(inv, QStringLiteral(" shop@upi")), expected);
        // Besides letters and digits, the characters - _ . ! ~ * ' ( ) stay as they are, the same
        // set as in JavaScript's encodeURIComponent. Others are encoded from their UTF-8 bytes, so
        // é becomes %C3%A9.
        QCOMPARE(PdfService::percentEncode(QStringLiteral("a-b_c.d!e~f*g'h(i)j k/é")),
                 QStringLiteral("a-b_c.d!e~f*g'h(i)j%20k%2F%C3%A9"));
    }

    void fractionalQuantitiesPrintAsTheyAre_data()
    {
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("printed");
        QTest::newRow("2.5") << 2.5 << "2.5";
        QTest::newRow("0.4 kg never prints 0") << 0.4 << "0.4";
        QTest::newRow("whole") << 3.0 << "3";
        QTest::newRow("three decimals") << 1.125 << "1.125";
        // Quantities are rounded to three decimals and trailing zeros are dropped: 2.0004 becomes
        // 2.000 and prints as 2.
        QTest::newRow("a fourth decimal rounds") << 2.0004 << "2";
    }
    void fractionalQuantitiesPrintAsTheyAre()
    {
        QFETCH(double, quantity);
        QFETCH(QString, printed);
        const Invoice inv = sampleInvoice({line(QStringLiteral("Rope"), QStringLiteral("5607"), quantity, 40, 12)});
        const QStringList texts = record(inv)->texts();
        // The HSN code serves as the anchor within the row. Counting from it, Qty is at +1, Rate
        // +2, Taxable +3, Tax +4 and Total +5, so a new or moved column means adjusting these
        // offsets.
        const qsizetype at = texts.indexOf(QStringLiteral("5607"));
        QVERIFY(at > 0);
        QCOMPARE(texts.at(at + 1), printed);
        // The total stays the stored one.
        QCOMPARE(texts.at(at + 5), PdfService::currencyFormat(inv.items.first().total));
    }

    void longItemNameWrapsInItsCell()
    {
        QString name;
        while (name.size() < 200)
            name += QStringLiteral("Handwoven cotton bedsheet king size ");
        // The phrase is 36 characters long, so the cut at 200 falls inside a word of the sixth
        // repeat. Trimming matters if the phrase changes and the cut lands on a space, as the
        // pieces are later compared with the name exactly.
        name = name.left(200).trimmed();
        // At a tax rate of 0 the taxable amount and the total are both Rs. 1,180.00.
        const Invoice inv = sampleInvoice({line(name, QStringLiteral("6304"), 1, 1180, 0)});
        const auto canvas = record(inv);
        const auto *hsn = canvas->findText(QStringLiteral("6304"));
        const auto *header = canvas->findText(QStringLiteral("Description"));
        QVERIFY(hsn && header);
        QStringList pieces;
        // Holds the top edge of the previous piece, so that each piece can be shown to start lower
        // than the one before.
        qreal lastBaseline = 0;
        for (const auto &op : canvas->ops()) {
            // Skips whatever is not below the header row, and the text "1", which is both the
            // serial number and the quantity of this line.
            if (op.kind != RecordingCanvas::Kind::Text || op.rect.top() <= header->rect.top() || op.text == QStringLiteral("1"))
                continue;
            // This is the "Taxable:" label of the summary, where the table has ended. The column
            // header of similar name was already skipped by the check on the top edge.
            if (op.text.startsWith(QStringLiteral("Taxable")))
                break;
            if (op.rect.left() >= hsn->rect.left())
                continue; // other columns
            pieces << op.text;
            QVERIFY2(op.rect.right() <= hsn->rect.left() - 10 + 0.01, qPrintable(op.text)); // two 5 pt paddings
            QVERIFY(op.rect.top() > lastBaseline);
            lastBaseline = op.rect.top();
        }
        QVERIFY2(pieces.size() >= 3, qPrintable(pieces.join(QLatin1Char('|'))));
        // Joining with single spaces must give back the exact name, so lines break at spaces and
        // no word is split, lost or repeated.
        QCOMPARE(pieces.join(QLatin1Char(' ')), name);
        // The amounts keep their own cells whole.
        QVERIFY(canvas->findText(QStringLiteral("Rs. 1,180.00")));
    }

    void sixtyLinesContinueWithoutHeader()
    {
        const Invoice inv = sampleInvoice(manyLines(60));
        PdfProbe probe(PdfService::renderNow(inv));
        QVERIFY(probe.pages() >= 2);
        const QString first = probe.flatText(1);
        const QString second = probe.flatText(2);
        QVERIFY(first.contains(QStringLiteral("Sl Description HSN Qty Rate Taxable Tax Total")));
        // The column header is printed once, at the start of the table, and is not repeated on the
        // next page.
        QVERIFY(!second.contains(QStringLiteral("Description")));
        // Rows carry on in order: the first row of page 2 follows the last of page 1.
        const QRegularExpression rowRe(QStringLiteral("(\\d+) Item number (\\d+) 8471"));
        int lastOnFirst = 0;
        for (auto it = rowRe.globalMatch(first); it.hasNext();)
            lastOnFirst = it.next().captured(1).toInt();
        const auto firstOnSecond = rowRe.match(second);
        QVERIFY(lastOnFirst > 20);
        // If page 2 had no item row, the capture would be empty and convert to 0, so the
        // comparison would fail rather than pass by accident.
        QCOMPARE(firstOnSecond.captured(1).toInt(), lastOnFirst + 1);
        QVERIFY(second.contains(QStringLiteral("60 Item number 60 8471")));
        // A line from manyLines comes to 118.00 with tax, so sixty of them make 7,080.00.
        QVERIFY(second.contains(QStringLiteral("Total: Rs. 7,080.00")));
        QVERIFY(probe.flatText(probe.pages()).contains(QStringLiteral("Authorized Signatory")));
    }

    void summaryAndFooterMoveWhole_data()
    {
        QTest::addColumn<QString>("moving");
        QTest::newRow("summary") << "summary";
        QTest::newRow("footer row") << "footer";
    }
    // Adds lines one at a time until the chosen block is pushed to a new page, then checks that it
    // starts that page. Searching for the count keeps the test independent of exact row heights.
    // The checks before the two branches run for every count tried on the way.
    void summaryAndFooterMoveWhole()
    {
        QFETCH(QString, moving);
        // Find the first line count at which that block no longer fits under what comes before it.
        for (int n = 20; n < 90; ++n) {
            const auto c = record(sampleInvoice(manyLines(n)));
            const int lastRow = pageOf(*c, QStringLiteral("Item number %1").arg(n));
            const int taxable = pageOf(*c, QStringLiteral("Taxable:"));
            // The amount is part of the search text, which tells the grand total apart from the
            // "Total" column header.
            const int total = pageOf(*c, QStringLiteral("Total: ") + PdfService::currencyFormat(118.0 * n));
            const int terms = pageOf(*c, QStringLiteral("Terms & Conditions:"));
            const int signatory = pageOf(*c, QStringLiteral("Authorized Signatory"));
            // The QR code is the last thing drawn, so the page of the last operation is the page
            // of the code.
            const int qr = c->ops().back().page;
            QCOMPARE(taxable, total);   // the totals never split
            QCOMPARE(terms, signatory); // nor does the footer's row
            QVERIFY(terms >= total && total >= lastRow);
            // The total on a later page than the last item row means the summary did not fit under
            // the table.
            const bool summaryMoved = total > lastRow;
            const bool footerMoved = terms > total;
            if (moving == QStringLiteral("summary") && summaryMoved) {
                QCOMPARE(c->texts(total).first(), QStringLiteral("Taxable:"));
                // The footer comes after the summary, so once the summary has moved, the footer
                // must follow it on that same page.
                QCOMPARE(terms, total);
                return;
            }
            if (moving == QStringLiteral("footer") && footerMoved) {
                QCOMPARE(c->texts(terms).first(), QStringLiteral("Terms & Conditions:"));
                // The QR code belongs to the footer row and must move with the terms and the
                // signature.
                QCOMPARE(qr, terms);
                return;
            }
        }
        QFAIL("no line count moved the block");
    }

    void layoutNumbersFallBackToClassic_data()
    {
        QTest::addColumn<int>("number");
        for (int n : {0, 18, -3})
            QTest::newRow(qPrintable(QStringLiteral("layout %1").arg(n))) << n;
        // 1000 is a marker used inside this test, not a layout number. It asks for an invoice
        // without a company profile.
        QTest::newRow("no profile") << 1000;
    }
    void layoutNumbersFallBackToClassic()
    {
        QFETCH(int, number);
        Invoice classic = sampleInvoice();
        Invoice other = number == 1000 ? sampleInvoice() : withProfile(sampleInvoice(), [&](CompanyProfile &p) {
            p.templateId = number;
        });
        // The profile is removed from both invoices, since otherwise the supplier's details would
        // make their texts differ. For this row the page count, size and title position checks
        // below matter most.
        if (number == 1000) {
            other.companyDetails.reset();
            classic.companyDetails.reset();
        }
        QCOMPARE(record(other)->texts(), record(classic)->texts());
        PdfProbe probe(PdfService::renderNow(other));
        QCOMPARE(probe.pages(), 1);
        const QSizeF size = probe.pageSize();
        QVERIFY(qAbs(size.width() - 595.28) <= 0.5 && qAbs(size.height() - 841.89) <= 0.5);
        const auto c = record(other);
        // Equal texts do not prove an equal layout, so the left edge of the title is checked as
        // well.
        QCOMPARE(c->findText(QStringLiteral("TAX INVOICE"))->rect.left(), 32.0);
    }

    void brandColour_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QColor>("colour");
        // This is also the default colour, which comes back when the stored text cannot be used.
        const QColor orange(0xEB, 0x5C, 0x10);
        QTest::newRow("indigo") << "0xFF3F51B5" << QColor(0x3F, 0x51, 0xB5);
        // The same value as 0xFF3F51B5, written in decimal: 4282339765.
        QTest::newRow("decimal") << "4282339765" << QColor(0x3F, 0x51, 0xB5);
        QTest::newRow("half transparent prints opaque") << "0x803F51B5" << QColor(0x3F, 0x51, 0xB5);
        // Read as 32 bits, 0xEB5C10 has an alpha of 0 and would be invisible. Alpha is ignored, so
        // it prints solid.
        QTest::newRow("without alpha digits prints opaque") << "0xEB5C10" << orange;
        QTest::newRow("not a number") << "blue" << orange;
        QTest::newRow("empty") << "" << orange;
        // 0x1FF3F51B5 needs 33 bits. It must be refused as a whole, because cutting it down to 32
        // bits would quietly turn it into indigo.
        QTest::newRow("primaryColor above 32 bits gives the default colour") << "0x1FF3F51B5" << orange;
        QTest::newRow("negative primaryColor gives the default colour") << "-12" << orange;
        QTest::newRow("huge decimal") << "99999999999999999999999" << orange;
    }
    void brandColour()
    {
        QFETCH(QString, stored);
        QFETCH(QColor, colour);
        QCOMPARE(PdfService::parseBrandColor(stored), colour);
        const Invoice inv = withProfile(sampleInvoice(), [&](CompanyProfile &p) { p.primaryColor = stored; });
        const auto c = record(inv);
        // Checks that the parsed colour really reaches the page, where the title is drawn in it.
        QCOMPARE(c->findText(QStringLiteral("TAX INVOICE"))->style.color, colour);
    }

    void tintMixesTowardsWhite()
    {
        // The second argument is the share of the way to white, so 0 would keep the colour and 1
        // would give white. The input is half transparent on purpose, to show that the result is
        // opaque.
        const QColor t = PdfService::_tint(QColor(0xEB, 0x5C, 0x10, 0x80), 0.8);
        // 0xEB: 235/255 + (20/255) * 0.8 = 251; 0x5C: 92 + 163 * 0.8 = 222.4; 0x10: 16 + 239 * 0.8 = 207.2.
        QCOMPARE(t.red(), 251);
        QCOMPARE(t.green(), 222);
        QCOMPARE(t.blue(), 207);
        QCOMPARE(t.alpha(), 255);
    }

    void partiesWithoutDetails()
    {
        // A GSTIN made up of blanks must be treated like a missing one, not printed as an empty
        // number.
        Invoice inv = withProfile(sampleInvoice(), [](CompanyProfile &p) { p.gstin = QStringLiteral("   "); });
        // The customer is shared through a pointer as well, so a copy is changed and then put in
        // its place.
        auto c = std::make_shared<Customer>(*inv.customer);
        c->gstin = QString();
        inv.customer = c;
        QStringList texts = record(inv)->texts();
        QVERIFY(texts.contains(QStringLiteral("GSTIN: Unregistered")));
        QVERIFY(!std::any_of(texts.begin(), texts.end(), [](const QString &t) { return t.startsWith(QStringLiteral("GSTIN:   ")); }));
        inv.customer.reset();
        texts = record(inv)->texts();
        const qsizetype at = texts.indexOf(QStringLiteral("Bill To:"));
        // If "Bill To:" were missing, at would be -1 and this would compare the first text on the
        // page, the title, and fail.
        QCOMPARE(texts.at(at + 1), QStringLiteral("GSTIN: Unregistered")); // two empty lines draw nothing
    }

    void alternateRowsAreGrey()
    {
        const auto c = record(sampleInvoice(manyLines(5)));
        QStringList grey;
        for (const auto &op : c->ops())
            if (op.kind == RecordingCanvas::Kind::Box && op.fill == QColor(0xF5, 0xF5, 0xF5))
                grey << QString::number(op.rect.top());
        QCOMPARE(grey.size(), 2); // Sl 2 and Sl 4
        const auto *sl2 = c->findText(QStringLiteral("Item number 2"));
        // A row's box starts above the text inside it, so the first grey box has to begin higher
        // than the text of item 2.
        QVERIFY(sl2->rect.top() > grey.first().toDouble());
    }

    void fontThatDoesNotLoadFailsAndIsRetried()
    {
        QTemporaryDir folder;
        // The new folder is empty, so none of the three faces can be found.
        PdfService::setFontFolder(folder.path());
        // The error reaches the caller when the result is awaited. The second call must fail in
        // the same way, which shows that a failed load does not leave a half-filled font set
        // behind.
        QVERIFY_THROWS_EXCEPTION(PdfError, await(PdfService::buildPdf(sampleInvoice())));
        QVERIFY_THROWS_EXCEPTION(PdfError, await(PdfService::buildPdf(sampleInvoice())));
        // The fonts go into the same folder under the names the loader looks for. setFontFolder is
        // not called again, so the later success comes from a fresh read and not from a changed
        // setting.
        for (const char *face : {"Regular", "Bold", "Italic"})
            QVERIFY(QFile::copy(QStringLiteral(":/assets/fonts/Roboto-%1.ttf").arg(QLatin1String(face)),
                                folder.filePath(QStringLiteral("Roboto-%1.ttf").arg(QLatin1String(face)))));
        // The failure was not cached: the next call reads the fonts now present.
        PdfProbe probe(await(PdfService::buildPdf(sampleInvoice())));
        QCOMPARE(probe.pages(), 1);
    }
};

// Supplies main(), which creates the application object and runs the slots. The .moc include below
// is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(PdfServiceTest)
#include "pdf_service_test.moc"
