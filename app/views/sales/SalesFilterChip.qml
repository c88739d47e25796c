import QtQuick
import QtQuick.Controls
import Tarvellon

// A chip of a filter row: bold orange on light orange while selected.
AbstractButton {
    id: root

    property bool selected: false

    implicitHeight: 36
    implicitWidth: label.implicitWidth + 28
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checked: selected

    contentItem: Item {
        Label {
            id: label
            anchors.centerIn: parent
            text: root.text
            font.pixelSize: 13
            font.weight: root.selected ? Font.Bold : Font.Medium
            color: root.selected ? InvoiceColors.accent : InvoiceColors.muted
        }
    }
    background: Rectangle {
        radius: 18
        color: root.selected ? InvoiceColors.accentTint : root.hovered ? InvoiceColors.fill : "#FFFFFF"
        border.color: root.selected ? InvoiceColors.accent : InvoiceColors.border
    }
}
