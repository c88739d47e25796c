import QtQuick
import QtQuick.Controls
import Tarvellon

// A switch turned on with an empty wallet: the least top-up, "Later" or "Add …". The change is sent
// either way.
AppDialog {
    id: root

    property MessagingSettingsController controller

    title: qsTranslate("AppTranslations", "Add Money to Wallet")
    mobile: "sheet"
    preferredWidth: 440
    onFinished: (result) => root.controller.answerAddMoney(result === true)

    Label {
        objectName: "settings.messaging.addMoneyMessage"
        text: root.controller.addMoneyMessage
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: "settings.messaging.addMoneyLater"
            variant: "text"
            text: qsTranslate("AppTranslations", "Later")
            onClicked: root.done(false)
        },
        AppButton {
            objectName: "settings.messaging.addMoneyOpen"
            text: root.controller.addMoneyAction
            onClicked: root.done(true)
        }
    ]
}
