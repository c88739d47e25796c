import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvellon

// The PDF of one sales document as it prints today, with print and save below the pages. Pushed on
// top of the screen that opened it; back returns there.
Page {
    id: root
    objectName: "InvoicePreviewView"

    // The document handed over by the caller, saved or not.
    property var invoice
    readonly property alias controller: preview

    readonly property var _theme: MyApp.theme

    InvoicePreviewController {
        id: preview
        objectName: "invoicePreview.controller"
        invoice: root.invoice
    }

    background: Rectangle { color: root._theme.background }

    header: PreviewHeader {
        namePrefix: "invoicePreview"
        title: Tr.fill(qsTranslate("AppTranslations", "Invoice Preview: @invoiceNumber"),
                       {invoiceNumber: preview.invoiceNumber})

        // Sends the document to its customer on WhatsApp.
        SendInvoiceButton {
            objectName: "invoicePreview.send"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            invoice: preview.invoice
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PreviewPageList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: preview
        }

        PreviewToolbar {
            Layout.fillWidth: true
            controller: preview
            onSaveAsRequested: {
                saveDialog.currentFolder = preview.saveFolder()
                saveDialog.open()
            }
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "invoicePreview.saveDialog"
        title: qsTranslate("AppTranslations", "Save PDF")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pdf"
        nameFilters: [qsTranslate("AppTranslations", "PDF files (*.pdf)")]
        currentFile: preview.suggestedSaveFile
        acceptLabel: qsTranslate("AppTranslations", "Save")
        onAccepted: preview.saveTo(selectedFile)
    }
}
