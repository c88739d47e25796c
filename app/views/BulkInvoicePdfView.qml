import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Tarvellon

// Invoice PDFs: the invoices of a date range with their count and sums, and one button that writes a
// PDF of each into a new dated folder, which then opens in the file manager.
NavScreen {
    id: root

    screenName: "BulkInvoicePdfView"
    currentKey: "bulk_invoice_pdfs"
    title: qsTranslate("AppTranslations", "Invoice PDFs")

    readonly property alias controller: ctl
    readonly property bool mobile: ResponsiveLayout.mobile

    BulkInvoicePdfController {
        id: ctl
        objectName: "bulkPdf.controller"
        onFinished: (count, folder) => root.showDone(count, folder)
    }

    function pickRange() {
        if (!ctl.isGenerating)
            rangePicker.openWith(ctl.rangeStart, ctl.rangeEnd)
    }

    function showDone(count, folder) {
        const component = Qt.createComponent("qrc:/Tarvellon/views/bulkpdf/PdfsGeneratedDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Dialog unavailable:", component.errorString())
            return
        }
        const dialog = component.createObject(root, {count: count, folder: folder})
        dialog.finished.connect(() => dialog.destroy())
        dialog.open()
    }

    Rectangle {
        anchors.fill: parent
        color: "#FFFFFF"
    }

    DateRangePickerDialog {
        id: rangePicker
        objectName: "bulkPdf.rangePicker"
        firstDate: ctl.firstSelectableDate
        lastDate: ctl.lastSelectableDate
        today: ctl.today
        onFinished: (range) => {
            if (range)
                ctl.setRange(range.start, range.end)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.mobile ? 16 : 28 * Sizing.widthFactor
        spacing: 16

        ColumnLayout {
            visible: !root.mobile
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: 4
            Label {
                objectName: "bulkPdf.heading"
                text: qsTranslate("AppTranslations", "Invoice PDFs")
                font: MyApp.theme.headlineSmall
                color: "#0F172A"
            }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Generate invoice PDF files for a selected date range")
                font: MyApp.theme.bodyMedium
                color: "#64748B"
                wrapMode: Text.WordWrap
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.maximumWidth: 720 * Sizing.widthFactor
            spacing: 16

            // The range.
            Rectangle {
                id: rangePanel
                objectName: "bulkPdf.range"
                Layout.fillWidth: true
                implicitHeight: 64
                radius: 14
                color: "#FFF7ED"
                border.color: "#FED7AA"
                opacity: ctl.isGenerating ? 0.6 : 1
                Accessible.role: Accessible.Button
                Accessible.name: qsTranslate("AppTranslations", "Date Range")
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12
                    TemplateIcon { name: "calendar"; size: 22; color: "#F06A32" }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            text: qsTranslate("AppTranslations", "Date Range")
                            font: MyApp.theme.labelMedium
                            color: "#9A3412"
                        }
                        Label {
                            objectName: "bulkPdf.rangeText"
                            Layout.fillWidth: true
                            text: ctl.rangeText
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: "#0F172A"
                            elide: Text.ElideRight
                        }
                    }
                    TemplateIcon { name: "edit_calendar"; size: 20; color: "#F06A32" }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !ctl.isGenerating
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.pickRange()
                }
            }

            // The figures.
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 76
                radius: 14
                color: "#F8FAFC"
                border.color: "#E2E8F0"
                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 16
                    SummaryFigure {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        caption: qsTranslate("AppTranslations", "Invoices")
                        value: ctl.invoiceCount
                        valueName: "bulkPdf.count"
                    }
                    SummaryFigure {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        caption: qsTranslate("AppTranslations", "Total")
                        value: ctl.totalText
                        valueName: "bulkPdf.total"
                    }
                    SummaryFigure {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 2
                        caption: qsTranslate("AppTranslations", "Paid")
                        value: ctl.paidText
                        valueName: "bulkPdf.paid"
                    }
                }
            }

            // Generate.
            Button {
                id: generate
                objectName: "bulkPdf.generate"
                Layout.fillWidth: true
                implicitHeight: 56 * Sizing.widthFactor
                enabled: !ctl.isGenerating
                text: ctl.isGenerating
                      ? Tr.fill(qsTranslate("AppTranslations", "Generating @generatedCount / @totalCount"),
                                {generatedCount: ctl.generatedCount, totalCount: ctl.totalCount})
                      : qsTranslate("AppTranslations", "Generate Invoice PDFs")
                Accessible.name: text
                onClicked: ctl.generate()
                contentItem: RowLayout {
                    spacing: 10
                    Item { Layout.fillWidth: true }
                    BusyIndicator {
                        visible: ctl.isGenerating
                        running: visible
                        implicitWidth: 22
                        implicitHeight: 22
                        Material.accent: "#FFFFFF"
                    }
                    TemplateIcon { visible: !ctl.isGenerating; name: "pdf"; size: 20; color: "#FFFFFF" }
                    Label {
                        text: generate.text
                        font: MyApp.theme.buttonFont
                        color: "#FFFFFF"
                    }
                    Item { Layout.fillWidth: true }
                }
                background: Rectangle {
                    radius: 14
                    color: "#F06A32"
                    opacity: generate.enabled ? (generate.down ? 0.85 : 1) : 0.7
                }
            }
        }

        ListView {
            id: list
            objectName: "bulkPdf.list"
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: ctl.invoiceCount > 0
            clip: true
            spacing: 10
            boundsBehavior: Flickable.StopAtBounds
            model: ctl.invoices
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
            delegate: BulkInvoiceRow {
                width: ListView.view.width
            }
        }

        Label {
            objectName: "bulkPdf.empty"
            visible: ctl.invoiceCount === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("AppTranslations", "No invoices found in this date range")
            font: MyApp.theme.bodyLarge
            color: "#64748B"
            wrapMode: Text.WordWrap
        }
    }
}
