import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// GSTR-1 and GSTR-3B of a chosen month and GSTR-9 of its financial year, on three tabs. The figures
// stay as worked out until a month is picked or Refresh is pressed.
NavScreen {
    id: root

    screenName: "GstrReportsView"
    currentKey: "gstr"
    title: qsTranslate("AppTranslations", "GST Reports")

    readonly property alias screen: gstr
    readonly property bool mobile: ResponsiveLayout.mobile

    GstrReportsScreen { id: gstr }

    function pickMonth() {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/DatePickerDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Date picker unavailable:", component.errorString())
            return
        }
        const picker = component.createObject(root, {
            objectName: "gstr.monthPicker",
            helpText: qsTranslate("AppTranslations", "Select month"),
            firstDate: gstr.firstDate,
            lastDate: gstr.lastDate,
            selectedDate: gstr.monthStart,
            startInYearView: true
        })
        picker.finished.connect((day) => {
            if (day)
                gstr.pickMonth(day)
            picker.destroy()
        })
        picker.open()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.mobile ? 16 : 24) * Sizing.widthFactor
        spacing: 12

        ReportHeader {
            Layout.fillWidth: true
            title: qsTranslate("AppTranslations", "GST Reports")
            subtitle: qsTranslate("AppTranslations", "GSTR-1, GSTR-3B & Annual Returns")

            ReportChip {
                objectName: "gstr.month"
                iconName: "calendar_month"
                text: gstr.monthText
                onClicked: root.pickMonth()
            }
            ReportChip {
                objectName: "gstr.refresh"
                iconName: "refresh"
                text: qsTranslate("AppTranslations", "Refresh")
                onClicked: gstr.refresh()
            }
        }

        TabBar {
            id: tabs
            objectName: "gstr.tabs"
            Layout.fillWidth: true
            TabButton { objectName: "gstr.tab1"; text: qsTranslate("AppTranslations", "GSTR-1") }
            TabButton { objectName: "gstr.tab3b"; text: qsTranslate("AppTranslations", "GSTR-3B") }
            TabButton { objectName: "gstr.tab9"; text: qsTranslate("AppTranslations", "GSTR-9 (Annual)") }
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            ReportTabPage {
                computed: gstr.computed
                ReportCard {
                    objectName: "gstr.summary1"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "GSTR-1 Summary")
                    rows: gstr.gstr1Rows
                }
                ReportCard {
                    objectName: "gstr.rates"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "Tax Rate Breakdown")
                    translateLabels: false
                    rows: gstr.rateRows.map((r) => ({
                        label: r.label,
                        value: Tr.fill(qsTranslate("AppTranslations", "Taxable: ₹@value | Tax: ₹@value2"),
                                       {value2: r.tax, value: r.taxable})
                    }))
                }
            }
            ReportTabPage {
                computed: gstr.computed
                ReportCard {
                    objectName: "gstr.outward"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "GSTR-3B Summary")
                    rows: gstr.outwardRows
                }
                ReportCard {
                    objectName: "gstr.credit"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "Input Tax Credit")
                    rows: gstr.creditRows
                }
                ReportCard {
                    objectName: "gstr.net"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "Net Tax Payable")
                    translateLabels: false
                    rows: gstr.netRows.map((r) => ({
                        label: r.label === "Total" || r.label === "Cess" ? qsTranslate("AppTranslations", r.label) : r.label,
                        value: r.value,
                        bold: r.bold
                    }))
                }
            }
            ReportTabPage {
                computed: gstr.computed
                ReportCard {
                    objectName: "gstr.annual"
                    Layout.fillWidth: true
                    title: Tr.fill(qsTranslate("AppTranslations", "GSTR-9 Annual Return (@value)"), {value: gstr.financialYear})
                    rows: gstr.gstr9Rows
                }
            }
        }
    }
}
