// The .xlsx reader: workbooks LibreOffice wrote from our CSV and FODS fixtures, hand-built containers
// for the corners of the format, and crafted files it must refuse with their place named.
#include "spreadsheet_support.h"

#include "services/xlsx/xlsx_reader.h"
#include "support/test_env.h"

#include <QFile>

using namespace Qt::StringLiterals;
using namespace Spreadsheet;

namespace {

// Renders one row as "A1=text B1=text", so a single comparison checks position, order and text
// together. Cells that the sheet does not hold leave no trace, and a row it does not hold becomes
// "<no row>" instead of an empty string.
QString cells(const XlsxSheet &sheet, int row)
{
    const XlsxRow *r = sheet.row(row);
    if (!r)
        return u"<no row>"_s;
    QStringList out;
    for (const XlsxCell &c : r->cells)
        out << XlsxReader::cellName(c.column, row) + u"="_s + c.text;
    return out.join(u" "_s);
}

// Finds the VmHWM line, the highest resident size of this process so far, and takes its number:
// "VmHWM:   20480 kB" gives 20480. Returns -1 when the file cannot be opened or has no such line.
long peakRssKb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// On Linux, writing 5 here lowers the recorded peak to the memory now resident. If the file cannot
// be opened nothing changes, and peakRssKb() goes on reporting the peak since the process started.
void resetPeakRss()
{
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Turns a refusal into a string that tests can compare. The fallback text matches no expected
// message, so a file that is read when it should be refused fails the comparison. Exceptions other
// than XlsxError pass through.
QString readError(const QString &path, const XlsxLimits &limits = {})
{
    try {
        XlsxReader::readFirstSheet(path, limits);
    } catch (const XlsxError &e) {
        return e.message();
    }
    return u"<read without error>"_s;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase() first, and calls
// each name_data() before name() to fill its table. Every workbook lands in _dir, which is deleted
// with the object.
class XlsxReaderTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    // Paths of the converted fixtures, set once in initTestCase() and only read afterwards.
    QString _fromFods, _fromCsv;

    // Writes a container into _dir and returns its path. Failure ends the process with qFatal,
    // because QVERIFY returns without a value and so cannot be used in a function that returns
    // one. The same name may be used again: cellTypes() writes cells.xlsx anew for each row of its
    // table.
    QString craft(const QString &name, const QList<QPair<QString, QByteArray>> &parts, bool stored = false)
    {
        const QString path = _dir.filePath(name);
        if (!writeZip(path, parts, stored))
            qFatal("could not write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        const QStringList made = convert({QFINDTESTDATA("../data/xlsx/two_sheets.fods"),
                                          QFINDTESTDATA("../data/xlsx/customers.csv")},
                                         u"xlsx"_s, _dir.path());
        // The results are taken by position, in the order of the inputs. A wrong count returns
        // here, before at() could run past the list, and a failed initTestCase() keeps the other
        // tests from running.
        QCOMPARE(made.size(), 2);
        _fromFods = made.at(0);
        _fromCsv = made.at(1);
    }

    // LibreOffice's own workbook: sheet order, shared strings with rich runs, 18 %, a date shown as
    // day/month/year, a ten-digit phone number, a formula's text, a blank row.
    void readsWhatLibreOfficeWrote()
    {
        XlsxReader book(_fromFods);
        QCOMPARE(book.sheetNames(), (QStringList{u"Suppliers"_s, u"Customers"_s}));
        const XlsxSheet s = book.sheet(0);
        QCOMPARE(s.name, u"Suppliers"_s);
        QCOMPARE(cells(s, 1), u"A1=Name* B1=GST% C1=Joined D1=Phone E1=Active F1=Price G1=Code"_s);
        QCOMPARE(cells(s, 2), u"A2=Mehta & Sons मेहता B2=18 C2=2026-03-05 D2=9876543210 E2=1 F2=12.5 G2=SBIN"_s);
        // A blank row is absent, not present and empty, so row() gives null for 3 although
        // lastRow() below is 4.
        QVERIFY(!s.row(3));
        // Spaces kept as they stand; 7 % is 0.07 × 100, not 7.000000000000001.
        QCOMPARE(cells(s, 4), u"A4=  Gupta Agencies   B4=7 E4=27"_s);
        QCOMPARE(s.lastRow(), 4);
        // Sheets are numbered from 0, but rows and columns from 1, with the row given first.
        QCOMPARE(book.sheet(1).text(1, 1), u"Only on the second sheet"_s);
    }

    void readsACsvLibreOfficeConverted()
    {
        const XlsxSheet s = XlsxReader::readFirstSheet(_fromCsv);
        // The percentages keep their sign here, while a number with a percent format reads as
        // plain 18 in the test above. The phone and PIN columns must come out as bare digits, with
        // no exponent or decimal point.
        QCOMPARE(cells(s, 2), u"A2=Asha Stores B2=9876543210 C2=18% D2=2026-03-05 E2=27 F2=411001"_s);
        QCOMPARE(cells(s, 3), u"A3=Ravi Traders B3=+91 98450 12345 C3=5% D3=2025-12-31 E3=7 F3=110001"_s);
    }

    // The corners of the format, each in a container of our own making.
    void cellTypes_data()
    {
        QTest::addColumn<QByteArray>("sheetData");
        QTest::addColumn<QByteArray>("sharedStrings");
        QTest::addColumn<QByteArray>("styles");
        QTest::addColumn<QByteArray>("workbookPr");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("expected");
        // A cell's s attribute is a zero-based index into cellXfs: s="1" is format 9, s="3" is
        // format 14, s="7" is format 166. The entry in cellStyleXfs is there to be ignored:
        // counting it would shift every index by one. Format 166 has a quoted "Rs", whose letters
        // are literal text and must not make the number look like a time.
        const QByteArray styles =
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            "<numFmts><numFmt numFmtId=\"164\" formatCode=\"0.0%\"/><numFmt numFmtId=\"165\" "
            "formatCode=\"dd/mm/yyyy\"/><numFmt numFmtId=\"166\" formatCode=\"&quot;Rs&quot; #,##0.00\"/></numFmts>"
            "<cellStyleXfs><xf numFmtId=\"14\"/></cellStyleXfs>"
            "<cellXfs><xf numFmtId=\"0\"/><xf numFmtId=\"9\"/><xf numFmtId=\"164\"/><xf numFmtId=\"14\"/>"
            "<xf numFmtId=\"165\"/><xf numFmtId=\"20\"/><xf numFmtId=\"22\"/><xf numFmtId=\"166\"/></cellXfs>"
            "</styleSheet>";
        // String 1 has two runs, which join to "Kannada", and a phonetic guide that must not be
        // added. In string 2, _x000D_ and _x000A_ become CR and LF. _x005F_ is an escaped
        // underscore, so _x005F_x0041_ ends as the literal _x0041_; decoding the result a second
        // time would wrongly give "A".
        const QByteArray sst = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                               "<si><t>plain</t></si>"
                               "<si><r><t>Ka</t></r><r><t>nnada</t></r><rPh sb=\"0\" eb=\"1\"><t>KANA</t></rPh></si>"
                               "<si><t>line_x000D__x000A_break _x005F_x0041_</t></si></sst>";
        QTest::newRow("shared strings: runs joined, phonetic left out, escapes decoded")
            << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                          "<c r=\"C1\" t=\"s\"><v>2</v></c></row>")
            << sst << QByteArray() << QByteArray() << 1 << u"A1=plain B1=Kannada C1=line\r\nbreak _x0041_"_s;
        // The space at the end of "Sri " belongs to the text: trimming each run would give
        // "SriBalaji".
        QTest::newRow("inline string with runs and a phonetic guide")
            << QByteArray("<row r=\"2\"><c r=\"B2\" t=\"inlineStr\"><is><r><t xml:space=\"preserve\">Sri </t></r>"
                          "<r><t>Balaji</t></r><rPh><t>x</t></rPh></is></c></row>")
            << QByteArray() << QByteArray() << QByteArray() << 2 << u"B2=Sri Balaji"_s;
        // The cell after C3 is D3. The second row has no number and so becomes 4, where the
        // columns start again at A; the check looks at that row.
        QTest::newRow("rows and cells without r follow the previous one")
            << QByteArray("<row r=\"3\"><c r=\"C3\"><v>1</v></c><c><v>2</v></c></row><row><c><v>3</v></c>"
                          "<c t=\"inlineStr\"><is><t>four</t></is></c></row>")
            << QByteArray() << QByteArray() << QByteArray() << 4 << u"A4=3 B4=four"_s;
        // A formula cell gives its stored result, not the formula. Booleans read as TRUE or FALSE,
        // errors as their code, and an ISO date at midnight loses its time part while 14:30 keeps
        // it.
        QTest::newRow("str, b, e and d cells")
            << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"str\"><f>A2&amp;B2</f><v>AB</v></c><c r=\"B1\" t=\"b\"><v>1</v></c>"
                          "<c r=\"C1\" t=\"b\"><v>0</v></c><c r=\"D1\" t=\"e\"><v>#N/A</v></c>"
                          "<c r=\"E1\" t=\"d\"><v>2026-03-05T00:00:00</v></c><c r=\"F1\" t=\"d\"><v>2026-03-05T14:30:00</v></c>"
                          "</row>")
            << QByteArray() << QByteArray() << QByteArray() << 1
            << u"A1=AB B1=TRUE C1=FALSE D1=#N/A E1=2026-03-05 F1=2026-03-05T14:30:00"_s;
        // 9876543210 does not fit in 32 bits. 0.30000000000000004 rounded to 15 significant digits
        // is 0.3, and 1.5E+2 is written out as 150. F1 uses the "Rs" format and must stay a plain
        // number.
        QTest::newRow("numbers: integers plain, fractions to 15 digits")
            << QByteArray("<row r=\"1\"><c r=\"A1\"><v>9876543210</v></c><c r=\"B1\"><v>27</v></c>"
                          "<c r=\"C1\"><v>0.30000000000000004</v></c><c r=\"D1\"><v>1.5E+2</v></c>"
                          "<c r=\"E1\"><v>-0.5</v></c><c r=\"F1\" s=\"7\"><v>1234.5</v></c></row>")
            << QByteArray() << styles << QByteArray() << 1 << u"A1=9876543210 B1=27 C1=0.3 D1=150 E1=-0.5 F1=1234.5"_s;
        // The stored fraction is multiplied by 100 and the sign dropped: 0.125 gives 12.5.
        QTest::newRow("percent formats: built-in and custom")
            << QByteArray("<row r=\"1\"><c r=\"A1\" s=\"1\"><v>0.18</v></c><c r=\"B1\" s=\"2\"><v>0.125</v></c>"
                          "<c r=\"C1\" s=\"1\"><v>0.07</v></c></row>")
            << QByteArray() << styles << QByteArray() << 1 << u"A1=18 B1=12.5 C1=7"_s;
        // The whole part counts days and the fraction is the time: 0.4375 × 24 is 10.5 hours, so
        // 10:30. Serial 60 stands for 29 February 1900, a day that never existed, so serials below
        // it need a base one day later than those above: 59 is 28 February and 61 is 1 March.
        QTest::newRow("date formats: built-in, custom, time, date and time")
            << QByteArray("<row r=\"1\"><c r=\"A1\" s=\"3\"><v>46086</v></c><c r=\"B1\" s=\"4\"><v>45657</v></c>"
                          "<c r=\"C1\" s=\"5\"><v>0.4375</v></c><c r=\"D1\" s=\"6\"><v>46086.5</v></c>"
                          "<c r=\"E1\" s=\"3\"><v>59</v></c><c r=\"F1\" s=\"3\"><v>61</v></c></row>")
            << QByteArray() << styles << QByteArray() << 1
            << u"A1=2026-03-05 B1=2024-12-31 C1=10:30:00 D1=2026-03-05T12:00:00 E1=1900-02-28 F1=1900-03-01"_s;
        // The two date systems lie 1462 days apart: 44624 + 1462 = 46086, the serial that gives
        // the same date in the test above.
        QTest::newRow("date1904 counts from 1904")
            << QByteArray("<row r=\"1\"><c r=\"A1\" s=\"3\"><v>44624</v></c></row>") << QByteArray() << styles
            << QByteArray("<workbookPr date1904=\"1\"/>") << 1 << u"A1=2026-03-05"_s;
        // XFD is the last column: 24 × 676 + 6 × 26 + 4 = 16384.
        QTest::newRow("a lone cell at XFD1")
            << QByteArray("<row r=\"1\"><c r=\"XFD1\" t=\"inlineStr\"><is><t>far</t></is></c></row>") << QByteArray()
            << QByteArray() << QByteArray() << 1 << u"XFD1=far"_s;
        // B1 is typed as a shared string but has no value, and must not be looked up as string 0.
        // An empty v element counts as no value too.
        QTest::newRow("empty cells leave nothing")
            << QByteArray("<row r=\"1\"><c r=\"A1\"/><c r=\"B1\" t=\"s\"/><c r=\"C1\"><v></v></c>"
                          "<c r=\"D1\" t=\"inlineStr\"><is><t>x</t></is></c></row>")
            << QByteArray() << QByteArray() << QByteArray() << 1 << u"D1=x"_s;
    }
    void cellTypes()
    {
        QFETCH(QByteArray, sheetData);
        QFETCH(QByteArray, sharedStrings);
        QFETCH(QByteArray, styles);
        QFETCH(QByteArray, workbookPr);
        QFETCH(int, row);
        QFETCH(QString, expected);
        const QString path =
            craft(u"cells.xlsx"_s, workbookParts(sheetXml(sheetData), sharedStrings, styles, workbookPr));
        const XlsxSheet sheet = XlsxReader::readFirstSheet(path);
        QCOMPARE(cells(sheet, row), expected);
    }

    // A lone cell far out costs nothing for the space before it.
    void sparseRowsAllocateNothingBefore()
    {
        const QString path = craft(u"far.xlsx"_s, workbookParts(sheetXml(
                                                      "<row r=\"1048576\"><c r=\"XFD1048576\"><v>1</v></c></row>")));
        const XlsxSheet sheet = XlsxReader::readFirstSheet(path);
        // Rows and cells are held as lists of what is present, so the last possible cell costs one
        // row with one cell. Filling the gap would add 1048575 rows before it.
        QCOMPARE(sheet.rows.size(), 1);
        QCOMPARE(sheet.rows.first().cells.size(), 1);
        QCOMPARE(sheet.text(1048576, 16384), u"1"_s);
    }

    // Names and order come from the workbook part, never from the zip's entry names or order.
    void sheetOrderFromTheWorkbook()
    {
        auto parts = workbookParts(sheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>alpha</t></is></c></row>"));
        // Indexes 2 and 3 are the workbook part and its relationships in the order workbookParts()
        // builds them, so a change of order there breaks this test. The relationship prefix is rel
        // instead of the usual r, so the id has to be found by namespace. Zeta is listed first
        // though its sheetId, its name and its place in the zip all come second.
        parts[2].second = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                          "<sheet name=\"Zeta\" sheetId=\"2\" rel:id=\"rId9\"/><sheet name=\"Alpha\" sheetId=\"1\" "
                          "rel:id=\"rId1\"/></sheets></workbook>";
        // Both forms of target are covered: worksheets/sheet1.xml is relative to the folder of the
        // workbook part, while /xl/worksheets/zeta.xml starts at the root of the package.
        parts[3].second = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                          "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                          "<Relationship Id=\"rId9\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                          "relationships/worksheet\" Target=\"/xl/worksheets/zeta.xml\"/></Relationships>";
        parts.append({u"xl/worksheets/zeta.xml"_s,
                      sheetXml("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>zeta</t></is></c></row>")});
        XlsxReader book(craft(u"order.xlsx"_s, parts));
        QCOMPARE(book.sheetNames(), (QStringList{u"Zeta"_s, u"Alpha"_s}));
        QCOMPARE(book.sheet(0).text(1, 1), u"zeta"_s);
        QCOMPARE(book.sheet(1).text(1, 1), u"alpha"_s);
    }

    // Crafted files are refused whole, with the place named.
    void refusals_data()
    {
        // The kind selects the branch in refusals() that builds the file. The message need only be
        // the start of the error.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing shared string")
            << "sst" << u"Sheet \"Customers\", cell C14: shared string 812 does not exist"_s;
        QTest::newRow("cell past XFD1048576") << "column" << u"Sheet \"Customers\": cell XFE1 is beyond XFD1048576"_s;
        QTest::newRow("row past 1048576") << "row" << u"Sheet \"Customers\": cell A1048577 is beyond XFD1048576"_s;
        QTest::newRow("DOCTYPE") << "doctype" << u"Sheet \"Customers\" contains a DOCTYPE, which workbooks never have"_s;
        QTest::newRow("truncated zip") << "truncated" << u"cut.xlsx is not an .xlsx workbook or is damaged"_s;
        QTest::newRow("an old .xls workbook")
            << "ole2" << u"old.xls is an old .xls workbook: save it as .xlsx and import again"_s;
        QTest::newRow("not a number") << "nan" << u"Sheet \"Customers\", cell B2: 12abc is not a number"_s;
        // Only the place is fixed; what follows is left open, since the wording of the XML fault
        // is not part of the check.
        QTest::newRow("broken XML") << "xml" << u"Sheet \"Customers\": "_s;
        QTest::newRow("too many entries") << "entries" << u"many.xlsx holds more than 1000 zip entries"_s;
        QTest::newRow("too many cells") << "cells" << u"Sheet \"Customers\" holds more than 4 cells"_s;
        QTest::newRow("file too large") << "size" << u"big.xlsx is larger than 1 MiB"_s;
        QTest::newRow("a part inflating past the limit") << "bomb" << u"Sheet \"Customers\" inflates past 2 MiB"_s;
        QTest::newRow("no sheets") << "nosheets" << u"empty.xlsx has no sheets"_s;
    }
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        XlsxLimits limits;
        QString path;
        if (kind == u"sst") {
            path = craft(u"sst.xlsx"_s, workbookParts(sheetXml("<row r=\"14\"><c r=\"C14\" t=\"s\"><v>812</v></c></row>"),
                                                     "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/"
                                                     "2006/main\"><si><t>one</t></si></sst>"));
        } else if (kind == u"column") {
            path = craft(u"col.xlsx"_s, workbookParts(sheetXml("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>")));
        } else if (kind == u"row") {
            // The cell has no r, so its name in the message, A1048577, comes from counting: the
            // first column of the stated row.
            path = craft(u"row.xlsx"_s, workbookParts(sheetXml("<row r=\"1048577\"><c><v>1</v></c></row>")));
        } else if (kind == u"doctype") {
            // Written out in full because a DOCTYPE must stand before the root element, which
            // sheetXml() would already have opened.
            path = craft(u"dtd.xlsx"_s,
                         workbookParts("<?xml version=\"1.0\"?><!DOCTYPE lol [<!ENTITY a \"aaaaaaaaaa\">]>"
                                       "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                                       "<sheetData><row r=\"1\"><c t=\"inlineStr\"><is><t>&a;</t></is></c></row>"
                                       "</sheetData></worksheet>"));
        } else if (kind == u"truncated") {
            // A zip keeps its directory at the end, so cutting off the last third loses it. This
            // branch needs the workbook that initTestCase() converted.
            QFile whole(_fromFods);
            QVERIFY(whole.open(QIODevice::ReadOnly));
            const QByteArray bytes = whole.readAll();
            path = _dir.filePath(u"cut.xlsx"_s);
            QFile cut(path);
            QVERIFY(cut.open(QIODevice::WriteOnly));
            cut.write(bytes.left(bytes.size() * 2 / 3));
        } else if (kind == u"ole2") {
            path = _dir.filePath(u"old.xls"_s);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The signature of an old compound file, padded with zeros to 512 bytes. It is no zip
            // either, but must get its own message with advice instead of the one for damaged
            // files.
            f.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
        } else if (kind == u"nan") {
            path = craft(u"nan.xlsx"_s, workbookParts(sheetXml("<row r=\"2\"><c r=\"B2\"><v>12abc</v></c></row>")));
        } else if (kind == u"xml") {
            path = craft(u"xml.xlsx"_s, workbookParts(sheetXml("<row r=\"1\"><c r=\"A1\"><v>1</c></row>")));
        } else if (kind == u"entries") {
            auto parts = workbookParts(sheetXml(""));
            // The 1000 pads alone only reach the limit; the workbook's own parts take the count
            // past it.
            for (int i = 0; i < 1000; ++i)
                parts.append({u"xl/media/pad%1.bin"_s.arg(i), "x"});
            path = craft(u"many.xlsx"_s, parts);
        } else if (kind == u"cells") {
            limits.maxCells = 4;
            // Five cells against a limit of 4. They are empty and would leave nothing in the
            // sheet, yet they count towards the limit.
            path = craft(u"cells.xlsx"_s, workbookParts(sheetXml("<row r=\"1\"><c/><c/><c/><c/><c/></row>")));
        } else if (kind == u"size") {
            limits.maxFileBytes = 1 << 20;
            // The 3 MiB of spaces go in uncompressed, hence the last argument: deflate would
            // shrink them far below the 1 MiB limit on the file itself.
            path = craft(u"big.xlsx"_s, workbookParts(sheetXml(""), {}, {}, QByteArray(3 << 20, ' ')), true);
        } else if (kind == u"bomb") {
            limits.maxPartBytes = 2 << 20;
            // Eight bytes repeated 393216 times make 3 MiB, over the 2 MiB set for one part. Small
            // elements are used so that no single text grows long.
            QByteArray filler;
            for (int i = 0; i < (3 << 20) / 8; ++i)
                filler += "<x></x> ";
            path = craft(u"bomb.xlsx"_s, workbookParts(sheetXml(filler)));
        } else if (kind == u"nosheets") {
            auto parts = workbookParts(sheetXml(""));
            parts[2].second = "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheets/></workbook>";
            path = craft(u"empty.xlsx"_s, parts);
        }
        // Only XlsxReader's refusal is judged here, and by its start, so the "broken XML" row can
        // leave its ending open.
        const QString error = readError(path, limits);
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    // Entries a workbook never has: encrypted ones, or ones compressed other than by store or deflate.
    void encryptedAndOtherCompressionRefused_data()
    {
        QTest::addColumn<bool>("encrypt");
        QTest::addColumn<QString>("message");
        QTest::newRow("AES-encrypted sheet") << true << u"odd.xlsx is encrypted"_s;
        QTest::newRow("bzip2 sheet") << false << u"odd.xlsx uses a compression method other than store or deflate"_s;
    }
    void encryptedAndOtherCompressionRefused()
    {
        QFETCH(bool, encrypt);
        QFETCH(QString, message);
        // Support depends on how libzip was built. The second argument asks about writing, not
        // just reading; without it the test is skipped instead of failing.
        if (encrypt ? !zip_encryption_method_supported(ZIP_EM_AES_256, 1) : !zip_compression_method_supported(ZIP_CM_BZIP2, 1))
            QSKIP("this libzip cannot write such an entry");
        const QString path = _dir.filePath(u"odd.xlsx"_s);
        int error = 0;
        zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        QVERIFY(z);
        // libzip does not copy these buffers and reads them only in zip_close(), so parts must
        // live until then.
        const auto parts = workbookParts(sheetXml("<row r=\"1\"><c><v>1</v></c></row>"));
        for (const auto &[name, data] : parts) {
            const zip_int64_t i = zip_file_add(
                z, name.toUtf8().constData(), zip_source_buffer(z, data.constData(), zip_uint64_t(data.size()), 0), 0);
            QVERIFY(i >= 0);
            // Only the sheet is made unusual. The other parts stay ordinary, so a single odd entry
            // must be enough to refuse the workbook.
            if (name.endsWith(u"sheet1.xml"_s)) {
                if (encrypt)
                    QCOMPARE(zip_file_set_encryption(z, zip_uint64_t(i), ZIP_EM_AES_256, "secret"), 0);
                else
                    QCOMPARE(zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_BZIP2, 0), 0);
            }
        }
        // Nothing is written until the archive is closed, so this has to come before the read.
        QCOMPARE(zip_close(z), 0);
        QCOMPARE(readError(path), message);
    }

    // The real limit: a 257 MiB part from a file of a few hundred kilobytes is refused while it inflates,
    // and the reader never holds it inflated.
    void bombIsRefusedWithinBoundedMemory_data()
    {
        QTest::addColumn<QByteArray>("unit");
        QTest::addColumn<QString>("message");
        // 3 + 4089 + 4 bytes make a unit of 4096. Each run of spaces is short, so the limit on a
        // single text is not met and the limit on the part has to stop the read.
        QTest::newRow("elements") << "<x>" + QByteArray(4089, ' ') + "</x>"
                                  << u"Sheet \"Customers\" inflates past 256 MiB"_s;
        // The parser would hold one endless token whole: that is refused long before the part's limit.
        QTest::newRow("whitespace") << QByteArray("    ") << u"Sheet \"Customers\" holds a single text over 4 MiB"_s;
        QTest::newRow("one text node") << QByteArray("aaaa") << u"Sheet \"Customers\" holds a single text over 4 MiB"_s;
    }
    void bombIsRefusedWithinBoundedMemory()
    {
        QFETCH(QByteArray, unit);
        QFETCH(QString, message);
        const QString path = _dir.filePath(u"bomb.xlsx"_s);
        {
            // Each unit's size, 4096 or 4, divides 1 MiB evenly, so the chunk can be repeated end
            // to end without cutting an element in two.
            const QByteArray chunk = unit.repeated((1 << 20) / unit.size());
            const bool text = unit == "aaaa";
            QByteArray sheet = sheetXml(text ? "<row r=\"1\"><c t=\"inlineStr\"><is><t>" : "");
            // Removes the closing tags so that the filler continues inside sheetData, or inside
            // the open t element for the text case. They are never put back: the refusal must come
            // before the end of the part is reached.
            sheet.chop(QByteArray("</sheetData></worksheet>").size());
            // Deflate streams the repeated megabyte: the file stays small without a 257 MiB buffer.
            int error = 0;
            zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
            QVERIFY(z);
            auto parts = workbookParts(QByteArray());
            // The last part is the sheet, which the streamed entry below replaces.
            parts.removeLast();
            // Holds the bytes until zip_close() reads them. Growing the list moves only the
            // QByteArray objects, not the data they point to, so the pointers already given to
            // libzip stay valid.
            QList<QByteArray> keep;
            for (const auto &[name, data] : parts) {
                keep << data;
                zip_file_add(z, name.toUtf8().constData(),
                             zip_source_buffer(z, keep.last().constData(), zip_uint64_t(keep.last().size()), 0), 0);
            }
            // The state of the generated part: head is sent once, tracked by pos, then chunk is
            // repeated until left reaches zero. It must outlive zip_close(), which is what calls
            // the function below.
            struct Stream {
                QByteArray head, chunk;
                qint64 left = 257ll << 20;
                qint64 pos = 0;
            } stream{sheet, chunk};
            zip_source_t *src = zip_source_function(
                z,
                [](void *ud, void *data, zip_uint64_t len, zip_source_cmd_t cmd) -> zip_int64_t {
                    auto *s = static_cast<Stream *>(ud);
                    switch (cmd) {
                    // Starts over on every open, so each pass delivers the whole part.
                    case ZIP_SOURCE_OPEN: s->pos = 0; s->left = 257ll << 20; return 0;
                    case ZIP_SOURCE_READ: {
                        zip_uint64_t n = 0;
                        auto *out = static_cast<char *>(data);
                        // Fills the buffer across the seam between head and chunk and across
                        // repeats of chunk. Once both are used up the loop does not run, and the 0
                        // returned tells libzip that the data has ended.
                        while (n < len && (s->pos < s->head.size() || s->left > 0)) {
                            if (s->pos < s->head.size()) {
                                const zip_uint64_t take = std::min<zip_uint64_t>(len - n, zip_uint64_t(s->head.size() - s->pos));
                                memcpy(out + n, s->head.constData() + s->pos, take);
                                n += take;
                                s->pos += qint64(take);
                            } else {
                                // The bytes already sent, modulo the chunk, give the place to go
                                // on from: after 1.5 MiB the offset is 0.5 MiB. The copy then
                                // takes the least of the room in the buffer, the bytes left in
                                // total and the rest of the chunk.
                                const qint64 off = ((257ll << 20) - s->left) % s->chunk.size();
                                const zip_uint64_t take = std::min<zip_uint64_t>(
                                    {len - n, zip_uint64_t(s->left), zip_uint64_t(s->chunk.size() - off)});
                                memcpy(out + n, s->chunk.constData() + off, take);
                                n += take;
                                s->left -= qint64(take);
                            }
                        }
                        return zip_int64_t(n);
                    }
                    case ZIP_SOURCE_CLOSE: return 0;
                    case ZIP_SOURCE_STAT: {
                        auto *st = static_cast<zip_stat_t *>(data);
                        // The fields are left unset, so no size is declared in advance.
                        zip_stat_init(st);
                        return sizeof(zip_stat_t);
                    }
                    case ZIP_SOURCE_ERROR: return 2 * sizeof(int);
                    case ZIP_SOURCE_SUPPORTS:
                        // Seeking is not listed, so libzip reads the source from front to back.
                        // The list ends with -1.
                        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                              ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, -1);
                    default: return -1;
                    }
                },
                &stream);
            const zip_int64_t i = zip_file_add(z, "xl/worksheets/sheet1.xml", src, 0);
            QVERIFY(i >= 0);
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
            // The callback runs here, while stream, chunk and keep are still in scope. The block
            // then ends and frees them before memory is measured.
            QCOMPARE(zip_close(z), 0);
        }
        // Shows that the container really is small, so any large growth would come from inflating
        // it.
        QVERIFY(QFileInfo(path).size() < (4 << 20));
        // Building the file has already raised the peak. Without a reset before the baseline is
        // taken, that earlier peak could hide what the reader uses.
        resetPeakRss();
        const long before = peakRssKb();
        const QString error = readError(path);
        // Taken straight after the read, before the checks and messages can add to it. The bound
        // below is 96 MiB, well under the 257 MiB that the part would fill.
        const long grown = peakRssKb() - before;
        QCOMPARE(error, message);
        qInfo("peak memory grew by %ld KiB", grown);
#if !defined(__SANITIZE_ADDRESS__)
        // (AddressSanitizer holds freed memory in quarantine, so its peak says nothing of ours.)
        QVERIFY2(grown < 96 * 1024, qPrintable(QString::number(grown)));
#endif
    }

    void asyncReadCarriesTheError()
    {
        // No shared strings are supplied, so index 3 cannot be found.
        const QString path = craft(u"sst2.xlsx"_s, workbookParts(sheetXml("<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3</v></c></row>")));
        QString error;
        try {
            // The error arises in the asynchronous read and has to reach the caller through
            // await() with its type kept, or the catch below would miss it. If nothing is thrown,
            // error stays empty and the comparison fails.
            await(XlsxReader::readFirstSheetAsync(path));
        } catch (const XlsxError &e) {
            error = e.message();
        }
        QCOMPARE(error, u"Sheet \"Customers\", cell A2: shared string 3 does not exist"_s);
        // The same path with a good file: the sheet itself comes back through await(), and it is
        // the first in workbook order.
        const XlsxSheet sheet = await(XlsxReader::readFirstSheetAsync(_fromFods));
        QCOMPARE(sheet.name, u"Suppliers"_s);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The .moc include below is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(XlsxReaderTest)
#include "xlsx_reader_test.moc"
