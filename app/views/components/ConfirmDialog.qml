import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The one question before a deletion or another step that cannot be undone: its text, optional
// content below it, a button that closes it and one that confirms, in the given colour (red unless
// told). openFor(subject) keeps what it asks about until it is answered; confirming closes it with
// true and reports `confirmed(subject)`, anything else closes it without.
//
//     ConfirmDialog {
//         id: deleteDialog
//         title: qsTranslate("AppTranslations", "Delete Item")
//         confirmText: qsTranslate("AppTranslations", "Delete")
//         onConfirmed: (id) => catalogue.remove(id)
//     }
//     deleteDialog.message = ...; deleteDialog.openFor(itemId)
AppDialog {
    id: dialog

    property var subject: null
    // The sales screens' name for the subject: the document or customer asked about.
    readonly property var invoice: subject
    property string message: ""
    property string dismissText: qsTranslate("AppTranslations", "Cancel")
    property string confirmText: qsTranslate("AppTranslations", "Delete")
    property color confirmColor: "#DC2626"
    property string confirmIcon: ""
    // Items shown under the text (`extra: [Label { … }]`).
    property alias extra: extraHolder.data

    signal confirmed(var subject)

    function openFor(value) {
        subject = value
        open()
    }

    mobile: "sheet"
    preferredWidth: 480

    ColumnLayout {
        spacing: 12
        Label {
            objectName: dialog.objectName + ".message"
            Layout.fillWidth: true
            text: dialog.message
            // Names typed by users are shown as they are, never as markup.
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: MyApp.theme.dialogContentFont
            color: MyApp.theme.onSurface
        }
        ColumnLayout {
            id: extraHolder
            Layout.fillWidth: true
            visible: children.length > 0
            spacing: 8
        }
    }

    actions: [
        AppButton {
            objectName: dialog.objectName + ".dismiss"
            variant: "text"
            text: dialog.dismissText
            onClicked: dialog.done(false)
        },
        AppButton {
            id: confirmButton
            objectName: dialog.objectName + ".confirm"
            text: dialog.confirmText
            contentItem: RowLayout {
                spacing: 6
                NavIcon {
                    visible: dialog.confirmIcon !== ""
                    name: dialog.confirmIcon
                    size: 16
                    color: "#FFFFFF"
                }
                Label {
                    Layout.fillWidth: true
                    text: confirmButton.text
                    font: confirmButton.font
                    color: "#FFFFFF"
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                }
            }
            background: Rectangle {
                implicitHeight: 44
                radius: MyApp.theme.buttonRadius
                color: confirmButton.down ? Qt.darker(dialog.confirmColor, 1.1) : dialog.confirmColor
            }
            onClicked: {
                const value = dialog.subject
                dialog.done(true)
                dialog.confirmed(value)
            }
        }
    ]
}
