import QtQuick
import QtQuick.Controls
import Tarvellon

// Asks before a delete; finished(true) for "Delete", anything else is no.
AppDialog {
    id: dialog
    objectName: "confirmDeleteDialog"

    property string message: ""

    mobile: "sheet"
    preferredWidth: 420

    Label {
        objectName: "confirmDeleteDialog.message"
        text: dialog.message
        wrapMode: Text.Wrap
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: "confirmDeleteDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.done(false)
        },
        AppButton {
            objectName: "confirmDeleteDialog.delete"
            variant: "filled"
            text: qsTranslate("AppTranslations", "Delete")
            onClicked: dialog.done(true)
        }
    ]
}
