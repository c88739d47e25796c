import QtQuick
import QtQuick.Controls
import Tarvellon

// A status word in bold small type, in its colour on a tint of it: the one chip of every screen.
// A payment status gives its `code` ("PAID", "PARTIAL", "DUE") and gets green, orange or red; anything
// else sets `tone` (and `tint` where the tint is not the tone's own).
Rectangle {
    id: root

    property string text: code
    property string code: ""
    property color partialColor: InvoiceColors.deepOrange
    property color tone: code === "" ? "#94A3B8"
                       : code === "PAID" ? InvoiceColors.green
                       : code === "PARTIAL" ? partialColor : InvoiceColors.danger
    property color tint: Qt.rgba(tone.r, tone.g, tone.b, 0.10)
    // Payment statuses line up in lists of documents.
    property real minimumWidth: code === "" ? 0 : 64

    implicitWidth: Math.max(minimumWidth, label.implicitWidth + 16)
    implicitHeight: Math.max(22, label.implicitHeight + 6)
    radius: height / 2
    color: tint
    border.width: 1
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.20)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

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
