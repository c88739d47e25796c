import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One group of the sidebar. Active (tinted) when it holds the current screen; a tap opens the
// group's first screen unless that screen is the current one.
AbstractButton {
    id: root

    property var group: ({})
    property string currentKey: ""
    property bool compact: false

    readonly property bool active: group.active === true
    readonly property color _ink: active ? MyApp.theme.textButtonText : MyApp.theme.onSurface

    objectName: "sidebar.group." + group.key
    Accessible.role: Accessible.Button
    Accessible.name: group.label !== undefined ? group.label : ""
    implicitHeight: compact ? 48 : 56
    hoverEnabled: true
    leftPadding: compact ? 0 : 12
    rightPadding: compact ? 0 : 12

    onClicked: SidebarController.tapGroup(group.key, currentKey)

    ToolTip.visible: compact && hovered
    ToolTip.delay: 300
    ToolTip.text: Accessible.name

    background: Rectangle {
        x: 8
        width: root.width - 16
        height: root.height
        radius: 10
        color: root.active ? MyApp.theme.primaryContainer
             : root.hovered ? "#F5F1EA" : "transparent"
    }

    contentItem: Item {
        NavIcon {
            id: icon
            anchors.verticalCenter: parent.verticalCenter
            x: root.compact ? (parent.width - width) / 2 : 8
            name: root.group.icon !== undefined ? root.group.icon : ""
            color: root.active ? MyApp.theme.textButtonText : MyApp.theme.textMuted
            size: 20
        }
        ColumnLayout {
            visible: !root.compact
            anchors { left: icon.right; leftMargin: 12; right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 1
            Label {
                Layout.fillWidth: true
                text: root.group.label !== undefined ? root.group.label : ""
                font.pixelSize: 14
                font.weight: root.active ? Font.Bold : Font.Medium
                color: root._ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Label {
                Layout.fillWidth: true
                text: root.group.subtitle !== undefined ? root.group.subtitle : ""
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
