import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One supplier: the initial in a square badge, the name, the GSTIN and phone lines when there are
// any, and the edit and delete buttons.
Rectangle {
    id: card

    required property int index
    required property string name
    required property string initial
    required property string gstinLine
    required property string phoneLine

    signal editRequested()
    signal deleteRequested()

    objectName: "suppliers.card" + index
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
        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 10
            color: PurchaseColors.accentTint
            Label { anchors.centerIn: parent; text: card.initial; font.pixelSize: 18; font.weight: Font.Bold; color: PurchaseColors.accent }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: card.objectName + ".name"
                Layout.fillWidth: true
                text: card.name
                font.family: MyApp.theme.titleSmall.family
                font.pixelSize: MyApp.theme.titleSmall.pixelSize
                font.weight: Font.Bold
                color: PurchaseColors.ink
                elide: Text.ElideRight
            }
            Label { objectName: card.objectName + ".gstin"; visible: card.gstinLine !== ""; Layout.fillWidth: true; text: card.gstinLine; font: MyApp.theme.bodySmall; color: PurchaseColors.body; elide: Text.ElideRight }
            Label { objectName: card.objectName + ".phone"; visible: card.phoneLine !== ""; Layout.fillWidth: true; text: card.phoneLine; font: MyApp.theme.bodySmall; color: PurchaseColors.body; elide: Text.ElideRight }
        }
        ToolButton {
            objectName: card.objectName + ".edit"
            Accessible.name: qsTranslate("AppTranslations", "Edit")
            contentItem: NavIcon { name: "edit"; color: PurchaseColors.body; size: 18 }
            onClicked: card.editRequested()
        }
        ToolButton {
            objectName: card.objectName + ".delete"
            Accessible.name: qsTranslate("AppTranslations", "Delete")
            contentItem: NavIcon { name: "delete"; color: PurchaseColors.danger; size: 18 }
            onClicked: card.deleteRequested()
        }
    }
}
