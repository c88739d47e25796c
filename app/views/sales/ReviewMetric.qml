import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A small label over its value in the review header.
ColumnLayout {
    id: root

    property string label: ""
    property string value: ""
    property color color: InvoiceColors.ink

    spacing: 2
    Label {
        Layout.fillWidth: true
        text: root.label
        font.pixelSize: 12
        color: InvoiceColors.muted
        elide: Text.ElideRight
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".value" : ""
        Layout.fillWidth: true
        text: root.value
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: root.color
        elide: Text.ElideRight
    }
}
