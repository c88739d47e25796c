// The invoice workbook: periods, filter and order, and the workbook itself as LibreOffice reads it.
#include "spreadsheet_support.h"

#include "services/excel_export_service.h"
#include "services/xlsx/xlsx_reader.h"
#include "services/xlsx/xlsx_writer.h"
#include "support/test_env.h"

#include <QStandardPaths>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;
using namespace Spreadsheet;

namespace {

using Range = std::optional<InvoiceExportDateRange>;

// Fields not set here keep the defaults of Invoice, and the expected rows below rest on them: a
// document whose status is left alone must read ISSUED in the workbook. The date is midnight local
// time.
Invoice doc(const QString &number, QDate day, DocumentType type = DocumentType::INVOICE)
{
    Invoice d;
    d.invoiceNumber = number;
    d.invoiceDate = day.startOfDay();
    d.documentType = type;
    return d;
}

// Derives every amount of a line from quantity, rate and tax percentage. With intra the tax is
// split evenly into CGST and SGST, otherwise it goes whole into IGST. Five pens at 20 with 18 %
// give a taxable value of 100, tax of 18 (9 + 9) and a total of 118. Cess is left at its default.
InvoiceItem line(const QString &name, const QString &hsn, double qty, double rate, double gst, bool intra)
{
    InvoiceItem l;
    l.itemName = name;
    l.hsnCode = hsn;
    l.quantity = qty;
    l.rate = rate;
    l.taxRate = gst;
    l.taxableValue = qty * rate;
    const double tax = l.taxableValue * gst / 100;
    l.cgst = intra ? tax / 2 : 0;
    l.sgst = intra ? tax / 2 : 0;
    l.igst = intra ? 0 : tax;
    l.total = l.taxableValue + tax;
    return l;
}

// Adds the lines onto the totals already in the document, so it must run once, after the items are
// set; a second call would double the sums.
void total(Invoice &d)
{
    for (const InvoiceItem &l : d.items) {
        d.totalTaxableValue += l.taxableValue;
        d.totalCgst += l.cgst;
        d.totalSgst += l.sgst;
        d.totalIgst += l.igst;
        d.totalCess += l.cess;
    }
    const double exact = d.totalTaxableValue + d.totalCgst + d.totalSgst + d.totalIgst + d.totalCess;
    // Rounds to the whole unit, and the round-off is what has to be added to the exact sum to
    // reach it: 23.6 becomes 24 with about +0.4, while 1168 stays as it is with 0.
    d.grandTotal = std::round(exact);
    d.roundOff = d.grandTotal - exact;
}

// The small set: one day with a credit note and an invoice, a document without a customer and one
// without lines, an overpaid one, a cancelled one, a bill of supply.
QList<Invoice> smallSet()
{
    // Carries every contact field, so its rows show each customer column filled. Two documents
    // share this one const object.
    auto asha = std::make_shared<const Customer>(Customer{
        .id = 1, .name = u"Asha Stores"_s, .email = u"asha@example.in"_s, .phone = u"9876543210"_s,
        .gstin = u"27ABCDE1234F1Z5"_s, .stateCode = u"27"_s, .city = u"Pune"_s, .pincode = u"411001"_s,
        .address = u"12 MG Road"_s});
    // Has just a name and a state code: GSTIN, phone, email and address must come out as empty
    // cells, while the state code fills both Billing State and Place of Supply.
    auto ravi = std::make_shared<const Customer>(Customer{.id = 2, .name = u"Ravi Traders"_s, .stateCode = u"29"_s});

    Invoice inv = doc(u"INV/2026/0001"_s, QDate(2026, 12, 14));
    inv.customer = asha;
    // The two tax rates make the document totals differ from either line: CGST is 25 + 9 = 34,
    // SGST the same, on a taxable value of 1100.
    inv.items = {line(u"Basmati Rice 5kg"_s, u"1006"_s, 2, 500, 5, true), line(u"Gel Pen"_s, u"9608"_s, 5, 20, 18, true)};
    total(inv); // 1000 + 50 + 100 + 18 = 1168
    // Part payment: 1168 - 500 leaves a balance of 668 and the payment status PARTIAL.
    inv.paidAmount = 500;
    inv.ewayBillNumber = u"331000123456"_s;
    inv.irnNumber = u"a1b2c3"_s;
    inv.transporterGstin = u"27AAACB1234C1Z9"_s;

    // Shares its day with INV/2026/0001, so the order of these two rests on the number alone: "CN"
    // sorts before "INV".
    Invoice cn = doc(u"CN/2026/0001"_s, QDate(2026, 12, 14), DocumentType::CREDIT_NOTE);
    cn.customer = asha;
    // The empty HSN code must give an empty cell on the item sheet.
    cn.items = {line(u"Gel Pen"_s, QString(), 1, 20, 18, true)};
    total(cn); // 23.6, rounded to 24 as the document holds it
    // 24 - 23.6 in binary floating point is not exactly 0.4, so the computed value is replaced by
    // the literal that the expected cell n:0.4 is compared with.
    cn.roundOff = 0.4;

    Invoice walkIn = doc(u"DC/2026/0001"_s, QDate(2026, 12, 13), DocumentType::DELIVERY_CHALLAN);
    walkIn.items = {line(u"Gel Pen"_s, u"9608"_s, 1, 100, 18, false)};
    // Without a customer there is no state code to take the place of supply from, so the
    // document's own value has to appear. The other documents leave this field unset and show
    // their customer's state code instead. The customer name becomes N/A.
    walkIn.placeOfSupply = u"24"_s;
    total(walkIn); // 118

    // No lines and no call of total(): the document still gets a row of zeros on the first sheet,
    // but none on the item sheet.
    Invoice empty = doc(u"EST/2026/0001"_s, QDate(2026, 12, 15), DocumentType::ESTIMATE);
    empty.customer = ravi;

    Invoice over = doc(u"INV/2026/0002"_s, QDate(2026, 12, 16));
    over.customer = ravi;
    over.items = {line(u"Gel Pen"_s, u"9608"_s, 10, 100, 18, false)};
    total(over); // 1180
    // More than the 1180 due, so the balance must be written as -320 and not be cut off at zero.
    over.paidAmount = 1500;
    over.status = InvoiceStatus::PAID;

    Invoice cancelled = doc(u"INV/2026/0003"_s, QDate(2026, 12, 16));
    cancelled.customer = ravi;
    cancelled.items = {line(u"Gel Pen"_s, u"9608"_s, 1, 50, 18, false)};
    total(cancelled); // 59
    // A cancelled document is exported like the others, with its amounts and a balance of 59; just
    // the status column tells it apart.
    cancelled.status = InvoiceStatus::CANCELLED;

    Invoice bos = doc(u"INV/2026/0004"_s, QDate(2026, 12, 17));
    bos.customer = ravi;
    // The document type stays INVOICE; it is this registration type that turns the label in the
    // workbook from Tax Invoice into Bill of Supply.
    bos.registrationType = RegistrationType::EXEMPT_UNREGISTERED;
    bos.items = {line(u"Gel Pen"_s, u"9608"_s, 1, 40, 0, false)};
    total(bos);

    // Given out of order: the workbook sorts.
    return {over, bos, inv, empty, cn, cancelled, walkIn};
}

// Ends the whole test process when the file can't be written in full. The file is closed on
// return, so the bytes are on disk before another program opens the path, which is handed back to
// allow nested calls.
QString writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Gives the message of a refused workbook, or "<no error>" when it is built. Exceptions of other
// types pass through and fail the test. Lowering maxRows reaches the row limit without a million
// lines.
QString exportError(const QList<Invoice> &docs, qint64 maxRows = ExcelExportService::kMaxDataRows)
{
    try {
        ExcelExportService::buildInvoicesWorkbookBytes(docs, maxRows);
    } catch (const XlsxWriteError &e) {
        return e.message();
    }
    return u"<no error>"_s;
}

} // namespace

