import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One invoice of the range: its number, customer and date, and its total.
Rectangle {
    id: root

    required property string invoiceNumber
    required property string customerName
    required property string dateText
    required property string formattedTotal

    implicitHeight: 64
    radius: 12
    color: "#FFFFFF"
    border.color: "#E2E8F0"

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 16
        spacing: 12

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 10
            color: "#FFF7ED"
            TemplateIcon { anchors.centerIn: parent; name: "receipt"; size: 18; color: "#F06A32" }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                Layout.fillWidth: true
                text: root.invoiceNumber
                font.pixelSize: 14
                font.weight: Font.Bold
                color: "#0F172A"
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: root.customerName + " • " + root.dateText
                font: MyApp.theme.bodySmall
                color: "#64748B"
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
        Label {
            text: root.formattedTotal
            font.pixelSize: 14
            font.weight: Font.Bold
            color: "#F06A32"
        }
    }
}
