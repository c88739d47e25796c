import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Which GST the invoice carries: a tinted box with an icon tile, a bold title and a grey message.
Rectangle {
    id: root

    property string icon: ""
    property string title: ""
    property string message: ""
    property color accent: InvoiceColors.green

    implicitHeight: row.implicitHeight + 24
    radius: 12
    color: Qt.rgba(accent.r, accent.g, accent.b, 0.06)
    border.color: Qt.rgba(accent.r, accent.g, accent.b, 0.28)
    Accessible.role: Accessible.StaticText
    Accessible.name: title + ". " + message

    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 12
        Rectangle {
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 9
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.14)
            InvoiceIcon { anchors.centerIn: parent; name: root.icon; color: root.accent; size: 18 }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".title" : ""
                Layout.fillWidth: true
                text: root.title
                font.pixelSize: 14
                font.weight: Font.Bold
                color: InvoiceColors.ink
            }
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".message" : ""
                Layout.fillWidth: true
                text: root.message
                font.pixelSize: 12
                color: InvoiceColors.muted
                wrapMode: Text.WordWrap
            }
        }
    }
}
