import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Payment Ledger": what was invoiced and what came in, for every customer or one, in a date range,
// with the three totals.
NavScreen {
    id: root

    screenName: "PaymentLedgerView"
    currentKey: "ledger"
    title: qsTranslate("AppTranslations", "Payment Ledger")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias ledger: ledger

    LedgerModel {
        id: ledger
        objectName: "ledger.model"
        source: BillingController.invoices
    }

    component SummaryChip: Rectangle {
        property string label: ""
        property string amount: ""
        property color tone: InvoiceColors.accent
        implicitWidth: Math.max(150, chipColumn.implicitWidth + 32)
        implicitHeight: chipColumn.implicitHeight + 20
        radius: 12
        color: Qt.rgba(tone.r, tone.g, tone.b, 0.08)
        border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.25)
        ColumnLayout {
            id: chipColumn
            anchors.centerIn: parent
            spacing: 2
            Label {
                text: parent.parent.label
                font.pixelSize: 12
                color: InvoiceColors.muted
            }
            Label {
                objectName: parent.parent.objectName + ".amount"
                text: parent.parent.amount
                font.pixelSize: 18
                font.weight: Font.Bold
                color: parent.parent.tone
            }
        }
    }
    component Cell: Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        elide: Text.ElideRight
        font.pixelSize: 13
        color: InvoiceColors.ink
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        SalesHeader {
            visible: !root.mobile
            Layout.fillWidth: true
            title: root.title
            subtitle: qsTranslate("AppTranslations", "Track all invoices and payments")
        }

        Flickable {
            Layout.fillWidth: true
            implicitHeight: filters.implicitHeight
            contentWidth: filters.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            RowLayout {
                id: filters
                spacing: 8
                ComboBox {
                    objectName: "ledger.customer"
                    Layout.preferredWidth: root.mobile ? 200 : 250
                    Accessible.name: qsTranslate("AppTranslations", "Customer")
                    model: ledger.customerOptions
                    currentIndex: ledger.customerIndex
                    onActivated: (index) => ledger.chooseCustomer(index)
                }
                DateRangeChip {
                    objectName: "ledger.range"
                    model: ledger
                    clearTooltip: false
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 8
            SummaryChip {
                objectName: "ledger.invoiced"
                label: qsTranslate("AppTranslations", "Total Invoiced")
                amount: ledger.totalInvoicedText
                tone: InvoiceColors.accent
            }
            SummaryChip {
                objectName: "ledger.received"
                label: qsTranslate("AppTranslations", "Total Received")
                amount: ledger.totalReceivedText
                tone: InvoiceColors.green
            }
            SummaryChip {
                objectName: "ledger.outstanding"
                label: qsTranslate("AppTranslations", "Outstanding")
                amount: ledger.outstandingText
                tone: ledger.outstandingPositive ? InvoiceColors.danger : InvoiceColors.green
            }
        }

        RowLayout {
            visible: !root.mobile
            Layout.fillWidth: true
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            spacing: 8
            Cell { text: qsTranslate("AppTranslations", "Date"); font.weight: Font.Bold; color: InvoiceColors.muted }
            Cell { text: qsTranslate("AppTranslations", "Type"); font.weight: Font.Bold; color: InvoiceColors.muted }
            Cell { text: qsTranslate("AppTranslations", "Reference"); font.weight: Font.Bold; color: InvoiceColors.muted }
            Cell { text: qsTranslate("AppTranslations", "Customer"); font.weight: Font.Bold; color: InvoiceColors.muted }
            Cell { text: qsTranslate("AppTranslations", "Debit"); font.weight: Font.Bold; color: InvoiceColors.muted; horizontalAlignment: Text.AlignRight }
            Cell { text: qsTranslate("AppTranslations", "Credit"); font.weight: Font.Bold; color: InvoiceColors.muted; horizontalAlignment: Text.AlignRight }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            SalesEmptyState {
                objectName: "ledger.empty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                visible: list.count === 0
                busy: !BillingController.isReady && BillingController.loadError === ""
                icon: ""
                text: BillingController.loadError !== "" && !BillingController.isReady ? BillingController.loadError
                    : qsTranslate("AppTranslations", "No transactions found")
            }

            ListView {
                id: list
                objectName: "ledger.list"
                anchors.fill: parent
                clip: true
                spacing: root.mobile ? 8 : 0
                model: ledger
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: root.mobile ? cardDelegate : rowDelegate
            }
        }
    }

    Component {
        id: rowDelegate
        Rectangle {
            required property int index
            required property string dateText
            required property string typeText
            required property bool isPayment
            required property string number
            required property string customer
            required property string debitText
            required property string creditText
            objectName: "ledger.row" + index
            width: ListView.view.width
            implicitHeight: 44
            color: index % 2 === 1 ? InvoiceColors.fill : "#FFFFFF"
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 12
                anchors.rightMargin: 12
                spacing: 8
                Cell { text: dateText }
                Cell { objectName: "ledger.row" + index + ".type"; text: typeText; color: isPayment ? InvoiceColors.green : InvoiceColors.accent; font.weight: Font.DemiBold }
                Cell { text: number }
                Cell { text: customer }
                Cell { objectName: "ledger.row" + index + ".debit"; text: debitText; color: InvoiceColors.accent; horizontalAlignment: Text.AlignRight }
                Cell { objectName: "ledger.row" + index + ".credit"; text: creditText; color: InvoiceColors.green; horizontalAlignment: Text.AlignRight }
            }
        }
    }
    Component {
        id: cardDelegate
        Rectangle {
            required property int index
            required property string dateText
            required property string typeText
            required property bool isPayment
            required property string number
            required property string customer
            required property string debitLine
            required property string creditLine
            objectName: "ledger.card" + index
            width: ListView.view.width
            implicitHeight: cardColumn.implicitHeight + 20
            radius: 12
            color: "#FFFFFF"
            border.color: InvoiceColors.border
            ColumnLayout {
                id: cardColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 10; leftMargin: 14; rightMargin: 14 }
                spacing: 4
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        objectName: "ledger.card" + index + ".type"
                        Layout.fillWidth: true
                        text: typeText
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: isPayment ? InvoiceColors.green : InvoiceColors.accent
                    }
                    Label { text: dateText; font.pixelSize: 12; color: InvoiceColors.muted }
                }
                Label {
                    Layout.fillWidth: true
                    text: number + " • " + customer
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "ledger.card" + index + ".amount"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignRight
                    text: debitLine !== "" ? debitLine : creditLine
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: debitLine !== "" ? InvoiceColors.accent : InvoiceColors.green
                }
            }
        }
    }
}
