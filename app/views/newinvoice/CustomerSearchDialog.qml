import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Select Customer": the customers the query finds; a tap picks one. "Add New" asks the screen for the
// customer form and closes with the customer it saved.
AppDialog {
    id: dialog
    objectName: "newInvoice.customerSearch"

    required property NewInvoiceController controller
    signal addNewRequested()

    title: qsTranslate("AppTranslations", "Select Customer")
    fullScreen: true
    preferredWidth: 460 * Sizing.widthFactor + 2 * contentPadding

    function start() {
        controller.startCustomerSearch()
        query.text = ""
        open()
    }

    onOpened: query.field.forceActiveFocus()

    Item {
        implicitHeight: dialog.form === "page" ? 0 : 420 * Sizing.heightFactor
        height: parent ? parent.height : implicitHeight

    ColumnLayout {
        anchors.fill: parent
        spacing: 12

        AppTextField {
            id: query
            objectName: "newInvoice.customerSearch.query"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search by name, phone or address...")
            field.leftPadding: 40
            onTextEdited: dialog.controller.customerSearch.query = text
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
            objectName: "newInvoice.customerSearch.list"
            visible: count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: dialog.controller.customerSearch
            spacing: 2
            ScrollBar.vertical: ScrollBar {}

            delegate: ItemDelegate {
                id: rowItem
                required property int index
                required property string name
                required property string initial
                required property string contactLine
                required property string taxLine

                objectName: "newInvoice.customerSearch.row" + index
                width: list.width
                Accessible.name: name
                padding: 10
                onClicked: {
                    if (dialog.controller.chooseCustomerAt(index))
                        dialog.done(true)
                }
                background: Rectangle {
                    radius: 10
                    color: rowItem.hovered ? InvoiceColors.fill : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 12
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: 38
                        Layout.preferredHeight: 38
                        radius: 19
                        color: InvoiceColors.accentTint
                        Label {
                            anchors.centerIn: parent
                            text: rowItem.initial
                            font.pixelSize: 15
                            font.weight: Font.Bold
                            color: InvoiceColors.accent
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Label {
                            Layout.fillWidth: true
                            text: rowItem.name
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: InvoiceColors.ink
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: rowItem.contactLine
                            font.pixelSize: 12
                            color: InvoiceColors.muted
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                        }
                        Label {
                            Layout.fillWidth: true
                            text: rowItem.taxLine
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: InvoiceColors.darkBlue
                            elide: Text.ElideRight
                        }
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "newInvoice.customerSearch.empty"
            visible: list.count === 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 10
            Item { Layout.fillHeight: true }
            InvoiceIcon { Layout.alignment: Qt.AlignHCenter; name: "person_search"; color: InvoiceColors.disabled; size: 40 }
            Label {
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("AppTranslations", "No customers found")
                font.pixelSize: 14
                color: InvoiceColors.muted
            }
            InvoiceButton {
                objectName: "newInvoice.customerSearch.addEmpty"
                Layout.alignment: Qt.AlignHCenter
                text: qsTranslate("AppTranslations", "Add Customer")
                iconName: "person_add"
                onClicked: dialog.addNewRequested()
            }
            Item { Layout.fillHeight: true }
        }
    }
    }

    actions: [
        AppButton {
            objectName: "newInvoice.customerSearch.addNew"
            variant: "outlined"
            text: qsTranslate("AppTranslations", "Add New")
            onClicked: dialog.addNewRequested()
        },
        AppButton {
            objectName: "newInvoice.customerSearch.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        }
    ]
}
