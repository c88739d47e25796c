import QtQuick
import QtQuick.Controls
import Tarvellon

// A small rounded word in a colour on a tint of it.
Rectangle {
    id: root

    property string text: ""
    property color ink: "#16A34A"
    property color tint: Qt.rgba(ink.r, ink.g, ink.b, 0.12)

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: tint
    Label {
        id: label
        objectName: root.objectName + ".text"
        anchors.centerIn: parent
        text: root.text
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: root.ink
    }
}
