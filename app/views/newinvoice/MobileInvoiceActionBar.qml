import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The bottom bar of the mobile layout: the total, what is still missing, and "Generate".
Rectangle {
    id: root

    required property NewInvoiceController controller
    signal generate()

    color: "#FFFFFF"
    implicitHeight: 72
    z: 2

    Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: InvoiceColors.border
    }

    RowLayout {
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Label {
                objectName: "newInvoice.barTotal"
                Layout.fillWidth: true
                text: root.controller.grandTotalText
                font.pixelSize: 20
                font.weight: Font.Bold
                color: InvoiceColors.ink
                elide: Text.ElideRight
            }
            Label {
                objectName: "newInvoice.barStatus"
                Layout.fillWidth: true
                text: root.controller.statusLine
                font.pixelSize: 12
                color: root.controller.ready ? InvoiceColors.muted : InvoiceColors.accent
                elide: Text.ElideRight
            }
        }
        InvoiceButton {
            objectName: "newInvoice.generate"
            text: qsTranslate("AppTranslations", "Generate")
            iconName: "receipt"
            fill: InvoiceColors.green
            enabled: root.controller.canGenerate
            onClicked: root.generate()
        }
    }
}
