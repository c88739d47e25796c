import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tarvellon

// The "Import / Template" menu of the customers, catalogue and suppliers screens: the template, the
// import of a picked workbook under a progress dialog, and, given `exportRows`, the export of what the
// screen shows. Hidden while no spreadsheets are registered.
AppMenuButton {
    id: root

    // "items", "suppliers" or "customers".
    property alias entity: sheets.entity
    // () -> the records to export as the screen shows them; no export entry without it.
    property var exportRows: null

    visible: sheets.available
    tooltip: qsTranslate("AppTranslations", "Import / Template")
    sheetTitle: qsTranslate("AppTranslations", "Import / Template")
    itemBuilder: function() {
        const entries = [
            {value: "template", label: qsTranslate("AppTranslations", "Download Template"), icon: "file_download"},
            {value: "import", label: qsTranslate("AppTranslations", "Import from Excel"), icon: "upload",
             enabled: !sheets.importing}
        ]
        if (root.exportRows)
            entries.push({value: "export", label: qsTranslate("AppTranslations", "Export / Open Excel"), icon: "description"})
        return entries
    }
    onSelected: (value) => {
        if (value === "template")
            sheets.downloadTemplate()
        else if (value === "import")
            picker.open()
        else if (value === "export" && root.exportRows)
            sheets.exportRows(root.exportRows())
    }

    SpreadsheetMenu {
        id: sheets
        objectName: root.objectName + ".sheets"
        // Exactly the dialog this import opened: a form the user has open on top stays as it is.
        onImportEnded: progress.close()
    }

    FileDialog {
        id: picker
        objectName: root.objectName + ".fileDialog"
        title: qsTranslate("AppTranslations", "Import from Excel")
        // The screen is built before it is in the window: name the window, or the dialog has none.
        parentWindow: root.Window.window
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTranslate("AppTranslations", "Excel workbooks (*.xlsx *.xls)")]
        onAccepted: {
            // Opened first: an import that ends at once still finds it open to close.
            progress.open()
            if (!sheets.importFile(selectedFile))
                progress.close()
        }
    }

    ProgressIndicatorDialog {
        id: progress
        objectName: root.objectName + ".progress"
    }
}
