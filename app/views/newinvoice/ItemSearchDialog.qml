import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Select Item": the catalogue items whose name holds the query; a tap picks one.
AppDialog {
    id: dialog
    objectName: "newInvoice.itemSearch"

    required property NewInvoiceController controller

    title: qsTranslate("AppTranslations", "Select Item")
    fullScreen: true
    preferredWidth: 460 + 2 * contentPadding

    function start() {
        controller.startItemSearch()
        query.text = ""
        open()
    }

    onOpened: query.field.forceActiveFocus()

    Item {
        implicitHeight: dialog.form === "page" ? 0 : 420
        height: parent ? parent.height : implicitHeight

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        AppTextField {
            id: query
            objectName: "newInvoice.itemSearch.query"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search item...")
            field.leftPadding: 40
            onTextEdited: dialog.controller.itemSearch.query = text
            InvoiceIcon {
                parent: query.field
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                name: "search"
                color: InvoiceColors.muted
                size: 18
            }
        }

        ListView {
            id: list
            objectName: "newInvoice.itemSearch.list"
            visible: count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: dialog.controller.itemSearch
            spacing: 2
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: rowItem
                required property int index
                required property string itemName
                required property string detailLine

                objectName: "newInvoice.itemSearch.row" + index
                width: list.width
                Accessible.name: itemName
                padding: 10
                onClicked: {
                    if (dialog.controller.pickItemAt(index))
                        dialog.done(true)
                }
                background: Rectangle {
                    radius: 10
                    color: rowItem.hovered ? InvoiceColors.fill : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 38
                        Layout.preferredHeight: 38
                        radius: 10
                        color: InvoiceColors.accentTint
                        InvoiceIcon { anchors.centerIn: parent; name: "inventory"; color: InvoiceColors.accent; size: 18 }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: rowItem.itemName
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: InvoiceColors.ink
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: rowItem.detailLine
                            font.pixelSize: 12
                            color: InvoiceColors.muted
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        Label {
            objectName: "newInvoice.itemSearch.empty"
            visible: list.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: qsTranslate("AppTranslations", "No items found")
            font.pixelSize: 14
            color: InvoiceColors.muted
        }
    }
    }

    actions: [
        AppButton {
            objectName: "newInvoice.itemSearch.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        }
    ]
}
