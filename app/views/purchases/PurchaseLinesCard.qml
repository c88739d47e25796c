import QtQuick
import QtQuick.Controls
import Tarvellon

// The card of a purchase document's lines: the column titles, then one row per line with a thin
// divider between rows. `rows` holds {item, gst, quantity, rate, total} texts.
PurchaseDetailCard {
    id: root

    property var rows: []
    // Names the rows "<rowName>0", "<rowName>1", … for tests.
    property string rowName: ""

    inset: 0

    Column {
        width: parent.width

        Item {
            width: parent.width
            height: header.implicitHeight + 24
            PurchaseTableHeader {
                id: header
                x: 16
                y: 12
                width: parent.width - 32
            }
        }
        Rectangle { width: parent.width; height: 1; color: PurchaseColors.border }
        Repeater {
            model: root.rows
            Column {
                required property int index
                required property var modelData
                width: parent.width
                DetailTableRow {
                    objectName: root.rowName + index
                    x: 16
                    width: parent.width - 32
                    item: modelData.item
                    gst: modelData.gst
                    quantity: modelData.quantity
                    rate: modelData.rate
                    total: modelData.total
                }
                Rectangle {
                    visible: index < root.rows.length - 1
                    width: parent.width
                    height: 1
                    color: PurchaseColors.border
                }
            }
        }
    }
}
