import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One row of the review's items table: six cells sharing the width 3 : 1 : 1.2 : 1 : 1 : 1.5; the
// first may carry a grey line under it (the HSN code).
RowLayout {
    id: root

    property var cells: []
    property string subline: ""
    property bool header: false
    readonly property var _shares: [3, 1, 1.2, 1, 1, 1.5]

    spacing: 8
    Repeater {
        model: root.cells.length
        delegate: ColumnLayout {
            required property int index
            objectName: root.objectName !== "" ? root.objectName + ".cell" + index : ""
            Layout.fillWidth: true
            Layout.preferredWidth: root._shares[index] * 100
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            Label {
                objectName: parent.objectName !== "" ? parent.objectName + ".text" : ""
                Layout.fillWidth: true
                text: root.cells[index]
                horizontalAlignment: index === 0 ? Text.AlignLeft : Text.AlignRight
                font.pixelSize: root.header ? 12 : 13
                font.weight: root.header ? Font.DemiBold : (index === 0 || index === 5 ? Font.Bold : Font.Normal)
                color: root.header ? InvoiceColors.muted : InvoiceColors.ink
                elide: Text.ElideRight
            }
            Label {
                visible: index === 0 && root.subline !== ""
                Layout.fillWidth: true
                text: root.subline
                font.pixelSize: 11
                color: InvoiceColors.muted
                elide: Text.ElideRight
            }
        }
    }
}
