import QtQuick
import QtQuick.Controls
import Tarvellon

// A small chip: an icon and a label on a faint light fill.
Rectangle {
    id: root

    property string icon: ""
    property string label: ""

    implicitWidth: row.implicitWidth + 24
    implicitHeight: 34
    radius: height / 2
    color: Qt.rgba(1, 1, 1, 0.08)
    border.width: 1
    border.color: Qt.rgba(1, 1, 1, 0.14)

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        LineIcon {
            visible: root.icon !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: root.icon
            width: 16
            height: 16
            lineWidth: 1.8
            color: "#FDBA8C"
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: "#E2E8F0"
            font.pixelSize: 13
            font.weight: Font.Medium
        }
    }
}
