import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One figure of the summary: a small grey caption over a bold value.
ColumnLayout {
    property alias caption: captionLabel.text
    property alias value: valueLabel.text
    property alias valueName: valueLabel.objectName

    spacing: 4

    Label {
        id: captionLabel
        Layout.fillWidth: true
        font: MyApp.theme.labelMedium
        color: "#64748B"
        elide: Text.ElideRight
    }
    Label {
        id: valueLabel
        Layout.fillWidth: true
        font.pixelSize: 16
        font.weight: Font.Bold
        color: "#0F172A"
        elide: Text.ElideRight
    }
}
