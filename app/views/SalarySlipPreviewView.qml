import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvellon

// The salary slip of one record as it prints with today's company profile, with print, share and save
// below the page. Pushed over the payroll screen; back returns there.
Page {
    id: root
    objectName: "SalarySlipPreviewView"

    // Handed over by the payroll screen.
    property var employee
    property var record
    readonly property alias controller: preview

    SalarySlipPreviewController {
        id: preview
        objectName: "salarySlipPreview.controller"
        employee: root.employee
        record: root.record
    }

    background: Rectangle { color: MyApp.theme.background }

    header: PreviewHeader {
        namePrefix: "salarySlipPreview"
        title: Tr.fill(qsTranslate("AppTranslations", "Salary Slip: @employee"), {employee: preview.employeeName})
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PreviewPageList {
            Layout.fillWidth: true
            Layout.fillHeight: true
            controller: preview
            namePrefix: "salarySlipPreview"
        }

        PreviewToolbar {
            Layout.fillWidth: true
            controller: preview
            namePrefix: "salarySlipPreview"
            onSaveAsRequested: {
                saveDialog.currentFolder = preview.saveFolder()
                saveDialog.open()
            }
        }
    }

    FileDialog {
        id: saveDialog
        objectName: "salarySlipPreview.saveDialog"
        title: qsTranslate("AppTranslations", "Save PDF")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "pdf"
        nameFilters: [qsTranslate("AppTranslations", "PDF files (*.pdf)")]
        currentFile: preview.suggestedSaveFile
        acceptLabel: qsTranslate("AppTranslations", "Save")
        onAccepted: preview.saveTo(selectedFile)
    }
}
