import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A chip of the wide header: light orange when active, white otherwise.
Rectangle {
    id: root

    property string icon: ""
    property string label: ""
    property bool active: false

    implicitHeight: 36
    implicitWidth: row.implicitWidth + 24
    radius: 18
    color: active ? InvoiceColors.accentTint : "#FFFFFF"
    border.color: active ? InvoiceColors.accent : InvoiceColors.border
    Accessible.role: Accessible.StaticText
    Accessible.name: label

    RowLayout {
        id: row
        anchors.centerIn: parent
        spacing: 8
        InvoiceIcon { name: root.icon; color: root.active ? InvoiceColors.accent : InvoiceColors.muted; size: 16 }
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".text" : ""
            text: root.label
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: root.active ? InvoiceColors.darkBlue : InvoiceColors.muted
        }
    }
}
