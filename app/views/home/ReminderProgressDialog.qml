import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The reminder run under way: nothing closes it but the run, which holds it by handle.
AppDialog {
    id: root
    objectName: "reminderProgressDialog"

    property BulkReminderRun run

    title: qsTranslate("AppTranslations", "Sending Reminders...")
    mobile: "sheet"
    preferredWidth: 420
    showCloseButton: false
    closePolicy: Popup.NoAutoClose
    Component.onCompleted: if (root.run) root.run.attachProgress(root)

    ColumnLayout {
        spacing: 12
        ProgressBar {
            objectName: "reminderProgressDialog.bar"
            Layout.fillWidth: true
            indeterminate: !root.run || root.run.total === 0
            from: 0
            to: root.run && root.run.total > 0 ? root.run.total : 1
            value: root.run ? root.run.processed : 0
        }
        Label {
            objectName: "reminderProgressDialog.text"
            Layout.fillWidth: true
            text: root.run ? root.run.progressText : ""
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
        }
    }
}
