import QtQuick
import QtQuick.Controls
import Tarvellon

// "Send Payment Reminders?": how many invoices, on which channels, and the most it can cost. Only
// "Send" sends; closing it any other way sends nothing.
AppDialog {
    id: root
    objectName: "reminderConfirmDialog"

    property string message: ""
    property BulkReminderRun run

    title: qsTranslate("AppTranslations", "Send Payment Reminders?")
    mobile: "sheet"
    preferredWidth: 460
    onFinished: (result) => { if (root.run) root.run.answerConfirmation(result === true) }
    Component.onDestruction: if (root.run) root.run.answerConfirmation(false)

    Label {
        objectName: "reminderConfirmDialog.message"
        text: root.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: "reminderConfirmDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: root.done(false)
        },
        AppButton {
            objectName: "reminderConfirmDialog.send"
            text: qsTranslate("AppTranslations", "Send")
            onClicked: root.done(true)
        }
    ]
}
