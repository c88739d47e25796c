import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One supplier bill: its number and date, the order it came from, the supplier, the lines with their
// GST and the totals; its menu opens the edit form. Pushed over the list; it follows the controller's
// lists, so an edit shows here once saved.
Page {
    id: root
    objectName: "PurchaseInvoiceDetailView"

    // The bill the list was showing when it was tapped.
    property var invoice
    readonly property alias detail: invoiceDetail

    PurchaseInvoiceDetailScreen {
        id: invoiceDetail
        objectName: "purchaseInvoiceDetail.screen"
        invoice: root.invoice
    }

    background: Rectangle { color: MyApp.theme.background }

    header: DetailAppBar {
        objectName: "purchaseInvoiceDetail.appBar"
        title: invoiceDetail.piNumber

        AppMenuButton {
            objectName: "purchaseInvoiceDetail.menu"
            sheetTitle: invoiceDetail.piNumber
            sheetSubtitle: invoiceDetail.sheetSubtitle
            itemBuilder: function() {
                return [{value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit"}]
            }
            onSelected: (value) => { if (value === "edit") piForm.startEdit(invoiceDetail.invoiceId) }
        }
    }

    Flickable {
        id: scroll
        anchors.fill: parent
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * body.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: body
            x: Math.max(16, (scroll.width - width) / 2)
            y: 16
            width: Math.min(scroll.width - 32, 920)
            spacing: 16

            PurchaseDetailCard {
                Layout.fillWidth: true
                RowLayout {
                    width: parent.width
                    spacing: 16
                    PurchaseInfoBlock {
                        objectName: "purchaseInvoiceDetail.invoiceBlock"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        title: qsTranslate("AppTranslations", "Purchase Invoice")
                        lines: invoiceDetail.invoiceLines
                    }
                    PurchaseInfoBlock {
                        objectName: "purchaseInvoiceDetail.supplierBlock"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        title: qsTranslate("AppTranslations", "Supplier")
                        lines: invoiceDetail.supplierLines
                    }
                }
            }

            Label {
                text: qsTranslate("AppTranslations", "Items")
                font: MyApp.theme.titleMedium
                color: MyApp.theme.onSurface
            }

            PurchaseLinesCard {
                Layout.fillWidth: true
                rows: invoiceDetail.rows
                rowName: "purchaseInvoiceDetail.row"
            }

            PurchaseDetailCard {
                Layout.fillWidth: true
                Column {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: invoiceDetail.totals
                        Item {
                            required property int index
                            required property var modelData
                            width: parent.width
                            height: modelData.divider ? 1 : totalRow.implicitHeight
                            Rectangle {
                                visible: modelData.divider
                                anchors.fill: parent
                                color: PurchaseColors.border
                            }
                            PurchaseTotalRow {
                                id: totalRow
                                objectName: "purchaseInvoiceDetail.total" + index
                                visible: !modelData.divider
                                anchors.right: parent.right
                                label: modelData.divider ? "" : modelData.label
                                value: modelData.divider ? "" : modelData.value
                                emphasis: !!modelData.emphasis
                                valueColor: modelData.accent ? PurchaseColors.accent : MyApp.theme.onSurface
                                size: (modelData.accent ? 18 : 14) * Sizing.widthFactor
                            }
                        }
                    }
                }
            }
        }
    }

    PurchaseInvoiceFormDialog {
        id: piForm
        detailCopy: true
    }
}
