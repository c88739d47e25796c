import QtQuick
import QtQuick.Controls
import Tarvellon

// One period chip of the Export screen: its icon and label; the chosen one in the brand orange, bold.
AbstractButton {
    id: root

    property bool selected: false
    property string iconName: ""

    implicitHeight: 40
    implicitWidth: row.implicitWidth + 28
    Accessible.name: text
    Accessible.role: Accessible.Button
    Accessible.checkable: true
    Accessible.checked: selected

    contentItem: Item {
        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8
            NavIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: root.iconName
                size: 18
                color: root.selected ? MyApp.theme.primary : MyApp.theme.textMuted
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: root.text
                font.family: MyApp.theme.labelLarge.family
                font.pixelSize: MyApp.theme.labelLarge.pixelSize
                font.weight: root.selected ? Font.Bold : Font.Medium
                color: root.selected ? MyApp.theme.primary : MyApp.theme.onSurface
            }
        }
    }

    background: Rectangle {
        radius: 20
        color: root.selected ? "#FFF7ED" : root.hovered ? Qt.rgba(0, 0, 0, 0.04) : MyApp.theme.surface
        border.width: root.selected ? 1.5 : 1
        border.color: root.selected ? MyApp.theme.primary : MyApp.theme.outline
    }
}
