import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One line of a purchase form: the item in bold over its quantity and price, its amount at the right
// and a red button that removes it.
RowLayout {
    id: root

    property string name: ""
    property string caption: ""
    property string amount: ""

    signal removeRequested()

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.name
            font.family: MyApp.theme.titleSmall.family
            font.pixelSize: MyApp.theme.titleSmall.pixelSize
            font.weight: Font.Bold
            color: PurchaseColors.ink
            elide: Text.ElideRight
        }
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".caption" : ""
            Layout.fillWidth: true
            text: root.caption
            font: MyApp.theme.bodySmall
            color: PurchaseColors.muted
            elide: Text.ElideRight
        }
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".amount" : ""
        text: root.amount
        font: MyApp.theme.titleSmall
        color: PurchaseColors.accent
    }
    ToolButton {
        objectName: root.objectName !== "" ? root.objectName + ".remove" : ""
        Accessible.name: qsTranslate("AppTranslations", "Remove")
        contentItem: NavIcon { name: "delete"; color: PurchaseColors.danger; size: 18 }
        onClicked: root.removeRequested()
    }
}
