import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Step 2: pick an item, type the quantity and the tax-inclusive price, add the line; then the draft
// lines, each editable and removable.
SectionPanel {
    id: root

    required property NewInvoiceController controller
    signal pickRequested()
    signal editRequested(int index)

    readonly property bool _mobile: ResponsiveLayout.mobile
    readonly property bool _gst: controller.chargesGst

    step: "2"
    icon: "inventory"
    title: qsTranslate("AppTranslations", "Items")
    subtitle: qsTranslate("AppTranslations", "Search an item, confirm quantity and tax-inclusive price, then add it to the invoice.")
    compact: !_mobile

    GridLayout {
        id: entry
        Layout.fillWidth: true
        columns: root._mobile ? 1 : 4
        // Wide: item, quantity and price share what the button leaves as 5 : 1 : 2.
        readonly property real _share: Math.max(0, root.width - 2 * root._pad - addButton.implicitWidth - 3 * columnSpacing) / 8
        rowSpacing: 12
        columnSpacing: 12

        FieldButton {
            objectName: "newInvoice.itemField"
            Layout.fillWidth: root._mobile
            Layout.preferredWidth: root._mobile ? -1 : 5 * entry._share
            Layout.alignment: Qt.AlignTop
            label: qsTranslate("AppTranslations", "Product or service")
            text: root.controller.selectedItemLabel
            placeholder: !root.controller.hasSelectedItem
            icon: "tag"
            onClicked: root.pickRequested()
        }
        AppTextField {
            id: qty
            objectName: "newInvoice.quantity"
            Layout.fillWidth: root._mobile
            Layout.preferredWidth: root._mobile ? -1 : entry._share
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            label: root._mobile ? qsTranslate("AppTranslations", "Quantity") : qsTranslate("AppTranslations", "Qty")
            text: root.controller.quantityText
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: root.controller.quantityText = text
        }
        ColumnLayout {
            Layout.fillWidth: root._mobile
            Layout.preferredWidth: root._mobile ? -1 : 2 * entry._share
            Layout.minimumWidth: 0
            Layout.alignment: Qt.AlignTop
            spacing: 2
            AppTextField {
                id: price
                objectName: "newInvoice.price"
                Layout.fillWidth: true
                label: root._mobile
                       ? (root._gst ? qsTranslate("AppTranslations", "Selling Price (Incl. GST)") : qsTranslate("AppTranslations", "Selling Price"))
                       : (root._gst ? qsTranslate("AppTranslations", "Price Incl. GST") : qsTranslate("AppTranslations", "Price"))
                placeholderText: root._mobile
                       ? (root._gst ? qsTranslate("AppTranslations", "Enter per-unit price including tax") : qsTranslate("AppTranslations", "Enter per-unit price"))
                       : (root._gst ? qsTranslate("AppTranslations", "Per unit with tax") : qsTranslate("AppTranslations", "Per unit"))
                text: root.controller.priceText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                field.leftPadding: root._mobile ? 30 : 12
                onTextEdited: root.controller.priceText = text
                Label {
                    parent: price.field
                    visible: root._mobile
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "₹ "
                    font.pixelSize: 15
                    color: InvoiceColors.muted
                }
            }
            Label {
                visible: root._gst
                text: root._mobile ? qsTranslate("AppTranslations", "Amount should include GST") : qsTranslate("AppTranslations", "Incl. GST")
                font.pixelSize: 11
                color: InvoiceColors.muted
            }
        }
        InvoiceButton {
            id: addButton
            objectName: "newInvoice.add"
            Layout.fillWidth: root._mobile
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: root._mobile ? 0 : 21
            implicitHeight: root._mobile ? 48 : 44
            text: root._mobile ? qsTranslate("AppTranslations", "Add Line Item") : qsTranslate("AppTranslations", "Add")
            iconName: "plus"
            enabled: root.controller.readyToAdd
            onClicked: root.controller.addSelectedItem()
        }
    }

    NoticeBanner {
        objectName: "newInvoice.stockNotice"
        visible: root.controller.stockNotice !== ""
        Layout.fillWidth: true
        icon: "inventory"
        message: root.controller.stockNotice
    }

    Rectangle {
        objectName: "newInvoice.selectedBox"
        visible: root._mobile && root.controller.hasSelectedItem
        Layout.fillWidth: true
        implicitHeight: box.implicitHeight + 24
        radius: 10
        color: InvoiceColors.accentTint
        ColumnLayout {
            id: box
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            spacing: 6
            Label {
                Layout.fillWidth: true
                text: root.controller.selectedItemName
                font.pixelSize: 14
                font.weight: Font.Bold
                color: InvoiceColors.ink
                elide: Text.ElideRight
            }
            SummaryRow {
                visible: root._gst
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "Taxable")
                value: root.controller.lineTaxableText
            }
            SummaryRow {
                visible: root._gst
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "GST + CESS")
                value: root.controller.selectedGstText
            }
            Rectangle { visible: root._gst; Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }
            RowLayout {
                Layout.fillWidth: true
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Line Total")
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: InvoiceColors.ink
                }
                Label {
                    text: root.controller.lineTotalText
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: MyApp.theme.primary
                }
            }
        }
    }

    RowLayout {
        visible: root.controller.hasSelectedItem
        Layout.fillWidth: true
        spacing: 16
        Item { Layout.fillWidth: true }
        Label {
            objectName: "newInvoice.entryTaxable"
            visible: root._gst
            text: Tr.fill(qsTranslate("AppTranslations", "Taxable: @money"), {money: root.controller.lineTaxableText})
            font.pixelSize: 13
            color: InvoiceColors.muted
        }
        Label {
            objectName: "newInvoice.entryTotal"
            text: Tr.fill(qsTranslate("AppTranslations", "Total: @money"), {money: root.controller.lineTotalText})
            font.pixelSize: 14
            font.weight: Font.Bold
            color: MyApp.theme.primary
        }
    }

    DraftLines {
        Layout.fillWidth: true
        controller: root.controller
        onEditRequested: (index) => root.editRequested(index)
    }
}
