/*
 * Checks the rules that turn lists of menu entries into sheet rows, quick tiles and popup entries.
 * Entries are QVariantMaps inside QVariantLists; the helpers at the top build them and reduce a
 * result to its "value" keys, so that order and membership can be compared in one step. The sheet
 * and tile tests are driven by tables, while the popup test builds its maps by hand because it is
 * about keys that are left out.
 */
#include "support/test_env.h"

#include "views/navigation/app_menu_rules.h"

using namespace Qt::StringLiterals;

namespace {

// Always writes the "enabled" key, even when the caller leaves the argument out, so entries made
// here cannot show what happens when that key is missing.
QVariantMap entry(const QVariant &value, const QString &label, bool enabled = true)
{
    return {{u"value"_s, value}, {u"label"_s, label}, {u"enabled"_s, enabled}};
}

// Keeps the order and the length of the list. An entry without a "value" key gives an invalid
// QVariant rather than being skipped, so it shows up as a mismatch.
QVariantList values(const QVariantList &entries)
{
    QVariantList out;
    for (const QVariant &e : entries)
        out << e.toMap().value(u"value"_s);
    return out;
}

// The entries of an invoice row: its quick actions are listed among them too.
QVariantList invoiceRowEntries()
{
    return {entry(u"collect"_s, u"Collect Payment"_s), entry(u"pdf"_s, u"View PDF"_s),
            entry(u"whatsapp"_s, u"WhatsApp"_s), entry(u"edit"_s, u"Edit"_s), entry(u"delete"_s, u"Delete"_s)};
}

} // namespace

