import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A list screen's heading: the title, a line under it on wide windows, and its actions at the right.
RowLayout {
    id: root

    property string title: ""
    property string subtitle: ""
    default property alias actions: actionRow.data

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            objectName: root.objectName !== "" ? root.objectName + ".title" : ""
            Layout.fillWidth: true
            text: root.title
            font.pixelSize: ResponsiveLayout.mobile ? 20 : 26
            font.weight: Font.Bold
            color: InvoiceColors.ink
            elide: Text.ElideRight
        }
        Label {
            visible: root.subtitle !== ""
            Layout.fillWidth: true
            text: root.subtitle
            font.pixelSize: 14
            color: InvoiceColors.muted
            elide: Text.ElideRight
        }
    }
    RowLayout {
        id: actionRow
        spacing: 8
    }
}
