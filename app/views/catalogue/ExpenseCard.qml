import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One expense: its description, category and date, the reference when there is one, the amount and
// the expense's menu.
Rectangle {
    id: card

    required property int index
    required property string title
    required property string detail
    required property string referenceLine
    required property string amountText

    signal menuChosen(string value)

    objectName: "expenses.card" + index
    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: "#FFFFFF"
    border.width: 1
    border.color: PurchaseColors.border

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        LeadingTile { icon: "receipt"; implicitWidth: 40; implicitHeight: 40 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label { objectName: card.objectName + ".title"; Layout.fillWidth: true; text: card.title; font.weight: Font.Bold; color: PurchaseColors.ink; elide: Text.ElideRight }
            Label { objectName: card.objectName + ".detail"; Layout.fillWidth: true; text: card.detail; font: MyApp.theme.bodySmall; color: PurchaseColors.body; elide: Text.ElideRight }
            Label { visible: card.referenceLine !== ""; Layout.fillWidth: true; text: card.referenceLine; font: MyApp.theme.bodySmall; color: PurchaseColors.muted; elide: Text.ElideRight }
        }
        Label { objectName: card.objectName + ".amount"; text: card.amountText; font.weight: Font.Bold; color: PurchaseColors.danger }
        AppMenuButton {
            objectName: card.objectName + ".menu"
            sheetTitle: card.title
            sheetSubtitle: card.amountText
            itemBuilder: function() {
                return [{value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit"},
                        {value: "delete", label: qsTranslate("AppTranslations", "Delete"), icon: "delete",
                         color: PurchaseColors.danger, dividerBefore: true}]
            }
            onSelected: (value) => card.menuChosen(value)
        }
    }
}
