import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Convert to Purchase Invoice": the supplier's invoice number for a received order, the next number
// proposed. The conversion is started and the dialog closes; its toasts tell the outcome.
AppDialog {
    id: dialog
    objectName: "convertDialog"

    required property PurchaseOrderActions orders
    property var orderId: 0
    // The list names the order; the detail screen, which shows it, does not.
    property bool namesOrder: true

    mobile: "sheet"
    preferredWidth: 440 + 2 * contentPadding

    function start(id) {
        orderId = id
        number.text = orders.proposedInvoiceNumber()
        converting.text = orders.convertingLine(id)
        summary.text = orders.convertSummary(id)
        open()
    }

    onOpened: number.field.forceActiveFocus()

    ColumnLayout {
        spacing: 12

        DialogHeading {
            objectName: "convertDialog.heading"
            Layout.fillWidth: true
            icon: "receipt"
            text: qsTranslate("AppTranslations", "Convert to Purchase Invoice")
        }
        Label {
            id: converting
            objectName: "convertDialog.converting"
            visible: dialog.namesOrder
            Layout.fillWidth: true
            font: MyApp.theme.bodyLarge
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        Label {
            id: summary
            objectName: "convertDialog.summary"
            Layout.fillWidth: true
            font: MyApp.theme.bodyMedium
            color: PurchaseColors.muted
        }
        AppTextField {
            id: number
            objectName: "convertDialog.number"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Supplier Invoice Number *")
            placeholderText: qsTranslate("AppTranslations", "Enter the supplier's invoice number")
            field.leftPadding: 40
            NavIcon {
                parent: number.field
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "tag"
                color: PurchaseColors.muted
                size: 18
            }
        }
    }

    actions: [
        AppButton {
            objectName: "convertDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        PurchaseActionButton {
            objectName: "convertDialog.convert"
            iconName: "transform"
            text: qsTranslate("AppTranslations", "Convert")
            onClicked: if (dialog.orders.convert(dialog.orderId, number.text)) dialog.done(true)
        }
    ]
}
