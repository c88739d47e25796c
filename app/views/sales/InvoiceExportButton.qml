import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Controls.Material
import Tarvellon

// The invoices list's export menu: the four periods, then the workbook is written and opened. The
// button ignores taps while an export runs.
Item {
    id: root

    property bool compact: false
    readonly property InvoiceExportController controller: InvoiceExportController {
        id: exporter
        onExported: (message) => {
            doneDialog.message = message
            doneDialog.open()
        }
    }

    visible: exporter.available
    implicitWidth: visible ? button.implicitWidth : 0
    implicitHeight: button.implicitHeight

    AppMenuButton {
        id: button
        objectName: "invoicesList.export"
        enabled: !exporter.exporting
        tooltip: qsTranslate("AppTranslations", "Export invoices")
        sheetTitle: qsTranslate("AppTranslations", "Export invoices")
        padding: 0
        itemBuilder: function() { return exporter.presets }
        menuIcon: Component {
            Rectangle {
                implicitWidth: face.implicitWidth + 20
                implicitHeight: 40
                radius: MyApp.theme.buttonRadius
                color: "#FFFFFF"
                border.color: InvoiceColors.border
                RowLayout {
                    id: face
                    anchors.centerIn: parent
                    spacing: 6
                    BusyIndicator {
                        visible: exporter.exporting
                        running: visible
                        implicitWidth: 18
                        implicitHeight: 18
                        Material.accent: InvoiceColors.accent
                    }
                    NavIcon {
                        visible: !exporter.exporting
                        name: "download"
                        size: 18
                        color: InvoiceColors.accent
                    }
                    Label {
                        objectName: "invoicesList.export.text"
                        visible: !root.compact
                        text: exporter.exporting ? "Exporting..." : qsTranslate("AppTranslations", "Export")
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: InvoiceColors.ink
                    }
                    NavIcon {
                        visible: !root.compact
                        name: "chevron_right"
                        rotation: 90
                        size: 16
                        color: InvoiceColors.muted
                    }
                }
            }
        }
        onSelected: (value) => {
            if (value === 3)
                rangePicker.openWith(exporter.pickerStart, exporter.pickerEnd)
            else
                exporter.exportPreset(value)
        }
    }

    DateRangePickerDialog {
        id: rangePicker
        objectName: "invoicesList.exportRange"
        firstDate: exporter.pickerFirstDate
        lastDate: exporter.pickerLastDate
        today: exporter.pickerEnd
        onFinished: (range) => { if (range) exporter.exportRange(range.start, range.end) }
    }

    AppDialog {
        id: doneDialog
        objectName: "invoicesList.exportDone"
        property string message: ""
        title: qsTranslate("AppTranslations", "Export Successful")
        mobile: "sheet"
        preferredWidth: 520
        Label {
            objectName: "invoicesList.exportDone.message"
            text: doneDialog.message
            wrapMode: Text.WrapAnywhere
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.onSurface
        }
        actions: [
            AppButton {
                objectName: "invoicesList.exportDone.close"
                variant: "text"
                text: qsTranslate("AppTranslations", "Close")
                onClicked: doneDialog.close()
            }
        ]
    }
}
