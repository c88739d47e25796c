import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Edit Line Item": the quantity and the tax-inclusive unit price of one draft line.
AppDialog {
    id: dialog
    objectName: "newInvoice.lineEditor"

    required property NewInvoiceController controller

    title: qsTranslate("AppTranslations", "Edit Line Item")
    fullScreen: true
    preferredWidth: 420

    function start(index) {
        if (!controller.beginEdit(index))
            return
        quantity.text = controller.editQuantityText
        price.text = controller.editPriceText
        open()
    }

    onOpened: quantity.field.forceActiveFocus()
    onClosed: controller.endEdit()

    ColumnLayout {
        spacing: 14

        Label {
            objectName: "newInvoice.lineEditor.name"
            Layout.fillWidth: true
            text: dialog.controller.editItemName
            font.pixelSize: 16
            font.weight: Font.Bold
            color: InvoiceColors.ink
            wrapMode: Text.WordWrap
        }
        AppTextField {
            id: quantity
            objectName: "newInvoice.lineEditor.quantity"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Quantity")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            errorText: dialog.controller.editQuantityError
            onTextEdited: dialog.controller.editQuantityText = text
        }
        AppTextField {
            id: price
            objectName: "newInvoice.lineEditor.price"
            Layout.fillWidth: true
            label: dialog.controller.chargesGst ? qsTranslate("AppTranslations", "Price per unit (Incl. GST)")
                                                : qsTranslate("AppTranslations", "Price per unit")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            field.leftPadding: 30
            onTextEdited: dialog.controller.editPriceText = text
            Label {
                parent: price.field
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                text: "₹ "
                font.pixelSize: 15
                color: InvoiceColors.muted
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 52
            radius: 10
            color: InvoiceColors.accentTint
            RowLayout {
                anchors { fill: parent; leftMargin: 14; rightMargin: 14 }
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Updated line total")
                    font.pixelSize: 14
                    color: InvoiceColors.ink
                }
                Label {
                    objectName: "newInvoice.lineEditor.total"
                    text: dialog.controller.editTotalText
                    font.pixelSize: 16
                    font.weight: Font.Bold
                    color: MyApp.theme.primary
                }
            }
        }
    }

    actions: [
        AppButton {
            objectName: "newInvoice.lineEditor.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "newInvoice.lineEditor.update"
            text: "✓  " + qsTranslate("AppTranslations", "Update Item")
            Accessible.name: qsTranslate("AppTranslations", "Update Item")
            enabled: dialog.controller.canUpdate
            onClicked: {
                if (dialog.controller.commitEdit())
                    dialog.done(true)
            }
        }
    ]
}
