import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Picks one day between firstDate and lastDate. finished(result) gives the day at local midnight
// (a Date), or undefined when cancelled.
//
//     DatePickerDialog {
//         helpText: qsTranslate("AppTranslations", "Select invoice date")
//         invoiceDateRange: true
//         selectedDate: BillingController.invoiceDate
//         onFinished: (day) => { if (day) BillingController.invoiceDate = day }
//     }
AppDialog {
    id: dialog
    objectName: "datePickerDialog"

    property string helpText: ""
    property alias firstDate: picker.firstDate
    property alias lastDate: picker.lastDate
    // Date-times (BillingController.invoiceDate); the picker takes their local days.
    property alias selectedDate: picker.selectedDate
    // The invoice date's days: 1 January three years back to today plus 30 days.
    property alias invoiceDateRange: picker.invoiceDateRange
    // Opens on the years rather than the days.
    property alias startInYearView: picker.yearView
    readonly property DatePickerController picker: DatePickerController { id: picker }

    title: ""
    mobile: "sheet"
    preferredWidth: 360
    contentPadding: 16


    ColumnLayout {
        spacing: 8

        Label {
            objectName: "datePickerDialog.help"
            visible: dialog.helpText !== ""
            Layout.fillWidth: true
            Layout.leftMargin: 12
            text: dialog.helpText
            font: MyApp.theme.labelLarge
            color: MyApp.theme.textMuted
        }
        Label {
            objectName: "datePickerDialog.selected"
            Layout.fillWidth: true
            Layout.leftMargin: 12
            text: picker.hasSelection ? picker.selectedText : qsTranslate("AppTranslations", "No date chosen")
            font: MyApp.theme.headlineSmall
            color: MyApp.theme.onSurface
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: MyApp.theme.outline
        }
        DateGrid {
            Layout.fillWidth: true
            controller: picker
            namePrefix: "datePickerDialog"
            onDayClicked: (y, m, d) => picker.pick(y, m, d)
        }
    }

    actions: [
        AppButton {
            objectName: "datePickerDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "datePickerDialog.ok"
            variant: "filled"
            text: qsTranslate("AppTranslations", "OK")
            enabled: picker.hasSelection
            onClicked: dialog.done(picker.selectedDate)
        }
    ]
}
