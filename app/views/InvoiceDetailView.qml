import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Invoice Review": one sales document with its status, parties, compliance details, lines and
// totals, and what can be done to it. It shows the document of its id as the store holds it now; a
// document the store no longer holds is shown as it was opened and offers nothing that writes.
Page {
    id: root

    property var invoice: null

    objectName: "screen:InvoiceDetailView"
    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias controller: review

    InvoiceDetailController {
        id: review
        objectName: "review.controller"
        invoice: root.invoice
    }
    DocumentActions {
        id: docActions
        afterCopy: "replace"
        toastConverted: true
    }

    background: Rectangle { color: MyApp.theme.background }

    function choose(value) {
        if (value === "compliance")
            compliance.openFor(review.current)
        else if (value === "cancel")
            cancelDialog.openFor(review.current)
        else
            docActions.perform(value, review.current)
    }

    header: ToolBar {
        objectName: "review.appBar"
        height: 56
        background: Rectangle {
            color: MyApp.theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: MyApp.theme.outline
            }
        }
        Label {
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 2 * Math.max(back.width, barActions.width) - 24)
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("AppTranslations", "Invoice Review")
            font: MyApp.theme.titleLarge
            color: MyApp.theme.onSurface
            elide: Text.ElideRight
        }
        ToolButton {
            id: back
            objectName: "review.back"
            anchors.left: parent.left
            anchors.leftMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            Accessible.name: qsTranslate("AppTranslations", "Back")
            contentItem: NavIcon { name: "arrow_back"; color: MyApp.theme.onSurface; size: 22 }
            onClicked: Navigator.pop()
        }
        RowLayout {
            id: barActions
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            ToolButton {
                objectName: "review.collect"
                visible: review.canCollect
                Accessible.name: qsTranslate("AppTranslations", "Collect Payment")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Collect Payment")
                contentItem: NavIcon { name: "payments"; size: 22; color: InvoiceColors.ink }
                onClicked: docActions.collect(review.current)
            }
            ToolButton {
                objectName: "review.convert"
                visible: review.canConvert
                Accessible.name: qsTranslate("AppTranslations", "Convert to Invoice")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Convert to Invoice")
                contentItem: RowLayout {
                    spacing: 6
                    NavIcon { name: "receipt_long"; size: 20; color: InvoiceColors.green }
                    Label {
                        visible: !root.mobile
                        text: qsTranslate("AppTranslations", "Convert to Invoice")
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: InvoiceColors.green
                    }
                }
                onClicked: convertDialog.openFor(review.current)
            }
            InvoiceSendButton {
                objectName: "review.send"
                visible: review.stored
                invoice: review.current
                actions: docActions
                customerName: review.customerName
            }
            ToolButton {
                objectName: "review.pdf"
                Accessible.name: qsTranslate("AppTranslations", "Print / Download PDF")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Print / Download PDF")
                contentItem: NavIcon { name: "print"; size: 22; color: InvoiceColors.ink }
                onClicked: docActions.openPdf(review.current)
            }
            AppMenuButton {
                objectName: "review.more"
                visible: review.stored
                tooltip: qsTranslate("AppTranslations", "More actions")
                sheetTitle: review.number
                sheetSubtitle: review.customerName
                itemBuilder: function() { return docActions.reviewMenu(review.current, review.stored) }
                onSelected: (value) => root.choose(value)
            }
        }
    }

    Flickable {
        id: scroller
        objectName: "review.scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            x: 16
            y: 16
            width: scroller.width - 32
            spacing: 16

            // Breadcrumb
            RowLayout {
                Layout.fillWidth: true
                spacing: 4
                ToolButton {
                    objectName: "review.breadcrumb"
                    Accessible.name: qsTranslate("AppTranslations", "Invoices")
                    contentItem: RowLayout {
                        spacing: 4
                        NavIcon { name: "receipt"; size: 16; color: InvoiceColors.accent }
                        Label {
                            text: qsTranslate("AppTranslations", "Invoices")
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: InvoiceColors.accent
                        }
                    }
                    onClicked: Navigator.pop()
                }
                NavIcon { name: "chevron_right"; size: 14; color: InvoiceColors.muted }
                Label {
                    Layout.fillWidth: true
                    text: review.number
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }

            // Header card
            AppCard {
                objectName: "review.header"
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        StatusPill {
                            objectName: "review.status"
                            code: review.statusCode
                            partialColor: InvoiceColors.accent
                        }
                        Item { Layout.fillWidth: true }
                        Label {
                            objectName: "review.date"
                            text: root.mobile ? review.mobileDateText : review.dateText
                            font.pixelSize: 13
                            color: InvoiceColors.muted
                        }
                    }
                    Label {
                        objectName: "review.number"
                        Layout.fillWidth: true
                        text: review.number
                        font.pixelSize: root.mobile ? 24 : 20
                        font.weight: root.mobile ? Font.Black : Font.Bold
                        color: InvoiceColors.ink
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle { visible: root.mobile; Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }
                    RowLayout {
                        visible: root.mobile
                        Layout.fillWidth: true
                        Label {
                            Layout.fillWidth: true
                            text: qsTranslate("AppTranslations", "Total Amount")
                            font.pixelSize: 14
                            color: InvoiceColors.muted
                        }
                        Label {
                            text: review.grandTotalText
                            font.pixelSize: 20
                            font.weight: Font.Bold
                            color: MyApp.theme.primary
                        }
                    }
                    RowLayout {
                        visible: !root.mobile
                        Layout.fillWidth: true
                        spacing: 16
                        ReviewMetric { objectName: "review.metric.due"; Layout.fillWidth: true; label: qsTranslate("AppTranslations", "Due date"); value: review.dueText }
                        ReviewMetric { objectName: "review.metric.supply"; Layout.fillWidth: true; label: qsTranslate("AppTranslations", "Supply"); value: review.supplyText }
                        ReviewMetric { objectName: "review.metric.place"; Layout.fillWidth: true; label: qsTranslate("AppTranslations", "Place of supply"); value: review.placeText }
                        ReviewMetric { objectName: "review.metric.items"; Layout.fillWidth: true; label: qsTranslate("AppTranslations", "Items"); value: review.itemsText }
                        ReviewMetric { objectName: "review.metric.paid"; Layout.fillWidth: true; label: qsTranslate("AppTranslations", "Paid"); value: review.paidText; color: InvoiceColors.green }
                        ReviewMetric {
                            objectName: "review.metric.balance"
                            Layout.fillWidth: true
                            label: qsTranslate("AppTranslations", "Balance")
                            value: review.balanceText
                            color: review.balanceDue ? InvoiceColors.danger : InvoiceColors.green
                        }
                        ColumnLayout {
                            spacing: 2
                            Label {
                                Layout.alignment: Qt.AlignRight
                                text: qsTranslate("AppTranslations", "Invoice Total")
                                font.pixelSize: 12
                                color: InvoiceColors.muted
                            }
                            Label {
                                objectName: "review.total"
                                Layout.alignment: Qt.AlignRight
                                text: review.grandTotalText
                                font.pixelSize: 20
                                font.weight: Font.Bold
                                color: MyApp.theme.primary
                            }
                        }
                    }
                }
            }

            // Parties
            GridLayout {
                Layout.fillWidth: true
                columns: root.mobile ? 1 : 2
                columnSpacing: 16
                rowSpacing: 16
                PartyCard {
                    objectName: "review.billedTo"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    title: qsTranslate("AppTranslations", "Billed To")
                    name: review.billedName
                    gstinLine: review.billedGstinLine
                    address: review.billedAddress
                    contact: review.billedContact
                }
                PartyCard {
                    objectName: "review.from"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    title: qsTranslate("AppTranslations", "From")
                    name: review.fromName
                    gstinLine: review.fromGstinLine
                    address: review.fromAddress
                    contact: review.fromContact
                }
            }

            // GST compliance
            AppCard {
                objectName: "review.compliance"
                visible: review.showCompliance
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    Label {
                        text: qsTranslate("AppTranslations", "GST Compliance")
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        color: InvoiceColors.ink
                    }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        Repeater {
                            model: review.complianceChips
                            delegate: Rectangle {
                                required property string modelData
                                required property int index
                                objectName: "review.compliance.chip" + index
                                implicitWidth: chipText.implicitWidth + 20
                                implicitHeight: 28
                                radius: 14
                                color: InvoiceColors.fill
                                border.color: InvoiceColors.border
                                Label {
                                    id: chipText
                                    anchors.centerIn: parent
                                    text: parent.modelData
                                    font.pixelSize: 12
                                    color: InvoiceColors.ink
                                }
                            }
                        }
                    }
                }
            }

            // Lines and totals
            GridLayout {
                Layout.fillWidth: true
                columns: root.mobile ? 1 : 2
                columnSpacing: 16
                rowSpacing: 16
                ReviewLinesCard {
                    objectName: "review.lines"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    lines: review.lines
                    countText: review.lineCountText
                    mobile: root.mobile
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: root.mobile
                    Layout.preferredWidth: root.mobile ? -1 : 320
                    spacing: 12
                    TotalsCard {
                        objectName: "review.totals"
                        Layout.fillWidth: true
                        rows: review.totalRows
                        compact: !root.mobile
                    }
                    AccentButton {
                        objectName: "review.record"
                        visible: review.canCollect
                        Layout.fillWidth: true
                        accent: MyApp.theme.primary
                        iconName: "payments"
                        text: qsTranslate("AppTranslations", "Record Payment")
                        onClicked: docActions.collect(review.current)
                    }
                }
            }
        }
    }

    ComplianceDialog { id: compliance }

    ConfirmDialog {
        id: convertDialog
        objectName: "review.convertDialog"
        title: qsTranslate("AppTranslations", "Convert to Sales Invoice")
        message: review.convertQuestion
        confirmText: qsTranslate("AppTranslations", "Convert")
        confirmColor: InvoiceColors.green
        confirmIcon: "receipt_long"
        extra: [
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: box.implicitHeight + 24
                radius: 8
                color: InvoiceColors.fill
                ColumnLayout {
                    id: box
                    anchors.fill: parent
                    anchors.margins: 12
                    spacing: 4
                    Label {
                        text: review.number
                        font.pixelSize: 14
                        font.weight: Font.Bold
                        color: InvoiceColors.ink
                    }
                    Label {
                        Layout.fillWidth: true
                        text: review.convertSummary
                        font.pixelSize: 13
                        color: InvoiceColors.muted
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: review.convertPoints
                        delegate: Label {
                            required property string modelData
                            Layout.fillWidth: true
                            text: modelData
                            wrapMode: Text.WordWrap
                            font.pixelSize: 13
                            color: InvoiceColors.ink
                        }
                    }
                }
            }
        ]
        onConfirmed: (doc) => docActions.convert(doc)
    }

    ConfirmDialog {
        id: cancelDialog
        objectName: "review.cancelDialog"
        title: qsTranslate("AppTranslations", "Cancel Invoice")
        message: invoice ? docActions.cancelText(invoice) : ""
        dismissText: qsTranslate("AppTranslations", "Keep Active")
        confirmText: qsTranslate("AppTranslations", "Cancel Invoice")
        confirmColor: InvoiceColors.accent
        onConfirmed: (doc) => docActions.cancel(doc)
    }
}
