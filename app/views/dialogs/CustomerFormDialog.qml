import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Adds a customer, or edits `existing`. finished(result) gives the saved Customer, or undefined when
// the dialog was closed without saving. Checks, duplicates and the write live in the controller.
AppDialog {
    id: dialog
    objectName: "customerFormDialog"

    property alias existing: form.existing
    readonly property CustomerFormController controller: CustomerFormController { id: form }

    mobile: "page"
    // The content is 500 wide; the padding comes on top.
    preferredWidth: 500 + 2 * contentPadding
    closePolicy: form.saving ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    ColumnLayout {
        spacing: 14

        Connections {
            target: form
            function onSaved(customer) { dialog.done(customer) }
        }

        RowLayout {
            spacing: 10
            Rectangle {
                implicitWidth: 36
                implicitHeight: 36
                radius: 18
                color: MyApp.theme.primaryContainer
                DialogIcon {
                    anchors.centerIn: parent
                    name: form.editing ? "edit" : "person_add"
                    color: MyApp.theme.primary
                    size: 20
                }
            }
            Label {
                objectName: "customerFormDialog.title"
                Layout.fillWidth: true
                text: form.editing ? qsTranslate("AppTranslations", "Edit Customer")
                                   : qsTranslate("AppTranslations", "Add Customer")
                font: MyApp.theme.dialogTitleFont
                color: MyApp.theme.onSurface
            }
        }

        AppTextField {
            objectName: "customerFormDialog.name"
            Layout.fillWidth: true
            enabled: !form.saving
            label: qsTranslate("AppTranslations", "Customer / Company Name")
            text: form.name
            onTextEdited: form.name = text
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppTextField {
                objectName: "customerFormDialog.phone"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: !form.saving
                label: qsTranslate("AppTranslations", "Phone")
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: form.phone
                onTextEdited: form.phone = text
            }
            AppTextField {
                objectName: "customerFormDialog.email"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                enabled: !form.saving
                label: qsTranslate("AppTranslations", "Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: form.email
                onTextEdited: form.email = text
            }
        }

        AppTextField {
            objectName: "customerFormDialog.gstin"
            Layout.fillWidth: true
            enabled: !form.saving
            label: qsTranslate("AppTranslations", "GSTIN (Optional)")
            text: form.gstin
            onTextEdited: form.gstin = text
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                text: qsTranslate("AppTranslations", "Billing State")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            ComboBox {
                id: stateBox
                objectName: "customerFormDialog.state"
                Layout.fillWidth: true
                enabled: !form.saving
                model: form.stateOptions
                textRole: "text"
                valueRole: "value"
                currentIndex: form.stateIndex
                displayText: currentIndex < 0 ? qsTranslate("AppTranslations", "Select state") : currentText
                font: MyApp.theme.bodyLarge
                leftPadding: 12
                Accessible.name: qsTranslate("AppTranslations", "Billing State")
                // Outlined like the text fields around it.
                background: Rectangle {
                    implicitHeight: 44
                    radius: MyApp.theme.inputRadius
                    color: MyApp.theme.surface
                    border.width: stateBox.activeFocus ? 1.5 : 1
                    border.color: stateBox.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
                }
                onActivated: form.stateCode = currentValue
                delegate: PlainTextDelegate {
                    required property var modelData
                    required property int index
                    objectName: "customerFormDialog.state." + modelData.value
                    comboBox: stateBox
                    entryIndex: index
                    text: modelData.text
                    font: MyApp.theme.bodyMedium
                }
            }
        }

        AppTextField {
            objectName: "customerFormDialog.address"
            Layout.fillWidth: true
            enabled: !form.saving
            label: qsTranslate("AppTranslations", "Billing Address")
            text: form.address
            onTextEdited: form.address = text
        }

        AppTextField {
            objectName: "customerFormDialog.city"
            Layout.fillWidth: true
            enabled: !form.saving
            label: qsTranslate("AppTranslations", "City")
            text: form.city
            onTextEdited: form.city = text
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppTextField {
                objectName: "customerFormDialog.pincode"
                Layout.fillWidth: true
                enabled: !form.saving
                label: qsTranslate("AppTranslations", "Pincode")
                inputMethodHints: Qt.ImhDigitsOnly
                maximumLength: 6
                text: form.pincode
                errorText: form.pincodeError
                onTextEdited: form.pincode = text
            }
            Label {
                visible: form.pincodeError === ""
                text: qsTranslate("AppTranslations", "6 digits, numbers only")
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textHint
            }
        }
    }

    actions: [
        AppButton {
            objectName: "customerFormDialog.cancel"
            variant: "text"
            enabled: !form.saving
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "customerFormDialog.save"
            variant: "filled"
            enabled: !form.saving
            text: form.editing ? qsTranslate("AppTranslations", "Update") : qsTranslate("AppTranslations", "Create")
            onClicked: form.save()
        }
    ]
}
