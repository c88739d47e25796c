import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A dialog's title with an icon before it, as the first line of its content.
RowLayout {
    id: root

    property string icon: "receipt"
    property string text: ""

    spacing: 10

    NavIcon {
        name: root.icon
        color: PurchaseColors.accent
        size: 22
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        Layout.fillWidth: true
        text: root.text
        font: MyApp.theme.dialogTitleFont
        color: MyApp.theme.onSurface
        wrapMode: Text.WordWrap
    }
}
