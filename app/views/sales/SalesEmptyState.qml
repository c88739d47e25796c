import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// What a list shows instead of rows: a large icon over a line, or a progress circle while loading.
ColumnLayout {
    id: root

    property string icon: "receipt_long"
    property color iconColor: InvoiceColors.disabled
    property string text: ""
    property bool busy: false

    spacing: 12

    BusyIndicator {
        visible: root.busy
        running: visible
        Layout.alignment: Qt.AlignHCenter
    }
    NavIcon {
        visible: !root.busy && root.icon !== ""
        Layout.alignment: Qt.AlignHCenter
        name: root.icon
        size: 56
        strokeWidth: 1.5
        color: root.iconColor
    }
    Label {
        objectName: root.objectName !== "" ? root.objectName + ".text" : ""
        Layout.alignment: Qt.AlignHCenter
        Layout.maximumWidth: parent ? parent.width : implicitWidth
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: root.text
        font.pixelSize: 15
        color: InvoiceColors.muted
    }
}
