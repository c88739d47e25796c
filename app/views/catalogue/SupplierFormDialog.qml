import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The add/edit supplier dialog. It waits for the write: closed once stored, open with everything typed
// on a refusal or failure.
AppDialog {
    id: dialog
    objectName: "supplierForm"

    readonly property SupplierForm editor: SupplierForm {
        id: form
        onFinished: (ok) => { if (ok) dialog.done(true) }
    }

    title: form.title
    mobile: "page"
    closePolicy: form.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)
    preferredWidth: 500 * Sizing.widthFactor + 2 * contentPadding
    height: dialog.form === "page" ? windowHeight : Math.min(windowHeight - 2 * insetVertical, implicitHeight)

    function startCreate() {
        form.startCreate()
        open()
    }
    function startEdit(id) {
        if (form.startEdit(id))
            open()
    }

    ColumnLayout {
        spacing: 12
        enabled: !form.busy

        Repeater {
            model: [
                {key: "name", label: qsTranslate("AppTranslations", "Name *")},
                {key: "gstin", label: "GSTIN"},
                {key: "phone", label: qsTranslate("AppTranslations", "Phone"), hints: Qt.ImhDialableCharactersOnly},
                {key: "email", label: qsTranslate("AppTranslations", "Email"), hints: Qt.ImhEmailCharactersOnly},
                {key: "address", label: qsTranslate("AppTranslations", "Address")},
                {key: "stateCode", label: qsTranslate("AppTranslations", "State Code")},
                {key: "bankName", label: qsTranslate("AppTranslations", "Bank Name"), heading: qsTranslate("AppTranslations", "Bank Details")},
                {key: "accountNumber", label: qsTranslate("AppTranslations", "Account Number"), hints: Qt.ImhDigitsOnly},
                {key: "ifsc", label: qsTranslate("AppTranslations", "IFSC Code")},
                {key: "branchName", label: qsTranslate("AppTranslations", "Branch Name")},
                {key: "upiId", label: qsTranslate("AppTranslations", "UPI ID")}
            ]
            ColumnLayout {
                required property var modelData
                Layout.fillWidth: true
                spacing: 8
                Label {
                    visible: modelData.heading !== undefined
                    Layout.topMargin: 4
                    text: modelData.heading || ""
                    font: MyApp.theme.titleSmall
                    color: PurchaseColors.ink
                }
                AppTextField {
                    objectName: "supplierForm." + modelData.key
                    Layout.fillWidth: true
                    label: modelData.label
                    text: form[modelData.key]
                    inputMethodHints: modelData.hints || Qt.ImhNone
                    onTextEdited: form[modelData.key] = text
                }
            }
        }
    }

    actions: [
        AppButton {
            objectName: "supplierForm.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            enabled: !form.busy
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "supplierForm.save"
            text: form.confirmText
            enabled: !form.busy
            onClicked: form.submit()
        }
    ]
}
