import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// A question about one document: its text, optional content below it, a button that closes it and one
// that confirms (in the given colour). openFor(invoice) keeps the document until it is answered.
AppDialog {
    id: dialog

    property var invoice: null
    property string message: ""
    property string dismissText: qsTranslate("AppTranslations", "Cancel")
    property string confirmText: ""
    property color confirmColor: InvoiceColors.danger
    property string confirmIcon: ""
    // Items shown under the text (`extra: [Label { … }]`).
    property alias extra: extraHolder.data

    signal confirmed(var invoice)

    function openFor(doc) {
        invoice = doc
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
            wrapMode: Text.WordWrap
            font: MyApp.theme.bodyMedium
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
            onClicked: dialog.close()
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
                const doc = dialog.invoice
                dialog.close()
                dialog.confirmed(doc)
            }
        }
    ]
}
