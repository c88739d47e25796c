import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One purchase order of the list: number, date and total, the number of lines, the status and the
// order's menu. A tap opens the order.
ItemDelegate {
    id: card

    required property int index
    required property var orderId
    required property string poNumber
    required property string status
    required property string dateLine
    required property string itemsLine
    required property string totalText
    required property PurchaseOrdersScreen screen

    // Narrow cards put the status under the number, so the date and total keep their room.
    readonly property bool compact: width < 480

    signal openRequested()
    signal menuChosen(string value)

    objectName: "purchaseOrders.card" + index
    Accessible.name: poNumber
    padding: compact ? 10 : 14
    hoverEnabled: true
    onClicked: openRequested()

    background: Rectangle {
        radius: 12
        color: card.hovered ? PurchaseColors.fill : "#FFFFFF"
        border.width: 1
        border.color: PurchaseColors.border
    }

    contentItem: RowLayout {
        spacing: card.compact ? 8 : 12

        LeadingTile {
            icon: "shopping_bag"
            implicitWidth: card.compact ? 36 : 44
            implicitHeight: implicitWidth
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: card.objectName + ".number"
                Layout.fillWidth: true
                text: card.poNumber
                font.family: MyApp.theme.titleSmall.family
                font.pixelSize: MyApp.theme.titleSmall.pixelSize
                font.weight: Font.Bold
                color: PurchaseColors.ink
                elide: Text.ElideRight
            }
            Label {
                objectName: card.objectName + ".dateLine"
                Layout.fillWidth: true
                text: card.dateLine
                font: card.compact ? MyApp.theme.bodySmall : MyApp.theme.bodyMedium
                color: PurchaseColors.body
                elide: Text.ElideRight
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: card.objectName + ".itemsLine"
                    text: card.itemsLine
                    font: MyApp.theme.bodySmall
                    color: PurchaseColors.muted
                    elide: Text.ElideRight
                }
                StatusPill {
                    objectName: card.objectName + ".status"
                    visible: card.compact
                    text: card.status
                    tone: card.screen.statusColor(card.status)
                }
                Item { Layout.fillWidth: true }
            }
        }

        StatusPill {
            objectName: card.objectName + ".status"
            visible: !card.compact
            text: card.status
            tone: card.screen.statusColor(card.status)
        }

        AppMenuButton {
            objectName: card.objectName + ".menu"
            sheetTitle: card.poNumber
            sheetSubtitle: card.totalText
            itemBuilder: function() { return card.screen.menuEntries(card.orderId, true) }
            onSelected: (value) => card.menuChosen(value)
        }
    }
}
