/*
 * Holds the navigation table that appNavGroups() builds to a hand-written copy of its order,
 * texts, screens, inputs and aliases, so a change to the table has to be repeated here. The later
 * tests ask how a screen's current key is resolved: an item matches by its own key or an alias,
 * its group contains the key, and SidebarController turns that into the active group, the current
 * item and the tiles that open on a tap. Item keys tie these tests together, since the same
 * strings name table rows, highlights and document lists. No window is opened.
 */
#include "support/test_env.h"

#include "controllers/sidebar_controller.h"
#include "models/record_enums.h"
#include "utils/registry.h"
#include "views/navigation/app_nav_groups.h"

#include <QSignalSpy>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace {

// Searches the controller's maps by their "key" entry and returns an empty map if none fits.
// Reading an entry of that empty map gives an invalid QVariant, whose toBool() is false.
QVariantMap groupOf(const QVariantList &groups, const QString &key)
{
    for (const QVariant &g : groups)
        if (g.toMap().value(u"key"_s) == key)
            return g.toMap();
    return {};
}

} // namespace

// Answers a few texts in Hindi, as a loaded language table would.
class HindiLabels : public QTranslator {
public:
    // Goes by the source text alone and ignores context, disambiguation and plural count. One
    // answer for "Home" therefore reaches both the group label and the item label, wherever they
    // are looked up.
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "Home") == 0)
            return u"होम"_s;
        if (qstrcmp(sourceText, "Today at a glance") == 0)
            return u"आज एक नज़र में"_s;
        // A null string tells Qt that this translator has no answer, so the lookup moves on and
        // ends at the English source text.
        return {};
    }
    // No file is loaded, so the base class would call itself empty, and installTranslator()
    // returns false and sends no language change event for an empty translator.
    bool isEmpty() const override { return false; }
};

class NavGroupsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { initTestProcess(); }
    // Runs after each test function and after each data row, so nothing registered in one run is
    // found by the next.
    void cleanup() { Registry::clear(); }

    void groupsInOrder()
    {
        const QList<AppNavGroup> groups = appNavGroups();
        // Each row is key, label, subtitle and item count. The count is text so that a row fits in
        // one QStringList, which is why the size goes through QString::number() below. The counts
        // 1+7+1+1+3+2+4+1+2 add up to the 22 screens checked further down.
        const QList<QStringList> expected{
            {u"home"_s, u"Home"_s, u"Today at a glance"_s, u"1"_s},
            {u"bills"_s, u"Bills"_s, u"Invoices, estimates, challans"_s, u"7"_s},
            {u"customers"_s, u"Customers"_s, u"Who owes you"_s, u"1"_s},
            {u"items"_s, u"Items & stock"_s, u"Products, prices, stock"_s, u"1"_s},
            {u"purchases"_s, u"Purchases"_s, u"Suppliers and their bills"_s, u"3"_s},
            {u"expenses"_s, u"Expenses & salary"_s, u"Shop costs and staff pay"_s, u"2"_s},
            {u"reports"_s, u"Reports"_s, u"GST, profit, payments"_s, u"4"_s},
            {u"messages"_s, u"Messages"_s, u"WhatsApp reminders, wallet"_s, u"1"_s},
            {u"settings"_s, u"Settings"_s, u"Business, templates, backup"_s, u"2"_s},
        };
        // A failed QCOMPARE returns from the function, so the loop below cannot index past the end
        // of either list.
        QCOMPARE(groups.size(), expected.size());
        for (qsizetype i = 0; i < groups.size(); ++i) {
            QCOMPARE(groups[i].key, expected[i][0]);
            QCOMPARE(groups[i].label, expected[i][1]);
            QCOMPARE(groups[i].subtitle, expected[i][2]);
            QCOMPARE(QString::number(groups[i].items.size()), expected[i][3]);
            QVERIFY(!groups[i].icon.isEmpty());
        }
    }

    // Labels are looked up each time the table is built; keys never change.
    void labelsFollowTheLanguageOnTheNextBuild()
    {
        HindiLabels hindi;
        QCoreApplication::installTranslator(&hindi);
        const QList<AppNavGroup> translated = appNavGroups();
        // Taken out before the checks, because a failing check would leave the function at once.
        // The table built above keeps its Hindi texts, since they were looked up while it was
        // being built.
        QCoreApplication::removeTranslator(&hindi);
        QCOMPARE(translated.first().key, u"home"_s);
        QCOMPARE(translated.first().label, u"होम"_s);
        QCOMPARE(translated.first().subtitle, u"आज एक नज़र में"_s);
        QCOMPARE(translated.first().items.first().label, u"होम"_s);
        QCOMPARE(translated.first().items.first().key, u"home"_s);
        // A fresh build after the removal is English again, so no label is cached between builds.
        QCOMPARE(appNavGroups().first().label, u"Home"_s);
    }

    void itemsInOrder_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariantMap>("inputs");
        QTest::addColumn<QStringList>("aliases");

        const QVariantMap none;
        // The property map expected for the screens that share DocumentsListView: the enum goes in
        // as its integer value.
        const auto docs = [](DocumentType t) { return QVariantMap{{u"documentType"_s, int(t)}}; };
        const QVariantMap noDialog{{u"openAddDialog"_s, false}};
        // The struct lets a row be written in one brace list; the loop at the end turns it into a
        // QTest row.
        struct Row {
            const char *group;
            int position;
            const char *key, *label, *screen;
            QVariantMap inputs;
            QStringList aliases;
        };
        const QList<Row> rows{
            {"home", 0, "home", "Home", "HomeView", none, {}},
            {"bills", 0, "sales_documents", "Sales", "SalesDocumentsView", {{u"initialTab"_s, 0}},
             {u"invoices"_s, u"billing"_s, u"invoice_detail"_s, u"sales"_s}},
            {"bills", 1, "estimates", "Estimates", "DocumentsListView", docs(DocumentType::ESTIMATE), {}},
            {"bills", 2, "credit_notes", "Credit Notes", "DocumentsListView", docs(DocumentType::CREDIT_NOTE),
             {u"credit_note_detail"_s}},
            {"bills", 3, "debit_notes", "Debit Notes", "DocumentsListView", docs(DocumentType::DEBIT_NOTE),
             {u"debit_note_detail"_s}},
            {"bills", 4, "imported_sales_orders", "Imported Sales Orders", "ImportedSalesOrdersView", none, {}},
            {"bills", 5, "bulk_invoice_pdfs", "Invoice PDFs", "BulkInvoicePdfView", none, {}},
            {"bills", 6, "export", "Export", "ExportInvoicesView", none, {}},
            {"customers", 0, "customers", "Customers", "CustomerView",
             {{u"openAddDialog"_s, false}, {u"embedded"_s, false}}, {u"customer_detail"_s}},
            {"items", 0, "items", "Products", "ItemsView", noDialog, {}},
            {"purchases", 0, "suppliers", "Suppliers", "SupplierView", noDialog, {}},
            {"purchases", 1, "purchase_orders", "Purchase Orders", "PurchaseOrderView", none, {}},
            {"purchases", 2, "purchase_invoices", "Purchase Invoices", "PurchaseInvoiceView", none, {}},
            {"expenses", 0, "expenses", "Expenses", "ExpensesView", none, {}},
            {"expenses", 1, "salary", "Payroll", "SalaryView", none, {}},
            {"reports", 0, "pnl", "Profit & Loss", "ProfitLossView", none, {}},
            {"reports", 1, "gstr", "GST Reports", "GstrReportsView", none, {}},
            {"reports", 2, "ledger", "Payment Ledger", "PaymentLedgerView", none, {}},
            {"reports", 3, "audit", "Audit Log", "AuditLogView", none, {}},
            {"messages", 0, "wallet", "Wallet & Messages", "WalletView", none, {}},
            {"settings", 0, "settings", "Settings", "SettingsView", none, {}},
            {"settings", 1, "templates", "Templates", "InvoiceTemplatesView", none, {}},
        };
        // The item key doubles as the row's tag, so a failure names the item. That works because
        // keys are unique across the whole table, not just within a group.
        for (const Row &r : rows)
            QTest::newRow(r.key) << QString::fromLatin1(r.group) << r.position << QString::fromLatin1(r.key)
                                 << QString::fromLatin1(r.label) << QString::fromLatin1(r.screen) << r.inputs
                                 << r.aliases;
    }
    // Finds the group by key but the item by position, so swapping two items within a group fails
    // even if their contents are unchanged.
    void itemsInOrder()
    {
        QFETCH(QString, group);
        QFETCH(int, position);
        QFETCH(QString, key);
        QFETCH(QString, label);
        QFETCH(QString, screen);
        QFETCH(QVariantMap, inputs);
        QFETCH(QStringList, aliases);

        const QList<AppNavGroup> groups = appNavGroups();
        const auto g = std::find_if(groups.cbegin(), groups.cend(), [&](const AppNavGroup &x) { return x.key == group; });
        // Both checks return on failure and so guard the dereference and the at() call that
        // follow.
        QVERIFY(g != groups.cend());
        QVERIFY(position < g->items.size());
        const AppNavItem &item = g->items.at(position);
        QCOMPARE(item.key, key);
        QCOMPARE(item.label, label);
        QCOMPARE(item.builder.name, screen);
        // The address is derived from the screen name: "HomeView" must point at HomeView.qml in
        // the resource folder for views. An item whose name and file differ would fail here.
        QCOMPARE(item.builder.url, QUrl(u"qrc:/Tarvellon/views/"_s + screen + u".qml"_s));
        // The whole map is compared, so a property too many fails just as a missing one does.
        QCOMPARE(item.builder.properties, inputs);
        QCOMPARE(item.aliases, aliases);
        // The icon's value is left open; it just has to be set.
        QVERIFY(!item.icon.isEmpty());
    }

    // The first count notices an item added or lost, the second, after duplicates are dropped, a
    // key used twice. A new screen needs the number changed in both places and a row in
    // itemsInOrder_data().
    void twentyTwoScreensWithUniqueKeys()
    {
        QStringList keys;
        for (const AppNavGroup &g : appNavGroups())
            for (const AppNavItem &i : g.items)
                keys << i.key;
        QCOMPARE(keys.size(), 22);
        keys.removeDuplicates();
        QCOMPARE(keys.size(), 22);
    }

    void matchesAndContains_data()
    {
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<QString>("matchingItem"); // "" for none
        QTest::addColumn<QString>("containingGroup");

        // "billing" is no item's own key; it leads to Sales through that item's aliases, and from
        // there to the Bills group.
        QTest::newRow("billing: alias of Sales") << "billing" << "sales_documents" << "bills";
        QTest::newRow("invoices: alias of Sales") << "invoices" << "sales_documents" << "bills";
        QTest::newRow("proforma matches nothing") << "proforma" << "" << "";
        QTest::newRow("challans matches nothing") << "challans" << "" << "";
        QTest::newRow("sales_documents: its own key") << "sales_documents" << "sales_documents" << "bills";
        QTest::newRow("estimates") << "estimates" << "estimates" << "bills";
        QTest::newRow("credit_note_detail") << "credit_note_detail" << "credit_notes" << "bills";
        QTest::newRow("customer_detail") << "customer_detail" << "customers" << "customers";
        QTest::newRow("case counts: Billing") << "Billing" << "" << "";
        // Group and item keys are separate: "bills" names a group, but none of its items.
        // "customers" works as a current key because an item bears that key too.
        QTest::newRow("group key alone is not an item: bills") << "bills" << "" << "";
        QTest::newRow("empty key") << "" << "" << "";
    }
    void matchesAndContains()
    {
        QFETCH(QString, currentKey);
        QFETCH(QString, matchingItem);
        QFETCH(QString, containingGroup);

        // All hits are gathered instead of stopping at the first, so a key claimed by two items or
        // two groups shows up as a list of two and fails.
        QStringList matching, containing;
        for (const AppNavGroup &g : appNavGroups()) {
            if (g.contains(currentKey))
                containing << g.key;
            for (const AppNavItem &i : g.items)
                if (i.matches(currentKey))
                    matching << i.key;
        }
        // An empty expectation has to become an empty list; a list holding one empty string would
        // not equal it.
        QCOMPARE(matching, matchingItem.isEmpty() ? QStringList{} : QStringList{matchingItem});
        QCOMPARE(containing, containingGroup.isEmpty() ? QStringList{} : QStringList{containingGroup});
    }

    // What each screen's sidebar highlights and which taps open something.
    void highlightPerScreenKey_data()
    {
        QTest::addColumn<QString>("currentKey");
        QTest::addColumn<QString>("activeGroup");
        QTest::addColumn<QString>("currentItem");
        QTest::addColumn<bool>("childTiles");
        // Speaks of the active group's tile, or of the Bills tile if no group is active.
        QTest::addColumn<bool>("groupTapOpens");

        // "billing" is an alias of Sales, the first item in Bills. Tapping Bills would open the
        // screen that is already current, so it opens nothing. On "estimates" the same tap leads
        // back to Sales and does open.
        QTest::newRow("New Invoice (billing)") << "billing" << "bills" << "sales_documents" << true << false;
        QTest::newRow("Sales hub") << "sales_documents" << "bills" << "sales_documents" << true << false;
        QTest::newRow("Estimates") << "estimates" << "bills" << "estimates" << true << true;
        QTest::newRow("pro-forma list") << "proforma" << "" << "" << false << true;
        // Child tiles are expected only for an active group with more than one item; Customers has
        // one, so the group tile stands alone.
        QTest::newRow("Customers: single item") << "customers" << "customers" << "customers" << false << false;
        QTest::newRow("Home: single item") << "home" << "home" << "home" << false << false;
        QTest::newRow("Payroll") << "salary" << "expenses" << "salary" << true << true;
        QTest::newRow("Templates") << "templates" << "settings" << "templates" << true << true;
    }
    void highlightPerScreenKey()
    {
        QFETCH(QString, currentKey);
        QFETCH(QString, activeGroup);
        QFETCH(QString, currentItem);
        QFETCH(bool, childTiles);
        QFETCH(bool, groupTapOpens);

        SidebarController sidebar(nullptr);
        const QVariantList groups = sidebar.groups(currentKey);
        // All nine groups come back whatever the current key, even for "proforma", which
        // highlights none.
        QCOMPARE(groups.size(), 9);
        // Keys are collected over all groups, and items over inactive groups as well, so a second
        // highlight anywhere makes a list too long and fails.
        QStringList active, current, showing;
        for (const QVariant &g : groups) {
            const QVariantMap m = g.toMap();
            if (m.value(u"active"_s).toBool())
                active << m.value(u"key"_s).toString();
            if (m.value(u"showsChildren"_s).toBool())
                showing << m.value(u"key"_s).toString();
            for (const QVariant &i : m.value(u"items"_s).toList())
                if (i.toMap().value(u"current"_s).toBool())
                    current << i.toMap().value(u"key"_s).toString();
        }
        QCOMPARE(active, activeGroup.isEmpty() ? QStringList{} : QStringList{activeGroup});
        QCOMPARE(current, currentItem.isEmpty() ? QStringList{} : QStringList{currentItem});
        QCOMPARE(showing, childTiles ? QStringList{activeGroup} : QStringList{});
        // The Bills group tile on this screen.
        if (activeGroup == u"bills"_s || activeGroup.isEmpty())
            QCOMPARE(groupOf(groups, u"bills"_s).value(u"opensOnTap"_s).toBool(), groupTapOpens);
        else
            QCOMPARE(groupOf(groups, activeGroup).value(u"opensOnTap"_s).toBool(), groupTapOpens);
    }

    void documentListKeys_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        // These keys feed the same matching as above: "invoices" is an alias of Sales,
        // "estimates", "credit_notes" and "debit_notes" are item keys, while "proforma" and
        // "challans" match nothing and leave the sidebar without a highlight.
        QTest::newRow("INVOICE") << int(DocumentType::INVOICE) << "invoices";
        QTest::newRow("ESTIMATE") << int(DocumentType::ESTIMATE) << "estimates";
        QTest::newRow("PROFORMA") << int(DocumentType::PROFORMA) << "proforma";
        QTest::newRow("DELIVERY_CHALLAN") << int(DocumentType::DELIVERY_CHALLAN) << "challans";
        QTest::newRow("CREDIT_NOTE") << int(DocumentType::CREDIT_NOTE) << "credit_notes";
        QTest::newRow("DEBIT_NOTE") << int(DocumentType::DEBIT_NOTE) << "debit_notes";
    }
    void documentListKeys()
    {
        QFETCH(int, type);
        QFETCH(QString, key);
        QCOMPARE(SidebarController::documentListKey(type), key);
    }

    // The More tab leaves out Home, Customers and Items & stock, so six of the nine groups remain,
    // in table order, with 7+3+2+4+1+2 = 19 of the 22 items.
    void moreTabSections()
    {
        SidebarController sidebar(nullptr);
        QStringList labels;
        QList<int> counts;
        for (const QVariant &s : sidebar.moreSections()) {
            labels << s.toMap().value(u"label"_s).toString();
            counts << int(s.toMap().value(u"items"_s).toList().size());
        }
        // The outer parentheses keep the preprocessor from splitting the braced list into macro
        // arguments at its commas.
        QCOMPARE(labels, (QStringList{u"Bills"_s, u"Purchases"_s, u"Expenses & salary"_s, u"Reports"_s,
                                      u"Messages"_s, u"Settings"_s}));
        QCOMPARE(counts, (QList<int>{7, 3, 2, 4, 1, 2}));
    }
};

// Supplies main() with an application object, which installing a translator needs. The include
// after it brings in the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(NavGroupsTest)
#include "nav_groups_test.moc"
