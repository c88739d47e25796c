import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The catalogue's stock position: four figures and the eight most urgent items; a row opens the
// item's stock history on top.
AppCard {
    id: root

    HomeNav { id: nav }
    objectName: "home.stock"

    required property HomeDashboard dashboard
    readonly property int tilesPerRow: availableWidth >= 700 ? 4 : 2
    readonly property real tileWidth: (availableWidth - 10 * (tilesPerRow - 1)) / tilesPerRow
    readonly property var _statusInk: ({out: "#DC2626", low: "#EB5C10", healthy: "#16A34A"})
    readonly property var _statusWord: ({
        out: qsTranslate("AppTranslations", "Out of stock"),
        low: qsTranslate("AppTranslations", "Low stock"),
        healthy: qsTranslate("AppTranslations", "Healthy")
    })

    padding: 20

    ColumnLayout {
        width: root.availableWidth
        spacing: 14

        CardHeading {
            Layout.fillWidth: true
            iconName: "inventory"
            title: qsTranslate("AppTranslations", "Stock Overview")
            subtitle: qsTranslate("AppTranslations", "Current inventory position across your catalogue")
            Button {
                objectName: "home.stock.add"
                flat: true
                text: qsTranslate("AppTranslations", "Add stock")
                onClicked: nav.addStock()
            }
            Button {
                objectName: "home.stock.catalogue"
                flat: true
                text: qsTranslate("AppTranslations", "View catalogue")
                onClicked: nav.open("ItemsView", {openAddDialog: false})
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 10
            StockMetric {
                objectName: "home.stock.items"
                width: root.tileWidth
                iconName: "category"
                label: qsTranslate("AppTranslations", "Catalogue items")
                value: root.dashboard.itemCount
            }
            StockMetric {
                objectName: "home.stock.units"
                width: root.tileWidth
                iconName: "inventory"
                label: qsTranslate("AppTranslations", "Units in stock")
                value: root.dashboard.unitsText
            }
            StockMetric {
                objectName: "home.stock.low"
                width: root.tileWidth
                iconName: "warning"
                accent: "#EB5C10"
                label: qsTranslate("AppTranslations", "Low stock")
                value: root.dashboard.lowOnlyCount
            }
            StockMetric {
                objectName: "home.stock.value"
                width: root.tileWidth
                iconName: "wallet"
                accent: "#16A34A"
                label: qsTranslate("AppTranslations", "Stock value")
                value: root.dashboard.stockValueText
                extra: root.dashboard.outOfStockCount > 0
                       ? Tr.fill(qsTranslate("AppTranslations", "@outOfStock out of stock"), {outOfStock: root.dashboard.outOfStockCount})
                       : ""
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Item stock details")
                font.weight: Font.DemiBold
                color: MyApp.theme.onSurface
            }
            Label {
                objectName: "home.stock.showing"
                text: Tr.fill(qsTranslate("AppTranslations", "Showing @visible of @items"),
                              {visible: root.dashboard.stockRows.length, items: root.dashboard.itemCount})
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }

        Label {
            objectName: "home.stock.empty"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            visible: root.dashboard.stockRows.length === 0
            text: qsTranslate("AppTranslations", "No catalogue items yet")
            color: MyApp.theme.textMuted
        }

        ColumnLayout {
            Layout.fillWidth: true
            visible: root.dashboard.stockRows.length > 0
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: 6
                Repeater {
                    model: [
                        {text: qsTranslate("AppTranslations", "ITEM"), parts: 5, right: false},
                        {text: qsTranslate("AppTranslations", "STOCK"), parts: 2, right: true},
                        {text: qsTranslate("AppTranslations", "REORDER"), parts: 2, right: true},
                        {text: qsTranslate("AppTranslations", "STATUS"), parts: 3, right: true}
                    ]
                    delegate: Label {
                        required property var modelData
                        Layout.fillWidth: true
                        Layout.preferredWidth: modelData.parts
                        horizontalAlignment: modelData.right ? Text.AlignRight : Text.AlignLeft
                        text: modelData.text
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        font.letterSpacing: 0.6
                        color: MyApp.theme.textMuted
                    }
                }
            }
            ListView {
                id: stockList
                objectName: "home.stock.list"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(contentHeight, 360 * Sizing.heightFactor)
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                model: root.dashboard.stockRows
                delegate: StockRow {
                    width: stockList.width
                    ink: root._statusInk[modelData.status]
                    statusWord: root._statusWord[modelData.status]
                    onClicked: nav.stockHistory(root.dashboard.itemById(modelData.itemId))
                }
            }
        }
    }
}
