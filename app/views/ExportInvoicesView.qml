import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tarvellon

// The Export screen: pick a period, write the invoice workbook into Documents and open it, or send it
// to the accountant through the user's Google Drive.
NavScreen {
    id: root

    screenName: "ExportInvoicesView"
    currentKey: "export"
    title: qsTranslate("AppTranslations", "Export Invoices")

    readonly property ExportInvoicesController controller: ExportInvoicesController {
        objectName: "exportInvoices.controller"
    }
    readonly property real _margin: narrow ? 16 : 24

    Connections {
        target: root.controller
        function onPickRangeRequested(start, end) { rangePicker.openWith(start, end) }
        function onSendToCaReady(send) {
            sendDialog.controller = send
            sendDialog.open()
        }
        function onExportSucceeded(count, path, message) {
            resultDialog.message = message
            resultDialog.open()
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    Flickable {
        id: flick
        objectName: "exportInvoices.scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 2 * root._margin)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar { policy: flick.contentHeight > flick.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        ColumnLayout {
            id: column
            x: (flick.width - width) / 2
            y: root._margin
            width: Math.min(700, flick.width - 2 * root._margin)
            height: flick.contentHeight - 2 * root._margin
            spacing: 0
            enabled: !root.controller.exporting

            Label {
                objectName: "exportInvoices.heading"
                visible: !root.narrow
                Layout.fillWidth: true
                text: root.title
                font: MyApp.theme.headlineMedium
                color: MyApp.theme.onSurface
                wrapMode: Text.WordWrap
            }
            Label {
                visible: !root.narrow
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 28
                text: qsTranslate("AppTranslations", "Export invoice summaries and GST item details to Excel")
                font: MyApp.theme.bodyLarge
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }

            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Export Period")
                font: MyApp.theme.titleMedium
                color: MyApp.theme.onSurface
            }
            Label {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 16
                text: qsTranslate("AppTranslations", "Choose all invoices, this calendar week, this month, or a custom date range.")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
                wrapMode: Text.WordWrap
            }

            Flow {
                objectName: "exportInvoices.presets"
                Layout.fillWidth: true
                spacing: 10
                Repeater {
                    model: root.controller.presets
                    // The period names stay in English, as the workbook's file names do.
                    ExportPresetChip {
                        required property var modelData
                        objectName: "exportInvoices.preset." + modelData.preset
                        text: modelData.label
                        iconName: modelData.icon
                        selected: root.controller.selectedPreset === modelData.preset
                        onClicked: root.controller.selectPreset(modelData.preset)
                    }
                }
            }

            ExportSelectionPanel {
                objectName: "exportInvoices.panel"
                Layout.fillWidth: true
                Layout.topMargin: 20
                controller: root.controller
                onEditRequested: root.controller.editCustomRange()
            }

            Item {
                Layout.fillHeight: true
                Layout.minimumHeight: 24
            }

            AppButton {
                id: exportButton
                objectName: "exportInvoices.export"
                Layout.fillWidth: true
                implicitHeight: 52
                variant: "filled"
                enabled: !root.controller.exporting
                text: root.controller.exporting ? qsTranslate("AppTranslations", "Generating Excel...")
                                                : qsTranslate("AppTranslations", "Export to Excel (.xlsx)")
                // The disabled look would hide the spinner: keep the button solid while it works.
                opacity: 1
                contentItem: Item {
                    implicitHeight: 24
                    implicitWidth: buttonRow.implicitWidth
                    Row {
                        id: buttonRow
                        anchors.centerIn: parent
                        spacing: 10
                        BusyIndicator {
                            objectName: "exportInvoices.spinner"
                            visible: root.controller.exporting
                            running: visible
                            width: 20
                            height: 20
                            anchors.verticalCenter: parent.verticalCenter
                            Material.accent: "#FFFFFF"
                        }
                        NavIcon {
                            visible: !root.controller.exporting
                            anchors.verticalCenter: parent.verticalCenter
                            name: "download"
                            size: 20
                            color: MyApp.theme.onPrimary
                        }
                        Label {
                            anchors.verticalCenter: parent.verticalCenter
                            text: exportButton.text
                            font: exportButton.font
                            color: MyApp.theme.onPrimary
                        }
                    }
                }
                onClicked: root.controller.exportToExcel()
            }
            AppButton {
                objectName: "exportInvoices.sendToCa"
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: 52
                variant: "outlined"
                iconName: "cloud_upload"
                enabled: !root.controller.exporting
                text: qsTranslate("AppTranslations", "Send to CA")
                onClicked: root.controller.sendToCa()
            }
        }
    }

    DateRangePickerDialog {
        id: rangePicker
        objectName: "exportInvoices.rangePicker"
        firstDate: root.controller.pickerFirstDate
        lastDate: root.controller.pickerLastDate
        today: root.controller.today
        onFinished: (range) => {
            if (range)
                root.controller.rangePicked(range.start, range.end)
            else
                root.controller.rangeCancelled()
        }
    }

    SendToCaDialog {
        id: sendDialog
        objectName: "exportInvoices.sendDialog"
        onFinished: (result) => {
            if (result === true) {
                shareSuccess.controller = sendDialog.controller
                shareSuccess.open()
            }
        }
    }
    ShareSuccessDialog {
        id: shareSuccess
        objectName: "exportInvoices.shareSuccess"
    }
    AppDialog {
        id: resultDialog
        objectName: "exportInvoices.resultDialog"
        property string message: ""
        title: qsTranslate("AppTranslations", "Export Successful")
        mobile: "sheet"
        preferredWidth: 520

        Label {
            objectName: "exportInvoices.resultMessage"
            text: resultDialog.message
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.onSurface
            wrapMode: Text.WrapAnywhere
        }

        actions: [
            AppButton {
                objectName: "exportInvoices.resultClose"
                variant: "text"
                text: qsTranslate("AppTranslations", "Close")
                onClicked: resultDialog.close()
            }
        ]
    }
}
