/*
 * Checks the printed invoice layouts by drawing one sample invoice under different layout numbers
 * and looking at the result in two ways. record() draws onto a RecordingCanvas, whose texts, boxes
 * and QR payloads can be compared exactly and in drawing order, while PdfProbe reads pages, text
 * and codes back from the finished PDF. The usual path is an invoice from the samples, inLayout()
 * to choose the layout, then one or both of these views. The tests share no invoice or canvas, so
 * they can run singly and in any order.
 */
#include "services/pdf/pdf_error.h"
#include "services/pdf/pdf_service.h"

#include "pdf_samples.h"
#include "pdf_test_util.h"
#include "support/test_env.h"

#include <QtTest>

#include <cmath>
#include <functional>

using namespace pdf;
using namespace pdf_samples;

namespace {

// A4 in points, 72 to the inch: 210 mm / 25.4 * 72 = 595.28 and 297 mm / 25.4 * 72 = 841.89.
constexpr qreal kA4Width = 595.28, kA4Height = 841.89;

// Returns the invoice set to print in layout `number`. The layout number lives in the company
// profile, so `inv` must have one: it is dereferenced without a check. `change` can adjust other
// profile fields for a single test.
Invoice inLayout(Invoice inv, int number, const std::function<void(CompanyProfile &)> &change = {})
{
    // The profile is held by a shared pointer, so a copy is altered and other invoices holding the
    // same profile keep their layout.
    auto p = std::make_shared<CompanyProfile>(*inv.companyDetails);
    p->templateId = number;
    // An empty std::function converts to false, so the default argument skips this step. It runs
    // after templateId is set, so a change that writes templateId wins over `number`.
    if (change)
        change(*p);
    inv.companyDetails = p;
    return inv;
}

// An inter-state line: the whole rate as IGST.
InvoiceItem igstLine(const QString &name, double qty, double rate, double taxRate)
{
    InvoiceItem i = line(name, QStringLiteral("3004"), qty, rate, taxRate);
    // The sum must be taken before the halves are cleared. 100 at 18 % comes from line() as 9 + 9,
    // becomes 18 of IGST, and then leaves both halves at 0.
    i.igst = i.cgst + i.sgst;
    i.cgst = i.sgst = 0;
    return i;
}

// Draws the invoice without writing a PDF. Each call gives a new canvas owned by the caller, so
// two recordings never mix.
std::unique_ptr<RecordingCanvas> record(const Invoice &inv)
{
    auto canvas = std::make_unique<RecordingCanvas>();
    PdfService::render(inv, *canvas);
    return canvas;
}

// Tells whether a box was filled with this colour. Opacity plays no part, because rgb() drops the
// alpha value.
bool hasFill(const RecordingCanvas &c, const QColor &fill)
{
    // An invalid QColor reports black from rgb(), so without the isValid() test a box with no fill
    // would count as a black one.
    return std::any_of(c.ops().begin(), c.ops().end(), [&](const RecordingCanvas::Op &op) {
        return op.kind == RecordingCanvas::Kind::Box && op.fill.isValid() && op.fill.rgb() == fill.rgb();
    });
}

// The texts in drawing order, starting from the first that equals `from`.
QStringList textsFrom(const RecordingCanvas &c, const QString &from, int count)
{
    // Matches whole texts, so "TOTAL" does not stop at "SUB TOTAL". A missing start gives an empty
    // list and a list that ends early gives fewer than `count`; either way the caller's QCOMPARE
    // fails instead of reading out of range.
    const QStringList all = c.texts();
    const qsizetype at = all.indexOf(from);
    return at < 0 ? QStringList() : all.mid(at, count);
}

} // namespace

