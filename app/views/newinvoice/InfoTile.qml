import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A small labelled value on a light fill.
Rectangle {
    id: root

    property string label: ""
    property string value: ""
    property string icon: ""

    implicitHeight: row.implicitHeight + 20
    radius: 10
    color: InvoiceColors.fill
    border.color: InvoiceColors.border

    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        spacing: 10
        InvoiceIcon { name: root.icon; color: InvoiceColors.muted; size: 18 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 1
            Label { text: root.label; font.pixelSize: 11; color: InvoiceColors.muted }
            Label {
                objectName: root.objectName !== "" ? root.objectName + ".value" : ""
                Layout.fillWidth: true
                text: root.value
                font.pixelSize: 14
                font.weight: Font.Medium
                color: InvoiceColors.ink
                elide: Text.ElideRight
            }
        }
    }
}
