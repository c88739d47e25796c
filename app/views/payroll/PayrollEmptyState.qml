import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// What a list shows when it has no rows: a large faded icon, a line and the button that adds one.
ColumnLayout {
    id: root

    property string iconName: ""
    property string text: ""
    property string actionText: ""

    signal action()

    spacing: 12

    NavIcon {
        Layout.alignment: Qt.AlignHCenter
        name: root.iconName
        color: MyApp.theme.textHint
        opacity: 0.6
        size: 64
        strokeWidth: 1.5
    }
    Label {
        objectName: root.objectName + ".text"
        Layout.alignment: Qt.AlignHCenter
        text: root.text
        font: MyApp.theme.titleMedium
        color: MyApp.theme.textMuted
    }
    AppButton {
        objectName: root.objectName + ".add"
        Layout.alignment: Qt.AlignHCenter
        variant: "filled"
        iconName: "add"
        text: root.actionText
        onClicked: root.action()
    }
}
