import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// What a backup holds, before it replaces the data. finished(true) only for "Proceed to Restore".
AppDialog {
    id: dialog
    objectName: "restorePreviewDialog"

    title: qsTranslate("AppTranslations", "Restore Backup Preview")
    mobile: "sheet"
    preferredWidth: 420

    ColumnLayout {
        spacing: 4

        Label {
            objectName: "restorePreviewDialog.company"
            Layout.fillWidth: true
            text: SettingsController.previewCompany
            // The name comes from the file: never read as markup.
            textFormat: Text.PlainText
            font.pixelSize: MyApp.theme.bodyLarge.pixelSize
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
            wrapMode: Text.WordWrap
        }
        Item { implicitHeight: 4 }
        Repeater {
            model: SettingsController.previewDetails
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                textFormat: Text.PlainText
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.onSurface
            }
        }
        Item { implicitHeight: 8 }
        Repeater {
            model: SettingsController.previewCounts
            delegate: Label {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
        }
        Item { implicitHeight: 8 }
        Label {
            objectName: "restorePreviewDialog.warning"
            Layout.fillWidth: true
            text: qsTranslate("AppTranslations", "WARNING: This will overwrite current ZUB data with this backup.")
            font: MyApp.theme.bodyMedium
            color: "#DC2626"
            wrapMode: Text.WordWrap
        }
    }

    actions: [
        AppButton {
            objectName: "restorePreviewDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.done(false)
        },
        AppButton {
            objectName: "restorePreviewDialog.proceed"
            variant: "filled"
            text: qsTranslate("AppTranslations", "Proceed to Restore")
            tone: "danger"
            onClicked: dialog.done(true)
        }
    ]
}
