import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Customers": the store's customers, found by name, GSTIN, phone or e-mail and sorted by name,
// orders or sales; each opens its details, and can be edited or deleted from its menu. The header's
// "Import / Template" menu reads customers from a workbook and writes the ones shown into one.
NavScreen {
    id: root
    property bool openAddDialog: false

    screenName: "CustomerView"
    currentKey: "customers"
    title: qsTranslate("AppTranslations", "Customers")

    readonly property bool mobile: ResponsiveLayout.mobile
    // From desktop width the customers are a table, below it cards.
    readonly property bool tableShown: ResponsiveLayout.desktop
    readonly property alias directory: directory

    CustomerDirectoryModel {
        id: directory
        objectName: "customers.model"
    }

    // The shared customer form, made afresh for each use so each opens as asked.
    function showCustomerDialog(existing) {
        const component = Qt.createComponent("qrc:/Tarvellon/views/dialogs/CustomerFormDialog.qml")
        if (component.status !== Component.Ready) {
            console.warn("Customer form unavailable:", component.errorString())
            return
        }
        const form = component.createObject(root, existing ? { existing: existing } : {})
        form.finished.connect(() => form.destroy())
        form.open()
    }

    function choose(value, customer) {
        if (value === "edit")
            showCustomerDialog(customer)
        else if (value === "delete")
            deleteDialog.openFor(customer)
    }

    // Once, when the screen has come into the window, so the dialog gets the input.
    property bool _addOffered: false
    StackView.onActivated: {
        if (openAddDialog && !_addOffered) {
            _addOffered = true
            showCustomerDialog(null)
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: root.embedded ? 8 : 16
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 12

        SalesHeader {
            objectName: "customers.header"
            Layout.fillWidth: true
            title: root.title
            subtitle: root.mobile ? "" : qsTranslate("AppTranslations", "Manage business contacts and billing details")
            AccentButton {
                objectName: "customers.add"
                iconName: "person_add"
                text: root.mobile ? qsTranslate("AppTranslations", "Add") : qsTranslate("AppTranslations", "Add Customer")
                onClicked: root.showCustomerDialog(null)
            }
            SpreadsheetImportMenu {
                objectName: "customers.importMenu"
                entity: "customers"
                exportRows: () => directory.shownCustomers()
            }
        }

        GridLayout {
            Layout.fillWidth: true
            columns: width >= 560 ? 2 : 1
            columnSpacing: 8
            rowSpacing: 8
            SalesSearchBox {
                objectName: "customers.search"
                Layout.fillWidth: true
                placeholderText: qsTranslate("AppTranslations", "Search by name, GSTIN, phone or email...")
                applied: directory.query
                onApply: (query) => directory.query = query
            }
            RowLayout {
                spacing: 4
                AppMenuButton {
                    objectName: "customers.sort"
                    tooltip: directory.sortText
                    sheetTitle: directory.sortText
                    itemBuilder: function() { return directory.sortMenu }
                    onSelected: (value) => directory.sortField = value
                    menuIcon: Component {
                        RowLayout {
                            spacing: 6
                            NavIcon { name: directory.sortIcon; size: 16; color: InvoiceColors.muted }
                            Label {
                                text: directory.sortText
                                font.pixelSize: 13
                                color: InvoiceColors.ink
                            }
                        }
                    }
                }
                ToolButton {
                    objectName: "customers.direction"
                    Accessible.name: directory.directionText
                    ToolTip.visible: hovered
                    ToolTip.text: directory.directionText
                    contentItem: NavIcon {
                        name: directory.ascending ? "arrow_up" : "arrow_down"
                        size: 18
                        color: InvoiceColors.muted
                    }
                    onClicked: directory.toggleDirection()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                objectName: "customers.empty"
                anchors.centerIn: parent
                width: Math.min(parent.width, 420)
                visible: directory.storeCount === 0
                spacing: 8
                SalesEmptyState {
                    Layout.fillWidth: true
                    busy: !BillingController.isReady && BillingController.loadError === ""
                    icon: "people"
                    text: BillingController.loadError !== "" && !BillingController.isReady ? BillingController.loadError
                        : qsTranslate("AppTranslations", "No customers yet")
                }
                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTranslate("AppTranslations", "Add your first customer to get started")
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                }
                AccentButton {
                    objectName: "customers.emptyAdd"
                    Layout.alignment: Qt.AlignHCenter
                    iconName: "person_add"
                    text: qsTranslate("AppTranslations", "Add Customer")
                    onClicked: root.showCustomerDialog(null)
                }
            }
            Label {
                objectName: "customers.noResults"
                anchors.centerIn: parent
                visible: directory.storeCount > 0 && directory.count === 0
                text: directory.noResultsText
                font.pixelSize: 15
                color: InvoiceColors.muted
            }

            Rectangle {
                objectName: "customers.table"
                anchors.fill: parent
                visible: root.tableShown && directory.count > 0
                radius: 12
                color: "#FFFFFF"
                border.color: InvoiceColors.border
                clip: true

                // CUSTOMER takes what the fixed columns leave.
                readonly property var fixedWidths: [96, 150, 150, 200, 72, 96]
                readonly property var widths: [Math.max(180, width - 26 - fixedWidths.reduce((a, b) => a + b, 0))]
                                              .concat(fixedWidths)

                ListView {
                    id: table
                    objectName: "customers.tableList"
                    anchors.fill: parent
                    anchors.margins: 1
                    clip: true
                    model: root.tableShown ? directory : null
                    boundsBehavior: Flickable.StopAtBounds
                    headerPositioning: ListView.OverlayHeader
                    ScrollBar.vertical: ScrollBar {}
                    header: Rectangle {
                        z: 2
                        width: ListView.view.width
                        height: 40
                        color: InvoiceColors.fill
                        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: InvoiceColors.border }
                        Row {
                            anchors.fill: parent
                            anchors.leftMargin: 16
                            anchors.rightMargin: 8
                            Repeater {
                                // Fixed English headings, as printed forms have them.
                                model: ["CUSTOMER", "ORDERS", "SALES", "PHONE", "GSTIN", "STATE", "ACTIONS"]
                                Label {
                                    required property int index
                                    required property string modelData
                                    objectName: "customers.heading" + index
                                    width: table.parent.widths[index]
                                    height: parent.height
                                    verticalAlignment: Text.AlignVCenter
                                    horizontalAlignment: index === 1 || index === 2 ? Text.AlignRight : Text.AlignLeft
                                    rightPadding: index === 1 || index === 2 ? 16 : 0
                                    leftPadding: index === 3 ? 8 : 0
                                    text: modelData
                                    font.pixelSize: 12
                                    font.weight: Font.Bold
                                    font.letterSpacing: 0.6
                                    color: InvoiceColors.muted
                                }
                            }
                        }
                    }
                    delegate: CustomerTableRow {
                        width: ListView.view.width
                        widths: table.parent.widths
                        onOpenRequested: directory.openDetails(customer)
                        onEditRequested: root.showCustomerDialog(customer)
                        onDeleteRequested: deleteDialog.openFor(customer)
                    }
                }
            }

            ListView {
                id: list
                objectName: "customers.list"
                anchors.fill: parent
                visible: !root.tableShown
                clip: true
                spacing: 8
                model: root.tableShown ? null : directory
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: AbstractButton {
                    id: card
                    required property int index
                    required property var customer
                    required property string name
                    required property string initial
                    required property string cardLine
                    required property string salesWhole
                    required property string ordersLine
                    objectName: "customers.card" + index
                    width: ListView.view.width
                    implicitHeight: 68
                    Accessible.name: name
                    onClicked: directory.openDetails(customer)
                    background: Rectangle {
                        radius: 12
                        color: card.hovered ? InvoiceColors.fill : "#FFFFFF"
                        border.color: InvoiceColors.border
                    }
                    contentItem: RowLayout {
                        spacing: 12
                        Rectangle {
                            Layout.leftMargin: 12
                            Layout.preferredWidth: 36
                            Layout.preferredHeight: 36
                            radius: 8
                            color: InvoiceColors.accentTint
                            Label {
                                anchors.centerIn: parent
                                text: card.initial
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                color: InvoiceColors.accent
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2
                            Label {
                                objectName: card.objectName + ".name"
                                Layout.fillWidth: true
                                text: card.name
                                font.pixelSize: 15
                                font.weight: Font.Bold
                                color: InvoiceColors.ink
                                elide: Text.ElideRight
                            }
                            Label {
                                Layout.fillWidth: true
                                text: card.cardLine
                                font.pixelSize: 13
                                color: InvoiceColors.muted
                                elide: Text.ElideRight
                            }
                        }
                        ColumnLayout {
                            spacing: 2
                            Label {
                                objectName: card.objectName + ".sales"
                                Layout.alignment: Qt.AlignRight
                                text: card.salesWhole
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                color: InvoiceColors.ink
                            }
                            Label {
                                objectName: card.objectName + ".orders"
                                Layout.alignment: Qt.AlignRight
                                text: card.ordersLine
                                font.pixelSize: 12
                                color: InvoiceColors.muted
                            }
                        }
                        AppMenuButton {
                            objectName: card.objectName + ".menu"
                            sheetTitle: card.name
                            itemBuilder: function() {
                                return [
                                    { value: "edit", label: qsTranslate("AppTranslations", "Edit"), icon: "edit" },
                                    { value: "delete", label: qsTranslate("AppTranslations", "Delete"), icon: "delete",
                                      color: InvoiceColors.danger, dividerBefore: true }
                                ]
                            }
                            onSelected: (value) => root.choose(value, card.customer)
                        }
                    }
                }
            }
        }
    }

    ConfirmDialog {
        id: deleteDialog
        objectName: "customers.deleteDialog"
        title: qsTranslate("AppTranslations", "Delete Customer")
        message: invoice ? directory.deleteText(invoice) : ""
        confirmText: qsTranslate("AppTranslations", "Delete")
        confirmColor: InvoiceColors.danger
        onConfirmed: (customer) => directory.deleteCustomer(customer)
    }
}
