import QtQuick
import QtQuick.Controls
import Tarvellon

// "Sign out?" with Cancel (false) and Sign out (true); a sheet on mobile.
AppDialog {
    id: dialog
    objectName: "signOutDialog"

    title: qsTranslate("AppTranslations", "Sign out?")
    mobile: "sheet"
    preferredWidth: 440

    Label {
        objectName: "signOutDialog.message"
        text: qsTranslate("AppTranslations",
                          "This signs this device out of your Google account. Your business data stays on this device.")
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
        wrapMode: Text.WordWrap
    }

    actions: [
        AppButton {
            objectName: "signOutDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.done(false)
        },
        AppButton {
            objectName: "signOutDialog.confirm"
            variant: "filled"
            text: qsTranslate("AppTranslations", "Sign out")
            onClicked: dialog.done(true)
        }
    ]
}
