import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Says where the PDFs of a finished run are.
AppDialog {
    id: dialog
    objectName: "bulkPdf.doneDialog"

    property int count: 0
    property string folder: ""

    title: qsTranslate("AppTranslations", "PDFs Generated")
    mobile: "sheet"
    preferredWidth: 520

    Label {
        objectName: "bulkPdf.doneText"
        width: parent ? parent.width : 0
        text: Tr.fill(qsTranslate("AppTranslations", "@count invoice PDF(s) generated in:\n\n@path"),
                      {count: dialog.count, path: dialog.folder})
        wrapMode: Text.WrapAnywhere
        font: MyApp.theme.dialogContentFont
        color: MyApp.theme.onSurface
    }

    actions: [
        AppButton {
            objectName: "bulkPdf.doneClose"
            text: qsTranslate("AppTranslations", "Close")
            onClicked: dialog.close()
        }
    ]
}
