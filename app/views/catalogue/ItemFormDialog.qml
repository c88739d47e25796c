import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The add/edit item form. It waits for the write: closed once stored, and on a failure it stays with
// everything typed (the controller's toast says why).
AppDialog {
    id: dialog
    objectName: "itemForm"

    readonly property ItemForm editor: ItemForm {
        id: form
        onFinished: (ok) => { if (ok) dialog.done(true) }
    }

    title: form.title
    mobile: "page"
    closePolicy: form.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    preferredWidth: 520 + 2 * contentPadding

    function startCreate() {
        form.startCreate()
        open()
    }
    function startEdit(itemId) {
        if (form.startEdit(itemId))
            open()
    }

    ColumnLayout {
        spacing: 14
        enabled: !form.busy

        AppTextField {
            objectName: "itemForm.name"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Item Name")
            text: form.name
            onTextEdited: form.name = text
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppTextField {
                objectName: "itemForm.hsn"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "HSN/SAC Code")
                text: form.hsn
                onTextEdited: form.hsn = text
            }
            AppTextField {
                objectName: "itemForm.unit"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "Unit (PCS / KG...)")
                text: form.unit
                onTextEdited: form.unit = text
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppTextField {
                objectName: "itemForm.gst"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "GST Rate (%)")
                text: form.gstText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: form.gstText = text
            }
            AppTextField {
                objectName: "itemForm.cess"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: qsTranslate("AppTranslations", "CESS Rate (%)")
                text: form.cessText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                onTextEdited: form.cessText = text
            }
        }
        PriceModeRow {
            objectName: "itemForm.purchase"
            Layout.fillWidth: true
            caption: qsTranslate("AppTranslations", "Purchase Price")
            inclusive: form.purchaseIncl
            text: form.purchaseText
            fieldLabel: form.purchaseLabel
            fieldHint: form.purchaseHint
            companionLabel: form.purchaseCompanionLabel
            companionText: form.purchaseCompanion
            onModeChosen: (incl) => form.setPurchaseMode(incl)
            onEdited: (text) => form.purchaseText = text
        }
        PriceModeRow {
            objectName: "itemForm.selling"
            Layout.fillWidth: true
            caption: qsTranslate("AppTranslations", "Selling Price")
            inclusive: form.sellingIncl
            text: form.sellingText
            fieldLabel: form.sellingLabel
            fieldHint: form.sellingHint
            companionLabel: form.sellingCompanionLabel
            companionText: form.sellingCompanion
            onModeChosen: (incl) => form.setSellingMode(incl)
            onEdited: (text) => form.sellingText = text
        }
    }

    actions: [
        AppButton {
            objectName: "itemForm.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            enabled: !form.busy
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "itemForm.save"
            text: form.confirmText
            enabled: !form.busy
            onClicked: form.submit()
        }
    ]
}
