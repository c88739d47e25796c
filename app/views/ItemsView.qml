import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The item catalogue: searched by name or HSN/SAC code, a table from desktop widths and cards below;
// items are added and edited in the item form, and a tap on an item opens its invoices.
NavScreen {
    id: root

    property bool openAddDialog: false

    screenName: "ItemsView"
    currentKey: "items"
    title: qsTranslate("AppTranslations", "Products & Services")

    readonly property bool desktop: ResponsiveLayout.desktop
    readonly property alias screen: catalogue
    readonly property var columnWidths: {
        const w = Math.max(0, tableArea.width - 24)
        // Name takes what the other eight leave.
        const fixed = [0, 0.09, 0.07, 0.11, 0.11, 0.08, 0.08, 0.09, 0.10].map(f => f * w)
        fixed[0] = w - fixed.reduce((a, b) => a + b, 0)
        return fixed
    }

    function openHistory(row) {
        Navigator.pushScreen("qrc:/Tarvellon/views/ItemInvoiceHistoryView.qml",
                             {item: catalogue.itemAt(row)}, "ItemInvoiceHistoryView")
    }
    function confirmDelete(row) {
        deleteDialog.message = catalogue.deleteMessage(row)
        deleteDialog.openFor(catalogue.itemIdAt(row))
    }

    ItemCatalogueScreen {
        id: catalogue
        objectName: "itemsView.screen"
    }

    // The add form opens by itself once, after the screen's first frame.
    Connections {
        target: root.Window.window
        enabled: root.openAddDialog
        function onFrameSwapped() {
            root.openAddDialog = false
            if (root.visible)
                itemForm.startCreate()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.desktop ? 28 : 16) * Sizing.widthFactor
        spacing: 16

        // On a phone the buttons go under the heading, which keeps the width it needs.
        GridLayout {
            Layout.fillWidth: true
            columns: ResponsiveLayout.mobile ? 1 : 2
            rowSpacing: 12
            columnSpacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: "itemsView.heading"
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Item Catalogue")
                    font: MyApp.theme.headlineSmall
                    color: MyApp.theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    visible: root.desktop
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Manage products, services and tax rates")
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                    elide: Text.ElideRight
                }
            }
            RowLayout {
                Layout.fillWidth: ResponsiveLayout.mobile
                spacing: 8
                AppButton {
                    objectName: "itemsView.addStock"
                    Layout.fillWidth: ResponsiveLayout.mobile
                    variant: "outlined"
                    iconName: "shopping_cart"
                    text: qsTranslate("AppTranslations", "Add Stock")
                    onClicked: addStock.open()
                }
                PurchaseActionButton {
                    objectName: "itemsView.add"
                    Layout.fillWidth: ResponsiveLayout.mobile
                    text: root.desktop ? qsTranslate("AppTranslations", "Add Item") : qsTranslate("AppTranslations", "Add")
                    onClicked: itemForm.startCreate()
                }
                SpreadsheetImportMenu {
                    objectName: "itemsView.importMenu"
                    entity: "items"
                    exportRows: () => catalogue.shownItems()
                }
            }
        }

        PurchaseSearchField {
            id: searchField
            objectName: "itemsView.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search by name or HSN/SAC code...")
            onEdited: (text) => catalogue.search(text)
            ToolButton {
                objectName: "itemsView.clearSearch"
                parent: searchField.field
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: catalogue.query !== ""
                Accessible.name: qsTranslate("AppTranslations", "Clear")
                contentItem: NavIcon { name: "close"; color: PurchaseColors.muted; size: 18 }
                onClicked: {
                    searchField.text = ""
                    catalogue.clearSearch()
                }
            }
        }

        Item {
            id: tableArea
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                anchors.fill: parent
                spacing: 0
                visible: root.desktop && catalogue.hasItems && catalogue.items.count > 0

                Rectangle {
                    Layout.fillWidth: true
                    implicitHeight: 40
                    color: PurchaseColors.fill
                    radius: 8
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 0
                        Repeater {
                            model: [qsTranslate("AppTranslations", "ITEM NAME"), qsTranslate("AppTranslations", "HSN/SAC"),
                                    "UNIT", "PURCHASE", "SELLING", qsTranslate("AppTranslations", "GST %"),
                                    qsTranslate("AppTranslations", "CESS %"), "STOCK", "ACTIONS"]
                            Label {
                                required property int index
                                required property string modelData
                                Layout.preferredWidth: root.columnWidths[index]
                                text: modelData
                                horizontalAlignment: index >= 3 ? Text.AlignRight : Text.AlignLeft
                                font.family: MyApp.theme.labelSmall.family
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: PurchaseColors.muted
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
                ListView {
                    id: table
                    objectName: "itemsView.table"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    model: root.desktop ? catalogue.items : null
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    delegate: ItemTableRow {
                        width: table.width
                        widths: root.columnWidths
                        onOpenRequested: root.openHistory(index)
                        onEditRequested: itemForm.startEdit(catalogue.itemIdAt(index))
                        onDeleteRequested: root.confirmDelete(index)
                    }
                }
            }

            ListView {
                id: cards
                objectName: "itemsView.cards"
                anchors.fill: parent
                visible: !root.desktop && catalogue.hasItems
                clip: true
                spacing: 8
                model: root.desktop ? null : catalogue.items
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: ItemCard {
                    width: cards.width
                    onOpenRequested: root.openHistory(index)
                    onMenuChosen: (value) => {
                        if (value === "edit")
                            itemForm.startEdit(catalogue.itemIdAt(index))
                        else if (value === "delete")
                            root.confirmDelete(index)
                    }
                }
            }
            ColumnLayout {
                objectName: "itemsView.emptyState"
                anchors.centerIn: parent
                visible: !catalogue.hasItems
                spacing: 8
                EmptyListState {
                    Layout.alignment: Qt.AlignHCenter
                    icon: "inventory"
                    text: qsTranslate("AppTranslations", "No items yet")
                }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("AppTranslations", "Add products or services to your catalogue")
                    font: MyApp.theme.bodyMedium
                    color: PurchaseColors.muted
                }
                PurchaseActionButton {
                    objectName: "itemsView.emptyAdd"
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("AppTranslations", "Add Item")
                    onClicked: itemForm.startCreate()
                }
            }

            Label {
                objectName: "itemsView.noResults"
                anchors.centerIn: parent
                visible: catalogue.hasItems && catalogue.items.count === 0
                text: catalogue.noResultsText
                font: MyApp.theme.bodyLarge
                color: PurchaseColors.muted
            }
        }
    }

    ItemFormDialog { id: itemForm }

    AddStockDialog {
        id: addStock
        handlesAddItem: true
        onAddItemRequested: itemForm.startCreate()
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteItemDialog"
        preferredWidth: 400 + 2 * contentPadding
        title: qsTranslate("AppTranslations", "Delete Item")
        onConfirmed: (id) => catalogue.remove(id)
    }
}
