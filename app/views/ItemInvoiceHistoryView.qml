import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The sales invoices that hold one item, with only that item's share of each, under a summary; the
// bar's button opens the item's stock history.
NavScreen {
    id: root

    required property var item

    screenName: "ItemInvoiceHistoryView"
    currentKey: "items"
    title: qsTranslate("AppTranslations", "Item Invoice History")

    readonly property bool desktop: ResponsiveLayout.desktop
    readonly property alias screen: history

    ItemInvoiceHistoryScreen {
        id: history
        item: root.item
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.desktop ? 24 : 16) * Sizing.widthFactor
        spacing: 14

        RowLayout {
            Layout.fillWidth: true
            ToolButton {
                objectName: "itemHistory.back"
                visible: !root.narrow
                Accessible.name: qsTranslate("AppTranslations", "Back")
                contentItem: NavIcon { name: "arrow_back"; color: MyApp.theme.onSurface; size: 22 }
                onClicked: Navigator.pop()
            }
            Label {
                visible: !root.narrow
                Layout.fillWidth: true
                text: root.title
                font: MyApp.theme.titleLarge
                color: MyApp.theme.onSurface
            }
            Item { visible: root.narrow; Layout.fillWidth: true }
            PurchaseActionButton {
                objectName: "itemHistory.inventory"
                flat: true
                iconName: "inventory"
                text: root.desktop ? qsTranslate("AppTranslations", "Inventory History") : qsTranslate("AppTranslations", "Inventory")
                onClicked: Navigator.pushScreen("qrc:/Tarvellon/views/InventoryLogView.qml", {item: history.item}, "InventoryLogView")
            }
        }

        AppCard {
            Layout.fillWidth: true
            ColumnLayout {
                id: summary
                width: parent.width
                spacing: 12
                RowLayout {
                    spacing: 12
                    LeadingTile { icon: "inventory" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label { objectName: "itemHistory.name"; Layout.fillWidth: true; text: history.itemName; font: MyApp.theme.titleMedium; color: PurchaseColors.ink; elide: Text.ElideRight }
                        Label { visible: history.hsn !== ""; text: "HSN/SAC: " + history.hsn; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
                    }
                }
                Flow {
                    Layout.fillWidth: true
                    spacing: 32
                    Repeater {
                        model: [{label: qsTranslate("AppTranslations", "Invoices"), value: String(history.invoiceCount), name: "count"},
                                {label: qsTranslate("AppTranslations", "Quantity sold"), value: history.quantityText, name: "quantity"},
                                {label: qsTranslate("AppTranslations", "Item value"), value: history.valueText, name: "value"}]
                        ColumnLayout {
                            required property var modelData
                            spacing: 2
                            Label { text: modelData.label; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
                            Label { objectName: "itemHistory.summary." + modelData.name; text: modelData.value; font: MyApp.theme.titleMedium; color: PurchaseColors.ink }
                        }
                    }
                }
            }
        }

        ColumnLayout {
            spacing: 2
            Label { text: qsTranslate("AppTranslations", "Invoices containing this item"); font: MyApp.theme.titleSmall; color: PurchaseColors.ink }
            Label { text: qsTranslate("AppTranslations", "Only the selected item’s quantity and prices are shown."); font: MyApp.theme.bodySmall; color: PurchaseColors.muted; wrapMode: Text.WordWrap; Layout.fillWidth: true }
        }

        ListView {
            id: list
            objectName: "itemHistory.list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: count > 0
            clip: true
            spacing: root.desktop ? 0 : 12
            model: history.entries
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            header: root.desktop ? tableHeader : null
            delegate: ItemHistoryRow {
                width: list.width
                table: root.desktop
                onOpenRequested: Navigator.pushScreen(Navigator.screenUrl("InvoiceDetailView.qml"),
                                                      {invoice: history.invoiceAt(index)}, "InvoiceDetailView")
            }
        }

        Component {
            id: tableHeader
            ItemHistoryRow {
                width: list.width
                table: true
                heading: true
                index: -1
                invoiceNumber: qsTranslate("AppTranslations", "Invoice no.")
                customer: qsTranslate("AppTranslations", "Customer")
                dateText: qsTranslate("AppTranslations", "Date")
                quantityText: qsTranslate("AppTranslations", "Quantity")
                unitPriceText: qsTranslate("AppTranslations", "Unit price")
                totalText: qsTranslate("AppTranslations", "Item total")
                statusText: qsTranslate("AppTranslations", "Payment")
                statusColor: PurchaseColors.muted
            }
        }

        ColumnLayout {
            objectName: "itemHistory.empty"
            visible: list.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 6
            Item { Layout.fillHeight: true }
            EmptyListState { Layout.alignment: Qt.AlignHCenter; icon: "receipt"; text: history.emptyText }
            Label { Layout.alignment: Qt.AlignHCenter; text: qsTranslate("AppTranslations", "Invoices containing other items are not shown here."); font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
            Item { Layout.fillHeight: true }
        }
    }
}
