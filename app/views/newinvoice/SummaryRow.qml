import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A label at the start and a bold amount at the end.
RowLayout {
    id: root

    property string label: ""
    property string value: ""
    property bool highlight: false
    property bool small: false

    spacing: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: label + " " + value

    Label {
        Layout.fillWidth: true
        text: root.label
        font.pixelSize: root.small ? 12 : 14
        color: root.highlight ? InvoiceColors.danger : InvoiceColors.muted
        elide: Text.ElideRight
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".value" : ""
        text: root.value
        font.pixelSize: root.small ? 12 : 14
        font.weight: Font.Bold
        color: root.highlight ? InvoiceColors.danger : InvoiceColors.ink
    }
}
