import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A full-width strip tinted with the accent colour, its message wrapping as needed.
Rectangle {
    id: root

    property string icon: "warning"
    property color accent: InvoiceColors.deepOrange
    property string message: ""

    implicitHeight: row.implicitHeight + 20
    radius: 10
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.07)
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.3)
    Accessible.role: Accessible.StaticText
    Accessible.name: message

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 10
        InvoiceIcon { Layout.alignment: Qt.AlignTop; name: root.icon; color: root.accent; size: 18 }
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".text" : ""
            Layout.fillWidth: true
            text: root.message
            font.pixelSize: 13
            color: InvoiceColors.ink
            wrapMode: Text.WordWrap
        }
    }
}
