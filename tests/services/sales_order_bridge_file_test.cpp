// The order files of the sales app read into parsed orders: one table per form, the Excel fixtures
// written by LibreOffice from flat ODF text.
#include "spreadsheet_support.h"

#include "services/sales_order_import_service.h"
#include "services/xlsx/xlsx_reader.h"
#include "support/test_env.h"
#include "utils/iso_date.h"

using namespace Qt::StringLiterals;
using Service = SalesOrderImportService;
using Parsed = QList<Service::ParsedOrder>;

namespace {

// Twelve significant digits and no trailing zeros: 200.0 prints as 200 and 1416.59 as itself, so
// the expected rows can hold amounts the way a person writes them.
QString num(double v) { return QString::number(v, 'g', 12); }

// One order on one line, with every field a form can fill, so a table row shows what was read.
QString describe(const Service::ParsedOrder &o)
{
    // Fourteen fields joined by bars, the item lines last and joined by semicolons, so an order
    // without lines ends in a bare bar. exportedAt and rawPayloadJson are left out; json(),
    // excel() and the two raw payload tests check those.
    QStringList lines;
    for (const ImportedSalesOrderItem &l : o.items)
        lines << u"%1/%2/%3/%4/%5"_s.arg(l.sourceItemName, l.sourceDescription, num(l.quantity), num(l.unitPrice),
                                         num(l.lineTotal));
    // A missing date shows as a dash, which keeps it apart from an empty text field. Seconds are
    // not shown, so 18:20:05 comes out as 18:20.
    const auto date = [](const std::optional<QDateTime> &d) {
        return d ? d->toString(u"yyyy-MM-dd HH:mm"_s) : u"-"_s;
    };
    return QStringList{o.orderNumber,     o.sourceApp,     date(o.orderDate),   o.customerName, o.customerPhone,
                       o.customerGstin,   o.customerAddress, o.customerEmail,   o.status,       o.remarks,
                       num(o.subtotal),   num(o.gstAmount), num(o.grandTotal), lines.join(u';')}
        .join(u'|');
}

QStringList describeAll(const Parsed &orders)
{
    QStringList out;
    for (const Service::ParsedOrder &o : orders)
        out << describe(o);
    return out;
}

// Turns the outcome of a read into text to compare. The "xlsx: " prefix tells which of the two
// exception types was thrown, and a read that throws nothing gives a text that matches no expected
// message. Other exceptions pass through.
QString failureOf(const std::function<void()> &read)
{
    try {
        read();
    } catch (const BridgeFileError &e) {
        return e.message();
    } catch (const XlsxError &e) {
        return u"xlsx: "_s + e.message();
    }
    return u"<no failure>"_s;
}

const QByteArray kCsvHead = "order_number,source_app,order_date,customer_name,phone,gstin,address,email,status,remarks,"
                            "subtotal,gst_amount,grand_total,item_name,item_description,item_quantity,item_unit_price,"
                            "item_line_total\n";

} // namespace

// The json and csv tables pair a file's bytes with the orders expected from them: the slot writes
// the bytes into _dir, reads them back with Service::_parseFile and compares describeAll() of the
// result.
class SalesOrderBridgeFileTest : public QObject {
    Q_OBJECT

    QTemporaryDir _dir;
    QStringList _workbooks; // orders.xlsx, unknown_titles.xlsx

