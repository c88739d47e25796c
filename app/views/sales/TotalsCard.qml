import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The review's totals, row by row as the controller gives them; `compact` beside the items table.
AppCard {
    id: root

    property var rows: []
    property bool compact: false

    padding: compact ? 12 : 16

    ColumnLayout {
        width: root.availableWidth
        spacing: root.compact ? 6 : 10
        Repeater {
            model: root.rows
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: root.compact ? 6 : 10
                Rectangle {
                    visible: modelData.dividerBefore
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: InvoiceColors.border
                }
                RowLayout {
                    objectName: "review.total" + index
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: modelData.label
                        font.pixelSize: modelData.emphasis ? 15 : 14
                        font.weight: modelData.emphasis ? Font.Bold : Font.Normal
                        color: modelData.emphasis ? InvoiceColors.ink : InvoiceColors.muted
                        elide: Text.ElideRight
                    }
                    Label {
                        objectName: "review.total" + index + ".value"
                        text: modelData.value
                        font.pixelSize: modelData.emphasis ? 15 : 14
                        font.weight: modelData.emphasis ? Font.Bold : Font.DemiBold
                        color: modelData.tone === "paid" ? InvoiceColors.green
                             : modelData.tone === "due" ? InvoiceColors.danger : InvoiceColors.ink
                    }
                }
            }
        }
    }
}
