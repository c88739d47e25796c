// The review queue's store: matching, re-imports and the one transaction per file, read back through
// the sqlite3 tool.
#include "controllers/billing_fixture.h"
#include "services/sales_order_import_service.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;
using namespace BillingFixture;
using Service = SalesOrderImportService;

namespace {

// The defaults make a line that passes review once its name matches an item: one piece at 10.
struct Line {
    QString name;
    double quantity = 1;
    double price = 10;
};

// A null number leaves the key out of the file, while an empty one would be written. The app
// counts only on the first order of a list, because fileOf() writes it once for the file.
struct Order {
    QString number;
    QString customer;
    QString phone = {};
    QString gstin = {};
    QList<Line> lines = {};
    QString app = u"zub_sales"_s;
};

// Writes the orders in the JSON form the service reads. Fields left unset go in as empty texts,
// and the line total is quantity times price, so -5 at 10 gives -50.
QByteArray fileOf(const QList<Order> &orders)
{
    QJsonArray list;
    for (const Order &o : orders) {
        QJsonArray items;
        for (const Line &l : o.lines)
            items.append(QJsonObject{{u"name"_s, l.name}, {u"quantity"_s, l.quantity}, {u"unit_price"_s, l.price},
                                     {u"line_total"_s, l.quantity * l.price}});
        QJsonObject order{{u"customer"_s, QJsonObject{{u"name"_s, o.customer}, {u"phone"_s, o.phone}, {u"gst_number"_s, o.gstin}}},
                          {u"items"_s, items}};
        // isNull() and not isEmpty(), so that a test can tell a missing key from an empty one.
        if (!o.number.isNull())
            order.insert(u"order_number"_s, o.number);
        list.append(order);
    }
    const QString app = orders.isEmpty() ? u"zub_sales"_s : orders.first().app;
    return QJsonDocument(QJsonObject{{u"source_app"_s, app}, {u"orders"_s, list}}).toJson();
}

// The tool puts a bar between columns, a line feed between rows and nothing for NULL:
// "1|zub_sales|SO-1|READY|1||[]" is an order mapped to customer 1 with no invoice and no messages.
QString ordersTable()
{
    return cli(u"SELECT id, source_app, source_order_number, status, mapped_customer_id, created_invoice_id, "
               "validation_messages FROM imported_sales_orders ORDER BY id"_s);
}

// Sorting by id gives the lines in the order they were stored. Quantities come back as reals, so 2
// prints as 2.0.
QString linesTable()
{
    return cli(u"SELECT imported_order_id, source_item_name, quantity, mapped_item_id, validation_messages "
               "FROM imported_sales_order_items ORDER BY id"_s);
}

} // namespace

// The data tables carry Order and QList<Line> as column types, which QTest looks up in the
// metatype system. The macro has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Order)
Q_DECLARE_METATYPE(QList<Line>)

class SalesOrderImportServiceTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnv> _env;
    // Built on db() of the current environment, so it must go before _env does.
    std::unique_ptr<Service> _service;
    QTemporaryDir _dir;
    // Keeps counting over the whole run, as _dir does not change between tests, so each file
    // without a given name gets a new one.
    int _files = 0;

    QString write(const QByteArray &bytes, const QString &name = {})
    {
        const QString path = _dir.filePath(name.isEmpty() ? u"orders_%1.json"_s.arg(++_files) : name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // Takes the whole path: the orders are written as JSON, read back and stored. A failure comes
    // out of await() as the exception the service threw.
    ImportedOrderImportSummary import(const QList<Order> &orders, const QString &name = {})
    {
        return await(_service->importFromPath(write(fileOf(orders), name)));
    }
    // The counts, then any messages after slashes, so a comparison with bare counts also proves
    // that there were no messages.
    static QString counts(const ImportedOrderImportSummary &s)
    {
        return s.summary() + (s.messages.isEmpty() ? QString() : u" / "_s + s.messages.join(u" / "_s));
    }

private slots:
    void initTestCase() { initTestProcess(); }

    // Runs before each test and each table row, so ids start from 1 every time and the expected
    // texts can name them. The environment comes first because the service is built on db().
    void init()
    {
        _env = std::make_unique<TestEnv>();
        _service = std::make_unique<Service>(db());
        // Customers 1 Asha (GSTIN), 2 Ravi (phone), 3 a second Asha; items 1 Pen, 2 Soap, 3 a second pen.
        exec(u"INSERT INTO customers (name, phone, gstin, state_code) VALUES "
             "('Asha Traders', '9876543210', '27AAPFU0939F1ZV', '27'), ('Ravi', '9123456780', NULL, '27'), "
             "(' asha traders ', NULL, NULL, '27')"_s);
        addItem(u"Pen"_s, 10);
        addItem(u"Soap"_s, 5);
        addItem(u"PEN "_s, 3);
    }

    void cleanup()
    {
        _service.reset();
        _env.reset();
    }

    // Each row's order has one Pen line, which matches item 1, so only the customer decides
    // between READY and NEEDS_REVIEW.
    void customerMatching_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("gstin");
        QTest::addColumn<QString>("mapped");

        // The GSTIN belongs to customer 1 and the phone to customer 2, so a result of 1 shows
        // which is looked up first.
        QTest::newRow("GSTIN before phone") << "Nobody" << "9123456780" << "27AAPFU0939F1ZV" << "1";
        QTest::newRow("GSTIN in lower case with blanks") << "" << "" << " 27aapfu0939f1zv " << "1";
        // A GSTIN that finds nobody does not end the search; the phone is tried next and finds
        // Ravi.
        QTest::newRow("unknown GSTIN, known phone") << "" << "9123456780" << "29ABCDE1234F1Z5" << "2";
        // Phones are compared with their country code: +919123456780 does not find 9123456780, and
        // the order waits for review.
        QTest::newRow("phone with +91 is another phone") << "" << "+919123456780" << "" << "";
        // Customers 1 and 3 both match once case and outer blanks are set aside, and the lower id
        // is taken.
        QTest::newRow("name in another case with blanks, first id wins") << "  ASHA traders" << "" << "" << "1";
        QTest::newRow("nothing known") << "Mehta" << "" << "" << "";
    }
    void customerMatching()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, gstin);
        QFETCH(QString, mapped);
        import({{u"SO-1"_s, name, phone, gstin, {{u"Pen"_s}}}});
        QCOMPARE(cli(u"SELECT mapped_customer_id, status FROM imported_sales_orders"_s),
                 mapped + u"|"_s + (mapped.isEmpty() ? u"NEEDS_REVIEW"_s : u"READY"_s));
    }

    // What an order is stored with, line by line and as a whole.
    void reviewMessages_data()
    {
        QTest::addColumn<QList<Line>>("lines");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("stored");

        // " pen" fits items 1 and 3 and gets 1, the lower id. The stored name keeps its blank.
        QTest::newRow("every line matched, by name in any case")
            << QList<Line>{{u" pen"_s, 2, 5}, {u"SOAP"_s}} << "1|zub_sales|SO-1|READY|1||[]"
            << "1| pen|2.0|1|[]\n1|SOAP|1.0|2|[]";
        // The line says that its name is missing, and the order adds its own message about mapping
        // with an empty name between the quotes. The backslashes are part of the stored JSON text.
        QTest::newRow("a line without a name")
            << QList<Line>{{u""_s}} << "1|zub_sales|SO-1|NEEDS_REVIEW|1||[\"Item \\\"\\\" needs manual mapping\"]"
            << "1||1.0||[\"Item is missing a name\"]";
        // An item that is not found is reported on the order alone; the line's own list stays
        // empty.
        QTest::newRow("an unknown item") << QList<Line>{{u"Ink"_s}}
                                         << "1|zub_sales|SO-1|NEEDS_REVIEW|1||[\"Item \\\"Ink\\\" needs manual mapping\"]"
                                         << "1|Ink|1.0||[]";
        // The item matches, so the order has no message, yet the message on its line is enough to
        // keep it out of READY.
        QTest::newRow("quantity -5 keeps the order in review")
            << QList<Line>{{u"Pen"_s, -5, 10}} << "1|zub_sales|SO-1|NEEDS_REVIEW|1||[]"
            << "1|Pen|-5.0|1|[\"Quantity must be greater than 0\"]";
        QTest::newRow("a negative price keeps it too") << QList<Line>{{u"Pen"_s, 1, -1}}
                                                       << "1|zub_sales|SO-1|NEEDS_REVIEW|1||[]"
                                                       << "1|Pen|1.0|1|[\"Unit price cannot be negative\"]";
        QTest::newRow("no lines") << QList<Line>{} << "1|zub_sales|SO-1|NEEDS_REVIEW|1||[\"Order has no items\"]" << "";
    }
    void reviewMessages()
    {
        QFETCH(QList<Line>, lines);
        QFETCH(QString, order);
        QFETCH(QString, stored);
        import({{u"SO-1"_s, u"Asha Traders"_s, {}, {}, lines}});
        QCOMPARE(ordersTable(), order);
        QCOMPARE(linesTable(), stored);
    }

    // Messages are stored as one JSON text and compared whole, so their order counts: first the
    // items, then the customer.
    void unmatchedCustomerMessageComesAfterTheLines()
    {
        import({{u"SO-1"_s, u"Mehta"_s, {}, {}, {{u"Ink"_s}}}});
        QCOMPARE(cli(u"SELECT validation_messages FROM imported_sales_orders"_s),
                 u"[\"Item \\\"Ink\\\" needs manual mapping\",\"Customer \\\"Mehta\\\" needs manual mapping\"]"_s);
    }

    void summaries_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<int>("total");

        QTest::newRow("no orders") << QByteArray(R"({"orders":[]})")
                                   << "0 new, 0 updated, 0 duplicate, 0 skipped / No orders found in file." << 0;
        // The skipped order still counts in the total: 1 new and 1 skipped make 2.
        QTest::newRow("an order without a number")
            << fileOf({{QString(), u"Asha"_s}, {u"SO-2"_s, u"Asha"_s}})
            << "1 new, 0 updated, 0 duplicate, 1 skipped / Skipped order with missing order number" << 2;
        // The second order finds the first already stored by the same import and updates it, so
        // the total is 2 although one row remains.
        QTest::newRow("one number twice in one file") << fileOf({{u"7"_s, u"First"_s}, {u"7"_s, u"Second"_s}})
                                                      << "1 new, 1 updated, 0 duplicate, 0 skipped" << 2;
    }
    void summaries()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, summary);
        QFETCH(int, total);
        const ImportedOrderImportSummary s = await(_service->importFromPath(write(file)));
        QCOMPARE(counts(s), summary);
        QCOMPARE(s.total, total);
    }

    // An order is found again by its app together with its number: the second 7 of zub_sales
    // replaces Second for First, while the 7 of another app gets a row of its own.
    void sameNumberTwiceKeepsTheSecondAndAppsStayApart()
    {
        import({{u"7"_s, u"First"_s}, {u"7"_s, u"Second"_s}});
        await(_service->importFromPath(write(R"({"source_app":"other","orders":[{"order_number":"7","customer":{"name":"Third"}}]})")));
        QCOMPARE(cli(u"SELECT source_app, source_order_number, customer_name FROM imported_sales_orders ORDER BY id"_s),
                 u"zub_sales|7|Second\nother|7|Third"_s);
    }

    // A second import of a file updates its orders in place: ids and first stamps stay, lines are new.
    void reimportUpdatesInPlace()
    {
        // One line and two lines make three, hence the line ids 1,2,3 after the first import and
        // 4,5,6 after the second, which replaces them with new rows.
        const QList<Order> file{{u"SO-1"_s, u"Asha Traders"_s, {}, {}, {{u"Pen"_s}}},
                                {u"SO-2"_s, u"Ravi"_s, {}, {}, {{u"Soap"_s}, {u"Ink"_s}}}};
        QCOMPARE(counts(import(file, u"first.json"_s)), u"2 new, 0 updated, 0 duplicate, 0 skipped"_s);
        const QString first = cli(u"SELECT id, created_at FROM imported_sales_orders ORDER BY id"_s);
        // Also fixes the form of the stamp, with a T and three digits of milliseconds. As texts of
        // one length, such stamps compare in order of time, which the last check needs.
        QVERIFY2(QRegularExpression(u"^1\\|\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\n2\\|"_s).match(first).hasMatch(),
                 qPrintable(first));
        QCOMPARE(cli(u"SELECT group_concat(id) FROM imported_sales_order_items"_s), u"1,2,3"_s);
        // Stamps are exact to a millisecond; without the wait both imports could fall into the
        // same one and updated_at would not be later than created_at.
        QTest::qWait(5);
        QCOMPARE(counts(import(file, u"second.json"_s)), u"0 new, 2 updated, 0 duplicate, 0 skipped"_s);
        QCOMPARE(cli(u"SELECT id, created_at FROM imported_sales_orders ORDER BY id"_s), first);
        QCOMPARE(cli(u"SELECT group_concat(id) FROM imported_sales_order_items"_s), u"4,5,6"_s);
        // The file's own name, not the folder it was in.
        QCOMPARE(cli(u"SELECT DISTINCT source_file FROM imported_sales_orders"_s), u"second.json"_s);
        QCOMPARE(cli(u"SELECT count(*) FROM imported_sales_orders WHERE updated_at > created_at"_s), u"2"_s);
    }

    void reimportOfAnInvoicedOrderIsADuplicate()
    {
        import({{u"SO-1"_s, u"Asha Traders"_s, {}, {}, {{u"Pen"_s}}}}, u"a.json"_s);
        const qint64 invoice = addDoc({u"INV/2026/0001"_s, u"2026-03-01"_s});
        // Puts the order in the state it has after invoicing, written straight to the table.
        exec(u"UPDATE imported_sales_orders SET status = 'INVOICED', created_invoice_id = ?"_s, {invoice});
        const QString lines = linesTable();
        const auto s = import({{u"SO-1"_s, u"Someone else"_s, {}, {}, {{u"Soap"_s, 9}}}}, u"b.json"_s);
        QCOMPARE(counts(s), u"0 new, 0 updated, 1 duplicate, 0 skipped"_s);
        // The re-import still leaves a mark on the order: its status and source file change. The
        // invoice link, the customer and the lines stay as they were invoiced.
        QCOMPARE(cli(u"SELECT status, created_invoice_id, source_file, customer_name FROM imported_sales_orders"_s),
                 u"DUPLICATE|%1|b.json|Asha Traders"_s.arg(invoice));
        QCOMPARE(linesTable(), lines);
    }

    // What the review decided stays while the file says the same.
    void reimportKeepsTheReview_data()
    {
        QTest::addColumn<Order>("again");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("lines");

        // Before each re-import the user mapped the customer to 3 by hand, the Ink line to Soap (2), the
        // Pen line to the second pen (3), and ignored nothing.
        const Order same{u"SO-1"_s, u"Mehta"_s, u"999"_s, {}, {{u"Ink"_s, 2}, {u"Pen"_s, 1}}};
        // Mehta and 999 match no customer and Pen by name would give item 1, so 3, 2 and 3 can
        // only come from the earlier review.
        QTest::newRow("the same order") << same << "3|READY|[]" << "Ink|2.0|2\nPen|1.0|3";
        Order renamed = same;
        renamed.customer = u"Mehta & Sons"_s;
        // Another customer name drops the mapping to 3 and the search starts again, here without a
        // match. The item mappings do not depend on the customer and stay.
        QTest::newRow("the customer's name changed")
            << renamed << "|NEEDS_REVIEW|[\"Customer \\\"Mehta & Sons\\\" needs manual mapping\"]" << "Ink|2.0|2\nPen|1.0|3";
        Order lines = same;
        // "INK " matches the old Ink line without regard to case and blanks and takes over its
        // item 2. Oil has no earlier line to take from, so the order goes back to review.
        lines.lines = {{u"INK "_s, 5}, {u"Oil"_s, 1}};
        QTest::newRow("a line of the same name comes again, another goes")
            << lines << "3|NEEDS_REVIEW|[\"Item \\\"Oil\\\" needs manual mapping\"]" << "INK |5.0|2\nOil|1.0|";
    }
    void reimportKeepsTheReview()
    {
        QFETCH(Order, again);
        QFETCH(QString, order);
        QFETCH(QString, lines);
        import({{u"SO-1"_s, u"Mehta"_s, u"999"_s, {}, {{u"Ink"_s, 2}, {u"Pen"_s, 1}}}});
        exec(u"UPDATE imported_sales_orders SET mapped_customer_id = 3, status = 'READY'"_s);
        // Pen is set to 3 because matching by name would choose 1; a mapping that was worked out
        // anew would show.
        exec(u"UPDATE imported_sales_order_items SET mapped_item_id = CASE source_item_name WHEN 'Ink' THEN 2 ELSE 3 END"_s);
        import({again});
        QCOMPARE(cli(u"SELECT mapped_customer_id, status, validation_messages FROM imported_sales_orders"_s), order);
        QCOMPARE(cli(u"SELECT source_item_name, quantity, mapped_item_id FROM imported_sales_order_items ORDER BY id"_s), lines);
    }

    // The new content would make the order READY, with customer 1 and Soap as item 2. The lines
    // are replaced and the order counts as updated, but its status stays IGNORED.
    void reimportKeepsAnIgnoredOrderAside()
    {
        const Order ready{u"SO-1"_s, u"Asha Traders"_s, {}, {}, {{u"Pen"_s}}};
        import({ready});
        exec(u"UPDATE imported_sales_orders SET status = 'IGNORED'"_s);
        Order changed = ready;
        changed.lines = {{u"Soap"_s, 3}};
        QCOMPARE(counts(import({changed})), u"0 new, 1 updated, 0 duplicate, 0 skipped"_s);
        QCOMPARE(cli(u"SELECT status, mapped_customer_id FROM imported_sales_orders"_s), u"IGNORED|1"_s);
        QCOMPARE(linesTable(), u"1|Soap|3.0|2|[]"_s);
    }

    // A failure anywhere in the file stores nothing of it.
    void failureStoresNothing()
    {
        import({{u"SO-1"_s, u"Asha Traders"_s, {}, {}, {{u"Pen"_s}}}});
        const QString orders = ordersTable();
        const QString lines = linesTable();
        // By the time SO-3 is refused, the same file has updated SO-1 and added SO-2. ABORT undoes
        // only the failing statement and leaves the transaction open, so the two earlier orders
        // vanish only if the service rolls back.
        exec(u"CREATE TRIGGER refuse BEFORE INSERT ON imported_sales_orders WHEN NEW.source_order_number = 'SO-3' "
             "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END"_s);
        QString error;
        try {
            import({{u"SO-1"_s, u"Ravi"_s, {}, {}, {{u"Soap"_s}}},
                    {u"SO-2"_s, u"Ravi"_s, {}, {}, {{u"Soap"_s}}},
                    {u"SO-3"_s, u"Ravi"_s, {}, {}, {{u"Soap"_s}}}});
        } catch (const DatabaseException &e) {
            error = e.message();
        }
        QCOMPARE(error, u"refused by the test"_s);
        // Had the change to SO-1 survived, its customer would now be 2 and its line Soap.
        QCOMPARE(ordersTable(), orders);
        QCOMPARE(linesTable(), lines);
    }

    void missingFileIsAFailure()
    {
        QString error;
        try {
            await(_service->importFromPath(_dir.filePath(u"gone.json"_s)));
        } catch (const BridgeFileError &e) {
            error = e.message();
        }
        QCOMPARE(error, u"File does not exist"_s);
        // An empty answer from the tool equals a null QString in this comparison.
        QCOMPARE(ordersTable(), QString());
    }
};

QTEST_GUILESS_MAIN(SalesOrderImportServiceTest)
#include "sales_order_import_service_test.moc"
