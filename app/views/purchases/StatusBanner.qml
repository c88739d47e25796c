import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The full-width strip naming an order's status, in the status colour.
Rectangle {
    id: root

    property string text: ""
    property string icon: "edit"
    property color tone: "#94A3B8"

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.10)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.25)

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
        spacing: 10
        NavIcon {
            name: root.icon
            color: root.tone
            size: 20
        }
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".text" : ""
            Layout.fillWidth: true
            text: root.text
            font: MyApp.theme.titleSmall
            color: root.tone
        }
    }
}
