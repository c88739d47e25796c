import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A supplier's bill, recorded or changed: its number, the supplier and lines priced with or without
// GST at the tax rate typed. The list screen's copies pick the supplier and the items through search
// pickers; the detail screen's copy (`detailCopy`) through drop-downs, with prices always including
// GST. It waits for the write: closed once saved, and on a failure it stays with everything in it.
AppDialog {
    id: dialog
    objectName: "piForm"

    property bool detailCopy: false
    readonly property bool _mobile: ResponsiveLayout.mobile
    readonly property PurchaseInvoiceForm editor: PurchaseInvoiceForm {
        id: piForm
        alwaysInclusive: dialog.detailCopy
        onFinished: (ok) => { if (ok) dialog.done(true) }
    }

    title: piForm.title
    mobile: "page"
    closePolicy: piForm.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    preferredWidth: 600 * Sizing.widthFactor + 2 * contentPadding
    height: form === "page" ? windowHeight : Math.min(windowHeight - 2 * insetVertical, Math.max(windowHeight * 0.7, implicitHeight))

    function startCreate() {
        piForm.startCreate()
        open()
    }
    function startEdit(invoiceId) {
        if (piForm.startEdit(invoiceId))
            open()
    }

    ColumnLayout {
        id: body
        spacing: 16
        enabled: !piForm.busy

        AppTextField {
            id: number
            objectName: "piForm.number"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Invoice Number *")
            text: piForm.number
            field.leftPadding: 40
            onTextEdited: piForm.number = text
            NavIcon {
                parent: number.field
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "tag"
                color: PurchaseColors.muted
                size: 18
            }
        }

        FieldButton {
            objectName: "piForm.supplierField"
            visible: !dialog.detailCopy
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Supplier *")
            text: piForm.supplierName !== "" ? piForm.supplierName
                                             : qsTranslate("AppTranslations", "Search & select supplier...")
            placeholder: piForm.supplierName === ""
            icon: "local_shipping"
            endIcon: "search"
            onClicked: {
                piForm.startSupplierSearch()
                supplierPicker.start()
            }
        }
        PurchaseComboBox {
            objectName: "piForm.supplier"
            visible: dialog.detailCopy
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Supplier *")
            icon: "local_shipping"
            model: PurchaseController.suppliers
            textRole: "name"
            currentRow: piForm.supplierRow
            onChosen: (row) => piForm.chooseSupplier(row)
        }

        RowLayout {
            visible: !dialog.detailCopy
            spacing: 8
            Label {
                text: qsTranslate("AppTranslations", "Price entry:")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            ChoiceChip {
                objectName: "piForm.inclusive"
                text: qsTranslate("AppTranslations", "Incl. GST")
                selected: piForm.inclusive
                onClicked: piForm.choosePriceMode(true)
            }
            ChoiceChip {
                objectName: "piForm.exclusive"
                text: qsTranslate("AppTranslations", "Excl. GST")
                selected: !piForm.inclusive
                onClicked: piForm.choosePriceMode(false)
            }
        }

        GridLayout {
            id: entry
            Layout.fillWidth: true
            columns: dialog._mobile ? 4 : 5
            columnSpacing: 10
            rowSpacing: 10
            // Wide: item and price two and a half parts of the row each, quantity and tax one. Mobile:
            // the item on a row of its own, then the fields and the button.
            readonly property real _unit: dialog._mobile
                ? Math.max(0, body.width - addButton.implicitWidth - 3 * columnSpacing) / 4
                : Math.max(0, body.width - addButton.implicitWidth - 4 * columnSpacing) / 7
            readonly property real _itemWidth: dialog._mobile ? body.width : 2.5 * _unit
            readonly property real _priceWidth: (dialog._mobile ? 2 : 2.5) * _unit

            FieldButton {
                objectName: "piForm.itemField"
                visible: !dialog.detailCopy
                Layout.columnSpan: dialog._mobile ? 4 : 1
                Layout.preferredWidth: entry._itemWidth
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Item")
                text: piForm.itemName !== "" ? piForm.itemName : qsTranslate("AppTranslations", "Search & select item...")
                placeholder: piForm.itemName === ""
                icon: "inventory"
                endIcon: "search"
                onClicked: {
                    piForm.startItemSearch()
                    itemPicker.start()
                }
            }
            PurchaseComboBox {
                objectName: "piForm.item"
                visible: dialog.detailCopy
                Layout.columnSpan: dialog._mobile ? 4 : 1
                Layout.preferredWidth: entry._itemWidth
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Item")
                icon: "inventory"
                model: BillingController.items
                textRole: "itemName"
                currentRow: piForm.itemRow
                onChosen: (row) => piForm.chooseItem(row)
            }
            AppTextField {
                objectName: "piForm.quantity"
                Layout.preferredWidth: entry._unit
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Qty")
                text: piForm.quantityText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: piForm.quantityText = text
            }
            ColumnLayout {
                Layout.preferredWidth: entry._priceWidth
                Layout.alignment: Qt.AlignTop
                spacing: 2
                AppTextField {
                    objectName: "piForm.price"
                    Layout.fillWidth: true
                    label: piForm.priceLabel
                    placeholderText: piForm.priceHint
                    text: piForm.priceText
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    onTextEdited: piForm.priceText = text
                }
                Label {
                    objectName: "piForm.priceNote"
                    text: piForm.priceNote
                    font: MyApp.theme.bodySmall
                    color: PurchaseColors.muted
                }
            }
            AppTextField {
                objectName: "piForm.tax"
                Layout.preferredWidth: entry._unit
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Tax %")
                text: piForm.taxText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: piForm.taxText = text
            }
            ToolButton {
                id: addButton
                objectName: "piForm.add"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 22
                Accessible.name: qsTranslate("AppTranslations", "Add item")
                contentItem: NavIcon { name: "add_circle"; color: PurchaseColors.accent; size: 28 }
                onClicked: piForm.addLine()
            }
        }

        Repeater {
            model: piForm.lines
            PurchaseFormLine {
                required property int index
                required property var modelData
                objectName: "piForm.line" + index
                Layout.fillWidth: true
                name: modelData.name
                caption: modelData.caption
                amount: modelData.amount
                onRemoveRequested: piForm.removeLine(index)
            }
        }

        Rectangle {
            visible: piForm.hasLines
            Layout.fillWidth: true
            implicitHeight: 1
            color: PurchaseColors.border
        }
        RowLayout {
            visible: piForm.hasLines
            Layout.fillWidth: true
            Label {
                objectName: "piForm.taxSummary"
                Layout.fillWidth: true
                text: piForm.taxSummary
                font: MyApp.theme.bodyLarge
                color: PurchaseColors.body
            }
            Label {
                objectName: "piForm.totalSummary"
                text: piForm.totalSummary
                font.family: MyApp.theme.titleLarge.family
                font.pixelSize: 18
                font.weight: Font.Bold
                color: PurchaseColors.accent
            }
        }

        // Pickers open over the form.
        PickerDialog {
            id: supplierPicker
            objectName: "supplierPicker"
            title: qsTranslate("AppTranslations", "Select Supplier")
            model: piForm.supplierSearch
            nameRole: "name"
            icon: "local_shipping"
            hint: qsTranslate("AppTranslations", "Search supplier...")
            emptyText: qsTranslate("AppTranslations", "No suppliers found")
            choose: function(row) { return piForm.chooseFoundSupplier(row) }
        }
        PickerDialog {
            id: itemPicker
            objectName: "itemPicker"
            title: qsTranslate("AppTranslations", "Select Item")
            model: piForm.itemSearch
            nameRole: "itemName"
            detailRole: "detailLine"
            icon: "inventory"
            hint: qsTranslate("AppTranslations", "Search item...")
            emptyText: qsTranslate("AppTranslations", "No items found")
            choose: function(row) { return piForm.chooseFoundItem(row) }
        }
    }

    actions: [
        AppButton {
            objectName: "piForm.cancel"
            variant: "text"
            enabled: !piForm.busy
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "piForm.confirm"
            enabled: !piForm.busy
            text: piForm.confirmText
            onClicked: piForm.submit()
        }
    ]
}
