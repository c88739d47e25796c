import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Asks once before a deletion; "Delete" closes it and reports `confirmed` with the id it was opened for.
AppDialog {
    id: dialog

    property var recordId: 0
    property alias message: message.text

    signal confirmed(var recordId)

    mobile: "sheet"
    preferredWidth: 400 + 2 * contentPadding

    function start(id, text) {
        recordId = id
        message.text = text
        open()
    }

    Label {
        id: message
        objectName: dialog.objectName + ".message"
        wrapMode: Text.WordWrap
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: dialog.objectName + ".cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        DangerButton {
            objectName: dialog.objectName + ".delete"
            text: qsTranslate("AppTranslations", "Delete")
            onClicked: {
                dialog.done(true)
                dialog.confirmed(dialog.recordId)
            }
        }
    ]
}
