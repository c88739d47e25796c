/*
 * Defines the app's navigation menu as groups of items, each item carrying the screen it opens and
 * the extra keys that count as being on it. The tree is built anew on each call to appNavGroups,
 * so its labels are translated at that moment and nothing has to be refreshed here after a
 * language change. For display, toMap flattens a group and its items into maps and marks what is
 * current from the key passed in. To open a screen, appNavItem finds the full item by its key.
 */
#include "app_nav_groups.h"

#include "l10n/app_translations.h"

#include <algorithm>
#include "models/record_enums.h"
#include "views/navigator.h"

namespace {

// The name serves twice: it is kept as it stands for toMap, and with ".qml" added it gives the
// URL. It therefore has to match the QML file's name exactly.
AppNavScreen screen(const QString &name, const QVariantMap &properties = {})
{
    return {name, Navigator::screenUrl(name + QStringLiteral(".qml")), properties};
}

// Estimates, credit notes and debit notes share one view, and this property is what tells them
// apart. The enum is passed as a plain int, so QML compares it with numbers.
AppNavScreen documentList(DocumentType type)
{
    return screen(QStringLiteral("DocumentsListView"), {{QStringLiteral("documentType"), int(type)}});
}

// The aliases are further keys, such as those of detail screens, under which this item should
// still show as current. Label, screen and aliases are taken by value so that they can be moved
// into the item.
AppNavItem item(const char *key, QString label, const char *icon, AppNavScreen builder, QStringList aliases = {})
{
    return {QString::fromLatin1(key), std::move(label), QString::fromLatin1(icon), std::move(builder),
            std::move(aliases)};
}

} // namespace

// Keys are compared exactly and with case. "invoice_detail" matches the sales_documents item
// through its aliases, so the menu stays lit while a single invoice is open.
bool AppNavItem::matches(const QString &currentKey) const
{
    return currentKey == key || aliases.contains(currentKey);
}

// Carries only the screen's name. The URL and the start properties stay behind in the item, and
// appNavItem gives access to them by the "key" sent here.
QVariantMap AppNavItem::toMap(const QString &currentKey) const
{
    return {
        {QStringLiteral("key"), key},
        {QStringLiteral("label"), label},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("screen"), builder.name},
        {QStringLiteral("current"), matches(currentKey)},
    };
}

// A group is active through its items alone: its own key is not compared, and a group without
// items is never active. The key "purchases" names a group but no item, so it activates nothing.
bool AppNavGroup::contains(const QString &currentKey) const
{
    return std::any_of(items.cbegin(), items.cend(), [&](const AppNavItem &i) { return i.matches(currentKey); });
}

QVariantMap AppNavGroup::toMap(const QString &currentKey) const
{
    QVariantList children;
    for (const AppNavItem &i : items)
        children << i.toMap(currentKey);
    const bool active = contains(currentKey);
    // For the key "estimates" the bills group is active, shows its children and opens Sales on a
    // tap, since its first item is not the current one. For "invoice_detail" the first item
    // matches, so a tap opens nothing. For "customer_detail" the customers group is active but
    // shows no children, as it has a single item.
    return {
        {QStringLiteral("key"), key},
        {QStringLiteral("label"), label},
        {QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("icon"), icon},
        {QStringLiteral("active"), active},
        // Child tiles show under the active group only, and only when there is more than one.
        {QStringLiteral("showsChildren"), active && items.size() >= 2},
        // Tapping the group opens its first screen, unless that screen is the one on show.
        {QStringLiteral("opensOnTap"), !items.isEmpty() && !items.first().matches(currentKey)},
        {QStringLiteral("items"), children},
    };
}

