import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The suppliers: searched by name, GSTIN or phone, added and edited in the supplier dialog, deleted
// after a confirmation.
NavScreen {
    id: root

    property bool openAddDialog: false

    screenName: "SupplierView"
    currentKey: "suppliers"
    title: qsTranslate("AppTranslations", "Suppliers")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias screen: directory

    SupplierScreen {
        id: directory
        objectName: "suppliers.screen"
    }

    // The add dialog opens by itself once, after the screen's first frame.
    Connections {
        target: root.Window.window
        enabled: root.openAddDialog
        function onFrameSwapped() {
            root.openAddDialog = false
            if (root.visible)
                supplierForm.startCreate()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.mobile ? 16 : 24) * Sizing.widthFactor
        spacing: 16

        PurchaseListHeader {
            Layout.fillWidth: true
            title: qsTranslate("AppTranslations", "Suppliers")
            subtitle: qsTranslate("AppTranslations", "Manage your suppliers and vendors")
            buttonText: qsTranslate("AppTranslations", "Add Supplier")
            buttonName: "suppliers.add"
            onAction: supplierForm.startCreate()
            trailing: [
                SpreadsheetImportMenu {
                    objectName: "suppliers.importMenu"
                    entity: "suppliers"
                }
            ]
        }

        PurchaseSearchField {
            id: searchField
            objectName: "suppliers.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search suppliers...")
            onEdited: (text) => directory.search(text)
            ToolButton {
                objectName: "suppliers.clearSearch"
                parent: searchField.field
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: directory.query !== ""
                Accessible.name: qsTranslate("AppTranslations", "Clear")
                contentItem: NavIcon { name: "close"; color: PurchaseColors.muted; size: 18 }
                onClicked: {
                    searchField.text = ""
                    directory.clearSearch()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "suppliers.list"
                anchors.fill: parent
                clip: true
                spacing: 10
                model: directory.suppliers
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: SupplierCard {
                    width: list.width
                    onEditRequested: supplierForm.startEdit(directory.supplierIdAt(index))
                    onDeleteRequested: {
                        const id = directory.supplierIdAt(index)
                        deleteDialog.message = directory.deleteMessage(id)
                        deleteDialog.openFor(id)
                    }
                }
            }

            EmptyListState {
                objectName: "suppliers.empty"
                anchors.centerIn: parent
                visible: list.count === 0
                icon: "local_shipping"
                text: qsTranslate("AppTranslations", "No suppliers found")
            }
        }
    }

    SupplierFormDialog { id: supplierForm }

    ConfirmDialog {
        id: deleteDialog
        objectName: "deleteSupplierDialog"
        preferredWidth: 400 + 2 * contentPadding
        title: qsTranslate("AppTranslations", "Delete Supplier")
        onConfirmed: (id) => directory.remove(id)
    }
}
