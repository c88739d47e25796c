import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One draft line on mobile.
Rectangle {
    id: root

    required property int index
    required property string itemName
    required property string quantityLine
    required property string totalLine
    required property string taxableLine
    required property string taxLine
    property bool showTax: true

    signal editRequested()
    signal removeRequested()

    objectName: "newInvoice.line" + index
    implicitHeight: column.implicitHeight + 24
    radius: 12
    color: "#FFFFFF"
    border.color: InvoiceColors.border

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        spacing: 6
        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: root.itemName
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: InvoiceColors.ink
                elide: Text.ElideRight
            }
            LineActionButton {
                objectName: "newInvoice.line" + root.index + ".edit"
                iconName: "edit"
                tip: qsTranslate("AppTranslations", "Edit quantity and price")
                onClicked: root.editRequested()
            }
            LineActionButton {
                objectName: "newInvoice.line" + root.index + ".remove"
                iconName: "delete"
                danger: true
                tip: qsTranslate("AppTranslations", "Remove item")
                onClicked: root.removeRequested()
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Label { Layout.fillWidth: true; text: root.quantityLine; font.pixelSize: 13; color: InvoiceColors.muted }
            Label {
                objectName: "newInvoice.line" + root.index + ".total"
                text: root.totalLine
                font.pixelSize: 14
                font.weight: Font.Bold
                color: MyApp.theme.primary
            }
        }
        Rectangle { visible: root.showTax; Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }
        RowLayout {
            visible: root.showTax
            Layout.fillWidth: true
            Label { Layout.fillWidth: true; text: root.taxableLine; font.pixelSize: 12; color: InvoiceColors.muted }
            Label { text: root.taxLine; font.pixelSize: 12; color: InvoiceColors.muted }
        }
    }
}
