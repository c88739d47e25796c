/*
 * Checks the search models that narrow the customer and item lists to what a query finds, with
 * rows held in memory. Two source lists are filled once and shared by the table-driven cases;
 * these build a new search model, give it its source and then its query, and compare the names
 * left, order included. The case that changes rows works on a list of its own, so the shared ones
 * stay as they were filled.
 */
#include "support/test_env.h"

#include "controllers/billing_list_models.h"
#include "views/newinvoice/customer_search_model.h"
#include "views/newinvoice/item_search_model.h"

#include <QAbstractItemModelTester>

namespace {

Customer customer(const QString &name, std::optional<QString> gstin, std::optional<QString> phone,
                  std::optional<QString> address, std::optional<QString> city, std::optional<QString> pincode)
{
    Customer c;
    c.name = name;
    c.gstin = gstin;
    c.phone = phone;
    c.address = address;
    c.city = city;
    c.pincode = pincode;
    // The state code is fixed and not taken from the GSTIN, so Zenith Labs, whose number starts
    // with 29, still shows 27 in its tax line.
    c.stateCode = QStringLiteral("27");
    return c;
}

Item item(const QString &name, const QString &hsn)
{
    Item i;
    i.itemName = name;
    i.hsnSacCode = hsn;
    return i;
}

// Reads through the plain model interface in row order, so comparing the result checks the order
// as well as the matches.
QStringList names(const QAbstractItemModel &m)
{
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.index(r, 0).data(Qt::DisplayRole).toString();
    return out;
}

} // namespace

class SearchModelsTest : public QObject {
    Q_OBJECT

    CustomerListModel _customers;
    ItemListModel _items;

private slots:
    void initTestCase()
    {
        initTestProcess();
        // The gaps are deliberate: a phone of two blanks, an address of one blank and several
        // missing fields show that blank text is treated like no value.
        _customers.resetRows({
            customer(QStringLiteral("Abc Traders"), QStringLiteral("27AAPFU0939F1ZV"), QStringLiteral("9876543210"),
                     QStringLiteral("12 MG Road"), QStringLiteral("Pune"), QStringLiteral("411001")),
            customer(QStringLiteral("Asha Stores"), std::nullopt, QStringLiteral("  "), std::nullopt,
                     QStringLiteral("Nagpur"), std::nullopt),
            customer(QStringLiteral("Zenith Labs"), QStringLiteral("29ZZZZZ1111Z1Z1"), std::nullopt, QStringLiteral(" "),
                     std::nullopt, QStringLiteral("560001")),
        });
        // 8471 is the HSN of the mouse and also part of the cable's name, which lets one query
        // tell which of the two is searched.
        _items.resetRows({item(QStringLiteral("Mouse"), QStringLiteral("8471")),
                          item(QStringLiteral("MOUSE PAD"), QStringLiteral("3926")),
                          item(QStringLiteral("Pen"), QStringLiteral("9608")),
                          item(QStringLiteral("Cable 8471 spare"), QStringLiteral("8544"))});
    }

