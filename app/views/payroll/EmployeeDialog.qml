import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Adds an employee, or edits `existing`. It closes only after the payroll has stored the employee;
// on a refusal or a failed write it stays with everything typed.
AppDialog {
    id: dialog
    objectName: "employeeDialog"

    property alias existing: form.existing
    readonly property EmployeeFormController controller: EmployeeFormController { id: form }

    title: form.editing ? qsTranslate("AppTranslations", "Edit Employee")
                        : qsTranslate("AppTranslations", "Add Employee")
    mobile: "page"
    fullScreen: false
    preferredWidth: 620 + 2 * contentPadding
    closePolicy: form.saving ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    ColumnLayout {
        spacing: 14
        enabled: !form.saving

        Connections {
            target: form
            function onSaved() { dialog.done(true) }
        }

        FieldRow {
            AppTextField {
                objectName: "employeeDialog.code"
                label: qsTranslate("AppTranslations", "Employee Code *")
                text: form.code
                onTextEdited: form.code = text
            }
            AppTextField {
                objectName: "employeeDialog.name"
                label: qsTranslate("AppTranslations", "Name *")
                text: form.name
                onTextEdited: form.name = text
            }
        }
        FieldRow {
            AppTextField {
                objectName: "employeeDialog.designation"
                label: qsTranslate("AppTranslations", "Designation")
                text: form.designation
                onTextEdited: form.designation = text
            }
            AppTextField {
                objectName: "employeeDialog.department"
                label: qsTranslate("AppTranslations", "Department")
                text: form.department
                onTextEdited: form.department = text
            }
        }
        FieldRow {
            AppTextField {
                objectName: "employeeDialog.salary"
                label: qsTranslate("AppTranslations", "Monthly Salary *")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: form.monthlySalary
                onTextEdited: form.monthlySalary = text
            }
            DateField {
                objectName: "employeeDialog.joiningDate"
                label: qsTranslate("AppTranslations", "Joining Date")
                helpText: qsTranslate("AppTranslations", "Joining Date")
                dateText: form.joiningDateText
                selectedDate: form.joiningDate
                firstDate: form.firstJoiningDate
                lastDate: form.lastJoiningDate
                onPicked: (day) => form.joiningDate = day
            }
        }
        FieldRow {
            AppTextField {
                objectName: "employeeDialog.phone"
                label: qsTranslate("AppTranslations", "Phone")
                inputMethodHints: Qt.ImhDialableCharactersOnly
                text: form.phone
                onTextEdited: form.phone = text
            }
            AppTextField {
                objectName: "employeeDialog.email"
                label: qsTranslate("AppTranslations", "Email")
                inputMethodHints: Qt.ImhEmailCharactersOnly
                text: form.email
                onTextEdited: form.email = text
            }
        }
        FieldRow {
            AppTextField {
                objectName: "employeeDialog.bankName"
                label: qsTranslate("AppTranslations", "Bank Name")
                text: form.bankName
                onTextEdited: form.bankName = text
            }
            AppTextField {
                objectName: "employeeDialog.accountNumber"
                label: qsTranslate("AppTranslations", "Account Number")
                inputMethodHints: Qt.ImhDigitsOnly
                text: form.accountNumber
                onTextEdited: form.accountNumber = text
            }
        }
        AppTextField {
            objectName: "employeeDialog.ifsc"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "IFSC Code")
            text: form.ifscCode
            onTextEdited: form.ifscCode = text
        }
        FormTextArea {
            objectName: "employeeDialog.address"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Address")
            text: form.address
            onTextEdited: form.address = text
        }
        Switch {
            objectName: "employeeDialog.active"
            text: qsTranslate("AppTranslations", "Active Employee")
            Accessible.name: text
            checked: form.isActive
            onToggled: form.isActive = checked
        }
    }

    actions: [
        AppButton {
            objectName: "employeeDialog.cancel"
            variant: "text"
            enabled: !form.saving
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "employeeDialog.save"
            variant: "filled"
            enabled: !form.saving
            text: form.editing ? qsTranslate("AppTranslations", "Update") : qsTranslate("AppTranslations", "Add")
            onClicked: form.save()
        }
    ]
}
