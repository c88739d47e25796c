import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The purchase order form, to create an order or to edit a DRAFT one: a supplier and lines of an item,
// a quantity and a price that includes GST. It waits for the write: closed once saved, and on a failure
// it stays with everything in it.
AppDialog {
    id: dialog
    objectName: "poForm"

    readonly property bool _mobile: ResponsiveLayout.mobile
    readonly property PurchaseOrderForm editor: PurchaseOrderForm {
        id: poForm
        onFinished: (ok) => { if (ok) dialog.done(true) }
    }

    title: poForm.title
    // A full page on mobile that scrolls with its lines.
    mobile: "page"
    closePolicy: poForm.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    preferredWidth: 600 * Sizing.widthFactor + 2 * contentPadding
    height: form === "page" ? windowHeight : Math.min(windowHeight - 2 * insetVertical, Math.max(windowHeight * 0.7, implicitHeight))

    function startCreate() {
        poForm.startCreate()
        open()
    }
    function startEdit(orderId) {
        if (poForm.startEdit(orderId))
            open()
    }

    ColumnLayout {
        id: body
        spacing: 16
        enabled: !poForm.busy

        PurchaseComboBox {
            objectName: "poForm.supplier"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Supplier *")
            icon: "local_shipping"
            model: PurchaseController.suppliers
            textRole: "name"
            currentRow: poForm.supplierRow
            onChosen: (row) => poForm.chooseSupplier(row)
        }

        GridLayout {
            id: entry
            Layout.fillWidth: true
            columns: dialog._mobile ? 3 : 4
            columnSpacing: 10
            rowSpacing: 10
            // Wide: the item three parts of the row, the quantity one and the price two. Mobile: the
            // item on a row of its own, then the quantity, the price and the button.
            readonly property real _unit: Math.max(0, body.width - addButton.implicitWidth - 3 * columnSpacing) / 6
            readonly property real _qtyWidth: dialog._mobile ? 84 : _unit
            readonly property real _priceWidth: dialog._mobile
                ? Math.max(0, body.width - _qtyWidth - addButton.implicitWidth - 2 * columnSpacing) : 2 * _unit

            PurchaseComboBox {
                objectName: "poForm.item"
                Layout.columnSpan: dialog._mobile ? 3 : 1
                Layout.preferredWidth: dialog._mobile ? body.width : 3 * entry._unit
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Item")
                icon: "inventory"
                model: BillingController.items
                textRole: "itemName"
                currentRow: poForm.itemRow
                onChosen: (row) => poForm.chooseItem(row)
            }
            AppTextField {
                objectName: "poForm.quantity"
                Layout.preferredWidth: entry._qtyWidth
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Qty")
                text: poForm.quantityText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: poForm.quantityText = text
            }
            ColumnLayout {
                Layout.preferredWidth: entry._priceWidth
                Layout.alignment: Qt.AlignTop
                spacing: 2
                AppTextField {
                    objectName: "poForm.price"
                    Layout.fillWidth: true
                    label: qsTranslate("AppTranslations", "Purchase Price (Incl. GST)")
                    placeholderText: qsTranslate("AppTranslations", "Price including tax")
                    text: poForm.priceText
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: poForm.priceText = text
                }
                Label {
                    text: qsTranslate("AppTranslations", "Incl. GST")
                    font: MyApp.theme.bodySmall
                    color: PurchaseColors.muted
                }
            }
            ToolButton {
                id: addButton
                objectName: "poForm.add"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 22
                Accessible.name: qsTranslate("AppTranslations", "Add item")
                contentItem: NavIcon { name: "add_circle"; color: PurchaseColors.accent; size: 28 }
                onClicked: poForm.addLine()
            }
        }

        Repeater {
            model: poForm.lines
            PurchaseFormLine {
                required property int index
                required property var modelData
                objectName: "poForm.line" + index
                Layout.fillWidth: true
                name: modelData.name
                caption: modelData.caption
                amount: modelData.amount
                onRemoveRequested: poForm.removeLine(index)
            }
        }

        Rectangle {
            visible: poForm.hasLines
            Layout.fillWidth: true
            implicitHeight: 1
            color: PurchaseColors.border
        }
        Label {
            objectName: "poForm.total"
            visible: poForm.hasLines
            Layout.alignment: Qt.AlignRight
            text: poForm.totalText
            font.family: MyApp.theme.titleLarge.family
            font.pixelSize: 20
            font.weight: Font.Bold
            color: PurchaseColors.accent
        }
    }

    actions: [
        AppButton {
            objectName: "poForm.cancel"
            variant: "text"
            enabled: !poForm.busy
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "poForm.confirm"
            enabled: !poForm.busy
            text: poForm.editing ? qsTranslate("AppTranslations", "Update PO") : qsTranslate("AppTranslations", "Create PO")
            onClicked: poForm.submit()
        }
    ]
}
