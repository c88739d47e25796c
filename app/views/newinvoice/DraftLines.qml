import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The draft's lines: cards on mobile, a table of fixed height on wide windows.
Item {
    id: root

    required property NewInvoiceController controller
    signal editRequested(int index)

    // Cards on mobile, and wherever the table would not show its totals and actions without scrolling sideways.
    readonly property bool _mobile: ResponsiveLayout.mobile || width < _fixedWidth + _leastDescription
    readonly property real _leastDescription: 140
    readonly property bool _empty: !controller.hasLines
    readonly property bool _gst: controller.chargesGst
    readonly property bool _intra: controller.intraState
    readonly property bool _cess: _gst && controller.anyCess

    // One column layout for the header and every row: each figure column as wide as its widest text
    // (header included), the description the rest; the table scrolls sideways rather than squeeze it.
    FontMetrics { id: cellMetrics; font.pixelSize: 13 }
    FontMetrics { id: totalMetrics; font.pixelSize: 14; font.weight: Font.Bold }
    FontMetrics { id: headerMetrics; font.pixelSize: 12; font.weight: Font.DemiBold }
    readonly property var _widest: controller.lines.widestTexts
    function _fit(key, title, metrics) {
        const widest = _widest[key] !== undefined ? _widest[key] : ""
        return Math.ceil(Math.max(headerMetrics.advanceWidth(title), metrics.advanceWidth(widest))) + 16
    }
    readonly property var _columns: {
        const column = (key, title) => ({key: key, title: title, width: _fit(key, title, cellMetrics)})
        const cols = [column("quantityText", qsTranslate("AppTranslations", "Qty"))]
        if (_gst) {
            cols.push(column("taxableText", qsTranslate("AppTranslations", "Taxable")))
            if (_intra) {
                cols.push(column("cgstText", "CGST"))
                cols.push(column("sgstText", "SGST"))
            } else {
                cols.push(column("igstText", "IGST"))
            }
            if (_cess)
                cols.push(column("cessText", "CESS"))
        }
        return cols
    }
    readonly property real _totalWidth: _fit("totalText", qsTranslate("AppTranslations", "Total"), totalMetrics)
    readonly property real _actionsWidth: 76
    readonly property real _sidePadding: 12
    readonly property real _fixedWidth: {
        let w = 0
        for (const c of _columns) w += c.width
        return w + _totalWidth + _actionsWidth + 2 * _sidePadding
    }
    readonly property real _tableWidth: Math.max(table.width, _fixedWidth + _leastDescription)
    readonly property real _descriptionWidth: _tableWidth - _fixedWidth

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
                Row {
                    x: root._sidePadding
                    height: parent.height
                    Label {
                        objectName: "newInvoice.linesHeader.name"
                        width: root._descriptionWidth
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        text: qsTranslate("AppTranslations", "Description")
                        font.pixelSize: 12; font.weight: Font.DemiBold; color: InvoiceColors.muted
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: root._columns
                        Label {
                            required property var modelData
                            objectName: "newInvoice.linesHeader." + modelData.key
                            width: modelData.width
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            text: modelData.title
                            font.pixelSize: 12; font.weight: Font.DemiBold; color: InvoiceColors.muted
                        }
                    }
                    Label {
                        objectName: "newInvoice.linesHeader.total"
                        width: root._totalWidth
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: qsTranslate("AppTranslations", "Total")
                        font.pixelSize: 12; font.weight: Font.DemiBold; color: InvoiceColors.muted
                    }
                }
            }

            delegate: Rectangle {
                id: line
                required property int index
                required property var model
                objectName: "newInvoice.line" + index
                width: root._tableWidth
                height: 52
                color: index % 2 === 1 ? "#FCFDFE" : "#FFFFFF"
                Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: InvoiceColors.border }
                Row {
                    x: root._sidePadding
                    height: parent.height
                    Label {
                        objectName: "newInvoice.line" + line.index + ".name"
                        width: root._descriptionWidth
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        rightPadding: 8
                        text: line.model.itemName
                        font.pixelSize: 14; font.weight: Font.Medium; color: InvoiceColors.ink
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: root._columns
                        Label {
                            required property var modelData
                            objectName: "newInvoice.line" + line.index + "." + modelData.key
                            width: modelData.width
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            horizontalAlignment: Text.AlignRight
                            text: line.model[modelData.key]
                            font.pixelSize: 13; color: InvoiceColors.ink
                        }
                    }
                    Label {
                        objectName: "newInvoice.line" + line.index + ".total"
                        width: root._totalWidth
                        height: parent.height
                        verticalAlignment: Text.AlignVCenter
                        horizontalAlignment: Text.AlignRight
                        text: line.model.totalText
                        font.pixelSize: 14; font.weight: Font.Bold; color: MyApp.theme.primary
                    }
                    Row {
                        width: root._actionsWidth
                        height: parent.height
                        layoutDirection: Qt.RightToLeft
                        spacing: 0
                        LineActionButton {
                            objectName: "newInvoice.line" + line.index + ".remove"
                            anchors.verticalCenter: parent.verticalCenter
                            iconName: "delete"
                            danger: true
                            tip: qsTranslate("AppTranslations", "Remove item")
                            onClicked: root.controller.removeLine(line.index)
                        }
                        LineActionButton {
                            objectName: "newInvoice.line" + line.index + ".edit"
                            anchors.verticalCenter: parent.verticalCenter
                            iconName: "edit"
                            tip: qsTranslate("AppTranslations", "Edit quantity and price")
                            onClicked: root.editRequested(line.index)
                        }
                    }
                }
            }
        }
    }
}
