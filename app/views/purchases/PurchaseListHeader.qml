import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The top of a purchasing list: on mobile the heading over a full-width button; wider, the heading
// and its subtitle at the left and the button at the right. Controls in `trailing` follow the button.
GridLayout {
    id: root

    property string title: ""
    property string subtitle: ""
    property string buttonText: ""
    property string buttonName: ""
    property alias trailing: trailingRow.data
    readonly property bool _mobile: ResponsiveLayout.mobile

    signal action()

    columns: _mobile ? 1 : 2
    rowSpacing: 12
    columnSpacing: 16

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            Layout.fillWidth: true
            text: root.title
            font: MyApp.theme.headlineSmall
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            visible: !root._mobile && root.subtitle !== ""
            Layout.fillWidth: true
            text: root.subtitle
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
            elide: Text.ElideRight
        }
    }
    RowLayout {
        Layout.fillWidth: root._mobile
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
        spacing: 4
        PurchaseActionButton {
            objectName: root.buttonName
            Layout.fillWidth: root._mobile
            text: root.buttonText
            onClicked: root.action()
        }
        Row {
            id: trailingRow
            Layout.alignment: Qt.AlignVCenter
        }
    }
}
