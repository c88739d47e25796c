import QtQuick
import QtQuick.Controls
import Tarvellon

// A payment status as a small tinted label: green PAID, orange PARTIAL, red otherwise.
Rectangle {
    id: root

    property string code: "DUE"
    property string text: code
    property color partialColor: InvoiceColors.deepOrange
    readonly property color tone: code === "PAID" ? InvoiceColors.green
                                : code === "PARTIAL" ? partialColor : InvoiceColors.danger

    implicitWidth: Math.max(64, label.implicitWidth + 16)
    implicitHeight: 22
    radius: 11
    color: Qt.rgba(tone.r, tone.g, tone.b, 0.10)
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.20)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Label {
        id: label
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        anchors.centerIn: parent
        text: root.text
        font.pixelSize: 11
        font.weight: Font.Bold
        color: root.tone
    }
}
