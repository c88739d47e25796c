import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Adds a salary record (for `employee` when given), or edits `existing`, whose employee stays. The net
// panel follows the amounts as they are typed. It closes only after the payroll has stored the record.
AppDialog {
    id: dialog
    objectName: "salaryRecordDialog"

    property alias existing: form.existing
    property alias employee: form.employee
    readonly property SalaryRecordFormController controller: SalaryRecordFormController { id: form }

    title: form.editing ? qsTranslate("AppTranslations", "Edit Salary Record")
                        : qsTranslate("AppTranslations", "Add Salary Record")
    mobile: "page"
    preferredWidth: 560 + 2 * contentPadding
    closePolicy: form.saving ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    ColumnLayout {
        spacing: 14
        enabled: !form.saving

        Connections {
            target: form
            function onSaved() { dialog.done(true) }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                text: qsTranslate("AppTranslations", "Employee *")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            ComboBox {
                id: employeeBox
                objectName: "salaryRecordDialog.employee"
                Layout.fillWidth: true
                enabled: !form.editing
                model: form.employeeOptions
                textRole: "text"
                valueRole: "value"
                currentIndex: form.employeeIndex
                displayText: currentIndex < 0 ? qsTranslate("AppTranslations", "Select employee") : currentText
                font: MyApp.theme.bodyLarge
                leftPadding: 12
                topInset: 0
                bottomInset: 0
                Accessible.name: qsTranslate("AppTranslations", "Employee *")
                background: Rectangle {
                    implicitHeight: 44
                    radius: MyApp.theme.inputRadius
                    color: employeeBox.enabled ? MyApp.theme.surface : MyApp.theme.background
                    border.width: employeeBox.activeFocus ? 1.5 : 1
                    border.color: employeeBox.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
                }
                onActivated: form.chooseEmployee(currentValue)
                delegate: ItemDelegate {
                    required property var modelData
                    required property int index
                    objectName: "salaryRecordDialog.employee." + index
                    width: employeeBox.width
                    text: modelData.text
                    font: MyApp.theme.bodyMedium
                    highlighted: employeeBox.highlightedIndex === index
                    Accessible.name: modelData.text
                }
            }
        }

        FieldRow {
            AppTextField {
                objectName: "salaryRecordDialog.month"
                label: qsTranslate("AppTranslations", "Salary Month (YYYY-MM) *")
                inputMethodHints: Qt.ImhPreferNumbers
                text: form.month
                onTextEdited: form.month = text
            }
            DateField {
                objectName: "salaryRecordDialog.payDate"
                label: qsTranslate("AppTranslations", "Pay Date")
                helpText: qsTranslate("AppTranslations", "Pay Date")
                dateText: form.payDateText
                selectedDate: form.payDate
                firstDate: form.firstPayDate
                lastDate: form.lastPayDate
                onPicked: (day) => form.payDate = day
            }
        }
        FieldRow {
            AppTextField {
                objectName: "salaryRecordDialog.basic"
                label: qsTranslate("AppTranslations", "Basic Salary *")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: form.basicSalary
                onTextEdited: form.basicSalary = text
            }
            AppTextField {
                objectName: "salaryRecordDialog.allowances"
                label: qsTranslate("AppTranslations", "Allowances")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: form.allowances
                onTextEdited: form.allowances = text
            }
        }
        FieldRow {
            AppTextField {
                objectName: "salaryRecordDialog.deductions"
                label: qsTranslate("AppTranslations", "Deductions")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: form.deductions
                onTextEdited: form.deductions = text
            }
            Column {
                spacing: 4
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTranslate("AppTranslations", "Payment Mode")
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                }
                ComboBox {
                    id: modeBox
                    objectName: "salaryRecordDialog.mode"
                    width: parent.width
                    model: form.paymentModes
                    textRole: "text"
                    valueRole: "value"
                    currentIndex: form.paymentModeIndex
                    font: MyApp.theme.bodyLarge
                    leftPadding: 12
                    // Material keeps 6 above and below the box; without it the box is level with the field beside it.
                    topInset: 0
                    bottomInset: 0
                    Accessible.name: qsTranslate("AppTranslations", "Payment Mode")
                    background: Rectangle {
                        implicitHeight: 44
                        radius: MyApp.theme.inputRadius
                        color: MyApp.theme.surface
                        border.width: modeBox.activeFocus ? 1.5 : 1
                        border.color: modeBox.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
                    }
                    onActivated: form.paymentMode = currentValue
                    delegate: ItemDelegate {
                        required property var modelData
                        required property int index
                        objectName: "salaryRecordDialog.mode." + modelData.value
                        width: modeBox.width
                        text: modelData.text
                        font: MyApp.theme.bodyMedium
                        highlighted: modeBox.highlightedIndex === index
                        Accessible.name: modelData.text
                    }
                }
            }
        }
        AppTextField {
            objectName: "salaryRecordDialog.reference"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Payment Reference")
            text: form.reference
            onTextEdited: form.reference = text
        }
        FormTextArea {
            objectName: "salaryRecordDialog.notes"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Notes")
            text: form.notes
            onTextEdited: form.notes = text
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: netLabel.implicitHeight + 24
            radius: 8
            color: "#ECFDF3"
            border.width: 1
            border.color: "#ABEFC6"
            Label {
                id: netLabel
                objectName: "salaryRecordDialog.net"
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                text: form.netText
                font: MyApp.theme.titleMedium
                color: "#067647"
                wrapMode: Text.Wrap
            }
        }
    }

    actions: [
        AppButton {
            objectName: "salaryRecordDialog.cancel"
            variant: "text"
            enabled: !form.saving
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "salaryRecordDialog.save"
            variant: "filled"
            enabled: !form.saving
            text: form.editing ? qsTranslate("AppTranslations", "Update") : qsTranslate("AppTranslations", "Save")
            onClicked: form.save()
        }
    ]
}
