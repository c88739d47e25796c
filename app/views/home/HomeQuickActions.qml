import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The quick actions card: ten tiles that lead to the everyday screens, 2 to 5 to a row (one per 190
// of width), all of one width.
AppCard {
    id: root

    HomeNav { id: nav }
    objectName: "home.quickActions"
    padding: 20

    required property HomeDashboard dashboard
    readonly property int columns: Math.max(2, Math.min(5, Math.floor(availableWidth / 190)))
    readonly property real _tileWidth: (availableWidth - 12 * (columns - 1)) / columns

    ColumnLayout {
        width: root.availableWidth
        spacing: 4

        Label {
            Layout.fillWidth: true
            text: qsTranslate("AppTranslations", "Quick actions")
            font.pixelSize: 16
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            Layout.fillWidth: true
            Layout.bottomMargin: 12
            text: qsTranslate("AppTranslations", "Everything you do every day, one click away")
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
            wrapMode: Text.WordWrap
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12

            QuickActionTile {
                objectName: "home.action.newInvoice"
                width: root._tileWidth
                iconName: "receipt_long"
                accent: "#F06A32"
                title: qsTranslate("AppTranslations", "New Invoice")
                subtitle: qsTranslate("AppTranslations", "Bill a customer")
                onClicked: nav.newInvoice()
            }
            QuickActionTile {
                objectName: "home.action.addCustomer"
                width: root._tileWidth
                iconName: "people"
                accent: "#2563EB"
                title: qsTranslate("AppTranslations", "Add Customer")
                subtitle: qsTranslate("AppTranslations", "New party")
                onClicked: nav.replace("CustomerView", {openAddDialog: true, embedded: false})
            }
            QuickActionTile {
                objectName: "home.action.addItem"
                width: root._tileWidth
                iconName: "inventory"
                accent: "#7C3AED"
                title: qsTranslate("AppTranslations", "Add Item")
                subtitle: qsTranslate("AppTranslations", "Product or service")
                onClicked: nav.replace("ItemsView", {openAddDialog: true})
            }
            QuickActionTile {
                objectName: "home.action.addStock"
                width: root._tileWidth
                iconName: "add_circle"
                accent: "#0891B2"
                title: qsTranslate("AppTranslations", "Add Stock")
                subtitle: qsTranslate("AppTranslations", "Record stock received")
                onClicked: nav.addStock()
            }
            QuickActionTile {
                objectName: "home.action.addSupplier"
                width: root._tileWidth
                iconName: "local_shipping"
                accent: "#0D9488"
                title: qsTranslate("AppTranslations", "Add Supplier")
                subtitle: qsTranslate("AppTranslations", "New vendor")
                onClicked: nav.replace("SupplierView", {openAddDialog: true})
            }
            QuickActionTile {
                objectName: "home.action.customers"
                width: root._tileWidth
                iconName: "people"
                accent: "#4F46E5"
                title: qsTranslate("AppTranslations", "Customers")
                subtitle: root.dashboard.customerCount === 1 ? qsTranslate("AppTranslations", "1 party")
                        : Tr.fill(qsTranslate("AppTranslations", "@count parties"), {count: root.dashboard.customerCount})
                onClicked: nav.replace("CustomerView", {openAddDialog: false, embedded: false})
            }
            QuickActionTile {
                objectName: "home.action.collect"
                width: root._tileWidth
                iconName: "currency_rupee"
                accent: "#DC2626"
                title: qsTranslate("AppTranslations", "Collect")
                subtitle: root.dashboard.unpaidCount > 0
                          ? Tr.fill(qsTranslate("AppTranslations", "@unpaid unpaid · @currencyFormat"),
                                    {unpaid: root.dashboard.unpaidCount, currencyFormat: root.dashboard.toCollectText})
                          : qsTranslate("AppTranslations", "Nothing pending")
                onClicked: nav.dueInvoices()
            }
            QuickActionTile {
                objectName: "home.action.stock"
                width: root._tileWidth
                iconName: "inventory"
                accent: root.dashboard.lowStockCount > 0 ? "#EB5C10" : "#16A34A"
                title: qsTranslate("AppTranslations", "Stock")
                subtitle: root.dashboard.lowStockCount > 0
                          ? Tr.fill(qsTranslate("AppTranslations", "@low running low"), {low: root.dashboard.lowStockCount})
                          : root.dashboard.itemCount === 1 ? qsTranslate("AppTranslations", "1 item")
                          : Tr.fill(qsTranslate("AppTranslations", "@count items"), {count: root.dashboard.itemCount})
                onClicked: nav.replace("ItemsView", {openAddDialog: false})
            }
            QuickActionTile {
                objectName: "home.action.suppliers"
                width: root._tileWidth
                iconName: "storefront"
                accent: "#0F766E"
                title: qsTranslate("AppTranslations", "Suppliers")
                subtitle: qsTranslate("AppTranslations", "All vendors")
                onClicked: nav.replace("SupplierView", {openAddDialog: false})
            }
            QuickActionTile {
                objectName: "home.action.reports"
                width: root._tileWidth
                iconName: "bar_chart"
                accent: "#9333EA"
                title: qsTranslate("AppTranslations", "Reports")
                subtitle: qsTranslate("AppTranslations", "Profit & loss")
                onClicked: nav.replace("ProfitLossView")
            }
        }
    }
}