    void customerQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("empty lists all in order")
            << QString() << QStringList{"Abc Traders", "Asha Stores", "Zenith Labs"};
        // The second hit comes from inside a word: "ab" is in "Labs".
        QTest::newRow("name, any case") << QStringLiteral("AB") << QStringList{"Abc Traders", "Zenith Labs"};
        QTest::newRow("part of a pincode") << QStringLiteral("4110") << QStringList{"Abc Traders"};
        QTest::newRow("city through the address text") << QStringLiteral("nagp") << QStringList{"Asha Stores"};
        QTest::newRow("address joined with comma") << QStringLiteral("road, pune") << QStringList{"Abc Traders"};
        QTest::newRow("gstin although the hint does not say so") << QStringLiteral("29zzz") << QStringList{"Zenith Labs"};
        QTest::newRow("phone") << QStringLiteral("5432") << QStringList{"Abc Traders"};
        // The name ends in "Traders" and the GSTIN starts with 27, so this would match if the
        // fields were searched as one run of text.
        QTest::newRow("never across two fields") << QStringLiteral("traders27") << QStringList{};
        // With a blank address and no city, the address text of Zenith Labs is just "560001",
        // which would follow "Labs" directly if the two were joined.
        QTest::newRow("never across name and address") << QStringLiteral("labs560") << QStringList{};
        // The blank before "Stores" makes the match. Trimmed to "s", the query would find all
        // three customers.
        QTest::newRow("blank query is not trimmed") << QStringLiteral(" s") << QStringList{"Asha Stores"};
        QTest::newRow("nothing") << QStringLiteral("qqq") << QStringList{};
    }
    void customerQuery()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        CustomerSearchModel m;
        // Attached before the source and the query are set, so the changes both of them cause are
        // checked for consistent model signals too.
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setSource(&_customers);
        m.setQuery(query);
        QCOMPARE(names(m), found);
        QCOMPARE(m.count(), found.size());
    }

    void customerRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("taxLine");
        QTest::newRow("full") << 0 << "A" << "9876543210  •  12 MG Road, Pune, 411001" << "27AAPFU0939F1ZV • 27";
        QTest::newRow("blank phone, city only") << 1 << "A" << "Phone not provided  •  Nagpur" << "Unregistered • 27";
        QTest::newRow("blank address") << 2 << "Z" << "Phone not provided  •  560001" << "29ZZZZZ1111Z1Z1 • 27";
    }
    void customerRows()
    {
        QFETCH(int, row);
        CustomerSearchModel m;
        m.setSource(&_customers);
        // Without a query the rows stand as in the source list, so the row number picks the
        // customer directly.
        const QModelIndex ix = m.index(row, 0);
        // QTEST compares with the named column of the current data row, which is why these columns
        // are not fetched above.
        QTEST(ix.data(CustomerSearchModel::InitialRole).toString(), "initial");
        QTEST(ix.data(CustomerSearchModel::ContactRole).toString(), "contact");
        QTEST(ix.data(CustomerSearchModel::TaxLineRole).toString(), "taxLine");
    }

    void addressTextLeavesOutBlanks()
    {
        Customer c = customer(QStringLiteral("X"), {}, {}, QStringLiteral("  "), QStringLiteral(" "), {});
        QCOMPARE(CustomerSearchModel::addressFor(c), QString());
        c.city = QStringLiteral(" Pune ");
        c.pincode = QStringLiteral("411001");
        // Blank parts are left out, but a part that is kept is not trimmed: " Pune " and "411001"
        // joined by ", " give " Pune , 411001".
        QCOMPARE(CustomerSearchModel::addressFor(c), QStringLiteral(" Pune , 411001"));
    }

    // The keys follow the list: a customer added later is found by the same query.
    void keysFollowTheSourceList()
    {
        CustomerListModel list;
        list.resetRows({customer(QStringLiteral("Abc"), {}, {}, {}, {}, {})});
        CustomerSearchModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setSource(&list);
        m.setQuery(QStringLiteral("kol"));
        QCOMPARE(m.count(), 0);
        list.appendRow(customer(QStringLiteral("Ravi"), {}, {}, {}, QStringLiteral("Kolkata"), {}));
        QCOMPARE(names(m), QStringList{"Ravi"});
        // A row that did not match before now does, and must come in ahead of Ravi, in source
        // order, not at the end.
        list.replaceRow(0, customer(QStringLiteral("Abc Kolhapur"), {}, {}, {}, {}, {}));
        QCOMPARE(names(m), (QStringList{"Abc Kolhapur", "Ravi"}));
        // The index is one of the source list, where Ravi is still row 1.
        list.removeRowAt(1);
        QCOMPARE(names(m), QStringList{"Abc Kolhapur"});
    }

    void itemQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("mou finds both") << QStringLiteral("mou") << QStringList{"Mouse", "MOUSE PAD"};
        QTest::newRow("hsn only through the name") << QStringLiteral("8471") << QStringList{"Cable 8471 spare"};
        QTest::newRow("trailing blank is kept") << QStringLiteral("pen ") << QStringList{};
        QTest::newRow("empty lists all") << QString() << QStringList{"Mouse", "MOUSE PAD", "Pen", "Cable 8471 spare"};
    }
    void itemQuery()
    {
        QFETCH(QString, query);
        QFETCH(QStringList, found);
        ItemSearchModel m;
        QAbstractItemModelTester tester(&m, QAbstractItemModelTester::FailureReportingMode::QtTest);
        m.setSource(&_items);
        m.setQuery(query);
        QCOMPARE(names(m), found);
        // itemAt takes a row of the filtered list, so it must agree with the names shown there and
        // not with the source rows.
        for (int r = 0; r < m.rowCount(); ++r)
            QCOMPARE(m.itemAt(r)->itemName, found.at(r));
        // One past the last row gives null. For a query that finds nothing this is row 0.
        QVERIFY(!m.itemAt(m.rowCount()));
    }
};

// The models need no window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(SearchModelsTest)
#include "search_models_test.moc"
