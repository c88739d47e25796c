import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A step of the New Invoice screen: a white card with a heading (icon tile with the step number,
// title, and the subtitle unless compact) and the body below.
Rectangle {
    id: root

    property string step: ""
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    property bool compact: false
    default property alias body: bodyColumn.data

    readonly property bool _mobile: ResponsiveLayout.mobile
    readonly property real _gap: _mobile || !compact ? 16 : 12

    color: "#FFFFFF"
    radius: 14
    border.color: InvoiceColors.border
    border.width: 1
    implicitHeight: column.implicitHeight + 2 * _pad
    readonly property real _pad: _mobile ? 16 : (compact ? 16 : 20)

    ColumnLayout {
        id: column
        x: root._pad
        y: root._pad
        width: root.width - 2 * root._pad
        spacing: root._gap

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 10
                color: InvoiceColors.accentTint
                InvoiceIcon { anchors.centerIn: parent; name: root.icon; color: InvoiceColors.accent; size: 20 }
                Label {
                    anchors { right: parent.right; bottom: parent.bottom; rightMargin: 3; bottomMargin: 1 }
                    text: root.step
                    font.pixelSize: 10
                    font.weight: Font.Black
                    color: InvoiceColors.accent
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: root.title
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: InvoiceColors.ink
                    elide: Text.ElideRight
                }
                Label {
                    visible: !root.compact && root.subtitle !== ""
                    Layout.fillWidth: true
                    text: root.subtitle
                    font.pixelSize: 12
                    color: InvoiceColors.muted
                    wrapMode: Text.WordWrap
                }
            }
        }

        ColumnLayout {
            id: bodyColumn
            Layout.fillWidth: true
            spacing: root._gap
        }
    }
}
