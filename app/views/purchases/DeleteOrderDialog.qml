import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Delete Purchase Order": asks once; Delete starts the deletion, whose toast tells the outcome.
AppDialog {
    id: dialog
    objectName: "deleteOrderDialog"

    required property PurchaseOrderActions orders
    property var orderId: 0

    title: qsTranslate("AppTranslations", "Delete Purchase Order")
    mobile: "sheet"
    preferredWidth: 400 + 2 * contentPadding

    function start(id) {
        orderId = id
        message.text = orders.deleteMessage(id)
        open()
    }

    Label {
        id: message
        objectName: "deleteOrderDialog.message"
        wrapMode: Text.WordWrap
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: "deleteOrderDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        DangerButton {
            objectName: "deleteOrderDialog.delete"
            text: qsTranslate("AppTranslations", "Delete")
            onClicked: {
                dialog.done(true)
                dialog.orders.remove(dialog.orderId)
            }
        }
    ]
}
