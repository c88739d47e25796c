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

    header: ToolBar {
        objectName: "invoicePreview.appBar"
        implicitHeight: 56
        background: Rectangle {
            color: root._theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: root._theme.outline
            }
        }

        ToolButton {
            id: backButton
            objectName: "invoicePreview.back"
            anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter }
            Accessible.name: qsTranslate("AppTranslations", "Back")
            ToolTip.visible: hovered
            ToolTip.text: Accessible.name
            // A left arrow: a shaft and two strokes meeting at its tip.
            contentItem: Item {
                implicitWidth: 24
                implicitHeight: 24
                Rectangle {
                    x: 5; y: 11; width: 15; height: 2; radius: 1
                    color: root._theme.onSurface
                }
                Rectangle {
                    x: 4; y: 8.5; width: 9; height: 2; radius: 1
                    color: root._theme.onSurface
                    transformOrigin: Item.Left
                    rotation: -45
                    transform: Translate { x: 1; y: 3 }
                }
                Rectangle {
                    x: 4; y: 13.5; width: 9; height: 2; radius: 1
                    color: root._theme.onSurface
                    transformOrigin: Item.Left
                    rotation: 45
                    transform: Translate { x: 1; y: -3 }
                }
            }
            onClicked: Navigator.pop()
        }

        Label {
            objectName: "invoicePreview.title"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * (backButton.width + 16))
            text: Tr.fill(qsTranslate("AppTranslations", "Invoice Preview: @invoiceNumber"),
                          {invoiceNumber: preview.invoiceNumber})
            font.pixelSize: root._theme.titleLarge.pixelSize
            font.weight: Font.Bold
            color: root._theme.onSurface
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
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
