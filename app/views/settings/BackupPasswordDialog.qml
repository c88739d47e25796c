import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Asks for a backup's password; `confirmNeeded` asks for a new one typed twice. finished(result) gives
// {password, confirmation}, or undefined when cancelled. Enter does not confirm.
AppDialog {
    id: dialog
    objectName: "backupPasswordDialog"

    property string message: ""
    property bool confirmNeeded: false

    mobile: "sheet"
    preferredWidth: 440

    onAboutToShow: {
        passwordField.text = ""
        confirmField.text = ""
        reveal.checked = false
        passwordField.field.forceActiveFocus()
    }

    ColumnLayout {
        spacing: 16

        Label {
            Layout.fillWidth: true
            text: dialog.message
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            AppTextField {
                id: passwordField
                objectName: "backupPasswordDialog.password"
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "Password")
                echoMode: reveal.checked ? TextInput.Normal : TextInput.Password
                field.passwordCharacter: "•"
            }
            ToolButton {
                id: reveal
                objectName: "backupPasswordDialog.reveal"
                Layout.alignment: Qt.AlignBottom
                checkable: true
                Accessible.name: checked ? qsTranslate("AppTranslations", "Hide password")
                                         : qsTranslate("AppTranslations", "Show password")
                contentItem: NavIcon { name: reveal.checked ? "eye_off" : "eye"; color: MyApp.theme.textMuted; size: 20 }
            }
        }
        AppTextField {
            id: confirmField
            objectName: "backupPasswordDialog.confirmation"
            visible: dialog.confirmNeeded
            Layout.fillWidth: true
            Layout.rightMargin: reveal.width + 4
            label: qsTranslate("AppTranslations", "Confirm Password")
            echoMode: reveal.checked ? TextInput.Normal : TextInput.Password
            field.passwordCharacter: "•"
        }
    }

    actions: [
        AppButton {
            objectName: "backupPasswordDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "backupPasswordDialog.confirm"
            variant: "filled"
            text: qsTranslate("AppTranslations", "Confirm")
            onClicked: dialog.done({ password: passwordField.text,
                                     confirmation: dialog.confirmNeeded ? confirmField.text : passwordField.text })
        }
    ]
}
