import QtQuick
import QtQuick.Controls
import Tarvellon

// "Label:  value", right-aligned: the label grey, the value bold when emphasised, in the given colour
// and size.
Row {
    id: root

    property string label: ""
    property string value: ""
    property bool emphasis: false
    property color valueColor: MyApp.theme.onSurface
    property real size: 14 * Sizing.widthFactor

    spacing: 0
    layoutDirection: Qt.LeftToRight

    Label {
        text: root.label + ":  "
        font.family: MyApp.theme.bodyMedium.family
        font.pixelSize: root.size
        color: MyApp.theme.textMuted
        anchors.baseline: valueLabel.baseline
    }
    Label {
        id: valueLabel
        objectName: root.objectName !== "" ? root.objectName + ".value" : ""
        text: root.value
        font.family: MyApp.theme.bodyMedium.family
        font.pixelSize: root.size
        font.weight: root.emphasis ? Font.Bold : Font.Normal
        color: root.valueColor
    }
}