// Order matters here: groups and items appear as listed, and the first item of a group is the
// screen a tap on the group opens. Item keys and aliases should stay unique across all groups,
// because a shared one would mark two items as current and appNavItem returns only the first with
// a given key. Group keys are separate, so "home" can name both a group and its item.
QList<AppNavGroup> appNavGroups()
{
    return {
        {QStringLiteral("home"),
         AppTranslations::tr("Home"),
         AppTranslations::tr("Today at a glance"),
         QStringLiteral("house"),
         {item("home", AppTranslations::tr("Home"), "house", screen(QStringLiteral("HomeView")))}},
        {QStringLiteral("bills"),
         AppTranslations::tr("Bills"),
         AppTranslations::tr("Invoices, estimates, challans"),
         QStringLiteral("receipt_long"),
         {
             item("sales_documents", AppTranslations::tr("Sales"), "receipt_long",
                  screen(QStringLiteral("SalesDocumentsView"), {{QStringLiteral("initialTab"), 0}}),
                  {QStringLiteral("invoices"), QStringLiteral("billing"), QStringLiteral("invoice_detail"),
                   QStringLiteral("sales")}),
             item("estimates", AppTranslations::tr("Estimates"), "request_quote",
                  documentList(DocumentType::ESTIMATE)),
             item("credit_notes", AppTranslations::tr("Credit Notes"), "document_return",
                  documentList(DocumentType::CREDIT_NOTE), {QStringLiteral("credit_note_detail")}),
             item("debit_notes", AppTranslations::tr("Debit Notes"), "document_add",
                  documentList(DocumentType::DEBIT_NOTE), {QStringLiteral("debit_note_detail")}),
             item("imported_sales_orders", AppTranslations::tr("Imported Sales Orders"), "cloud_download",
                  screen(QStringLiteral("ImportedSalesOrdersView"))),
             item("bulk_invoice_pdfs", AppTranslations::tr("Invoice PDFs"), "pdf_file",
                  screen(QStringLiteral("BulkInvoicePdfView"))),
             item("export", AppTranslations::tr("Export"), "file_download",
                  screen(QStringLiteral("ExportInvoicesView"))),
         }},
        {QStringLiteral("customers"),
         AppTranslations::tr("Customers"),
         AppTranslations::tr("Who owes you"),
         QStringLiteral("people"),
         {item("customers", AppTranslations::tr("Customers"), "people",
               screen(QStringLiteral("CustomerView"),
                      {{QStringLiteral("openAddDialog"), false}, {QStringLiteral("embedded"), false}}),
               {QStringLiteral("customer_detail")})}},
        {QStringLiteral("items"),
         AppTranslations::tr("Items & stock"),
         AppTranslations::tr("Products, prices, stock"),
         QStringLiteral("inventory"),
         {item("items", AppTranslations::tr("Products"), "inventory",
               screen(QStringLiteral("ItemsView"), {{QStringLiteral("openAddDialog"), false}}))}},
        {QStringLiteral("purchases"),
         AppTranslations::tr("Purchases"),
         AppTranslations::tr("Suppliers and their bills"),
         QStringLiteral("local_shipping"),
         {
             item("suppliers", AppTranslations::tr("Suppliers"), "storefront",
                  screen(QStringLiteral("SupplierView"), {{QStringLiteral("openAddDialog"), false}})),
             item("purchase_orders", AppTranslations::tr("Purchase Orders"), "shopping_bag",
                  screen(QStringLiteral("PurchaseOrderView"))),
             item("purchase_invoices", AppTranslations::tr("Purchase Invoices"), "receipt",
                  screen(QStringLiteral("PurchaseInvoiceView"))),
         }},
        {QStringLiteral("expenses"),
         AppTranslations::tr("Expenses & salary"),
         AppTranslations::tr("Shop costs and staff pay"),
         QStringLiteral("wallet"),
         {
             item("expenses", AppTranslations::tr("Expenses"), "money_off",
                  screen(QStringLiteral("ExpensesView"))),
             item("salary", AppTranslations::tr("Payroll"), "payments", screen(QStringLiteral("SalaryView"))),
         }},
        {QStringLiteral("reports"),
         AppTranslations::tr("Reports"),
         AppTranslations::tr("GST, profit, payments"),
         QStringLiteral("bar_chart"),
         {
             item("pnl", AppTranslations::tr("Profit & Loss"), "bar_chart",
                  screen(QStringLiteral("ProfitLossView"))),
             item("gstr", AppTranslations::tr("GST Reports"), "pdf_file",
                  screen(QStringLiteral("GstrReportsView"))),
             item("ledger", AppTranslations::tr("Payment Ledger"), "account_balance",
                  screen(QStringLiteral("PaymentLedgerView"))),
             item("audit", AppTranslations::tr("Audit Log"), "history",
                  screen(QStringLiteral("AuditLogView"))),
         }},
        {QStringLiteral("messages"),
         AppTranslations::tr("Messages"),
         AppTranslations::tr("WhatsApp reminders, wallet"),
         QStringLiteral("chat"),
         {item("wallet", AppTranslations::tr("Wallet & Messages"), "wallet",
               screen(QStringLiteral("WalletView")))}},
        {QStringLiteral("settings"),
         AppTranslations::tr("Settings"),
         AppTranslations::tr("Business, templates, backup"),
         QStringLiteral("settings"),
         {
             item("settings", AppTranslations::tr("Settings"), "settings",
                  screen(QStringLiteral("SettingsView"))),
             item("templates", AppTranslations::tr("Templates"), "style",
                  screen(QStringLiteral("InvoiceTemplatesView"))),
         }},
    };
}

// Looks at main keys only, so the alias "invoices" finds nothing although matches accepts it. The
// item is returned as a copy because the tree it comes from is gone after the call.
std::optional<AppNavItem> appNavItem(const QString &itemKey)
{
    // Each lookup builds and translates the whole tree again, so a caller that needs several items
    // does better to keep one list. The temporary list lives until the outer loop ends, which
    // keeps the references valid.
    for (const AppNavGroup &g : appNavGroups())
        for (const AppNavItem &i : g.items)
            if (i.key == itemKey)
                return i;
    return std::nullopt;
}
