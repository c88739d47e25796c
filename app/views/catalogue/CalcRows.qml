import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The calculation box of a stock addition: caption–value rows and dividers, the bold row in the accent.
Rectangle {
    id: root

    property var rows: []
    property string prefix: ""

    implicitHeight: column.implicitHeight + 24
    radius: 10
    color: PurchaseColors.fill
    border.width: 1
    border.color: PurchaseColors.border

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6
        Repeater {
            model: root.rows
            Item {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                implicitHeight: modelData.divider ? 1 : valueLabel.implicitHeight
                Rectangle { visible: modelData.divider === true; anchors.fill: parent; color: PurchaseColors.border }
                Label { visible: !modelData.divider; anchors.left: parent.left; text: modelData.label || ""; color: PurchaseColors.body; font.weight: modelData.bold ? Font.Bold : Font.Normal }
                Label {
                    id: valueLabel
                    objectName: root.prefix + index
                    visible: !modelData.divider
                    anchors.right: parent.right
                    text: modelData.value || ""
                    font.weight: modelData.bold ? Font.Bold : Font.DemiBold
                    color: modelData.bold ? PurchaseColors.accent : PurchaseColors.ink
                }
            }
        }
    }
}