// Qt Test runs the private slots; a slot named with _data fills the table of rows for the test of
// the same name, and init() and cleanup() surround each row, so no row sees files left by another.
class ExcelExportServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;

    // Valid just between init() and cleanup(), since _env is null outside them.
    QString documents() const { return _env->path(u"Documents"_s); }

private slots:
    void initTestCase() { initTestProcess(); }
    void init() { _env = std::make_unique<TestEnv>(); }
    // Runs after a failed test as well, so the environment is torn down before the next init()
    // builds a new one.
    void cleanup() { _env.reset(); }

    // The columns start and end are input, first and last are the expected range. An invalid date
    // stands for "not given" in the input and for "no range" in the result. Values in each row
    // must follow the order of the columns.
    void resolveDateRange_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("start");
        QTest::addColumn<QDate>("end");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("error");
        const int week = int(InvoiceExportPreset::weekly), month = int(InvoiceExportPreset::monthly),
                  custom = int(InvoiceExportPreset::custom);
        const QDate none;
        QTest::newRow("all: no range") << int(InvoiceExportPreset::all) << QDate(2026, 12, 19) << none << none << none
                                       << none << QString();
        QTest::newRow("week on a Saturday") << week << QDate(2026, 12, 19) << none << none << QDate(2026, 12, 14)
                                            << QDate(2026, 12, 20) << QString();
        QTest::newRow("week on a Sunday: the Monday six days before") << week << QDate(2026, 12, 20) << none << none
                                                                      << QDate(2026, 12, 14) << QDate(2026, 12, 20) << QString();
        QTest::newRow("week on a Monday: to the coming Sunday") << week << QDate(2026, 12, 14) << none << none
                                                                << QDate(2026, 12, 14) << QDate(2026, 12, 20) << QString();
        // The week is not cut at the year's end: 31 December 2026 is a Thursday, so it runs from
        // Monday the 28th to Sunday 3 January 2027.
        QTest::newRow("week across the new year") << week << QDate(2026, 12, 31) << none << none << QDate(2026, 12, 28)
                                                  << QDate(2027, 1, 3) << QString();
        // Europe's clock change falls on 29 March 2026: calendar days still name Monday to Sunday.
        QTest::newRow("week of a clock change") << week << QDate(2026, 3, 29) << none << none << QDate(2026, 3, 23)
                                                << QDate(2026, 3, 29) << QString();
        QTest::newRow("month on 31 December") << month << QDate(2026, 12, 31) << none << none << QDate(2026, 12, 1)
                                              << QDate(2026, 12, 31) << QString();
        QTest::newRow("February of a leap year") << month << QDate(2028, 2, 10) << none << none << QDate(2028, 2, 1)
                                                 << QDate(2028, 2, 29) << QString();
        QTest::newRow("February of another year") << month << QDate(2026, 2, 10) << none << none << QDate(2026, 2, 1)
                                                  << QDate(2026, 2, 28) << QString();
        // Start and end may be equal, because both ends belong to the range; this gives a range of
        // one day.
        QTest::newRow("custom: one day") << custom << QDate(2026, 12, 19) << QDate(2026, 5, 4) << QDate(2026, 5, 4)
                                         << QDate(2026, 5, 4) << QDate(2026, 5, 4) << QString();
        // A missing end is refused rather than read as an open range.
        QTest::newRow("custom without an end") << custom << QDate(2026, 12, 19) << QDate(2026, 5, 4) << none << none
                                               << none << u"Custom export requires start and end dates."_s;
        QTest::newRow("custom ending before it starts")
            << custom << QDate(2026, 12, 19) << QDate(2026, 5, 4) << QDate(2026, 5, 3) << none << none
            << u"Export end date cannot be before start date."_s;
    }
    void resolveDateRange()
    {
        QFETCH(int, preset);
        QFETCH(QDate, today);
        QFETCH(QDate, start);
        QFETCH(QDate, end);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, error);
        // Adds a time in the middle of the day, so the comparison with plain dates also shows that
        // the time does not shift the range. An invalid date becomes nullopt.
        const auto at = [](QDate d) { return d.isValid() ? std::optional(QDateTime(d, QTime(15, 45))) : std::nullopt; };
        QString thrown;
        Range range;
        try {
            range = ExcelExportService::resolveDateRange(InvoiceExportPreset(preset), at(start), at(end), today);
        } catch (const std::invalid_argument &e) {
            thrown = QString::fromUtf8(e.what());
        }
        QCOMPARE(thrown, error);
        // Covers the preset without a range and the refused ones: when the call throws, the
        // assignment never happens and range stays empty, matching the invalid date in the table.
        QCOMPARE(range.has_value(), first.isValid());
        if (range) {
            QCOMPARE(range->first, first);
            QCOMPARE(range->last, last);
        }
    }

    // Both ends of a range are in, the day after is out; order is date, then number as text.
    void filterKeepsTheRangeInOrder()
    {
        const QList<Invoice> docs = smallSet();
        // A copy to compare with afterwards: filtering must neither reorder nor change the list it
        // is given.
        const QList<Invoice> before = docs;
        // The range starts at midnight on the 14th and ends late on the 16th. The challan of the
        // 13th and the bill of supply of the 17th drop out, leaving five of seven.
        const auto kept = ExcelExportService::filterInvoices(docs, InvoiceExportPreset::custom,
                                                             QDate(2026, 12, 14).startOfDay(),
                                                             QDateTime(QDate(2026, 12, 16), QTime(23, 59)),
                                                             QDate(2026, 12, 19));
        QStringList numbers;
        for (const Invoice &d : kept)
            numbers << d.invoiceNumber;
        QCOMPARE(numbers, (QStringList{u"CN/2026/0001"_s, u"INV/2026/0001"_s, u"EST/2026/0001"_s, u"INV/2026/0002"_s,
                                       u"INV/2026/0003"_s}));
        QCOMPARE(docs, before);
        // Counting must agree with filtering over the same days; without a range every document
        // counts.
        QCOMPARE(ExcelExportService::countInvoices(docs, InvoiceExportDateRange{QDate(2026, 12, 14), QDate(2026, 12, 16)}),
                 5);
        QCOMPARE(ExcelExportService::countInvoices(docs, std::nullopt), 7);
    }

    // The workbook as LibreOffice reads it: both sheets in order, every header, value and type.
    void libreOfficeReadsTheWorkbook()
    {
        // Holds the workbooks and the converted files, and removes them when the test ends, so it
        // has to outlive the reading below.
        QTemporaryDir dir;
        const QString set = writeBytes(dir.filePath(u"set.xlsx"_s), *ExcelExportService::buildInvoicesWorkbookBytes(smallSet()));
        const QString none = writeBytes(dir.filePath(u"none.xlsx"_s), *ExcelExportService::buildInvoicesWorkbookBytes({}));
        const QStringList fods = convert({set, none}, u"fods"_s, dir.path());
        // QCOMPARE leaves the test on a mismatch, which keeps the at() calls that follow within
        // bounds. The results are taken in the order of the inputs: the small set first, then the
        // empty workbook.
        QCOMPARE(fods.size(), 2);

        const QList<OdsSheet> sheets = readFods(fods.at(0));
        QCOMPARE(sheets.size(), 2);
        QCOMPARE(sheets.at(0).name, u"Invoices"_s);
        QCOMPARE(sheets.at(1).name, u"Invoice Items"_s);
        // Text cells as their text, number cells as n:value; empty texts leave the cell empty.
        const QStringList invoices{
            u"Date|Invoice No|Document Type|Customer Name|Customer GSTIN|Phone|Email|Billing State|Billing Address|"
            "Place of Supply|Taxable Value|CGST|SGST|IGST|CESS|Round Off|Grand Total|Paid Amount|Balance Due|"
            "Payment Status|Invoice Status|E-way Bill No|IRN|Transporter GSTIN"_s,
            u"13-12-2026|DC/2026/0001|Delivery Challan|N/A||||||24|n:100|n:0|n:0|n:18|n:0|n:0|n:118|n:0|n:118|DUE|"
            "ISSUED"_s,
            u"14-12-2026|CN/2026/0001|Credit Note|Asha Stores|27ABCDE1234F1Z5|9876543210|asha@example.in|27|12 MG Road|"
            "27|n:20|n:1.8|n:1.8|n:0|n:0|n:0.4|n:24|n:0|n:24|DUE|ISSUED"_s,
            u"14-12-2026|INV/2026/0001|Tax Invoice|Asha Stores|27ABCDE1234F1Z5|9876543210|asha@example.in|27|"
            "12 MG Road|27|n:1100|n:34|n:34|n:0|n:0|n:0|n:1168|n:500|n:668|PARTIAL|ISSUED|331000123456|"
            "a1b2c3|27AAACB1234C1Z9"_s,
            u"15-12-2026|EST/2026/0001|Estimate|Ravi Traders||||29||29|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|n:0|DUE|ISSUED"_s,
            u"16-12-2026|INV/2026/0002|Tax Invoice|Ravi Traders||||29||29|n:1000|n:0|n:0|n:180|n:0|n:0|n:1180|n:1500|"
            "n:-320|PAID|PAID"_s,
            u"16-12-2026|INV/2026/0003|Tax Invoice|Ravi Traders||||29||29|n:50|n:0|n:0|n:9|n:0|n:0|n:59|n:0|n:59|DUE|"
            "CANCELLED"_s,
            u"17-12-2026|INV/2026/0004|Bill of Supply|Ravi Traders||||29||29|n:40|n:0|n:0|n:0|n:0|n:0|n:40|n:0|n:40|DUE|"
            "ISSUED"_s,
        };
        // One string per row with cells joined by "|". Empty cells at the end of a row are not
        // shown, which is why most expected rows stop at the invoice status.
        const QStringList got = describe(sheets.at(0));
        // Runs to the longer of the two lists. value() gives an empty string past the end, so a
        // missing or surplus row shows up as a failed comparison instead of an access out of
        // range.
        for (int i = 0; i < std::max(got.size(), invoices.size()); ++i)
            QCOMPARE(got.value(i), invoices.value(i));

        // Item rows follow the sorted order of the documents, and lines keep their order within
        // one: rice before pen. Line totals stay unrounded, so the credit note reads 23.6 here and
        // 24 on the first sheet.
        const QStringList items{
            u"Invoice No|Date|Customer Name|Customer GSTIN|Item Description|HSN/SAC|Quantity|Rate|GST %|Taxable Value|"
            "CGST|SGST|IGST|CESS|Line Total"_s,
            u"DC/2026/0001|13-12-2026|N/A||Gel Pen|9608|n:1|n:100|n:18|n:100|n:0|n:0|n:18|n:0|n:118"_s,
            u"CN/2026/0001|14-12-2026|Asha Stores|27ABCDE1234F1Z5|Gel Pen||n:1|n:20|n:18|n:20|n:1.8|n:1.8|n:0|n:0|"
            "n:23.6"_s,
            u"INV/2026/0001|14-12-2026|Asha Stores|27ABCDE1234F1Z5|Basmati Rice 5kg|1006|n:2|n:500|n:5|n:1000|n:25|"
            "n:25|n:0|n:0|n:1050"_s,
            u"INV/2026/0001|14-12-2026|Asha Stores|27ABCDE1234F1Z5|Gel Pen|9608|n:5|n:20|n:18|n:100|n:9|n:9|n:0|n:0|"
            "n:118"_s,
            u"INV/2026/0002|16-12-2026|Ravi Traders||Gel Pen|9608|n:10|n:100|n:18|n:1000|n:0|n:0|n:180|n:0|n:1180"_s,
            u"INV/2026/0003|16-12-2026|Ravi Traders||Gel Pen|9608|n:1|n:50|n:18|n:50|n:0|n:0|n:9|n:0|n:59"_s,
            u"INV/2026/0004|17-12-2026|Ravi Traders||Gel Pen|9608|n:1|n:40|n:0|n:40|n:0|n:0|n:0|n:0|n:40"_s,
        };
        const QStringList gotItems = describe(sheets.at(1));
        for (int i = 0; i < std::max(gotItems.size(), items.size()); ++i)
            QCOMPARE(gotItems.value(i), items.value(i));

        // Dates are text cells, amounts number cells.
        QCOMPARE(sheets.at(0).rows.at(1).at(0).type, u"string"_s);
        // Row 1 is the first one below the header; column 10, counted from zero, is Taxable Value.
        QCOMPARE(sheets.at(0).rows.at(1).at(10).type, u"float"_s);

        // No documents: the two sheets with their header rows alone.
        const QList<OdsSheet> empty = readFods(fods.at(1));
        QCOMPARE(empty.size(), 2);
        QCOMPARE(empty.at(0).rows.size(), 1);
        QCOMPARE(empty.at(1).rows.size(), 1);
        QCOMPARE(empty.at(1).rows.first().size(), 15);
    }

    // What cannot go into the workbook fails it, naming the document and column, or the count.
    void refusedWorkbooks_data()
    {
        // The fault is a keyword that refusedWorkbooks() turns into a change of the small set; the
        // message is compared in full.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        // The small set has 7 lines in all and the test lowers the limit to 6. The message still
        // names the full capacity of a sheet, not the lowered limit.
        QTest::newRow("more lines than a sheet holds")
            << "rows" << u"The period holds 7 invoice lines; one sheet holds at most 1,048,575. Export a shorter period."_s;
        QTest::newRow("a text over 32,767 characters")
            << "text" << u"Document INV/2026/0002, column \"Customer Name\": the text is longer than 32,767 characters"_s;
        QTest::newRow("a line's text over 32,767 characters")
            << "item" << u"Document INV/2026/0002, column \"Item Description\": the text is longer than 32,767 characters"_s;
        QTest::newRow("an amount that is not finite")
            << "nan" << u"Document INV/2026/0002, column \"Paid Amount\": the amount is not a finite number"_s;
    }
    void refusedWorkbooks()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        QList<Invoice> docs = smallSet();
        // The first entry as smallSet() returns it is INV/2026/0002, the number the expected
        // messages name. Changing the order of that list would break these rows.
        Invoice &over = docs[0];
        qint64 maxRows = ExcelExportService::kMaxDataRows;
        // Each branch brings in one fault alone. The customer is shared and const, so a long name
        // needs a new object; its 32,768 characters are one too many.
        if (fault == u"rows")
            maxRows = 6;
        else if (fault == u"text")
            over.customer = std::make_shared<const Customer>(Customer{.name = QString(32768, u'x'), .stateCode = u"29"_s});
        else if (fault == u"item")
            over.items[0].itemName = QString(40000, u'y');
        else
            over.paidAmount = std::numeric_limits<double>::quiet_NaN();
        QCOMPARE(exportError(docs, maxRows), message);
        // 32,767 characters still fit.
        if (fault == u"text") {
            // Same document, one character less, to pin the limit from both sides.
            over.customer = std::make_shared<const Customer>(Customer{.name = QString(32767, u'x'), .stateCode = u"29"_s});
            QCOMPARE(exportError(docs), u"<no error>"_s);
        }
    }

    // The file goes into Documents under its name; a taken name gets " (2)", and the failure reason comes back.
    void exportWritesANewFileEachTime()
    {
        // A fixed time makes the stamp in the file name predictable: 20261219_101530.
        const QDateTime now(QDate(2026, 12, 19), QTime(10, 15, 30));
        const InvoiceExportDateRange week{QDate(2026, 12, 14), QDate(2026, 12, 20)};
        // The week goes into the file name, while the separate range of the 16th alone chooses the
        // documents. The two differ on purpose here: the name says 14 to 20 December, yet two
        // documents are written.
        const auto first = await(ExcelExportService::exportInvoices(smallSet(), u"This_Week"_s, week.first, week.last,
                                                                    InvoiceExportDateRange{QDate(2026, 12, 16),
                                                                                           QDate(2026, 12, 16)},
                                                                    now));
        QVERIFY2(first.ok(), qPrintable(first.error));
        QCOMPARE(first.path, documents() + u"/Invoices_This_Week_20261214_to_20261220_20261219_101530.xlsx"_s);
        QCOMPARE(first.documents, 2);
        const XlsxSheet written = XlsxReader::readFirstSheet(first.path);
        // Rows and columns count from 1 here, and row 1 is the header, so two documents end at row
        // 3.
        QCOMPARE(written.text(2, 2), u"INV/2026/0002"_s);
        QCOMPARE(written.text(3, 2), u"INV/2026/0003"_s);
        QCOMPARE(written.lastRow(), 3);
        // Neither the group nor other users may have read permission on the exported file.
        QCOMPARE(QFileInfo(first.path).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());

        // The same label, dates and time give the same name again, which forces the numbered one.
        // Without a range all seven documents are written, so an overwritten first file would no
        // longer end at row 3.
        const auto again = await(ExcelExportService::exportInvoices(smallSet(), u"This_Week"_s, week.first, week.last,
                                                                    std::nullopt, now));
        QCOMPARE(again.path, documents() + u"/Invoices_This_Week_20261214_to_20261220_20261219_101530 (2).xlsx"_s);
        QCOMPARE(XlsxReader::readFirstSheet(first.path).lastRow(), 3); // the first file is untouched

        QList<Invoice> broken = smallSet();
        // Again the first entry, INV/2026/0002. The failure has to arrive in the result's error
        // text, not as an exception out of await().
        broken[0].grandTotal = std::numeric_limits<double>::infinity();
        const auto failed = await(ExcelExportService::exportInvoices(broken, u"All"_s, std::nullopt, std::nullopt,
                                                                     std::nullopt, now));
        QVERIFY(!failed.ok());
        QCOMPARE(failed.error, u"Document INV/2026/0002, column \"Grand Total\": the amount is not a finite number"_s);
        // Still the two files from before: a failed export leaves nothing behind in the folder.
        QCOMPARE(QDir(documents()).entryList(QDir::Files).size(), 2);
    }

    // Invalid dates stand for a period that is not given; the name then goes straight from the
    // label to the time stamp.
    void fileNames_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("name");
        QTest::newRow("week") << "This_Week" << QDate(2026, 12, 14) << QDate(2026, 12, 20)
                              << "Invoices_This_Week_20261214_to_20261220_20261219_101530.xlsx";
        QTest::newRow("all") << "All" << QDate() << QDate() << "Invoices_All_20261219_101530.xlsx";
        // Outer blanks go, and each run of other characters becomes one underscore: " / " and " ("
        // give one each, as does the dash. The closing bracket gives one too, which meets the
        // separator before the stamp, hence the double underscore.
        QTest::newRow("label made safe") << "  GST / Q3 (Oct–Dec) " << QDate() << QDate()
                                         << "Invoices_GST_Q3_Oct_Dec__20261219_101530.xlsx";
        // A label of blanks counts as none, and its separator goes with it.
        QTest::newRow("blank label left out") << "   " << QDate() << QDate() << "Invoices_20261219_101530.xlsx";
    }
    void fileNames()
    {
        QFETCH(QString, label);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, name);
        const auto day = [](QDate d) { return d.isValid() ? std::optional(d) : std::nullopt; };
        // The label stands between the two dates in this call, unlike in exportInvoices(), where
        // it comes before both.
        QCOMPARE(ExcelExportService::invoiceFileName(day(first), label, day(last),
                                                     QDateTime(QDate(2026, 12, 19), QTime(10, 15, 30))),
                 name);
    }
};

// Starts a QCoreApplication without a GUI, which provides the event loop but needs no display. The
// moc file is included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(ExcelExportServiceTest)
#include "excel_export_service_test.moc"
