import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One item of the catalogue's card list: name and its line, the stock chip and the item's menu. A tap
// opens the item's invoices.
ItemDelegate {
    id: card

    required property int index
    required property string name
    required property string cardLine
    required property string stockUnit
    required property bool low

    signal openRequested()
    signal menuChosen(string value)

    objectName: "itemsView.card" + index
    Accessible.name: name
    padding: 12
    onClicked: openRequested()

    background: Rectangle {
        radius: 12
        color: card.hovered ? PurchaseColors.fill : "#FFFFFF"
        border.width: 1
        border.color: PurchaseColors.border
    }

    contentItem: RowLayout {
        spacing: 10
        LeadingTile { icon: "inventory"; implicitWidth: 40; implicitHeight: 40 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: card.name
                font.family: MyApp.theme.titleSmall.family
                font.pixelSize: MyApp.theme.titleSmall.pixelSize
                font.weight: Font.Bold
                color: PurchaseColors.ink
                elide: Text.ElideRight
            }
            Label {
                objectName: card.objectName + ".line"
                Layout.fillWidth: true
                text: card.cardLine
                font: MyApp.theme.bodySmall
                color: PurchaseColors.muted
                elide: Text.ElideRight
            }
        }
        ColumnLayout {
            spacing: 0
            StockChip { objectName: card.objectName + ".stock"; Layout.alignment: Qt.AlignRight; text: card.stockUnit; low: card.low }
            AppMenuButton {
                objectName: card.objectName + ".menu"
                Layout.alignment: Qt.AlignRight
                sheetTitle: card.name
                sheetSubtitle: card.stockUnit
                itemBuilder: function() {
                    return [{value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit"},
                            {value: "delete", label: qsTranslate("AppTranslations", "Delete"), icon: "delete",
                             color: PurchaseColors.danger, dividerBefore: true}]
                }
                onSelected: (value) => card.menuChosen(value)
            }
        }
    }
}
