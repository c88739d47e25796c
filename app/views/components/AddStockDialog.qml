import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Stock received outside a purchase invoice. Opened bare it starts at the item picker (the home's
// quick actions, the catalogue); given `item` it is the stock history's form for that item. It closes
// with true once the movement is stored, and stays with what was typed when the write fails.
//
//     Navigator.showDialog(Navigator.screenUrl("components/AddStockDialog.qml"))
AppDialog {
    id: dialog
    objectName: "addStockDialog"

    // The one item of the screen that opens the form; none for the picker.
    property var item: undefined
    readonly property AddStockForm editor: AddStockForm {
        id: stock
        fixedItem: dialog.item
        onFinished: (ok) => { if (ok) dialog.done(true) }
    }
    // Set by a screen that adds the item itself (the catalogue); otherwise the catalogue opens with its stock.
    property bool handlesAddItem: false
    signal addItemRequested()

    readonly property bool _narrowForm: form === "page" || form === "sheet"
    readonly property string _title: stock.fixed ? qsTranslate("AppTranslations", "Add Stock IN")
                                                : qsTranslate("AppTranslations", "Add Stock")

    title: _narrowForm ? _title : ""
    mobile: stock.fixed ? "sheet" : "page"
    preferredWidth: (stock.fixed ? 420 : 440 * Sizing.widthFactor) + 2 * contentPadding
    closePolicy: stock.busy ? Popup.NoAutoClose : (Popup.CloseOnEscape | Popup.CloseOnPressOutside)

    onAboutToShow: stock.start()

    function addItem() {
        close()
        if (handlesAddItem)
            addItemRequested()
        else
            Navigator.pushScreen(Navigator.screenUrl("ItemsView.qml"), {openAddDialog: true}, "ItemsView")
    }

    ColumnLayout {
        spacing: 14
        enabled: !stock.busy

        // The centred dialog's own heading; sheets and pages carry the title in their bar.
        RowLayout {
            visible: !dialog._narrowForm
            Layout.fillWidth: true
            spacing: 10
            NavIcon { name: "shopping_cart"; color: PurchaseColors.accent; size: 22 }
            Label {
                objectName: dialog.objectName + ".title"
                Layout.fillWidth: true
                text: dialog._title
                font: MyApp.theme.dialogTitleFont
                color: MyApp.theme.onSurface
                elide: Text.ElideRight
            }
            ToolButton {
                objectName: dialog.objectName + ".close"
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Close")
                Accessible.name: qsTranslate("AppTranslations", "Close")
                contentItem: NavIcon { name: "close"; color: PurchaseColors.muted; size: 18 }
                onClicked: dialog.close()
            }
        }

        // ---- An empty catalogue ----
        ColumnLayout {
            objectName: dialog.objectName + ".empty"
            visible: !stock.fixed && !stock.hasItems
            Layout.fillWidth: true
            spacing: 8
            NavIcon { Layout.alignment: Qt.AlignHCenter; name: "inventory"; color: "#CBD5E1"; size: 56; strokeWidth: 1.5 }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("AppTranslations", "No stock items yet")
                font: MyApp.theme.titleMedium
                color: PurchaseColors.ink
                wrapMode: Text.WordWrap
            }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTranslate("AppTranslations", "Add a product to your catalogue first, then record its stock here.")
                font: MyApp.theme.bodyMedium
                color: PurchaseColors.muted
                wrapMode: Text.WordWrap
            }
            AppButton {
                objectName: dialog.objectName + ".addItem"
                Layout.alignment: Qt.AlignHCenter
                variant: "outlined"
                iconName: "add"
                text: qsTranslate("AppTranslations", "Add Item")
                onClicked: dialog.addItem()
            }
        }

        // ---- The picker ----
        ColumnLayout {
            visible: !stock.fixed && stock.hasItems && stock.picking
            Layout.fillWidth: true
            spacing: 10
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Which item did you receive?")
                font: MyApp.theme.titleSmall
                color: PurchaseColors.ink
                wrapMode: Text.WordWrap
            }
            PurchaseSearchField {
                id: searchField
                objectName: dialog.objectName + ".search"
                Layout.fillWidth: true
                placeholderText: qsTranslate("AppTranslations", "Search item name or HSN")
                text: stock.searchText
                onEdited: (text) => stock.searchText = text
                onVisibleChanged: if (visible) field.forceActiveFocus()
                ToolButton {
                    objectName: dialog.objectName + ".clearSearch"
                    parent: searchField.field
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    visible: stock.searchText !== ""
                    Accessible.name: qsTranslate("AppTranslations", "Clear")
                    contentItem: NavIcon { name: "close"; color: PurchaseColors.muted; size: 18 }
                    onClicked: stock.searchText = ""
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: Math.min(240 * Sizing.widthFactor, Math.max(picker.contentHeight, noMatch.implicitHeight + 24))
                radius: 10
                border.width: 1
                border.color: PurchaseColors.border
                clip: true
                ListView {
                    id: picker
                    objectName: dialog.objectName + ".picker"
                    anchors.fill: parent
                    anchors.margins: 1
                    model: stock.matches
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: ScrollBar {}
                    delegate: ItemDelegate {
                        id: pickRow
                        required property int index
                        required property string name
                        required property string stockLine
                        required property color tone
                        objectName: dialog.objectName + ".pick" + index
                        width: picker.width
                        padding: 10
                        Accessible.name: name
                        onClicked: stock.select(index)
                        contentItem: RowLayout {
                            spacing: 10
                            NavIcon { name: "inventory"; color: pickRow.tone; size: 20 }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 0
                                Label { Layout.fillWidth: true; text: pickRow.name; font.weight: Font.DemiBold; color: PurchaseColors.ink; elide: Text.ElideRight; maximumLineCount: 1 }
                                Label { objectName: pickRow.objectName + ".stock"; Layout.fillWidth: true; text: pickRow.stockLine; font: MyApp.theme.bodySmall; color: pickRow.tone; elide: Text.ElideRight }
                            }
                            NavIcon { name: "chevron_right"; color: PurchaseColors.muted; size: 18 }
                        }
                        Rectangle {
                            visible: pickRow.index > 0
                            anchors.top: parent.top
                            width: parent.width
                            height: 1
                            color: PurchaseColors.border
                        }
                    }
                }
                Label {
                    id: noMatch
                    objectName: dialog.objectName + ".noMatch"
                    visible: picker.count === 0
                    anchors.centerIn: parent
                    width: parent.width - 24
                    horizontalAlignment: Text.AlignHCenter
                    text: stock.noMatchText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    color: PurchaseColors.muted
                }
            }
        }

        // ---- The quantity ----
        Rectangle {
            visible: !stock.fixed && !stock.picking
            Layout.fillWidth: true
            implicitHeight: chosen.implicitHeight + 24
            radius: 10
            color: PurchaseColors.fill
            border.width: 1
            border.color: PurchaseColors.border
            RowLayout {
                id: chosen
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label { objectName: dialog.objectName + ".itemName"; Layout.fillWidth: true; text: stock.itemName; font.weight: Font.Bold; color: PurchaseColors.ink; elide: Text.ElideRight; maximumLineCount: 1 }
                    Label { objectName: dialog.objectName + ".currentStock"; Layout.fillWidth: true; text: stock.currentStockText; font: MyApp.theme.bodySmall; color: PurchaseColors.muted; elide: Text.ElideRight }
                }
                AppButton {
                    objectName: dialog.objectName + ".change"
                    variant: "text"
                    text: qsTranslate("AppTranslations", "Change")
                    onClicked: stock.change()
                }
            }
        }
        AppTextField {
            id: quantityField
            objectName: dialog.objectName + ".quantity"
            visible: stock.fixed || !stock.picking
            Layout.fillWidth: true
            label: stock.fixed ? qsTranslate("AppTranslations", "Quantity") : qsTranslate("AppTranslations", "Quantity received")
            placeholderText: "e.g. 100"
            text: stock.quantityText
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            field.rightPadding: stock.fixed ? 12 : unitSuffix.implicitWidth + 24
            onTextEdited: stock.quantityText = text
            onAccepted: stock.confirm()
            onVisibleChanged: if (visible) field.forceActiveFocus()
            Label {
                id: unitSuffix
                visible: !stock.fixed
                parent: quantityField.field
                anchors.right: parent.right
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                text: stock.unit
                color: PurchaseColors.muted
            }
        }
        CalcRows {
            visible: stock.fixed || !stock.picking
            Layout.fillWidth: true
            rows: stock.summaryRows
            prefix: dialog.objectName + ".row"
        }
    }

    actions: [
        AppButton {
            objectName: dialog.objectName + ".cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            enabled: !stock.busy
            onClicked: dialog.close()
        },
        AppButton {
            id: confirmButton
            objectName: dialog.objectName + ".confirm"
            text: stock.fixed ? qsTranslate("AppTranslations", "Confirm") : qsTranslate("AppTranslations", "Add to stock")
            iconName: stock.fixed || stock.busy ? "" : "check"
            enabled: stock.canConfirm
            onClicked: stock.confirm()
            BusyIndicator {
                visible: stock.busy
                running: visible
                anchors.left: parent.left
                anchors.leftMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
            }
        }
    ]
}
