import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The draft's lines: cards on mobile, a table of fixed height on wide windows.
Item {
    id: root

    required property NewInvoiceController controller
    signal editRequested(int index)

    readonly property bool _mobile: ResponsiveLayout.mobile
    readonly property bool _empty: !controller.hasLines
    readonly property bool _gst: controller.chargesGst
    readonly property bool _intra: controller.intraState
    readonly property bool _cess: _gst && controller.anyCess

    // Column widths of the table: description takes what is left.
    readonly property var _columns: {
        const cols = [{key: "quantityText", title: qsTranslate("AppTranslations", "Qty"), width: 44}]
        if (_gst) {
            cols.push({key: "taxableText", title: qsTranslate("AppTranslations", "Taxable"), width: 84})
            if (_intra) {
                cols.push({key: "cgstText", title: "CGST", width: 70})
                cols.push({key: "sgstText", title: "SGST", width: 70})
            } else {
                cols.push({key: "igstText", title: "IGST", width: 80})
            }
            if (_cess)
                cols.push({key: "cessText", title: "CESS", width: 64})
        }
        return cols
    }
    readonly property real _fixedWidth: {
        let w = 0
        for (const c of _columns) w += c.width
        return w + 92 + 76   // total and actions
    }
    readonly property real _tableWidth: Math.max(table.width, _fixedWidth + 120)

    implicitHeight: _empty ? emptyState.implicitHeight : (_mobile ? cards.implicitHeight : 388)

    ColumnLayout {
        id: emptyState
        objectName: "newInvoice.noLines"
        visible: root._empty
        width: root.width
        spacing: 8
        Item { implicitHeight: 12 }
        InvoiceIcon { Layout.alignment: Qt.AlignHCenter; name: "basket"; color: InvoiceColors.disabled; size: 36 }
        Label {
            Layout.alignment: Qt.AlignHCenter
            text: qsTranslate("AppTranslations", "No items added yet")
            font.pixelSize: 14
            color: InvoiceColors.muted
        }
        Item { implicitHeight: 12 }
    }

    Column {
        id: cards
        visible: root._mobile && !root._empty
        width: root.width
        spacing: 12
        Repeater {
            model: root._mobile ? root.controller.lines : null
            delegate: DraftLineCard {
                width: cards.width
                showTax: root._gst
                onEditRequested: root.editRequested(index)
                onRemoveRequested: root.controller.removeLine(index)
            }
        }
    }

    Rectangle {
        visible: !root._mobile && !root._empty
        anchors.fill: parent
        radius: 10
        border.color: InvoiceColors.border
        color: "#FFFFFF"
        clip: true

        ListView {
            id: table
            objectName: "newInvoice.linesTable"
            anchors { fill: parent; margins: 1 }
            model: root._mobile ? null : root.controller.lines
            clip: true
            contentWidth: root._tableWidth
            flickableDirection: Flickable.AutoFlickIfNeeded
            boundsBehavior: Flickable.StopAtBounds
            headerPositioning: ListView.OverlayHeader
            ScrollBar.vertical: ScrollBar { policy: table.count > 10 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }

            header: Rectangle {
                z: 2
                width: root._tableWidth
                height: 40
                color: InvoiceColors.fill
                RowLayout {
                    anchors { fill: parent; leftMargin: 12; rightMargin: 8 }
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: qsTranslate("AppTranslations", "Description")
                        font.pixelSize: 12; font.weight: Font.DemiBold; color: InvoiceColors.muted
                    }
                    Repeater {
                        model: root._columns
                        Label {
                            required property var modelData
                            Layout.preferredWidth: modelData.width
                            horizontalAlignment: Text.AlignRight
                            text: modelData.title
                            font.pixelSize: 12; font.weight: Font.DemiBold; color: InvoiceColors.muted
                        }
                    }
                    Label {
                        Layout.preferredWidth: 92
                        horizontalAlignment: Text.AlignRight
                        text: qsTranslate("AppTranslations", "Total")
                        font.pixelSize: 12; font.weight: Font.DemiBold; color: InvoiceColors.muted
                    }
                    Item { Layout.preferredWidth: 76 }
                }
            }

            delegate: Rectangle {
                id: line
                required property int index
                required property var model
                objectName: "newInvoice.line" + index
                width: root._tableWidth
                height: 48
                color: index % 2 === 1 ? "#FCFDFE" : "#FFFFFF"
                Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: InvoiceColors.border }
                RowLayout {
                    anchors { fill: parent; leftMargin: 12; rightMargin: 8 }
                    spacing: 0
                    Label {
                        Layout.fillWidth: true
                        text: line.model.itemName
                        font.pixelSize: 14; font.weight: Font.Medium; color: InvoiceColors.ink
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: root._columns
                        Label {
                            required property var modelData
                            objectName: "newInvoice.line" + line.index + "." + modelData.key
                            Layout.preferredWidth: modelData.width
                            horizontalAlignment: Text.AlignRight
                            text: line.model[modelData.key]
                            font.pixelSize: 13; color: InvoiceColors.ink
                        }
                    }
                    Label {
                        objectName: "newInvoice.line" + line.index + ".total"
                        Layout.preferredWidth: 92
                        horizontalAlignment: Text.AlignRight
                        text: line.model.totalText
                        font.pixelSize: 14; font.weight: Font.Bold; color: MyApp.theme.primary
                    }
                    RowLayout {
                        Layout.preferredWidth: 76
                        spacing: 0
                        Item { Layout.fillWidth: true }
                        LineActionButton {
                            objectName: "newInvoice.line" + line.index + ".edit"
                            iconName: "edit"
                            tip: qsTranslate("AppTranslations", "Edit quantity and price")
                            onClicked: root.editRequested(line.index)
                        }
                        LineActionButton {
                            objectName: "newInvoice.line" + line.index + ".remove"
                            iconName: "delete"
                            danger: true
                            tip: qsTranslate("AppTranslations", "Remove item")
                            onClicked: root.controller.removeLine(line.index)
                        }
                    }
                }
            }
        }
    }
}
