import QtQuick
import QtQuick.Controls
import Tarvellon

// A status word in bold small type, in its colour on a pill of that colour.
Rectangle {
    id: root

    property string text: ""
    property color tone: "#94A3B8"

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.10)
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.20)

    Label {
        id: label
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        anchors.centerIn: parent
        text: root.text
        // Some statuses are the server's words.
        textFormat: Text.PlainText
        font.family: MyApp.theme.labelSmall.family
        font.pixelSize: 11
        font.weight: Font.Bold
        color: root.tone
    }
}
