import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Picks a range of days between firstDate and lastDate. finished(result) gives {start, end}, both days
// at local midnight (Date objects; end equals start for a one-day range), or undefined when cancelled.
//
//     DateRangePickerDialog {
//         firstDate: new Date(2020, 0, 1)
//         lastDate: new Date(2101, 0, 1)
//         onFinished: (range) => { if (range) controller.rangePicked(range.start, range.end) }
//     }
//     dialog.openWith(start, end)
AppDialog {
    id: dialog
    objectName: "dateRangePickerDialog"

    property string helpText: qsTranslate("AppTranslations", "Select date range")
    property alias firstDate: picker.firstDate
    property alias lastDate: picker.lastDate
    property alias today: picker.today
    readonly property DateRangePickerController picker: DateRangePickerController { id: picker }

    // Opens with the range preselected (either day may be undefined).
    function openWith(start, end) {
        picker.setInitialRange(start, end)
        open()
    }

    title: ""
    mobile: "sheet"
    preferredWidth: 380
    contentPadding: 16

    ColumnLayout {
        spacing: 8

        Label {
            objectName: "dateRangePickerDialog.help"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            text: dialog.helpText
            font: MyApp.theme.labelLarge
            color: MyApp.theme.textMuted
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 12
            spacing: 8
            Label {
                objectName: "dateRangePickerDialog.start"
                text: picker.hasStart ? picker.startText : qsTranslate("AppTranslations", "Start date")
                font: MyApp.theme.headlineSmall
                color: picker.hasStart ? MyApp.theme.onSurface : MyApp.theme.textHint
            }
            Label {
                text: "–"
                font: MyApp.theme.headlineSmall
                color: MyApp.theme.textMuted
            }
            Label {
                objectName: "dateRangePickerDialog.end"
                Layout.fillWidth: true
                text: picker.hasEnd ? picker.endText : qsTranslate("AppTranslations", "End date")
                font: MyApp.theme.headlineSmall
                color: picker.hasEnd ? MyApp.theme.onSurface : MyApp.theme.textHint
                elide: Text.ElideRight
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: MyApp.theme.outline
        }
        DateGrid {
            Layout.fillWidth: true
            controller: picker
            namePrefix: "dateRangePickerDialog"
            onDayClicked: (y, m, d) => picker.pick(y, m, d)
        }
    }

    actions: [
        AppButton {
            objectName: "dateRangePickerDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "dateRangePickerDialog.ok"
            variant: "filled"
            text: qsTranslate("AppTranslations", "OK")
            enabled: picker.hasStart
            onClicked: dialog.done({ start: picker.startDate, end: picker.endDate })
        }
    ]
}
