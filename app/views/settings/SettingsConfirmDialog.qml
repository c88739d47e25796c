import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A yes-or-no question of the settings screen; finished(true) only for the confirming button.
AppDialog {
    id: dialog
    objectName: "settingsConfirm"

    property string message: ""
    property string confirmText: ""
    property string confirmColor: ""

    mobile: "sheet"
    preferredWidth: 440

    Label {
        objectName: "settingsConfirm.message"
        text: dialog.message
        font: MyApp.theme.bodyMedium
        color: MyApp.theme.onSurface
        wrapMode: Text.WordWrap
    }

    actions: [
        AppButton {
            objectName: "settingsConfirm.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.done(false)
        },
        AppButton {
            objectName: "settingsConfirm.confirm"
            variant: "filled"
            text: dialog.confirmText
            tone: dialog.confirmColor === "#DC2626" ? "danger" : ""
            onClicked: dialog.done(true)
        }
    ]
}
