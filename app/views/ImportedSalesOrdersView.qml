import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import Tarvellon

// The review queue of orders imported from zub_sales files: import a file, map each order's customer
// and lines to the catalogue, correct lines, and turn orders into invoices.
NavScreen {
    id: root

    screenName: "ImportedSalesOrdersView"
    currentKey: "imported_sales_orders"
    title: qsTranslate("AppTranslations", "Imported Sales Orders")

    readonly property var controller: ImportedSalesOrdersController
    readonly property real _margin: narrow ? 12 : 24

    Connections {
        target: root.controller
        function onBatchConverted(created) {
            if (root.StackView.status !== StackView.Active)
                return
            AppToast.showSnackbar("Converted", created > 0
                ? Tr.fill(qsTranslate("AppTranslations", "@created invoice(s) created"), {created: created})
                : qsTranslate("AppTranslations", "No ready orders to convert"))
        }
    }

    Rectangle {
        anchors.fill: parent
        color: MyApp.theme.background
    }

    ListView {
        id: list
        objectName: "importedOrders.list"
        anchors.fill: parent
        anchors.leftMargin: root._margin
        anchors.rightMargin: root._margin
        clip: true
        spacing: 12
        model: root.controller.orders
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        // The heading, toolbar and counts scroll away with the cards, so a phone keeps room for them.
        header: ColumnLayout {
            width: list.width
            spacing: 12
            Item { Layout.preferredHeight: root._margin - 12 }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "importedOrders.heading"
                        visible: !root.narrow
                        Layout.fillWidth: true
                        text: root.title
                        font: MyApp.theme.headlineMedium
                        color: MyApp.theme.onSurface
                        elide: Text.ElideRight
                    }
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Map orders from zub_sales to your customers and items, then make invoices.")
                        font: MyApp.theme.bodyMedium
                        color: MyApp.theme.textMuted
                        wrapMode: Text.WordWrap
                    }
                }
                ToolButton {
                    objectName: "importedOrders.refresh"
                    Layout.alignment: Qt.AlignTop
                    ToolTip.visible: hovered
                    ToolTip.text: qsTranslate("AppTranslations", "Refresh")
                    Accessible.name: ToolTip.text
                    contentItem: NavIcon { name: "refresh"; size: 20; color: MyApp.theme.onSurface }
                    onClicked: root.controller.refresh()
                }
            }

            Flow {
                objectName: "importedOrders.toolbar"
                Layout.fillWidth: true
                spacing: 10
                IconTextButton {
                    objectName: "importedOrders.import"
                    variant: "filled"
                    iconName: "upload"
                    text: qsTranslate("AppTranslations", "Import file")
                    onClicked: fileDialog.open()
                }
                IconTextButton {
                    objectName: "importedOrders.convertReady"
                    variant: "outlined"
                    iconName: "receipt"
                    text: qsTranslate("AppTranslations", "Convert ready to invoices")
                    onClicked: root.controller.convertReady()
                }
                AppTextField {
                    objectName: "importedOrders.search"
                    width: root.narrow ? parent.width : 240
                    placeholderText: qsTranslate("AppTranslations", "Search order or customer")
                    text: root.controller.searchText
                    onTextEdited: root.controller.searchText = text
                }
                ComboBox {
                    id: statusBox
                    objectName: "importedOrders.statusFilter"
                    width: root.narrow ? parent.width : 200
                    implicitHeight: 44
                    topInset: 0
                    bottomInset: 0
                    model: root.controller.statusOptions
                    textRole: "label"
                    valueRole: "code"
                    currentIndex: Math.max(0, indexOfValue(root.controller.statusFilter))
                    Accessible.name: qsTranslate("AppTranslations", "All statuses")
                    onActivated: (index) => root.controller.statusFilter = valueAt(index)
                    background: Rectangle {
                        radius: MyApp.theme.inputRadius
                        color: MyApp.theme.surface
                        border.width: statusBox.activeFocus ? 1.5 : 1
                        border.color: statusBox.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
                    }
                }
            }

            Flow {
                objectName: "importedOrders.summary"
                Layout.fillWidth: true
                spacing: 8
                Repeater {
                    model: root.controller.statusChips
                    Rectangle {
                        required property var modelData
                        objectName: "importedOrders.count." + modelData.code
                        property string text: modelData.label + ": " + modelData.count
                        implicitWidth: chipText.implicitWidth + 20
                        implicitHeight: 28
                        radius: 14
                        color: Qt.rgba(modelData.color.r, modelData.color.g, modelData.color.b, 0.10)
                        Label {
                            id: chipText
                            anchors.centerIn: parent
                            text: parent.text
                            font: MyApp.theme.labelMedium
                            color: parent.modelData.color
                        }
                    }
                }
            }

            ProgressBar {
                objectName: "importedOrders.busy"
                Layout.fillWidth: true
                Layout.preferredHeight: 2
                opacity: root.controller.isBusy ? 1 : 0
                indeterminate: root.controller.isBusy
            }
        }
        footer: Item {
            width: list.width
            height: list.count === 0 ? Math.max(280, list.height - (list.headerItem ? list.headerItem.height : 0)) : root._margin
            ImportedOrdersEmptyState {
                objectName: "importedOrders.empty"
                visible: list.count === 0
                anchors.centerIn: parent
                width: Math.min(parent.width, 520)
            }
        }
        delegate: ImportedOrderCard {
            width: list.width - (list.ScrollBar.vertical.visible ? 12 : 0)
            controller: root.controller
            narrow: root.narrow
            onAddLineRequested: itemDialog.openFor(orderId, null)
            onEditLineRequested: (line) => itemDialog.openFor(orderId, line)
            onDeleteLineRequested: (line) => {
                deleteLineDialog.orderId = orderId
                deleteLineDialog.lineId = line.lineId
                deleteLineDialog.message = Tr.fill(qsTranslate("AppTranslations",
                    "Remove \"@sourceItemName\" from this imported order."), {sourceItemName: line.name})
                deleteLineDialog.open()
            }
            onDeleteRequested: {
                deleteOrderDialog.orderId = orderId
                deleteOrderDialog.message = Tr.fill(qsTranslate("AppTranslations",
                    "Remove \"@sourceOrderNumber\" from the review queue. This does not affect the source order in zub_sales."),
                    {sourceOrderNumber: orderNumber})
                deleteOrderDialog.open()
            }
        }
    }

    FileDialog {
        id: fileDialog
        objectName: "importedOrders.fileDialog"
        title: qsTranslate("AppTranslations", "Import sales orders")
        // The screen is built before it is in the window: name the window, or the dialog has none.
        parentWindow: root.Window.window
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTranslate("AppTranslations", "Order files (*.json *.xlsx *.xls *.csv)")]
        onAccepted: root.controller.importFile(selectedFile)
    }

    ImportedItemDialog {
        id: itemDialog
        objectName: "importedItemDialog"
        controller: root.controller
    }

    ConfirmDialog {
        id: deleteOrderDialog
        objectName: "importedOrders.deleteOrderDialog"
        preferredWidth: 440
        property real orderId: -1
        title: qsTranslate("AppTranslations", "Delete imported order?")
        onConfirmed: root.controller.removeOrder(orderId)
    }

    ConfirmDialog {
        id: deleteLineDialog
        objectName: "importedOrders.deleteLineDialog"
        preferredWidth: 440
        property real orderId: -1
        property real lineId: -1
        title: qsTranslate("AppTranslations", "Delete item?")
        onConfirmed: root.controller.removeItem(orderId, lineId)
    }
}
