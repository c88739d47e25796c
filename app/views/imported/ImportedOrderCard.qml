import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One order of the queue: its customer and lines with their mappings, the file's totals, what still
// needs review, and the actions.
AppCard {
    id: root

    required property real orderId
    required property string orderNumber
    required property string statusLabel
    required property color statusColor
    required property string customerLine
    required property string orderDateText
    required property real mappedCustomerId
    required property var lines
    required property string subtotalText
    required property string gstText
    required property string totalText
    required property string sourceFile
    required property var messages
    required property bool canEditLines
    required property bool canConvert
    required property bool hasInvoice
    required property bool isIgnored

    property var controller: null
    property bool narrow: false

    signal addLineRequested()
    signal editLineRequested(var line)
    signal deleteLineRequested(var line)
    signal deleteRequested()

    objectName: "importedOrders.card." + orderNumber
    padding: narrow ? 14 : 20

    contentItem: ColumnLayout {
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            Label {
                objectName: "importedOrders.orderNumber"
                Layout.fillWidth: true
                text: root.orderNumber
                font: MyApp.theme.titleMedium
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            ImportedStatusBadge {
                objectName: "importedOrders.badge"
                label: root.statusLabel
                tone: root.statusColor
            }
        }

        Label {
            objectName: "importedOrders.customerLine"
            Layout.fillWidth: true
            text: root.customerLine
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.onSurface
            wrapMode: Text.Wrap
        }
        Label {
            visible: root.orderDateText !== ""
            Layout.fillWidth: true
            text: Tr.fill(qsTranslate("AppTranslations", "Order date: @DateFormat"), {DateFormat: root.orderDateText})
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
        }

        GridLayout {
            Layout.fillWidth: true
            columns: root.narrow ? 1 : 2
            columnSpacing: 10
            rowSpacing: 6
            RowLayout {
                spacing: 8
                NavIcon { name: "person"; size: 18; color: MyApp.theme.textMuted }
                Label {
                    text: qsTranslate("AppTranslations", "Customer:")
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                }
            }
            CatalogueComboBox {
                objectName: "importedOrders.customer"
                Layout.fillWidth: true
                Layout.maximumWidth: root.narrow ? -1 : 460
                choices: root.controller ? root.controller.customerChoices : null
                selectedId: root.mappedCustomerId
                hint: qsTranslate("AppTranslations", "Select customer to map")
                // "— Unmapped —" changes nothing: a mapped customer is replaced, never cleared.
                onChosen: (id) => { if (id >= 0) root.controller.mapCustomer(root.orderId, id) }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 4
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Items")
                font: MyApp.theme.titleSmall
                color: MyApp.theme.onSurface
            }
            IconTextButton {
                objectName: "importedOrders.addLine"
                variant: "text"
                iconName: "add"
                implicitHeight: 36
                enabled: root.canEditLines
                text: qsTranslate("AppTranslations", "Add item")
                onClicked: root.addLineRequested()
            }
        }

        Repeater {
            model: root.lines
            ImportedItemRow {
                required property var modelData
                Layout.fillWidth: true
                line: modelData
                orderId: root.orderId
                canEdit: root.canEditLines
                narrow: root.narrow
                controller: root.controller
                onEditRequested: root.editLineRequested(modelData)
                onDeleteRequested: root.deleteLineRequested(modelData)
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 2
            implicitHeight: 1
            color: MyApp.theme.outline
        }

        Flow {
            Layout.fillWidth: true
            spacing: 18
            Label {
                text: Tr.fill(qsTranslate("AppTranslations", "Subtotal: @money"), {money: root.subtotalText})
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            Label {
                text: Tr.fill(qsTranslate("AppTranslations", "GST: @money"), {money: root.gstText})
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            Label {
                objectName: "importedOrders.sourceTotal"
                text: Tr.fill(qsTranslate("AppTranslations", "Source Total: @money"), {money: root.totalText})
                font.family: MyApp.theme.bodyMedium.family
                font.pixelSize: MyApp.theme.bodyMedium.pixelSize
                font.weight: Font.Bold
                color: MyApp.theme.onSurface
            }
            Label {
                visible: root.sourceFile !== ""
                text: Tr.fill(qsTranslate("AppTranslations", "From: @sourceFile"), {sourceFile: root.sourceFile})
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }

        Repeater {
            model: root.messages
            RowLayout {
                required property string modelData
                Layout.fillWidth: true
                spacing: 6
                NavIcon { name: "warning"; size: 15; color: "#EB5C10"; Layout.alignment: Qt.AlignTop }
                Label {
                    objectName: "importedOrders.message"
                    Layout.fillWidth: true
                    text: parent.modelData
                    font: MyApp.theme.bodySmall
                    color: "#EB5C10"
                    wrapMode: Text.Wrap
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8
            IconTextButton {
                objectName: "importedOrders.revalidate"
                variant: "outlined"
                iconName: "refresh"
                text: qsTranslate("AppTranslations", "Revalidate")
                onClicked: root.controller.revalidateOrder(root.orderId)
            }
            IconTextButton {
                objectName: "importedOrders.createInvoice"
                visible: root.canConvert
                variant: "filled"
                iconName: "receipt"
                text: qsTranslate("AppTranslations", "Create Invoice")
                onClicked: root.controller.createInvoice(root.orderId)
            }
            IconTextButton {
                objectName: "importedOrders.openInvoice"
                visible: root.hasInvoice
                variant: "outlined"
                iconName: "open_in_new"
                text: qsTranslate("AppTranslations", "Open Invoice")
                onClicked: root.controller.openInvoice(root.orderId)
            }
            IconTextButton {
                objectName: root.isIgnored ? "importedOrders.restore" : "importedOrders.ignore"
                variant: "text"
                iconName: root.isIgnored ? "restore" : "visibility_off"
                text: root.isIgnored ? qsTranslate("AppTranslations", "Restore") : qsTranslate("AppTranslations", "Ignore")
                onClicked: root.isIgnored ? root.controller.revalidateOrder(root.orderId) : root.controller.ignoreOrder(root.orderId)
            }
            IconTextButton {
                objectName: "importedOrders.delete"
                variant: "text"
                iconName: "delete"
                tint: MyApp.theme.error
                // An order with an invoice stays, so a new import of it is caught as a duplicate.
                enabled: !root.hasInvoice
                text: qsTranslate("AppTranslations", "Delete")
                onClicked: root.deleteRequested()
            }
        }
    }
}
