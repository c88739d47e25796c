import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One row of the confirmation's line table: description, quantity, rate and total.
RowLayout {
    id: root

    property var cells: []
    property bool header: false

    spacing: 0

    Label {
        Layout.fillWidth: true
        Layout.leftMargin: 10
        text: root.cells[0] || ""
        font.pixelSize: 13
        font.weight: root.header ? Font.DemiBold : Font.Normal
        color: root.header ? InvoiceColors.muted : InvoiceColors.ink
        elide: Text.ElideRight
    }
    Label {
        Layout.preferredWidth: 50 * Sizing.widthFactor
        text: root.cells[1] || ""
        font.pixelSize: 13
        font.weight: root.header ? Font.DemiBold : Font.Normal
        color: root.header ? InvoiceColors.muted : InvoiceColors.ink
    }
    Label {
        Layout.preferredWidth: 90 * Sizing.widthFactor
        horizontalAlignment: Text.AlignRight
        text: root.cells[2] || ""
        font.pixelSize: 13
        font.weight: root.header ? Font.DemiBold : Font.Normal
        color: root.header ? InvoiceColors.muted : InvoiceColors.ink
    }
    Label {
        Layout.preferredWidth: 110 * Sizing.widthFactor
        Layout.rightMargin: 10
        horizontalAlignment: Text.AlignRight
        text: root.cells[3] || ""
        font.pixelSize: 13
        font.weight: Font.Bold
        color: root.header ? InvoiceColors.muted : InvoiceColors.ink
    }
}
