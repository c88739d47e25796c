import QtQuick
import QtQuick.Controls
import Tarvellon

// A large quick-action tile of the menu sheet; the primary one is filled with the brand orange. A
// disabled tile is faded and does not react.
AbstractButton {
    id: root

    property var entry: ({})
    readonly property bool primary: entry.primary === true
    readonly property color _ink: primary ? "#FFFFFF" : MyApp.theme.onSurface

    objectName: "appMenuSheet.tile." + entry.value
    enabled: entry.enabled !== false
    opacity: enabled ? 1 : 0.45
    Accessible.role: Accessible.Button
    Accessible.name: entry.label !== undefined ? entry.label : ""
    implicitHeight: 76

    background: Rectangle {
        radius: 14
        color: root.primary ? (root.down ? Qt.darker(MyApp.theme.primary, 1.08) : MyApp.theme.primary)
                            : (root.down ? "#E2E8F0" : "#F1F5F9")
    }

    contentItem: Item {
        Column {
            anchors.centerIn: parent
            width: parent.width
            spacing: 6
            NavIcon {
                visible: root.entry.icon !== undefined && root.entry.icon !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                name: visible ? root.entry.icon : ""
                color: root._ink
                size: 22
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.Accessible.name
                leftPadding: 2
                rightPadding: 2
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: root._ink
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }
}
