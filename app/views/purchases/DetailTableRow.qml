import QtQuick
import QtQuick.Controls
import Tarvellon

// One line of a purchase document's table, in the widths of PurchaseTableHeader (4 : 1 : 2 : 2): the
// item with its GST line under it when it has one, the quantity centred, rate and total at the right.
Item {
    id: root

    property string item: ""
    property string gst: ""
    property string quantity: ""
    property string rate: ""
    property string total: ""

    readonly property real spacing: 8
    readonly property real unit: Math.max(0, width - 3 * spacing) / 9

    implicitHeight: Math.max(itemColumn.implicitHeight, totalLabel.implicitHeight) + 20

    Column {
        id: itemColumn
        y: 10
        width: 4 * root.unit
        spacing: 2
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".item" : ""
            width: parent.width
            text: root.item
            font: MyApp.theme.titleSmall
            color: PurchaseColors.ink
            wrapMode: Text.Wrap
        }
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".gst" : ""
            visible: root.gst !== ""
            width: parent.width
            text: root.gst
            font: MyApp.theme.bodySmall
            color: PurchaseColors.muted
            wrapMode: Text.Wrap
        }
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".quantity" : ""
        x: 4 * root.unit + root.spacing
        y: 10
        width: root.unit
        horizontalAlignment: Text.AlignHCenter
        text: root.quantity
        font: MyApp.theme.bodyMedium
        color: PurchaseColors.body
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".rate" : ""
        x: 5 * root.unit + 2 * root.spacing
        y: 10
        width: 2 * root.unit
        horizontalAlignment: Text.AlignRight
        text: root.rate
        font: MyApp.theme.bodyMedium
        color: PurchaseColors.body
        elide: Text.ElideLeft
    }
    Label {
        id: totalLabel
        objectName: root.objectName !== "" ? root.objectName + ".total" : ""
        x: 7 * root.unit + 3 * root.spacing
        y: 10
        width: 2 * root.unit
        horizontalAlignment: Text.AlignRight
        text: root.total
        font.family: MyApp.theme.bodyMedium.family
        font.pixelSize: MyApp.theme.bodyMedium.pixelSize
        font.weight: Font.DemiBold
        color: PurchaseColors.accent
        elide: Text.ElideLeft
    }
}
