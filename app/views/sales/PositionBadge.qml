import QtQuick
import QtQuick.Controls
import Tarvellon

// A row's place in its list, as a square badge.
Rectangle {
    id: root

    property string text: ""
    property color accent: InvoiceColors.accent

    implicitWidth: Math.max(36, label.implicitWidth + 12)
    implicitHeight: 36
    radius: 8
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.10)

    Label {
        id: label
        anchors.centerIn: parent
        text: root.text
        font.pixelSize: 13
        font.weight: Font.Bold
        color: root.accent
    }
}
