import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tarvellon

// "Send to CA": the period's summary, what happens to the file, and the accountant's address. Cancel
// stays usable while sending and abandons the send.
AppDialog {
    id: root

    property SendToCaController controller
    readonly property bool _sending: controller !== null && controller.sending

    title: qsTranslate("AppTranslations", "Send to CA")
    mobile: "sheet"
    preferredWidth: 468
    onOpened: {
        root.controller.prefill()
        email.field.forceActiveFocus()
    }
    // Closed any way but by a success: whatever is on its way is abandoned.
    onFinished: (result) => { if (result !== true) root.controller.cancel() }

    ColumnLayout {
        width: parent ? parent.width : 420
        spacing: 12

        Connections {
            target: root.controller
            function onSucceeded() { root.done(true) }
        }

        Label {
            objectName: "sendToCa.summary"
            Layout.fillWidth: true
            text: root.controller ? root.controller.summaryLine : ""
            textFormat: Text.PlainText
            font.pixelSize: MyApp.theme.bodyLarge.pixelSize
            font.weight: Font.DemiBold
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
        }
        Label {
            Layout.fillWidth: true
            text: qsTranslate("AppTranslations", "The full invoice summary and GST item details are exported to one Excel file in your own Google Drive and shared privately with your CA — only they get access, and Google emails them the link.")
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
            wrapMode: Text.WordWrap
        }
        AppTextField {
            id: email
            objectName: "sendToCa.email"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "CA's email address")
            placeholderText: "ca@example.com"
            inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
            enabled: !root._sending
            text: root.controller ? root.controller.email : ""
            onTextEdited: root.controller.email = text
            onAccepted: if (!root._sending) root.controller.send()
        }
        Label {
            objectName: "sendToCa.error"
            Layout.fillWidth: true
            visible: text !== ""
            text: root.controller ? root.controller.errorText : ""
            textFormat: Text.PlainText
            font: MyApp.theme.bodySmall
            color: "#DC2626"
            wrapMode: Text.WordWrap
        }
    }

    actions: [
        AppButton {
            objectName: "sendToCa.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: root.done(false)
        },
        AppButton {
            id: sendButton
            objectName: "sendToCa.send"
            enabled: !root._sending
            iconName: root._sending ? "" : "cloud_upload"
            text: root._sending ? qsTranslate("AppTranslations", "Sending…") : qsTranslate("AppTranslations", "Send")
            opacity: 1
            onClicked: root.controller.send()
            BusyIndicator {
                visible: root._sending
                running: visible
                width: 18
                height: 18
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                Material.accent: "#FFFFFF"
            }
        }
    ]
}
