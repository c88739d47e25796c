import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvellon

// The preview of one layout filled with the sample document, in the chosen colour and not yet saved.
// The pages and toolbar are the invoice preview's own.
AppDialog {
    id: dialog
    objectName: "templates.previewDialog"

    required property var sample

    fullScreen: true
    preferredWidth: 900
    insetHorizontal: 24
    insetVertical: 24
    radius: 20

    child: Item {
        implicitWidth: 900
        implicitHeight: 850

        InvoicePreviewController {
            id: preview
            objectName: "templates.preview.controller"
            keepOwnProfile: true
            invoice: dialog.sample
        }

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 12
                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 10
                    color: "#FFF7ED"
                    TemplateIcon { anchors.centerIn: parent; name: "preview"; size: 20; color: "#EB5C10" }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Template Preview")
                        font: MyApp.theme.titleMedium
                        color: "#0F172A"
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Preview how your invoices will look with this template")
                        font: MyApp.theme.bodySmall
                        color: "#64748B"
                        elide: Text.ElideRight
                    }
                }
                ToolButton {
                    objectName: "templates.preview.close"
                    Accessible.name: qsTranslate("AppTranslations", "Close")
                    contentItem: TemplateIcon { name: "close"; size: 20; color: "#334155" }
                    onClicked: dialog.close()
                }
            }

            PreviewPageList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                controller: preview
            }

            PreviewToolbar {
                Layout.fillWidth: true
                controller: preview
                onSaveAsRequested: saveDialog.open()
            }
        }

        FileDialog {
            id: saveDialog
            title: qsTranslate("AppTranslations", "Save PDF")
            fileMode: FileDialog.SaveFile
            defaultSuffix: "pdf"
            nameFilters: [qsTranslate("AppTranslations", "PDF files (*.pdf)")]
            currentFolder: preview.suggestedSaveFolder
            currentFile: preview.suggestedSaveFile
            onAccepted: preview.saveTo(selectedFile)
        }
    }
}
