import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One step in the wizard's side panel: its number (a check once passed), title and line.
ItemDelegate {
    id: root

    property int number: 1
    property string title: ""
    property string subtitle: ""
    property bool current: false
    property bool done: false

    Accessible.name: title
    hoverEnabled: !current
    enabled: true
    padding: 10
    leftPadding: 12

    background: Rectangle {
        radius: 12
        color: root.current ? Qt.rgba(1, 1, 1, 0.14) : root.hovered ? Qt.rgba(1, 1, 1, 0.06) : "transparent"
    }

    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: root.current || root.done ? "white" : "transparent"
            border.width: root.current || root.done ? 0 : 1.5
            border.color: Qt.rgba(1, 1, 1, 0.6)
            Label {
                anchors.centerIn: parent
                visible: !root.done
                text: root.number
                color: root.current ? "#C2410C" : "white"
                font.pixelSize: 13
                font.weight: Font.Bold
            }
            LineIcon {
                anchors.centerIn: parent
                visible: root.done
                name: "check"
                width: 16
                height: 16
                lineWidth: 2.4
                color: "#C2410C"
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                text: root.title
                color: "white"
                font.pixelSize: 14
                font.weight: Font.DemiBold
            }
            Label {
                text: root.subtitle
                color: Qt.rgba(1, 1, 1, 0.75)
                font.pixelSize: 12
            }
        }
    }
}