// Qt Test pairs each slot with the `_data` slot of the same name and runs it once per row. The
// names and types in QFETCH must match the columns added there, so change both together.
class PdfLayoutsTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests. The process setup has to come first, since the samples below
    // already render invoices.
    void initTestCase()
    {
        initTestProcess();
        // Pages to look at by eye: TARVELLON_PDF_SAMPLES=/some/folder writes every layout there.
        const QString samples = qEnvironmentVariable("TARVELLON_PDF_SAMPLES");
        // An unset variable reads as an empty string, so an ordinary run writes no files.
        if (samples.isEmpty())
            return;
        // A file that cannot be opened for writing is skipped and does not fail the tests.
        auto save = [&](const QString &name, const Invoice &inv) {
            QFile f(samples + QLatin1Char('/') + name);
            if (f.open(QIODevice::WriteOnly))
                f.write(PdfService::renderNow(inv));
        };
        for (int n = 1; n <= 17; ++n) {
            // The number is padded to two digits so the files sort in layout order: layout-01.pdf,
            // layout-01-60.pdf, and so on to layout-17-60.pdf.
            save(QStringLiteral("layout-%1.pdf").arg(n, 2, 10, QLatin1Char('0')), inLayout(sampleInvoice(), n));
            save(QStringLiteral("layout-%1-60.pdf").arg(n, 2, 10, QLatin1Char('0')),
                 inLayout(sampleInvoice(manyLines(60)), n));
        }
    }

    // Every layout number, from the sample invoice: page, title, item columns, a fill of its own, and
    // whether the shared footer (terms, bank, QR) prints.
    void everyLayoutNumber_data()
    {
        // Two values switch a check off or change it: a page height of 0 stands for a roll without
        // a fixed length, and an invalid colour means that no fill is looked for.
        QTest::addColumn<int>("number");
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<bool>("footer");
        QTest::addColumn<int>("qrCodes");
        const QSizeF a4(kA4Width, kA4Height);
        const QColor brand(0xEB, 0x5C, 0x10);
        // The expected tints come from the service's own function, so the rows check which tint a
        // layout uses and not how a tint is mixed.
        auto tint = [&](double t) { return PdfService::_tint(brand, t); };
        const QStringList full{"Sl", "Description", "HSN", "Qty", "Rate", "Taxable", "Tax", "Total"};
        const QStringList compact{"Sl", "Description", "HSN", "Qty", "Rate", "Tax", "Total"};
        const QStringList distributor{"SN", "QTY.", "PRODUCT", "HSN", "RATE", "DIS", "CESS", "SGST", "CGST", "AMOUNT"};
        // 0 here and 18 in the last row lie outside 1 to 17; both must fall back to the classic
        // layout and so expect the same values as row 1.
        QTest::newRow("0: classic") << 0 << a4 << "TAX INVOICE" << full << brand << true << 1;
        QTest::newRow("1: classic") << 1 << a4 << "TAX INVOICE" << full << brand << true << 1;
        QTest::newRow("2: modern") << 2 << a4 << "INVOICE" << full << brand << true << 1;
        QTest::newRow("3: bold") << 3 << a4 << "TAX INVOICE" << full << tint(0.8) << true << 1;
        QTest::newRow("4: minimal") << 4 << a4 << "INVOICE" << full << QColor(Qt::white) << true << 1;
        QTest::newRow("5: sidebar") << 5 << a4 << "INVOICE" << full << tint(0.9) << false << 0;
        QTest::newRow("6: creative") << 6 << a4 << "INVOICE" << full << brand << true << 1;
        QTest::newRow("7: elegant") << 7 << a4 << "TAX INVOICE" << full << tint(0.95) << false << 0;
        QTest::newRow("8: compact") << 8 << a4 << "INVOICE #INV/2025/0001" << compact << tint(0.9) << false << 0;
        QTest::newRow("9: corporate") << 9 << a4 << "TAX INVOICE" << full << brand << true << 1;
        QTest::newRow("10: retail") << 10 << a4 << "THANK YOU FOR YOUR BUSINESS!" << full << tint(0.9) << false << 0;
        // 226.77 pt is a roll 80 mm wide: 80 / 25.4 * 72.
        QTest::newRow("11: thermal receipt") << 11 << QSizeF(226.77, 0) << "GRAND TOTAL:"
                                             << QStringList{"Item", "Qty", "Price", "Total"} << QColor() << false << 0;
        // A5 is 148 by 210 mm, which gives 419.53 by 595.28 pt.
        QTest::newRow("12: A5 short invoice") << 12 << QSizeF(419.53, 595.28) << "INVOICE" << compact << tint(0.9)
                                              << false << 0;
        QTest::newRow("13: distributor") << 13 << a4 << "SUB TOTAL" << distributor << QColor(224, 224, 224) << false << 0;
        QTest::newRow("14: receiving copy") << 14 << a4 << "RECEIVING COPY" << full << tint(0.92) << true << 1;
        QTest::newRow("15: half page") << 15 << a4 << "SHORT INVOICE" << QStringList{"Item", "Qty", "Price", "Amount"}
                                       << tint(0.92) << false << 0;
        QTest::newRow("16: full invoice and receiving") << 16 << a4 << "Receiving" << full << tint(0.92) << false << 0;
        QTest::newRow("17: distributor with QR") << 17 << a4 << "SCAN TO PAY" << distributor << QColor(224, 224, 224)
                                                 << false << 1;
        QTest::newRow("18: classic") << 18 << a4 << "TAX INVOICE" << full << brand << true << 1;
    }
    void everyLayoutNumber()
    {
        QFETCH(int, number);
        QFETCH(QSizeF, page);
        QFETCH(QString, title);
        QFETCH(QStringList, columns);
        QFETCH(QColor, fill);
        QFETCH(bool, footer);
        QFETCH(int, qrCodes);
        const Invoice inv = inLayout(sampleInvoice(), number);

        PdfProbe probe(PdfService::renderNow(inv));
        QCOMPARE(probe.pages(), 1);
        const QSizeF size = probe.pageSize();
        // Half a point of slack absorbs rounding of the page size in the PDF.
        QVERIFY2(qAbs(size.width() - page.width()) <= 0.5, qPrintable(QString::number(size.width())));
        // For the 226.77 pt roll the height must lie between 200 and about 680 pt, which rules out
        // both an empty strip and a full A4 page (841.89 pt).
        if (page.height() > 0)
            QVERIFY2(qAbs(size.height() - page.height()) <= 0.5, qPrintable(QString::number(size.height())));
        else
            QVERIFY(size.height() > 200 && size.height() < page.width() * 3); // a roll as long as its content
        const QString text = probe.flatText();
        // Letter-spaced titles read back with spaces between their letters.
        QVERIFY2(QString(text).remove(QLatin1Char(' ')).contains(QString(title).remove(QLatin1Char(' '))), qPrintable(text));
        // The header cells must read back next to each other and in order, such as "Sl Description
        // HSN Qty", so an extra or missing column fails here.
        QVERIFY2(text.contains(columns.join(QLatin1Char(' '))), qPrintable(text));
        // Comparing with the flag tests both directions: layouts without the shared footer must
        // not print its headings at all.
        QCOMPARE(text.contains(QStringLiteral("Terms & Conditions:")), footer);
        QCOMPARE(text.contains(QStringLiteral("Bank Details:")), footer);

        const auto c = record(inv);
        QVERIFY(c->findText(title));
        // The search stops at the first text equal to the first column title, so a layout that
        // draws that same word earlier on the page would fail here.
        QCOMPARE(textsFrom(*c, columns.first(), int(columns.size())), columns);
        if (fill.isValid())
            QVERIFY2(hasFill(*c, fill), qPrintable(fill.name()));
        // The first count is what the layout asked to draw, the second what can be decoded from
        // the finished PDF. A code that is drawn but unreadable fails only the second.
        QCOMPARE(c->qrPayloads().size(), qrCodes);
        QCOMPARE(probe.qrCodes().size(), qrCodes);
        // The customer and the grand total print in every layout.
        QVERIFY(text.contains(QStringLiteral("Ravi Kumar")));
        // Some layouts group the thousands and others do not, so either form of the total is
        // accepted.
        QVERIFY(text.contains(QStringLiteral("1,292.00")) || text.contains(QStringLiteral("1292.00")));
    }

    // 60 lines: no layout refuses them. Every line prints as often as the layout lists the lines, in
    // order, and nothing is drawn below the bottom margin.
    void sixtyLinesInEveryLayout_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("copies");
        // Layouts 15, 16 and 17 list the items twice, so each name is expected two times there and
        // once elsewhere.
        for (int n = 1; n <= 17; ++n)
            QTest::newRow(qPrintable(QStringLiteral("layout %1").arg(n)))
                << n << (n == 15 || n == 16 || n == 17 ? 2 : 1);
    }
    void sixtyLinesInEveryLayout()
    {
        QFETCH(int, number);
        QFETCH(int, copies);
        const Invoice inv = inLayout(sampleInvoice(manyLines(60)), number);
        // Declared outside the try block because the checks after it still need the canvas.
        std::unique_ptr<RecordingCanvas> c;
        try {
            c = record(inv);
        } catch (const PdfError &e) {
            QFAIL(e.what());
        }
        const QStringList texts = c->texts();
        qsizetype last = -1;
        // Both count() and indexOf() compare whole texts, so "Item number 1" is not found in "Item
        // number 10". With two copies it is the first one whose order is checked.
        for (int k = 1; k <= 60; ++k) {
            const QString name = QStringLiteral("Item number %1").arg(k);
            QCOMPARE(int(texts.count(name)), copies);
            const qsizetype at = texts.indexOf(name);
            QVERIFY(at > last);
            last = at;
        }
        // Bottom margins in points: 24 for the half page, 10 for the receipt and 32 elsewhere. On
        // A4 with a margin of 32, nothing may start below 841.89 - 32 = 809.89.
        const qreal margin = number == 15 ? 24 : number == 11 ? 10 : 32;
        for (const auto &op : c->ops()) {
            // Taken from the page the operation was drawn on, since the receipt's page is as tall
            // as its content. The top edge is what is compared, with 0.01 pt for rounding.
            const qreal bottom = c->pages().at(std::size_t(op.page)).height() - margin;
            QVERIFY2(op.rect.top() <= bottom + 0.01, qPrintable(QStringLiteral("%1 at %2 on page %3").arg(op.text).arg(op.rect.top()).arg(op.page)));
        }
        // The receipt grows instead of breaking: one page, longer than A4. The other layouts must
        // go on to a second page.
        if (number == 11) {
            QCOMPARE(c->pages().size(), std::size_t(1));
            QVERIFY(c->pages().front().height() > kA4Height);
        } else {
            QVERIFY(c->pages().size() >= 2);
        }
        if (number == 5) {
            // The sidebar stays on page 1 and the table goes on beside where it was.
            for (const auto &op : c->ops())
                if (op.kind == RecordingCanvas::Kind::Box && op.fill.rgb() == QColor(0xEB, 0x5C, 0x10).rgb())
                    QCOMPARE(op.page, 0);
            // Equal left edges show that the table does not shift into the space beside it further
            // down. Both texts are known to exist, because the loop above has counted them.
            QCOMPARE(c->findText(QStringLiteral("Item number 60"))->rect.left(),
                     c->findText(QStringLiteral("Item number 1"))->rect.left());
        }
        // The recording and the real PDF must break into the same number of pages, otherwise the
        // checks above would describe a different document.
        PdfProbe probe(PdfService::renderNow(inv));
        QCOMPARE(probe.pages(), int(c->pages().size()));
    }

    // Fixed titles name the document: only an invoice is titled INVOICE (or SHORT INVOICE).
    void fixedTitlesNameTheDocument_data()
    {
        // `type` carries a DocumentType as an int and is cast back in the test. `exempt` turns the
        // sample into a bill of supply, which has its own title although its type stays INVOICE.
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("exempt");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qreal>("size");
        const int invoice = int(DocumentType::INVOICE), credit = int(DocumentType::CREDIT_NOTE);
        QTest::newRow("2 invoice at 36 pt") << 2 << invoice << false << "INVOICE" << 36.0;
        // Longer titles are set smaller to fit: in layout 2 "INVOICE" has 36 pt, while "CREDIT
        // NOTE" and "BILL OF SUPPLY" have 28 pt.
        QTest::newRow("2 credit note at 28 pt") << 2 << credit << false << "CREDIT NOTE" << 28.0;
        QTest::newRow("2 bill of supply at 28 pt") << 2 << invoice << true << "BILL OF SUPPLY" << 28.0;
        QTest::newRow("3 credit note") << 3 << credit << false << "CREDIT NOTE" << 14.0;
        QTest::newRow("4 credit note") << 4 << credit << false << "CREDIT NOTE" << 28.0;
        QTest::newRow("5 invoice") << 5 << invoice << false << "INVOICE" << 24.0;
        QTest::newRow("5 estimate, smaller to fit the panel") << 5 << int(DocumentType::ESTIMATE) << false << "ESTIMATE" << 16.0;
        QTest::newRow("6 challan") << 6 << int(DocumentType::DELIVERY_CHALLAN) << false << "DELIVERY CHALLAN" << 20.0;
        QTest::newRow("7 credit note") << 7 << credit << false << "CREDIT NOTE" << 22.0;
        // Layout 8 prints the title and the invoice number as one text, so the expected string
        // holds both.
        QTest::newRow("8 credit note") << 8 << credit << false << "CREDIT NOTE #INV/2025/0001" << 16.0;
        QTest::newRow("8 bill of supply") << 8 << invoice << true << "BILL OF SUPPLY #INV/2025/0001" << 16.0;
        QTest::newRow("9 debit note") << 9 << int(DocumentType::DEBIT_NOTE) << false << "DEBIT NOTE" << 12.0;
        QTest::newRow("12 credit note") << 12 << credit << false << "CREDIT NOTE" << 18.0;
        // This title names the copy and not the document, so it stays the same for an estimate.
        QTest::newRow("14 estimate keeps its title") << 14 << int(DocumentType::ESTIMATE) << false << "RECEIVING COPY" << 20.0;
        QTest::newRow("15 invoice") << 15 << invoice << false << "SHORT INVOICE" << 10.0;
        QTest::newRow("15 proforma") << 15 << int(DocumentType::PROFORMA) << false << "PROFORMA INVOICE" << 10.0;
        QTest::newRow("15 bill of supply") << 15 << invoice << true << "BILL OF SUPPLY" << 10.0;
    }
    void fixedTitlesNameTheDocument()
    {
        QFETCH(int, number);
        QFETCH(int, type);
        QFETCH(bool, exempt);
        QFETCH(QString, title);
        QFETCH(qreal, size);
        Invoice inv = inLayout(exempt ? billOfSupply(sampleInvoice()) : sampleInvoice(), number);
        // Set after the helpers have run, so the row's type is the one that counts.
        inv.documentType = DocumentType(type);
        const auto c = record(inv);
        const auto *op = c->findText(title);
        QVERIFY2(op, qPrintable(c->texts().mid(0, 12).join(QLatin1Char('|'))));
        QCOMPARE(op->style.size, size);
        // contains() on a list compares whole texts, which is why "PROFORMA INVOICE" passes while
        // a bare "INVOICE" would not.
        if (type != int(DocumentType::INVOICE))
            QVERIFY(!c->texts().contains(QStringLiteral("INVOICE")) && !c->texts().contains(QStringLiteral("SHORT INVOICE")));
    }

    // A credit note pays nothing out of the customer's pocket: no payment QR code anywhere.
    void creditNoteCarriesNoPaymentQr_data()
    {
        QTest::addColumn<int>("number");
        // Of layouts 1 to 17, these are the ones that everyLayoutNumber expects to carry a QR
        // code.
        for (int n : {1, 2, 3, 4, 6, 9, 14, 17})
            QTest::newRow(qPrintable(QStringLiteral("layout %1").arg(n))) << n;
    }
    void creditNoteCarriesNoPaymentQr()
    {
        QFETCH(int, number);
        Invoice inv = inLayout(sampleInvoice(), number);
        // The same invoice must first show one code. Otherwise a layout that never draws any would
        // pass the check for none.
        QCOMPARE(record(inv)->qrPayloads().size(), 1);
        inv.documentType = DocumentType::CREDIT_NOTE;
        const auto c = record(inv);
        QCOMPARE(c->qrPayloads(), QStringList());
        QVERIFY(!c->texts().contains(QStringLiteral("Scan to Pay")) && !c->texts().contains(QStringLiteral("SCAN TO PAY")));
        QCOMPARE(PdfProbe(PdfService::renderNow(inv)).qrCodes(), QStringList());
    }

    // Layouts 13 and 17 split the tax as the document does; the state codes decide only without tax.
    void distributorTaxColumns_data()
    {
        // `igst` matters only when `taxed` is set, and `customerState` only when `customer` is.
        // `intra` is the expected answer: SGST and CGST columns if true, a single IGST column if
        // false.
        QTest::addColumn<bool>("igst");
        QTest::addColumn<bool>("taxed");
        QTest::addColumn<QString>("customerState");
        QTest::addColumn<bool>("customer");
        QTest::addColumn<bool>("profile");
        QTest::addColumn<bool>("intra");
        // The states differ here, yet the tax already charged as CGST and SGST decides. The next
        // row is the reverse: same state, but IGST on the document.
        QTest::newRow("CGST/SGST invoice after the customer's state was corrected") << false << true << "29" << true << true << true;
        QTest::newRow("IGST invoice of a customer now in the company's state") << true << true << "27" << true << true << false;
        QTest::newRow("untaxed, same state") << false << false << "27" << true << true << true;
        QTest::newRow("untaxed, other state") << false << false << "29" << true << true << false;
        // With a profile and no customer the sale counts as inter-state; with neither, as in the
        // next row, it counts as inside the state.
        QTest::newRow("untaxed, profile but no customer") << false << false << "" << false << true << false;
        QTest::newRow("untaxed, neither profile nor customer") << false << false << "" << false << false << true;
    }
    void distributorTaxColumns()
    {
        QFETCH(bool, igst);
        QFETCH(bool, taxed);
        QFETCH(QString, customerState);
        QFETCH(bool, customer);
        QFETCH(bool, profile);
        QFETCH(bool, intra);
        // At a rate of 0 the line has no tax to go by, which leaves the choice to the state codes.
        QList<InvoiceItem> items{taxed ? (igst ? igstLine(QStringLiteral("Syrup"), 1, 100, 18)
                                               : line(QStringLiteral("Syrup"), QStringLiteral("3004"), 1, 100, 18))
                                       : line(QStringLiteral("Syrup"), QStringLiteral("3004"), 1, 100, 0)};
        Invoice inv = totalled(inLayout(sampleInvoice(items), 13));
        // Copied for the same reason as the profile in inLayout(): the sample's customer may be
        // shared. It must be present here, even in rows that remove it afterwards.
        auto c = std::make_shared<Customer>(*inv.customer);
        c->stateCode = customerState;
        inv.customer = customer ? c : nullptr;
        if (!profile)
            inv.companyDetails.reset();
        // The decision is checked by itself first, so a failure shows whether the choice or the
        // drawing is wrong.
        QCOMPARE(PdfService::_distributorIntraState(inv), intra);
        // Without a profile the layout number is 1: draw layout 13's blocks directly.
        const auto rec = std::make_unique<RecordingCanvas>();
        const PdfService::LayoutChoice choice = PdfService::layoutFor(13);
        // The theme is a temporary that lives until the end of this statement, which covers the
        // whole of layOut().
        layOut(choice.format, choice.build(inv, Qt::black), *Theme::load(QStringLiteral(":/assets/fonts")), *rec);
        const QStringList texts = rec->texts();
        // The table keeps two tax columns in both cases. Across states the first becomes IGST and
        // the second is headed "-".
        QCOMPARE(textsFrom(*rec, QStringLiteral("RATE"), 5),
                 intra ? QStringList({"RATE", "DIS", "CESS", "SGST", "CGST"}) : QStringList({"RATE", "DIS", "CESS", "IGST", "-"}));
        if (intra) {
            // indexOf() gives -1 for a missing text, which would also be less than the CGST
            // position; the next line rules that out.
            QVERIFY(texts.indexOf(QStringLiteral("SGST PAYBLE")) < texts.indexOf(QStringLiteral("CGST PAYBLE")));
            QVERIFY(texts.indexOf(QStringLiteral("SGST PAYBLE")) >= 0);
            QVERIFY(!texts.contains(QStringLiteral("IGST PAYBLE")) && !texts.contains(QStringLiteral("IGST")));
        } else {
            QVERIFY(texts.contains(QStringLiteral("IGST PAYBLE")) && !texts.contains(QStringLiteral("CGST PAYBLE")));
        }
        if (taxed) // 100 at 18 %: 9.0 each way inside the state, 18.0 across
            QCOMPARE(textsFrom(*rec, QStringLiteral("3004"), 7),
                     intra ? QStringList({"3004", "100.0", "0.00", "0.00", "9.0", "9.0", "118.0"})
                           : QStringList({"3004", "100.0", "0.00", "0.00", "18.0", "-", "118.0"}));
    }

    // The GST class table lists every rate of the invoice beside 5, 12, 18 and 28, ascending, so its
    // rows add up to TOTAL (a 40 % line used to fall out of it).
    void classTableRowsAddUpToTotal()
    {
        const Invoice inv = totalled(inLayout(sampleInvoice({line(QStringLiteral("Shirt"), QStringLiteral("6205"), 2, 500, 18),
                                                            line(QStringLiteral("Cigarettes"), QStringLiteral("2402"), 1, 500, 40),
                                                            line(QStringLiteral("Rice"), QStringLiteral("1006"), 4, 50, 0)}),
                                              13));
        const auto c = record(inv);
        // No line is taxed at 5, 12 or 28 %, but those rows are still expected. 0 and 40 appear
        // because the invoice uses them, each in its place by size.
        const QStringList rows{"GST 0.00", "GST 5.00", "GST 12.00", "GST 18.00", "GST 28.00", "GST 40.00", "TOTAL"};
        qsizetype last = -1;
        for (const QString &r : rows) {
            // `last` starts at -1 and the comparison is strict, so a missing label, also -1, fails
            // just as one out of order does.
            const qsizetype at = c->texts().indexOf(r);
            QVERIFY2(at > last, qPrintable(r));
            last = at;
        }
        // By hand: 200 at 0 %, 1000 at 18 % (90 + 90), 500 at 40 % (100 + 100).
        QCOMPARE(textsFrom(*c, QStringLiteral("GST 0.00"), 5), QStringList({"GST 0.00", "200.00", "0.00", "0.00", "0.00"}));
        QCOMPARE(textsFrom(*c, QStringLiteral("GST 18.00"), 5), QStringList({"GST 18.00", "1000.00", "90.00", "90.00", "180.00"}));
        QCOMPARE(textsFrom(*c, QStringLiteral("GST 40.00"), 5), QStringList({"GST 40.00", "500.00", "100.00", "100.00", "200.00"}));
        // The columns add up: 200 + 1000 + 500 = 1700, and 0 + 90 + 100 = 190 for each half of the
        // tax, 380 together.
        QCOMPARE(textsFrom(*c, QStringLiteral("TOTAL"), 5), QStringList({"TOTAL", "1700.00", "190.00", "190.00", "380.00"}));
    }

    // "9999.9" at 8 pt is 24.6 pt wide, an SGST cell 24 pt: it prints a little smaller, on one line.
    void wideNumberPrintsSmallerNotBroken()
    {
        // 9 % of 111110 is 9999.9, and with both halves the line comes to 111110 + 19999.8 =
        // 131109.8.
        const InvoiceItem big = line(QStringLiteral("Gold chain"), QStringLiteral("7113"), 1, 111110, 18); // 9999.9 each
        const Invoice inv = totalled(inLayout(sampleInvoice({big}), 13));
        const auto c = record(inv);
        const auto *sgstHead = c->findText(QStringLiteral("SGST"));
        QVERIFY(sgstHead);
        // Counted because the checks in the loop would pass unnoticed if the number were never
        // drawn as one text.
        int found = 0;
        for (const auto &op : c->ops()) {
            if (op.kind != RecordingCanvas::Kind::Text || op.text != QStringLiteral("9999.9"))
                continue;
            ++found;
            // Shrinking 24.6 pt to 24 needs about 8 * 24 / 24.6 = 7.8 pt, so a size of 7 or less
            // would be smaller than necessary.
            QVERIFY(op.style.size < 8 && op.style.size > 7);
            QVERIFY(op.rect.width() <= 24 + 0.01);
        }
        QCOMPARE(found, 2); // the SGST and the CGST cell
        // "9999." is what the first line would hold if the number had been broken in the cell.
        QVERIFY(!c->texts().contains(QStringLiteral("9999.")));
        const QString text = PdfProbe(PdfService::renderNow(inv)).flatText();
        QVERIFY2(text.contains(QStringLiteral("9999.9 9999.9 131109.8")), qPrintable(text));
    }

    // 0.4 kg prints 0.4 in every layout's item list, never 0.
    void fractionalQuantityInEveryLayout_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 17; ++n)
            QTest::newRow(qPrintable(QStringLiteral("layout %1").arg(n))) << n;
    }
    void fractionalQuantityInEveryLayout()
    {
        QFETCH(int, number);
        // The list is searched for a text that is exactly "0.4", so a quantity rounded to 0 or
        // printed as "0.40" fails.
        const Invoice inv = inLayout(sampleInvoice({line(QStringLiteral("Cashew"), QStringLiteral("0801"), 0.4, 900, 5)}), number);
        const QStringList texts = record(inv)->texts();
        QVERIFY2(texts.contains(QStringLiteral("0.4")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void minimalDueDateAndRetailTime_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("due");
        QTest::addColumn<QStringList>("expected");
        // Fifteen days from 20 January cross the month end: 20 + 15 - 31 = 4 February.
        const QDateTime jan20(QDate(2025, 1, 20), QTime(0, 0));
        QTest::newRow("4 without a due date: fifteen days on")
            << 4 << jan20 << QDateTime() << QStringList{"Jan 20, 2025", "Feb 04, 2025"};
        QTest::newRow("4 with its own due date") << 4 << jan20 << QDateTime(QDate(2025, 3, 1), QTime(0, 0))
                                                 << QStringList{"Jan 20, 2025", "Mar 01, 2025"};
        QTest::newRow("10 with a time of day") << 10 << QDateTime(QDate(2025, 1, 5), QTime(14, 30)) << QDateTime()
                                               << QStringList{"Date: 05-Jan-2025 02:30 PM"};
        // Midnight stands for a date without a time, so the receipt prints the date alone. The row
        // above has 14:30 and prints it as 02:30 PM.
        QTest::newRow("10 read back from the database") << 10 << QDateTime(QDate(2025, 1, 5), QTime(0, 0)) << QDateTime()
                                                        << QStringList{"Date: 05-Jan-2025"};
    }
    void minimalDueDateAndRetailTime()
    {
        QFETCH(int, number);
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, due);
        QFETCH(QStringList, expected);
        Invoice inv = inLayout(sampleInvoice(), number);
        inv.invoiceDate = date;
        // A row without a due date leaves the sample's field as it is and does not store an
        // invalid date in it.
        if (due.isValid())
            inv.dueDate = due;
        const QStringList texts = record(inv)->texts();
        for (const QString &e : expected)
            QVERIFY2(texts.contains(e), qPrintable(texts.join(QLatin1Char('|'))));
        // Holds for every row: midnight must never be printed as a time.
        QVERIFY(!texts.contains(QStringLiteral("Date: 05-Jan-2025 12:00 AM")));
    }

    // Layout 17's QR pays the trimmed UPI id; without one the panel says so.
    void distributorUpiPanel_data()
    {
        QTest::addColumn<QString>("upi");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("texts");
        // The spaces around the id are gone, and text values are percent-encoded: a space becomes
        // %20, "&" %26 and "/" %2F. A bare "&" in the name would otherwise start a new parameter.
        // The amount has no thousands separator.
        QTest::newRow("UPI id with spaces around it")
            << "  abtraders@okaxis "
            << QStringList{"upi://pay?pa=abtraders@okaxis&pn=A%20%26%20B%20Traders&am=1292.00&cu=INR&tn=Invoice%20INV%2F2025%2F0001"}
            << QStringList{"SCAN TO PAY", "abtraders@okaxis"};
        // The panel and its heading stay, with a hint where the code would be.
        QTest::newRow("no UPI id") << "" << QStringList() << QStringList{"SCAN TO PAY", "UPI ID not configured", "Set UPI ID"};
    }
    void distributorUpiPanel()
    {
        QFETCH(QString, upi);
        QFETCH(QStringList, codes);
        QFETCH(QStringList, texts);
        // For the row without an id the optional is reset, so the field is absent and not an empty
        // string.
        const Invoice inv = inLayout(sampleInvoice(), 17, [&](CompanyProfile &p) {
            if (upi.isEmpty())
                p.upiId.reset();
            else
                p.upiId = upi;
        });
        const auto c = record(inv);
        QCOMPARE(c->qrPayloads(), codes);
        for (const QString &t : texts)
            QVERIFY2(c->texts().contains(t), qPrintable(t));
        // The decoded text must equal the payload exactly, and an empty list demands that the PDF
        // has no code.
        QCOMPARE(PdfProbe(PdfService::renderNow(inv)).qrCodes(), codes);
    }

    // A bill of supply charges no tax, so layout 13 drops its tax parts: the columns, the class
    // table and the cess total.
    void distributorBillOfSupply()
    {
        const auto c = record(inLayout(billOfSupply(sampleInvoice()), 13));
        // Eight texts are read although there are seven columns. The "1." of the first row proves
        // that the header ends at AMOUNT.
        QCOMPARE(textsFrom(*c, QStringLiteral("SN"), 8), QStringList({"SN", "QTY.", "PRODUCT", "HSN", "RATE", "DIS", "AMOUNT", "1."}));
        const QStringList texts = c->texts();
        QVERIFY(texts.contains(QStringLiteral("Bill of Supply - GST not charged (supplier not registered under GST)")));
        QVERIFY(!texts.contains(QStringLiteral("CLASS")) && !texts.contains(QStringLiteral("CESS AMT")));
        // With no tax, the grand total equals the subtotal of 1100.00, against 1292.00 for the
        // taxed sample.
        QCOMPARE(textsFrom(*c, QStringLiteral("SUB TOTAL"), 6),
                 QStringList({"SUB TOTAL", "1100.00", "CR/DR NOTE", "0.00", "GRAND TOTAL", "1100.00"}));
    }
};

// Supplies main() with the application object that Qt needs. The .moc include after it is required
// because a class with Q_OBJECT is defined in a .cpp file; without it the program does not link.
QTEST_MAIN(PdfLayoutsTest)
#include "pdf_layouts_test.moc"
