import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Customer Details": who the customer is, its four figures, one lump-sum payment over what it owes,
// and its latest invoices and payments; an invoice opens its review.
Page {
    id: root

    property var customer: null

    objectName: "screen:CustomerDetailView"
    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias controller: detail

    CustomerDetailController {
        id: detail
        objectName: "customerDetail.controller"
        customer: root.customer
        onRecorded: collectDialog.close()
    }

    background: Rectangle { color: MyApp.theme.background }

    header: ToolBar {
        objectName: "customerDetail.appBar"
        height: 56
        background: Rectangle {
            color: MyApp.theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: MyApp.theme.outline
            }
        }
        ToolButton {
            id: back
            objectName: "customerDetail.back"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTranslate("AppTranslations", "Back")
            contentItem: NavIcon { name: "arrow_back"; color: MyApp.theme.onSurface; size: 22 }
            onClicked: Navigator.pop()
        }
        Label {
            anchors.centerIn: parent
            text: qsTranslate("AppTranslations", "Customer Details")
            font: MyApp.theme.titleLarge
            color: MyApp.theme.onSurface
        }
    }

    component Panel: Rectangle {
        default property alias content: column.data
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 32
        radius: 12
        color: "#FFFFFF"
        border.color: InvoiceColors.border
        ColumnLayout {
            id: column
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
            spacing: 8
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: Math.min(scroller.width - 32, 960)
            spacing: 12

            Panel {
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        radius: 24
                        color: InvoiceColors.accentTint
                        Label {
                            anchors.centerIn: parent
                            text: detail.initials
                            font.pixelSize: 17
                            font.weight: Font.Bold
                            color: InvoiceColors.accent
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            objectName: "customerDetail.name"
                            Layout.fillWidth: true
                            text: detail.name
                            font.pixelSize: 20
                            font.weight: Font.Bold
                            color: InvoiceColors.ink
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: detail.gstinLine
                            font.pixelSize: 13
                            color: InvoiceColors.muted
                        }
                        Label {
                            visible: text !== ""
                            Layout.fillWidth: true
                            text: detail.contactLine
                            font.pixelSize: 13
                            color: InvoiceColors.muted
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: detail.addressLine
                            font.pixelSize: 13
                            color: InvoiceColors.muted
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                    }
                }
                AccentButton {
                    objectName: "customerDetail.collect"
                    visible: detail.canCollect
                    iconName: "payments"
                    text: detail.collectText
                    onClicked: {
                        detail.beginPayment()
                        collectDialog.open()
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: root.mobile ? 2 : 4
                columnSpacing: 8
                rowSpacing: 8
                Repeater {
                    model: [
                        { key: "count", label: qsTranslate("AppTranslations", "Invoices"), value: String(detail.invoiceCount), tone: InvoiceColors.navy },
                        { key: "billed", label: qsTranslate("AppTranslations", "Total billed"), value: detail.billedText, tone: "#1D4ED8" },
                        { key: "paid", label: qsTranslate("AppTranslations", "Total paid"), value: detail.paidText, tone: InvoiceColors.green },
                        { key: "balance", label: qsTranslate("AppTranslations", "Balance due"), value: detail.balanceText,
                          tone: detail.balanceDue ? InvoiceColors.danger : InvoiceColors.green }
                    ]
                    delegate: Rectangle {
                        required property var modelData
                        Layout.fillWidth: true
                        implicitHeight: 64
                        radius: 12
                        color: "#FFFFFF"
                        border.color: InvoiceColors.border
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 2
                            Label { text: modelData.label; font.pixelSize: 12; color: InvoiceColors.muted }
                            Label {
                                objectName: "customerDetail.figure." + modelData.key
                                text: modelData.value
                                font.pixelSize: 17
                                font.weight: Font.Bold
                                color: modelData.tone
                            }
                        }
                    }
                }
            }

            Panel {
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Invoice history")
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: InvoiceColors.ink
                    }
                    Label { text: detail.invoiceHead; font.pixelSize: 12; color: InvoiceColors.muted }
                }
                Label {
                    objectName: "customerDetail.noInvoices"
                    visible: detail.invoiceRows.length === 0
                    text: qsTranslate("AppTranslations", "No invoices yet")
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                }
                Repeater {
                    model: detail.invoiceRows
                    delegate: AbstractButton {
                        id: invoiceRow
                        required property var modelData
                        required property int index
                        objectName: "customerDetail.invoice" + index
                        Layout.fillWidth: true
                        implicitHeight: 52
                        Accessible.name: modelData.number
                        onClicked: detail.openInvoice(modelData.invoice)
                        background: Rectangle { radius: 8; color: invoiceRow.hovered ? InvoiceColors.fill : "transparent" }
                        contentItem: RowLayout {
                            spacing: 8
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                Label { text: invoiceRow.modelData.number; font.pixelSize: 14; font.weight: Font.Bold; color: InvoiceColors.ink }
                                Label {
                                    Layout.fillWidth: true
                                    text: invoiceRow.modelData.line
                                    font.pixelSize: 12
                                    color: InvoiceColors.muted
                                    elide: Text.ElideRight
                                }
                            }
                            Label { text: invoiceRow.modelData.total; font.pixelSize: 14; font.weight: Font.DemiBold; color: InvoiceColors.ink }
                            StatusPill {
                                objectName: invoiceRow.objectName + ".status"
                                code: invoiceRow.modelData.tone.toUpperCase()
                                text: invoiceRow.modelData.status
                            }
                        }
                    }
                }
            }

            Panel {
                RowLayout {
                    Layout.fillWidth: true
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Payment history")
                        font.pixelSize: 15
                        font.weight: Font.Bold
                        color: InvoiceColors.ink
                    }
                    Label { text: detail.paymentHead; font.pixelSize: 12; color: InvoiceColors.muted }
                }
                BusyIndicator {
                    visible: detail.paymentsLoading
                    running: visible
                }
                Label {
                    objectName: "customerDetail.paymentsNote"
                    visible: !detail.paymentsLoading && (detail.paymentsError !== "" || detail.paymentRows.length === 0)
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: detail.paymentsError !== "" ? detail.paymentsError : qsTranslate("AppTranslations", "No payments recorded")
                    font.pixelSize: 13
                    color: detail.paymentsError !== "" ? InvoiceColors.danger : InvoiceColors.muted
                }
                Repeater {
                    model: detail.paymentRows
                    delegate: RowLayout {
                        id: paymentRow
                        required property var modelData
                        required property int index
                        objectName: "customerDetail.payment" + index
                        // A row of the panel's own layout, so the amount ends where the invoices' chips do.
                        Layout.fillWidth: true
                        Layout.topMargin: 4
                        Layout.bottomMargin: 4
                        spacing: 8
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label { Layout.fillWidth: true; text: paymentRow.modelData.title; elide: Text.ElideRight; font.pixelSize: 14; font.weight: Font.DemiBold; color: InvoiceColors.ink }
                            Label { Layout.fillWidth: true; text: paymentRow.modelData.line; elide: Text.ElideRight; font.pixelSize: 12; color: InvoiceColors.muted }
                        }
                        Label {
                            objectName: "customerDetail.payment" + paymentRow.index + ".amount"
                            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                            text: paymentRow.modelData.amount
                            font.pixelSize: 14
                            font.weight: Font.Bold
                            color: InvoiceColors.green
                        }
                    }
                }
            }
        }
    }

    AppDialog {
        id: collectDialog
        objectName: "customerDetail.collectDialog"
        title: qsTranslate("AppTranslations", "Record Customer Payment")
        mobile: "sheet"
        preferredWidth: 420

        ColumnLayout {
            spacing: 10
            enabled: !detail.recording
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "The payment will be applied to the oldest unpaid invoices first.")
                wrapMode: Text.WordWrap
                font.pixelSize: 13
                color: InvoiceColors.muted
            }
            TextField {
                objectName: "customerDetail.collectDialog.amount"
                Layout.fillWidth: true
                placeholderText: qsTranslate("AppTranslations", "Amount received")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                text: detail.amountText
                onTextEdited: detail.amountText = text
            }
            ComboBox {
                objectName: "customerDetail.collectDialog.mode"
                Layout.fillWidth: true
                Accessible.name: qsTranslate("AppTranslations", "Payment mode")
                model: detail.modeLabels
                currentIndex: detail.modeIndex
                onActivated: (index) => detail.modeIndex = index
            }
            TextField {
                objectName: "customerDetail.collectDialog.reference"
                Layout.fillWidth: true
                placeholderText: qsTranslate("AppTranslations", "Reference / notes (optional)")
                text: detail.reference
                onTextEdited: detail.reference = text
            }
        }

        actions: [
            AppButton {
                objectName: "customerDetail.collectDialog.cancel"
                variant: "text"
                text: qsTranslate("AppTranslations", "Cancel")
                onClicked: collectDialog.close()
            },
            AppButton {
                objectName: "customerDetail.collectDialog.record"
                enabled: !detail.recording
                text: qsTranslate("AppTranslations", "Record payment")
                onClicked: detail.recordPayment()
            }
        ]
    }
}
