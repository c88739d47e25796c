import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A value over its caption in a row of the sales hub: bolder when emphasised, red when alerted.
ColumnLayout {
    id: root

    property string value: ""
    property string caption: ""
    property bool emphasised: false
    property bool alert: false

    // The row gives each cell its share; a cell does not grab what is left.
    Layout.fillWidth: false
    spacing: 2
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".value" : ""
        Layout.fillWidth: true
        text: root.value
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 14
        font.weight: root.emphasised || root.alert ? Font.ExtraBold : Font.DemiBold
        color: root.alert ? InvoiceColors.danger : root.emphasised ? InvoiceColors.ink : InvoiceColors.muted
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".caption" : ""
        Layout.fillWidth: true
        text: root.caption
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 12
        color: root.alert ? InvoiceColors.danger : "#94A3B8"
    }
}
