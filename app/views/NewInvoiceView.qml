import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The New Invoice screen: the draft invoice of BillingController given a customer and lines, reviewed
// and saved. Wide windows get the sidebar, two columns and the summary's own "Generate Invoice";
// mobile gets a top bar, one column and the action bar along the bottom.
NavScreen {
    id: root

    screenName: "newInvoice"
    currentKey: "billing"
    title: qsTranslate("AppTranslations", "New Invoice")

    readonly property bool mobile: ResponsiveLayout.mobile
    // Wide windows put the summary in a column of its own beside the sections while those keep room
    // for their controls; narrower (a tablet with the sidebar) it follows them in one scrolling column.
    readonly property real _summaryWidth: Math.min(420, Math.max(340, 380 * Sizing.widthFactor))
    readonly property real _gap: 20 * Sizing.widthFactor
    readonly property real _contentWidth: width - (narrow ? 0 : SidebarController.width) - 2 * 16 * Sizing.widthFactor
    readonly property bool stacked: !mobile && _contentWidth - _summaryWidth - _gap < 480
    readonly property alias controller: ctl

    NewInvoiceController {
        id: ctl
        objectName: "newInvoice.controller"
    }

    function openCustomerSearch() { customerSearch.start() }
    function openItemSearch() { itemSearch.start() }
    function editLine(index) { lineEditor.start(index) }
    function openConfirmation() { if (ctl.canGenerate) confirmation.start() }

    // The shared date picker and customer form are made afresh for each use, so each opens empty.
    function pickInvoiceDate() {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/DatePickerDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Date picker unavailable:", component.errorString())
            return
        }
        const picker = component.createObject(root, {
            helpText: qsTranslate("AppTranslations", "Select invoice date"),
            firstDate: ctl.firstSelectableDateTime,
            lastDate: ctl.lastSelectableDateTime,
            selectedDate: ctl.invoiceDateTime
        })
        picker.finished.connect((day) => {
            if (day)
                ctl.pickInvoiceDate(day)
            picker.destroy()
        })
        picker.open()
    }

    function addCustomer() {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/CustomerFormDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Customer form unavailable:", component.errorString())
            return
        }
        const form = component.createObject(root, {})
        form.finished.connect((saved) => {
            if (saved && customerSearch.opened) {
                ctl.chooseCustomer(saved)
                customerSearch.done(true)
            }
            form.destroy()
        })
        form.open()
    }

    footer: MobileInvoiceActionBar {
        objectName: "newInvoice.actionBar"
        visible: root.mobile
        controller: ctl
        onGenerate: root.openConfirmation()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16 * Sizing.widthFactor
        spacing: 16

        InvoiceHeader {
            Layout.fillWidth: true
            controller: ctl
        }

        Loader {
            objectName: "newInvoice.mobileLayout"
            active: root.mobile
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: Flickable {
                id: mobileScroll
                clip: true
                contentWidth: width
                contentHeight: mobileColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                ColumnLayout {
                    id: mobileColumn
                    width: mobileScroll.width
                    spacing: 16
                    CustomerSelectionSection {
                        Layout.fillWidth: true
                        controller: ctl
                        onSearchRequested: root.openCustomerSearch()
                    }
                    ItemEntrySection {
                        Layout.fillWidth: true
                        controller: ctl
                        onPickRequested: root.openItemSearch()
                        onEditRequested: (index) => root.editLine(index)
                    }
                    InvoiceSummaryPanel {
                        Layout.fillWidth: true
                        Layout.bottomMargin: 8
                        controller: ctl
                        onDateRequested: root.pickInvoiceDate()
                        onGenerateRequested: root.openConfirmation()
                    }
                }
            }
        }

        Loader {
            objectName: "newInvoice.desktopLayout"
            active: !root.mobile
            visible: active
            Layout.fillWidth: true
            Layout.fillHeight: true
            sourceComponent: RowLayout {
                spacing: 20 * Sizing.widthFactor
                Flickable {
                    id: leftScroll
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    clip: true
                    contentWidth: width
                    contentHeight: leftColumn.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    ColumnLayout {
                        id: leftColumn
                        width: leftScroll.width
                        spacing: 16
                        CustomerSelectionSection {
                            Layout.fillWidth: true
                            controller: ctl
                            onSearchRequested: root.openCustomerSearch()
                        }
                        ItemEntrySection {
                            Layout.fillWidth: true
                            controller: ctl
                            onPickRequested: root.openItemSearch()
                            onEditRequested: (index) => root.editLine(index)
                        }
                        Loader {
                            objectName: "newInvoice.summaryBelow"
                            active: root.stacked
                            visible: active
                            Layout.fillWidth: true
                            Layout.bottomMargin: 8
                            sourceComponent: InvoiceSummaryPanel {
                                controller: ctl
                                onDateRequested: root.pickInvoiceDate()
                                onGenerateRequested: root.openConfirmation()
                            }
                        }
                    }
                }
                Flickable {
                    id: rightScroll
                    objectName: "newInvoice.summaryColumn"
                    visible: !root.stacked
                    Layout.preferredWidth: root._summaryWidth
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop
                    clip: true
                    contentWidth: width
                    contentHeight: summary.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    InvoiceSummaryPanel {
                        id: summary
                        visible: !root.stacked
                        width: rightScroll.width
                        controller: ctl
                        onDateRequested: root.pickInvoiceDate()
                        onGenerateRequested: root.openConfirmation()
                    }
                }
            }
        }
    }

    CustomerSearchDialog {
        id: customerSearch
        controller: ctl
        onAddNewRequested: root.addCustomer()
    }
    ItemSearchDialog {
        id: itemSearch
        controller: ctl
    }
    LineEditorDialog {
        id: lineEditor
        controller: ctl
    }
    ConfirmationDialog {
        id: confirmation
        controller: ctl
    }
}
