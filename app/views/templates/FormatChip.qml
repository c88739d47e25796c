import QtQuick
import QtQuick.Controls
import Tarvellon

// A format filter chip; the chosen one is filled with the chosen colour.
AbstractButton {
    id: root

    property bool selected: false
    property color accent: "#EB5C10"

    implicitHeight: 34
    implicitWidth: label.implicitWidth + 28
    Accessible.name: text
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Label {
        id: label
        text: root.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: MyApp.theme.labelLarge
        color: root.selected ? "#FFFFFF" : "#334155"
    }
    background: Rectangle {
        radius: height / 2
        color: root.selected ? root.accent : (root.hovered ? "#F1F5F9" : "#FFFFFF")
        border.width: root.selected ? 0 : 1
        border.color: "#E2E8F0"
    }
}
