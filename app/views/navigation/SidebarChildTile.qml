import QtQuick
import QtQuick.Controls
import Tarvellon

// One screen under the active group: a dot and the label. The current screen is highlighted and
// does not react to taps.
AbstractButton {
    id: root

    property var item: ({})
    property string currentKey: ""

    readonly property bool current: item.current === true

    objectName: "sidebar.item." + item.key
    Accessible.role: Accessible.Button
    Accessible.name: item.label !== undefined ? item.label : ""
    implicitHeight: 36
    hoverEnabled: !current
    leftPadding: 48
    rightPadding: 16

    onClicked: SidebarController.tapItem(item.key, currentKey)

    background: Rectangle {
        x: 8
        width: root.width - 16
        height: root.height
        radius: 8
        color: root.hovered && !root.current ? "#F5F1EA" : "transparent"
    }

    contentItem: Item {
        Rectangle {
            id: dot
            anchors.verticalCenter: parent.verticalCenter
            width: 6
            height: 6
            radius: 3
            color: root.current ? MyApp.theme.primary : "#CBD5E1"
        }
        Label {
            anchors { left: dot.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
            text: root.Accessible.name
            font.pixelSize: 13
            font.weight: root.current ? Font.Bold : Font.Normal
            color: root.current ? MyApp.theme.textButtonText : MyApp.theme.textMuted
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
}
