import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The add/edit expense form. It waits for the write: closed once stored, open with everything typed on
// a refusal or failure.
AppDialog {
    id: dialog
    objectName: "expenseForm"

    readonly property ExpenseForm editor: ExpenseForm {
        id: expense
        onFinished: (ok) => { if (ok) dialog.done(true) }
    }

    title: expense.title
    mobile: "page"
    closePolicy: expense.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    preferredWidth: 500 * Sizing.widthFactor + 2 * contentPadding

    function startCreate() {
        expense.startCreate()
        open()
    }
    function startEdit(id) {
        if (expense.startEdit(id))
            open()
    }

    readonly property ListModel modes: ListModel {}
    Component.onCompleted: expense.paymentModeLabels.forEach(l => modes.append({label: l}))

    ColumnLayout {
        spacing: 12
        enabled: !expense.busy

        AppTextField {
            objectName: "expenseForm.description"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Description *")
            text: expense.description
            onTextEdited: expense.description = text
        }
        AppTextField {
            objectName: "expenseForm.amount"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Amount *")
            text: expense.amountText
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onTextEdited: expense.amountText = text
        }
        PurchaseComboBox {
            objectName: "expenseForm.category"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Category")
            icon: "tag"
            model: PurchaseController.expenseCategories
            textRole: "name"
            currentRow: expense.categoryRow
            onChosen: (row) => expense.chooseCategory(row)
        }
        PurchaseComboBox {
            objectName: "expenseForm.mode"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Payment Mode")
            icon: "payments"
            model: dialog.modes
            textRole: "label"
            currentRow: expense.paymentModeRow
            onChosen: (row) => expense.choosePaymentMode(row)
        }
        AppTextField {
            objectName: "expenseForm.reference"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Reference / Notes")
            text: expense.reference
            onTextEdited: expense.reference = text
        }
    }

    actions: [
        AppButton {
            objectName: "expenseForm.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            enabled: !expense.busy
            onClicked: dialog.close()
        },
        DangerButton {
            objectName: "expenseForm.save"
            text: expense.confirmText
            enabled: !expense.busy
            onClicked: expense.submit()
        }
    ]
}
