import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One purchase invoice of the list: number, date and total, its tax, the total again in bold and the
// menu. A tap opens the invoice.
ItemDelegate {
    id: card

    required property int index
    required property string piNumber
    required property string dateLine
    required property string taxAmountText
    required property string totalText
    required property PurchaseInvoicesScreen screen

    // Narrow cards give the texts more of their width.
    readonly property bool compact: width < 480

    signal openRequested()
    signal menuChosen(string value)

    objectName: "purchaseInvoices.card" + index
    Accessible.name: piNumber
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
            icon: "receipt"
            implicitWidth: card.compact ? 36 : 44
            implicitHeight: implicitWidth
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: card.objectName + ".number"
                Layout.fillWidth: true
                text: card.piNumber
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
            Label {
                objectName: card.objectName + ".taxLine"
                Layout.fillWidth: true
                text: Tr.fill(qsTranslate("AppTranslations", "Tax: ₹@value"), {value: card.taxAmountText})
                font: MyApp.theme.bodySmall
                color: PurchaseColors.muted
                elide: Text.ElideRight
            }
        }

        Label {
            objectName: card.objectName + ".total"
            text: card.totalText
            font: MyApp.theme.titleSmall
            color: PurchaseColors.ink
        }

        AppMenuButton {
            objectName: card.objectName + ".menu"
            sheetTitle: card.piNumber
            sheetSubtitle: card.totalText
            itemBuilder: function() { return card.screen.menuEntries() }
            onSelected: (value) => card.menuChosen(value)
        }
    }
}
