import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Sales Invoices": every sales document of the store, of all six types, narrowed by a payment-status
// chip, a date range and a search, newest first. Rows open the review screen and the PDF and carry the
// actions menu; the header exports a period to a workbook and starts a new invoice.
NavScreen {
    id: root

    property string initialStatusFilter: "ALL"
    // The sales hub shows its own heading over this list.
    property bool showsHeader: true
    // The sales hub's rows and cards (its display options, its shorter menu) in place of this list's own.
    property bool hubRows: false
    property bool compactRows: true
    property bool showTaxDetails: true
    property bool showPaymentDetails: true

    screenName: "InvoicesListView"
    currentKey: "invoices"
    title: qsTranslate("AppTranslations", "Invoices")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias documents: filter

    DocumentFilterModel {
        id: filter
        objectName: "invoicesList.model"
        source: BillingController.invoices
        Component.onCompleted: statusFilter = root.initialStatusFilter
    }
    DocumentActions {
        id: docActions
        afterCopy: "push"
    }
    DocumentDialogs {
        id: dialogs
        prefix: "invoicesList"
        actions: docActions
    }

    function choose(value, doc) {
        if (value === "cancel")
            dialogs.askCancel(doc)
        else if (value === "delete")
            dialogs.askDelete(doc)
        else
            docActions.perform(value, doc)
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.embedded ? 8 : 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        SalesHeader {
            objectName: "invoicesList.header"
            visible: root.showsHeader
            Layout.fillWidth: true
            title: qsTranslate("AppTranslations", "Sales Invoices")
            subtitle: root.mobile ? "" : qsTranslate("AppTranslations", "Review and manage all your generated invoices")
            InvoiceExportButton { compact: root.mobile }
            AccentButton {
                objectName: "invoicesList.new"
                text: root.mobile ? qsTranslate("AppTranslations", "New") : qsTranslate("AppTranslations", "New Invoice")
                onClicked: Navigator.pushScreen(Navigator.screenUrl("NewInvoiceView.qml"), {}, "NewInvoiceView")
            }
        }

        SalesSearchBox {
            objectName: "invoicesList.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search by invoice number or customer...")
            applied: filter.query
            onApply: (query) => filter.query = query
        }

        Flickable {
            Layout.fillWidth: true
            implicitHeight: chips.implicitHeight
            contentWidth: chips.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            RowLayout {
                id: chips
                spacing: 8
                Repeater {
                    model: [
                        { value: "ALL", label: qsTranslate("AppTranslations", "All") },
                        { value: "DUE", label: qsTranslate("AppTranslations", "Unpaid") },
                        { value: "PARTIAL", label: qsTranslate("AppTranslations", "Partial") },
                        { value: "PAID", label: qsTranslate("AppTranslations", "Paid") }
                    ]
                    delegate: SalesFilterChip {
                        required property var modelData
                        objectName: "invoicesList.status." + modelData.value
                        text: modelData.label
                        selected: filter.statusFilter === modelData.value
                        onClicked: filter.statusFilter = modelData.value
                    }
                }
                DateRangeChip {
                    objectName: "invoicesList.range"
                    model: filter
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SalesEmptyState {
                objectName: "invoicesList.empty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                visible: list.count === 0
                busy: !BillingController.isReady && BillingController.loadError === ""
                icon: filter.sourceCount === 0 ? "receipt_long" : ""
                text: BillingController.loadError !== "" && !BillingController.isReady ? BillingController.loadError
                    : filter.sourceCount === 0 ? qsTranslate("AppTranslations", "No invoices generated yet")
                    : qsTranslate("AppTranslations", "No invoices match your filters")
            }

            ListView {
                id: list
                objectName: "invoicesList.list"
                anchors.fill: parent
                clip: true
                spacing: root.mobile ? 8 : root.hubRows && root.compactRows ? 6 : 10
                model: filter
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: root.mobile ? cardDelegate : root.hubRows ? hubRowDelegate : rowDelegate
            }
        }
    }

    Component {
        id: rowDelegate
        InvoiceListRow {
            width: ListView.view.width
            actions: docActions
            onMenuChosen: (value, doc) => root.choose(value, doc)
        }
    }
    Component {
        id: hubRowDelegate
        HubInvoiceRow {
            width: ListView.view.width
            actions: docActions
            compactRows: root.compactRows
            showTaxDetails: root.showTaxDetails
            showPaymentDetails: root.showPaymentDetails
            onMenuChosen: (value, doc) => root.choose(value, doc)
        }
    }
    Component {
        id: cardDelegate
        InvoiceListCard {
            width: ListView.view.width
            actions: docActions
            hubMenu: root.hubRows
            onMenuChosen: (value, doc) => root.choose(value, doc)
        }
    }
}