// The private slots are found and run by QtTest; a slot ending in _data supplies the rows for the
// slot named without that ending.
class AppMenuRulesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }

    void sheetDropsQuickActions_data()
    {
        QTest::addColumn<QVariantList>("items");
        QTest::addColumn<QVariantList>("quick");
        QTest::addColumn<QVariantList>("rows");

        // Entries are dropped when their value is also among the quick actions; the remaining ones
        // keep their order.
        QTest::newRow("invoice row: three quick actions")
            << invoiceRowEntries()
            << QVariantList{entry(u"collect"_s, u"Collect Payment"_s), entry(u"pdf"_s, u"View PDF"_s),
                            entry(u"whatsapp"_s, u"WhatsApp"_s)}
            << QVariantList{u"edit"_s, u"delete"_s};
        QTest::newRow("no quick actions: every entry") << invoiceRowEntries() << QVariantList{}
                                                       << QVariantList{u"collect"_s, u"pdf"_s, u"whatsapp"_s,
                                                                       u"edit"_s, u"delete"_s};
        // What is dropped depends on the quick list passed in, not on a fixed set of actions. With
        // no collect tile, the collect row must stay or the action could not be reached from the
        // sheet.
        QTest::newRow("paid invoice: no collect tile, collect row stays")
            << invoiceRowEntries()
            << QVariantList{entry(u"pdf"_s, u"View PDF"_s), entry(u"whatsapp"_s, u"WhatsApp"_s)}
            << QVariantList{u"collect"_s, u"edit"_s, u"delete"_s};
        // Values may be integers as well as strings. The dropped one is 0, so the match must not
        // treat 0 as "no value".
        QTest::newRow("whole-number values: the create menu")
            << QVariantList{entry(0, u"Tax Invoice"_s), entry(1, u"Pro-forma"_s), entry(2, u"Delivery Challan"_s)}
            << QVariantList{entry(0, u"Tax Invoice"_s)} << QVariantList{1, 2};
        QTest::newRow("all entries are quick actions: no rows")
            << QVariantList{entry(u"pdf"_s, u"View PDF"_s)} << QVariantList{entry(u"pdf"_s, u"View PDF"_s)}
            << QVariantList{};
    }
    void sheetDropsQuickActions()
    {
        QFETCH(QVariantList, items);
        QFETCH(QVariantList, quick);
        QFETCH(QVariantList, rows);
        // Only values and their order are compared; a changed label or flag in a row would not
        // fail here.
        QCOMPARE(values(AppMenuRules::sheetRows(items, quick)), rows);
    }

    void quickTiles_data()
    {
        QTest::addColumn<QVariantList>("quick");
        QTest::addColumn<QVariantList>("shown");
        QTest::addColumn<QList<bool>>("primary");
        QTest::addColumn<QList<bool>>("enabled");

        // The primary flag goes by position, not by action: collect has it here, and in the row
        // without collect the first tile, pdf, has it.
        QTest::newRow("three, first primary")
            << QVariantList{entry(u"collect"_s, u"Collect Payment"_s), entry(u"pdf"_s, u"View PDF"_s),
                            entry(u"whatsapp"_s, u"WhatsApp"_s)}
            << QVariantList{u"collect"_s, u"pdf"_s, u"whatsapp"_s} << QList<bool>{true, false, false}
            << QList<bool>{true, true, true};
        // The cap is three tiles, taken from the front, so 4 is left out.
        QTest::newRow("four: only the first three")
            << QVariantList{entry(1, u"a"_s), entry(2, u"b"_s), entry(3, u"c"_s), entry(4, u"d"_s)}
            << QVariantList{1, 2, 3} << QList<bool>{true, false, false} << QList<bool>{true, true, true};
        // A disabled entry keeps its tile and its place; only its enabled flag is false.
        QTest::newRow("WhatsApp without a phone number is disabled")
            << QVariantList{entry(u"pdf"_s, u"View PDF"_s), entry(u"whatsapp"_s, u"WhatsApp"_s, false)}
            << QVariantList{u"pdf"_s, u"whatsapp"_s} << QList<bool>{true, false} << QList<bool>{true, false};
        QTest::newRow("none") << QVariantList{} << QVariantList{} << QList<bool>{} << QList<bool>{};
    }
    void quickTiles()
    {
        QFETCH(QVariantList, quick);
        QFETCH(QVariantList, shown);
        QFETCH(QList<bool>, primary);
        QFETCH(QList<bool>, enabled);
        const QVariantList tiles = AppMenuRules::quickTiles(quick);
        QCOMPARE(values(tiles), shown);
        QList<bool> p, e;
        // Collects the flags in tile order so that each list is compared whole. A missing key
        // reads as false, so a tile that lost "enabled" fails wherever true is expected.
        for (const QVariant &t : tiles) {
            p << t.toMap().value(u"primary"_s).toBool();
            e << t.toMap().value(u"enabled"_s).toBool();
        }
        QCOMPARE(p, primary);
        QCOMPARE(e, enabled);
    }

    void popupListsEveryEntryWithDefaults()
    {
        // Written without entry() so that the first map has only a value and a label. The second
        // sets a colour and a divider, which must come through unchanged.
        const QVariantList items{QVariantMap{{u"value"_s, u"edit"_s}, {u"label"_s, u"Edit"_s}},
                                 QVariantMap{{u"value"_s, u"delete"_s}, {u"label"_s, u"Delete"_s},
                                             {u"color"_s, u"#DC2626"_s}, {u"dividerBefore"_s, true}}};
        const QVariantList popup = AppMenuRules::popupEntries(items);
        // The extra parentheses are needed: the preprocessor does not treat braces as grouping, so
        // the comma in the list would split the macro's arguments.
        QCOMPARE(values(popup), (QVariantList{u"edit"_s, u"delete"_s}));
        const QVariantMap edit = popup.at(0).toMap();
        QCOMPARE(edit.value(u"enabled"_s), QVariant(true));
        // Compared as a QVariant, not through toBool(): a missing key gives an invalid QVariant,
        // which toBool() would also turn into false. This way the default must really be present
        // in the map.
        QCOMPARE(edit.value(u"dividerBefore"_s), QVariant(false));
        QCOMPARE(edit.value(u"subtitle"_s), QVariant(QString()));
        QCOMPARE(popup.at(1).toMap().value(u"color"_s), QVariant(u"#DC2626"_s));
        QCOMPARE(popup.at(1).toMap().value(u"dividerBefore"_s), QVariant(true));
    }
};

// Unlike the guiless variant, QTEST_MAIN creates a GUI or widgets application object when the test
// is built with those Qt modules.
QTEST_MAIN(AppMenuRulesTest)
#include "app_menu_rules_test.moc"
