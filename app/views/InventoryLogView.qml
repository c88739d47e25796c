import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The stock history of one item: its card (codes, prices with and without tax, rates, stock against
// the reorder level) over its movements, newest first; "Add Stock" records stock received for it.
NavScreen {
    id: root

    required property var item

    screenName: "InventoryLogView"
    currentKey: "items"
    title: logs.title

    readonly property alias screen: logs

    InventoryLogScreen {
        id: logs
        item: root.item
        Component.onCompleted: load()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16 * Sizing.widthFactor
        spacing: 12

        RowLayout {
            visible: !root.narrow
            Layout.fillWidth: true
            ToolButton {
                objectName: "inventoryLog.back"
                Accessible.name: qsTranslate("AppTranslations", "Back")
                contentItem: NavIcon { name: "arrow_back"; color: MyApp.theme.onSurface; size: 22 }
                onClicked: Navigator.pop()
            }
            Label { Layout.fillWidth: true; text: root.title; font.family: MyApp.theme.titleLarge.family; font.pixelSize: MyApp.theme.titleLarge.pixelSize; font.weight: Font.Bold; color: MyApp.theme.onSurface; elide: Text.ElideRight }
        }

        BusyIndicator {
            objectName: "inventoryLog.loading"
            visible: logs.state === "loading"
            running: visible
            Layout.alignment: Qt.AlignCenter
        }
        Label {
            objectName: "inventoryLog.error"
            visible: logs.state === "error"
            Layout.alignment: Qt.AlignCenter
            text: logs.errorText
            color: PurchaseColors.danger
        }

        AppCard {
            objectName: "inventoryLog.card"
            visible: logs.state === "ready"
            Layout.fillWidth: true
            ColumnLayout {
                id: card
                width: parent.width
                spacing: 12
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    LeadingTile { icon: "inventory" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4
                        Label { Layout.fillWidth: true; text: logs.itemName; font.weight: Font.Bold; font.pixelSize: 16; color: PurchaseColors.ink; elide: Text.ElideRight }
                        Flow {
                            Layout.fillWidth: true
                            spacing: 6
                            Repeater {
                                model: logs.chips
                                StatusPill { required property var modelData; text: modelData; tone: PurchaseColors.muted }
                            }
                        }
                    }
                    StockChip { objectName: "inventoryLog.stockPill"; text: logs.stockPill; low: logs.low }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: PurchaseColors.border }
                GridLayout {
                    Layout.fillWidth: true
                    // The card's own width would feed back into its layout; the screen's is stable.
                    columns: root.width - 64 > 500 ? 4 : 2
                    columnSpacing: 12
                    rowSpacing: 12
                    Repeater {
                        model: logs.prices
                        ColumnLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 2
                            Label { text: modelData.label; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
                            Label { text: modelData.value; font.weight: Font.DemiBold; color: PurchaseColors.ink }
                        }
                    }
                }
                Rectangle { Layout.fillWidth: true; height: 1; color: PurchaseColors.border }
                Flow {
                    Layout.fillWidth: true
                    spacing: 20
                    Repeater {
                        model: logs.badges
                        ColumnLayout {
                            required property var modelData
                            required property int index
                            objectName: "inventoryLog.badge" + index
                            spacing: 2
                            Label { text: modelData.label; font: MyApp.theme.bodySmall; color: PurchaseColors.muted }
                            Label { objectName: "inventoryLog.badge" + index + ".value"; text: modelData.value; font.weight: Font.DemiBold; color: modelData.bold ? PurchaseColors.ink : PurchaseColors.accent }
                        }
                    }
                }
            }
        }

        ListView {
            id: list
            objectName: "inventoryLog.list"
            visible: logs.state === "ready" && count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 8
            model: logs.logs
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            delegate: MovementCard { width: list.width }
        }
        Label {
            objectName: "inventoryLog.empty"
            visible: logs.state === "ready" && list.count === 0
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("AppTranslations", "No transaction history found")
            color: PurchaseColors.muted
        }
        Item { visible: logs.state !== "ready" || list.count === 0; Layout.fillHeight: true }
    }

    PurchaseActionButton {
        objectName: "inventoryLog.addStock"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        iconName: "shopping_cart"
        text: qsTranslate("AppTranslations", "Add Stock")
        onClicked: addStockForm.open()
    }

    AddStockDialog {
        id: addStockForm
        objectName: "inventoryAddStock"
        item: root.item
        onFinished: (stored) => { if (stored === true) logs.load() }
    }
}
