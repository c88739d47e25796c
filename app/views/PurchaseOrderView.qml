import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The purchase orders: the list narrowed by status and by number, each order's menu of status moves,
// its conversion into a purchase invoice and its deletion; a tap opens the order.
NavScreen {
    id: root

    screenName: "PurchaseOrderView"
    currentKey: "purchase_orders"
    title: qsTranslate("AppTranslations", "Purchase Orders")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias screen: ordersScreen
    readonly property var statusChips: [
        {value: "ALL", label: qsTranslate("AppTranslations", "All")},
        {value: "DRAFT", label: qsTranslate("AppTranslations", "Draft")},
        {value: "SENT", label: qsTranslate("AppTranslations", "Sent")},
        {value: "RECEIVED", label: qsTranslate("AppTranslations", "Received")},
        {value: "CANCELLED", label: qsTranslate("AppTranslations", "Cancelled")}
    ]

    function openOrder(row) {
        Navigator.pushScreen("qrc:/Tarvellon/views/PurchaseOrderDetailView.qml", {order: ordersScreen.orderAt(row)},
                             "PurchaseOrderDetailView")
    }
    function choose(orderId, value) {
        if (value === "edit")
            poForm.startEdit(orderId)
        else if (value === "convert")
            convertDialog.start(orderId)
        else if (value === "delete")
            deleteDialog.ask(orderId)
        else
            ordersScreen.setStatus(orderId, value)
    }

    PurchaseOrdersScreen {
        id: ordersScreen
        objectName: "purchaseOrders.screen"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.mobile ? 16 : 24) * Sizing.widthFactor
        spacing: 16

        PurchaseListHeader {
            Layout.fillWidth: true
            title: qsTranslate("AppTranslations", "Purchase Orders")
            subtitle: qsTranslate("AppTranslations", "Create and manage purchase orders")
            buttonText: qsTranslate("AppTranslations", "New PO")
            buttonName: "purchaseOrders.new"
            onAction: poForm.startCreate()
        }

        PurchaseSearchField {
            objectName: "purchaseOrders.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search purchase orders...")
            onEdited: (text) => ordersScreen.search(text)
        }

        Flickable {
            Layout.fillWidth: true
            implicitHeight: chips.implicitHeight
            contentWidth: chips.implicitWidth
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Row {
                id: chips
                spacing: 8
                Repeater {
                    model: root.statusChips
                    FilterChip {
                        required property var modelData
                        objectName: "purchaseOrders.chip." + modelData.value
                        text: modelData.label
                        selected: ordersScreen.statusFilter === modelData.value
                        onClicked: ordersScreen.statusFilter = modelData.value
                    }
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "purchaseOrders.list"
                anchors.fill: parent
                clip: true
                spacing: 10
                model: ordersScreen.orders
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: PurchaseOrderCard {
                    width: list.width
                    screen: ordersScreen
                    onOpenRequested: root.openOrder(index)
                    onMenuChosen: (value) => root.choose(orderId, value)
                }
            }

            EmptyListState {
                objectName: "purchaseOrders.empty"
                anchors.centerIn: parent
                visible: list.count === 0
                icon: "shopping_bag"
                text: qsTranslate("AppTranslations", "No purchase orders found")
            }
        }
    }

    PurchaseOrderFormDialog { id: poForm }
    ConvertOrderDialog {
        id: convertDialog
        orders: ordersScreen
    }
    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteOrderDialog"
        title: qsTranslate("AppTranslations", "Delete Purchase Order")
        preferredWidth: 400 + 2 * contentPadding
        function ask(id) {
            message = ordersScreen.deleteMessage(id)
            openFor(id)
        }
        // The deletion's toast tells the outcome.
        onConfirmed: (id) => ordersScreen.remove(id)
    }
}
