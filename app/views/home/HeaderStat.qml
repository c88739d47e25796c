import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One figure of the banner; highlighted in the accent orange, and tappable only while enabled.
AbstractButton {
    id: root

    property string iconName: ""
    property string label: ""
    property string value: ""
    property bool highlighted: false

    padding: 12
    hoverEnabled: enabled
    Accessible.role: enabled ? Accessible.Button : Accessible.StaticText
    Accessible.name: label + " " + value

    background: Rectangle {
        radius: 12
        color: root.highlighted ? Qt.rgba(0.94, 0.42, 0.2, root.hovered ? 0.3 : 0.2) : Qt.rgba(1, 1, 1, 0.08)
        border.width: 1
        border.color: root.highlighted ? "#F06A32" : Qt.rgba(1, 1, 1, 0.12)
    }
    contentItem: RowLayout {
        spacing: 10
        NavIcon {
            name: root.iconName
            color: root.highlighted ? "#F06A32" : "#E2E8F0"
            size: 20
        }
        ColumnLayout {
            spacing: 0
            Label {
                text: root.label
                font: MyApp.theme.labelMedium
                color: "#94A3B8"
            }
            Label {
                objectName: root.objectName + ".value"
                text: root.value
                font.pixelSize: 16
                font.weight: Font.Bold
                color: root.highlighted ? "#FDBA74" : "white"
            }
        }
    }
}
