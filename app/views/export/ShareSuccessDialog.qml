import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The workbook is in the user's Drive and the accountant has been mailed its link.
AppDialog {
    id: root

    property SendToCaController controller

    title: qsTranslate("AppTranslations", "Sent to your CA")
    mobile: "sheet"
    preferredWidth: 468

    ColumnLayout {
        width: parent ? parent.width : 420
        spacing: 12

        Label {
            objectName: "shareSuccess.message"
            Layout.fillWidth: true
            text: root.controller ? root.controller.successText : ""
            textFormat: Text.PlainText
            font: MyApp.theme.dialogContentFont
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
        }
        RowLayout {
            objectName: "shareSuccess.linkRow"
            Layout.fillWidth: true
            visible: root.controller !== null && root.controller.webViewLink !== ""
            spacing: 8
            Label {
                objectName: "shareSuccess.link"
                Layout.fillWidth: true
                text: root.controller ? root.controller.webViewLink : ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
            AppIconButton {
                objectName: "shareSuccess.copy"
                variant: "text"
                iconName: "content_copy"
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Copy link")
                Accessible.name: ToolTip.text
                onClicked: root.controller.copyLink()
            }
        }
    }

    actions: [
        AppButton {
            objectName: "shareSuccess.close"
            variant: "text"
            text: qsTranslate("AppTranslations", "Close")
            onClicked: root.done(true)
        }
    ]
}