    // WriteOnly truncates, so the rows of a table can reuse one name. The file is closed when f
    // goes out of scope, before the caller reads it, and a failed write ends the whole run through
    // qFatal.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = _dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The converted files land in _dir beside those of write(). Slots run in the order they
        // are declared, so excel() has read orders.xlsx before refused() puts its own orders.xlsx
        // in the same place.
        _workbooks = Spreadsheet::convert({QFINDTESTDATA("../data/orders/orders.fods"),
                                           QFINDTESTDATA("../data/orders/unknown_titles.fods")},
                                          u"xlsx"_s, _dir.path());
        // convert() gives an empty list when LibreOffice is missing or fails. A failed check here
        // keeps the test slots from running, so excel() does not index into an empty list.
        QCOMPARE(_workbooks.size(), 2);
    }

    void json_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("orders");
        QTest::addColumn<QString>("exportedAt");

        // The Z makes 09:15 a UTC time, and 14:45 is the same moment at UTC+5:30, so this row
        // holds only in that local time. The amount given as the text "36" reads as 36, and the
        // GSTIN keeps its lower case.
        QTest::newRow("a full order") << QByteArray(R"({"source_app":"zub_sales","exported_at":"2024-05-04T09:15:00Z",
            "orders":[{"order_number":"SO-1","order_date":"2024-05-03","status":"confirmed","remarks":"soon",
              "customer":{"name":"Acme","phone":"98765 43210","email":"a@acme.in","gst_number":"27aapfu0939f1zv","address":"Pune"},
              "subtotal":200,"gst_amount":"36","grand_total":236.5,
              "items":[{"name":"Pen","description":"Blue","quantity":2,"unit_price":100,"line_total":200}]}]})")
                                      << QStringList{"SO-1|zub_sales|2024-05-03 00:00|Acme|98765 43210|27aapfu0939f1zv|Pune|"
                                                     "a@acme.in|confirmed|soon|200|36|236.5|Pen/Blue/2/100/200"}
                                      << "2024-05-04 14:45";
        // A ten-digit phone given as a JSON number has to come back with all its digits, not in
        // exponent form.
        QTest::newRow("whole numbers stay exact, texts of numbers too")
            << QByteArray(R"({"source_app":7,"orders":[{"order_number":1001,"customer":{"phone":9876543210}}]})")
            << QStringList{"1001|7|-||9876543210||||||0|0|0|"} << "-";
        // The parser does not judge such an order; importFromPath() later counts it as skipped.
        QTest::newRow("an order without a number is passed on")
            << QByteArray(R"({"orders":[{"customer":{"name":"X"}}]})") << QStringList{"|unknown|-|X|||||||0|0|0|"} << "-";
        // Only a missing or null source_app falls back to "unknown"; an empty text is taken as
        // given.
        QTest::newRow("an empty source app stays empty, a null one is unknown")
            << QByteArray(R"({"source_app":"","orders":[{"order_number":"1"}]})") << QStringList{"1||-||||||||0|0|0|"} << "-";
        QTest::newRow("null source app") << QByteArray(R"({"source_app":null,"orders":[{"order_number":"1"}]})")
                                         << QStringList{"1|unknown|-||||||||0|0|0|"} << "-";
        // Blanks around a number in a text are accepted; a thousands comma or a value beyond a
        // double gives 0. The CSV form differs: there 1,000 reads as 1000.
        QTest::newRow("a string 1,000 is not a number, 12.5 is")
            << QByteArray(R"({"orders":[{"order_number":"1","items":[{"name":"A","quantity":"1,000","unit_price":" 12.5 ",
                 "line_total":"1e999"}]}]})")
            << QStringList{"1|unknown|-||||||||0|0|0|A//0/12.5/0"} << "-";
        // The missing line_total stays 0 and is not worked out as -5 times 10.
        QTest::newRow("quantity -5 is read as it stands")
            << QByteArray(R"({"orders":[{"order_number":"1","items":[{"name":"A","quantity":-5,"unit_price":10}]}]})")
            << QStringList{"1|unknown|-||||||||0|0|0|A//-5/10/0"} << "-";
        QTest::newRow("no orders key") << QByteArray(R"({"source_app":"zub"})") << QStringList{} << "-";
        QTest::newRow("orders not an array") << QByteArray(R"({"orders":{"order_number":"1"}})") << QStringList{} << "-";
        // Only the third element is an object. Its customer is a text, so no name is taken from
        // it, and of its three items only the one with quantity 1 makes a line.
        QTest::newRow("elements that are not objects are skipped, a line without a name is kept")
            << QByteArray(R"({"orders":[3,"x",{"order_number":"2","customer":"Ravi","items":[1,{"quantity":1},null]}]})")
            << QStringList{"2|unknown|-||||||||0|0|0|//1/0/0"} << "-";
        // A date that cannot be read leaves the field empty and does not fail the file. Blanks
        // around a date, and a blank in place of the T, are accepted.
        QTest::newRow("a date that is not ISO gives none")
            << QByteArray(R"({"exported_at":"yesterday","orders":[{"order_number":"1","order_date":"03/05/2024"},
                 {"order_number":"2","order_date":" 2024-05-03 18:20 "}]})")
            << QStringList{"1|unknown|-||||||||0|0|0|", "2|unknown|2024-05-03 18:20||||||||0|0|0|"} << "-";
    }
    void json()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, orders);
        QFETCH(QString, exportedAt);
        // The extension in capitals shows that the form is chosen without regard to case.
        const Parsed parsed = Service::_parseFile(write(u"orders.JSON"_s, text));
        QCOMPARE(describeAll(parsed), orders);
        // exported_at stands once in the file but goes along with each order, so each is checked.
        // A row without orders checks nothing here.
        for (const Service::ParsedOrder &o : parsed)
            QCOMPARE(o.exportedAt ? o.exportedAt->toString(u"yyyy-MM-dd HH:mm"_s) : u"-"_s, exportedAt);
    }

    // The order's source data goes along as compact JSON.
    void jsonRawPayload()
    {
        // The payload is the order's own object, not the whole file, and a key the form does not
        // use, here x, stays in it.
        const Parsed parsed = Service::_parseJson(R"({"orders":[ { "order_number" : "1", "x" : [1, 2] } ]})");
        QCOMPARE(parsed.size(), 1);
        QCOMPARE(parsed.first().rawPayloadJson, uR"({"order_number":"1","x":[1,2]})"_s);
    }

    void csv_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("orders");

        QTest::newRow("title line only") << kCsvHead << QStringList{};
        QTest::newRow("a comma and doubled quotes inside quotes")
            << kCsvHead + R"(7,zub,2024-05-03,"Acme, Ltd",,,"Shop ""A""",,,,"1,200.50",,,Pen,,2,50,100)" "\n"
            << QStringList{"7|zub|2024-05-03 00:00|Acme, Ltd|||Shop \"A\"||||1200.5|0|0|Pen//2/50/100"};
        // Order numbers are compared with their blanks, unlike the titles, which are trimmed. A
        // row may also stop early: the fourteen cells after the name count as empty.
        QTest::newRow("1001 and 1001 with a blank are two orders")
            << kCsvHead + "1001,zub,,A\n1001 ,zub,,B\n"
            << QStringList{"1001|zub|-|A|||||||0|0|0|", "1001 |zub|-|B|||||||0|0|0|"};
        // Without an order_number column the rows give no orders and no failure.
        QTest::newRow("a title with a space is not order_number")
            << QByteArray("Order Number,customer_name\n5,Ravi\n") << QStringList{};
        // Both rows carry number 7, so they make one order: Ravi comes from the first, Other is
        // dropped, and Soap and Oil become its two lines.
        QTest::newRow("the first line of an order gives its customer, every line gives a line")
            << kCsvHead + "7,zub,,Ravi,,,,,,,,,,Soap,,1,10,10\n7,zub,,Other,,,,,,,,,,Oil,,2,5,10\n"
            << QStringList{"7|zub|-|Ravi|||||||0|0|0|Soap//1/10/10;Oil//2/5/10"};
        // The app is taken once for the whole file, from its first data row. That cell is empty,
        // so even order 3, whose own cell says zub, gets "unknown".
        QTest::newRow("the first line's empty source app wins")
            << kCsvHead + "1,,,A\n2,,,B\n3,zub,,C\n"
            << QStringList{"1|unknown|-|A|||||||0|0|0|", "2|unknown|-|B|||||||0|0|0|",
                           "3|unknown|-|C|||||||0|0|0|"};
        // JSON keeps a line without a name; here such a row adds no line, though its order is
        // still made.
        QTest::newRow("a line without an item name makes the order alone")
            << kCsvHead + "9,zub,,A,,,,,,,,,,,desc,1,1,1\n" << QStringList{"9|zub|-|A|||||||0|0|0|"};
        // The rupee sign and the overflowing 1e999 give 0, while 1e3 gives 1000, the quoted 1,000
        // gives 1000 and 1.5e2 gives 150.
        QTest::newRow("numbers with commas, 1e999, rupee signs and -5")
            << kCsvHead + "1,zub,,A,,,,,,,₹500,1e999,1e3,Pen,,\"1,000\",-5,1.5e2\n"
            << QStringList{"1|zub|-|A|||||||0|0|1000|Pen//1000/-5/150"};
        QTest::newRow("a quoted two-line address belongs to its cell")
            << kCsvHead + "3,zub,,Asha,,,\"Flat 2\nPune\",,,,,,,Soap,,2,50,100\n4,zub,,Ravi\n"
            << QStringList{"3|zub|-|Asha|||Flat 2\nPune||||0|0|0|Soap//2/50/100", "4|zub|-|Ravi|||||||0|0|0|"};
        // chopped(1) takes the line feed off the titles so that CR LF can end them. The blank line
        // before the titles is passed over as well.
        QTest::newRow("byte-order mark, CR LF, CR alone and blank lines")
            << QByteArray("\xEF\xBB\xBF\r\n") + kCsvHead.chopped(1) + "\r\n1,zub,,A\r\n   \r\n\r2,zub,,B\r" << QStringList{"1|zub|-|A|||||||0|0|0|", "2|zub|-|B|||||||0|0|0|"};
        QTest::newRow("a quote in the middle of a cell opens quotes, cells keep their blanks")
            << QByteArray("order_number,customer_name\n5, Ra\"vi, Kumar\"\n") << QStringList{"5|unknown|-| Ravi, Kumar|||||||0|0|0|"};
        QTest::newRow("a date and time with a space")
            << kCsvHead + "8,zub,2024-05-03 18:20:05,A\n" << QStringList{"8|zub|2024-05-03 18:20|A|||||||0|0|0|"};
    }
    void csv()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, orders);
        QCOMPARE(describeAll(Service::_parseFile(write(u"orders.csv"_s, text))), orders);
    }

    void csvRawPayload()
    {
        // Titles are trimmed and put in lower case before they are matched. The third cell has no
        // title, yet it stays in first_row.
        const Parsed parsed = Service::_parseCsv("Order_Number, Customer_Name \n5,Ravi,extra\n");
        QCOMPARE(parsed.size(), 1);
        QCOMPARE(parsed.first().rawPayloadJson,
                 uR"({"csv_columns":["order_number","customer_name"],"first_row":["5","Ravi","extra"]})"_s);
    }

    void excel()
    {
        // Number 12 comes back as two orders, since the parser does not merge them. A line with
        // only a description is kept, as in JSON and unlike CSV.
        const Parsed parsed = Service::_parseFile(_workbooks.at(0));
        QCOMPARE(describeAll(parsed),
                 QStringList({"SO-11|zub_sales|2024-05-03 00:00|Acme Traders|9876543210|27aapfu0939f1zv|Pune|a@acme.in|"
                              "confirmed|deliver soon|1200.5|216.09|1416.59|Pen/Blue/1000/1.5/1500;/no name/-5/0/0",
                              "12|zub_sales|-|Ravi|||||||0|0|0|Soap//2/50/100;Oil//0/20/20",
                              "12|zub_sales|-|Second twelve|||||||0|0|0|",
                              "1001|zub_sales|2024-05-03 14:30|Number cell|||||||0|0|0|"}));
        // This constructor takes 09:15 as local time; the JSON table's 09:15 has a Z and so moves
        // to 14:45.
        QCOMPARE(parsed.first().exportedAt, QDateTime(QDate(2024, 5, 4), QTime(9, 15)));
        QCOMPARE(parsed.first().rawPayloadJson.contains(uR"("customer name":"Acme Traders")"_s), true);
        // A title the reader does not know leaves the price at 0; no Meta sheet gives "unknown".
        QCOMPARE(describeAll(Service::_parseFile(_workbooks.at(1))),
                 QStringList({"A1|unknown|-|Mehta|||||||0|0|0|Tea//3/0/0"}));
    }

    void refused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");

        // Column 27 is the blank after the second comma: four blanks, the brace at 5, the key at 6
        // to 19, the colon at 20, a blank, the value at 22 to 24, commas at 25 and 26.
        QTest::newRow("JSON error with line and column")
            << "a.json" << QByteArray("{\n  \"orders\": [\n    {\"order_number\": \"1\",, }\n  ]\n}")
            << "line 3, column 27: unterminated object";
        // The number fills columns 24 to 28, so the error points just past it. Written bare, 1e999
        // refuses the whole file; as a text it only reads as 0.
        QTest::newRow("JSON number beyond a double") << "a.json" << QByteArray(R"({"orders":[{"subtotal":1e999}]})")
                                                     << "line 1, column 29: illegal number";
        QTest::newRow("JSON top level not an object") << "a.json" << QByteArray("[]")
                                                      << "Invalid bridge file: top-level object expected.";
        QTest::newRow("JSON with a byte that is not UTF-8")
            << "a.json" << QByteArray("{\n\"orders\": [],\n\"x\": \"caf\xE9\"\n}") << "line 3: the text is not valid UTF-8";
        // C3 opens a two-byte sequence that 28 cannot continue. CR LF counts as one line end, or
        // the line would not be 3.
        QTest::newRow("CSV with a byte that is not UTF-8 on line 3")
            << "a.csv" << QByteArray("order_number\r\n1\r\n2\xC3\x28\r\n") << "line 3: the text is not valid UTF-8";
        QTest::newRow("CSV quote never closed")
            << "a.csv" << kCsvHead + QByteArray("1,zub\n").repeated(12) + "2,zub,,\"Asha\n3,zub\n"
            << "line 14: a quoted cell is not closed";
        QTest::newRow("unknown extension") << "orders.txt" << QByteArray("{}") << "Unsupported file type: txt";
        QTest::newRow("no extension") << "orders" << QByteArray("{}") << "Unsupported file type: ";
        QTest::newRow("a workbook that is not one") << "orders.xlsx" << QByteArray("not a zip")
                                                    << "xlsx: orders.xlsx is not an .xlsx workbook or is damaged (Not a zip archive)";
    }
    void refused()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const QString path = write(name, bytes);
        QCOMPARE(failureOf([&] { Service::_parseFile(path); }), error);
        // The same off the user-interface thread, where the screen reads files.
        QString async;
        try {
            await(Service::parseFileAsync(path));
        } catch (const BridgeFileError &e) {
            async = e.message();
        }
        // The catch above takes BridgeFileError alone, so a workbook's failure has to arrive as
        // that type with its text unchanged. mid(6) cuts the six characters of "xlsx: " that
        // failureOf() put in front; a read that did not throw leaves async empty.
        QCOMPARE(async, error.startsWith(u"xlsx: "_s) ? error.mid(6) : error);
    }

    void missingAndTooLarge()
    {
        QCOMPARE(failureOf([&] { Service::_parseFile(_dir.filePath(u"gone.json"_s)); }), u"File does not exist"_s);
        // One byte over the limit, once for each form, so the size has to be checked whichever
        // reader would take the file.
        for (const QString &name : {u"big.json"_s, u"big.csv"_s, u"big.xlsx"_s}) {
            QFile f(_dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(Service::kMaxFileBytes + 1)); // sparse: nothing is written
            f.close();
            const QString error = failureOf([&] { Service::_parseFile(f.fileName()); });
            // endsWith leaves room for the prefix failureOf() adds when the failure is an
            // XlsxError.
            QVERIFY2(error.endsWith(name + u" is larger than 64 MiB"_s), qPrintable(error));
        }
    }
};

QTEST_GUILESS_MAIN(SalesOrderBridgeFileTest)
#include "sales_order_bridge_file_test.moc"
