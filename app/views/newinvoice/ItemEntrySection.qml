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

    // The entry controls: one row (item, quantity and price sharing what the button leaves as 5 : 1 : 2)
    // while each keeps a usable width; else the item on a row of its own above the rest; else stacked.
    readonly property real _available: width - 2 * _pad
    readonly property real _minItem: 180
    readonly property real _minQuantity: 64
    readonly property real _minPrice: 112
    // In one row: what the button leaves, item 5 parts and price 2 (each at least its minimum), quantity the rest.
    readonly property real _rowFree: _available - addButton.implicitWidth - 3 * entry.columnSpacing
    readonly property real _rowItem: Math.max(_minItem, _rowFree * 5 / 8)
    readonly property real _rowPrice: Math.max(_minPrice, _rowFree * 2 / 8)
    readonly property real _rowQuantity: _rowFree - _rowItem - _rowPrice
    // Under the item: quantity 1 part, price 2.
    readonly property real _splitFree: _available - addButton.implicitWidth - 2 * entry.columnSpacing
    readonly property string _form: _mobile ? "stack"
        : _rowQuantity >= _minQuantity ? "row"
        : _splitFree / 3 >= _minQuantity && _splitFree * 2 / 3 >= _minPrice ? "split"
        : "stack"

    GridLayout {
        id: entry
        Layout.fillWidth: true
        columns: root._form === "row" ? 4 : root._form === "split" ? 3 : 1
        readonly property bool _stacked: root._form === "stack"
        rowSpacing: 12
        columnSpacing: 12

        FieldButton {
            objectName: "newInvoice.itemField"
            Layout.fillWidth: root._form !== "row"
            Layout.columnSpan: root._form === "split" ? 3 : 1
            Layout.preferredWidth: root._form === "row" ? root._rowItem : -1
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
            Layout.fillWidth: entry._stacked
            Layout.preferredWidth: root._form === "row" ? root._rowQuantity : entry._stacked ? -1 : root._splitFree / 3
            Layout.alignment: Qt.AlignTop
            label: root._mobile ? qsTranslate("AppTranslations", "Quantity") : qsTranslate("AppTranslations", "Qty")
            text: root.controller.quantityText
            inputMethodHints: Qt.ImhDigitsOnly
            onTextEdited: root.controller.quantityText = text
        }
        ColumnLayout {
            Layout.fillWidth: entry._stacked
            Layout.preferredWidth: root._form === "row" ? root._rowPrice : entry._stacked ? -1 : root._splitFree * 2 / 3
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
            Layout.fillWidth: entry._stacked
            Layout.alignment: Qt.AlignTop
            // Level with the fields under their labels.
            Layout.topMargin: entry._stacked ? 0 : 21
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
