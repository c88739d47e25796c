import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One purchase order in full: its status, number, date and notes, the supplier, the lines and the
// total, with the status moves, the edit form, the conversion and deletion. Pushed over the list;
// it follows the controller's lists, and closes after the order has been deleted.
Page {
    id: root
    objectName: "PurchaseOrderDetailView"

    // The order the list was showing when it was tapped.
    property var order
    readonly property alias detail: orderDetail
    readonly property bool mobile: ResponsiveLayout.mobile

    function choose(value) {
        if (value === "edit")
            poForm.startEdit(orderDetail.orderId)
        else if (value === "delete")
            deleteDialog.ask(orderDetail.orderId)
        else
            orderDetail.setStatus(orderDetail.orderId, value)
    }

    PurchaseOrderDetailScreen {
        id: orderDetail
        objectName: "purchaseOrderDetail.screen"
        order: root.order
        onRemoved: (orderId, ok) => { if (ok) Navigator.pop() }
    }

    background: Rectangle { color: MyApp.theme.background }

    header: DetailAppBar {
        objectName: "purchaseOrderDetail.appBar"
        title: orderDetail.poNumber

        PurchaseActionButton {
            objectName: "purchaseOrderDetail.convert"
            visible: orderDetail.showConvert
            flat: true
            iconName: "receipt"
            text: qsTranslate("AppTranslations", "Convert to PI")
            onClicked: convertDialog.start(orderDetail.orderId)
        }
        AppMenuButton {
            objectName: "purchaseOrderDetail.menu"
            sheetTitle: orderDetail.poNumber
            sheetSubtitle: orderDetail.sheetSubtitle
            itemBuilder: function() { return orderDetail.menuEntries(orderDetail.orderId, false) }
            onSelected: (value) => root.choose(value)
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

            StatusBanner {
                objectName: "purchaseOrderDetail.banner"
                Layout.fillWidth: true
                text: orderDetail.bannerText
                icon: orderDetail.bannerIcon
                tone: orderDetail.statusColor
            }

            PurchaseDetailCard {
                Layout.fillWidth: true
                RowLayout {
                    width: parent.width
                    spacing: 16
                    PurchaseInfoBlock {
                        objectName: "purchaseOrderDetail.orderBlock"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        title: qsTranslate("AppTranslations", "Purchase Order")
                        lines: orderDetail.orderLines
                    }
                    PurchaseInfoBlock {
                        objectName: "purchaseOrderDetail.supplierBlock"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        title: qsTranslate("AppTranslations", "Supplier")
                        lines: orderDetail.supplierLines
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
                rows: orderDetail.rows
                rowName: "purchaseOrderDetail.row"
            }

            PurchaseDetailCard {
                Layout.fillWidth: true
                Item {
                    width: parent.width
                    height: totalRow.implicitHeight
                    PurchaseTotalRow {
                        id: totalRow
                        objectName: "purchaseOrderDetail.total"
                        anchors.right: parent.right
                        label: qsTranslate("AppTranslations", "Order Total")
                        value: orderDetail.totalText
                        emphasis: true
                        valueColor: PurchaseColors.accent
                        size: 16 * Sizing.widthFactor
                    }
                }
            }
        }
    }

    PurchaseOrderFormDialog { id: poForm }
    ConvertOrderDialog {
        id: convertDialog
        orders: orderDetail
        namesOrder: false
    }
    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteOrderDialog"
        title: qsTranslate("AppTranslations", "Delete Purchase Order")
        preferredWidth: 400 + 2 * contentPadding
        function ask(id) {
            message = orderDetail.deleteMessage(id)
            openFor(id)
        }
        // The deletion's toast tells the outcome.
        onConfirmed: (id) => orderDetail.remove(id)
    }
}
