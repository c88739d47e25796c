import QtQuick
import QtQuick.Controls
import Tarvellon

// The wallet cannot pay for a message: the price, the balance and the least top-up; "Add Money"
// opens the wallet screen.
AppDialog {
    id: root
    objectName: "lowBalanceDialog"

    property string message: ""
    property LowBalancePrompt prompt

    title: qsTranslate("AppTranslations", "Wallet Balance Too Low")
    mobile: "sheet"
    preferredWidth: 440
    onFinished: (result) => { if (root.prompt) root.prompt.answer(result === true) }

    Label {
        objectName: "lowBalanceDialog.message"
        text: root.message
        wrapMode: Text.WordWrap
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: "lowBalanceDialog.later"
            variant: "text"
            text: qsTranslate("AppTranslations", "Later")
            onClicked: root.done(false)
        },
        AppButton {
            objectName: "lowBalanceDialog.addMoney"
            text: qsTranslate("AppTranslations", "Add Money")
            onClicked: root.done(true)
        }
    ]
}
