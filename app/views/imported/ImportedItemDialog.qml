import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Adds a line to an imported order or edits one: the catalogue item it maps to, the name, quantity,
// price and description. It stays open, with what was typed, when the controller refuses the line.
AppDialog {
    id: root

    property var controller: null
    property real orderId: -1
    // The line being edited; null for a new one.
    property var line: null

    property real _mappedId: -1
    property string _originalName: ""
    property string _error: ""

    function openFor(orderId, line) {
        root.orderId = orderId
        root.line = line
        _mappedId = line ? line.mappedItemId : -1
        _originalName = line ? line.name : ""
        nameField.text = line ? line.name : ""
        quantityField.text = line ? line.quantityInput : "1"
        priceField.text = line ? line.priceInput : ""
        descriptionField.text = line ? line.description : ""
        _error = ""
        open()
    }

    function _choose(id) {
        _mappedId = id
        if (id < 0)
            return
        const filled = controller.prefillFor(id, nameField.text, _originalName, priceField.text)
        nameField.text = filled.name
        priceField.text = filled.price
    }

    function _save() {
        _error = controller.saveItem(orderId, line ? line.lineId : -1, _mappedId, descriptionField.text,
                                     nameField.text, quantityField.text, priceField.text)
        if (_error === "")
            done(true)
    }

    title: line ? qsTranslate("AppTranslations", "Edit imported item") : qsTranslate("AppTranslations", "Add imported item")
    mobile: "page"
    preferredWidth: 520

    ColumnLayout {
        spacing: 14

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                spacing: 6
                NavIcon { name: "inventory"; size: 16; color: MyApp.theme.textMuted }
                Label {
                    text: qsTranslate("AppTranslations", "Map to ZUB item")
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                }
            }
            CatalogueComboBox {
                objectName: "importedItemDialog.item"
                Layout.fillWidth: true
                implicitHeight: 44
                choices: root.controller ? root.controller.itemChoices : null
                role: "detail"
                selectedId: root._mappedId
                hint: qsTranslate("AppTranslations", "Map to ZUB item")
                onChosen: (id) => root._choose(id)
            }
            Label {
                objectName: "importedItemDialog.stock"
                visible: text !== ""
                text: root.controller ? root.controller.itemStockLine(root._mappedId) : ""
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }

        AppTextField {
            id: nameField
            objectName: "importedItemDialog.name"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Imported item name")
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppTextField {
                id: quantityField
                objectName: "importedItemDialog.quantity"
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "Quantity")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }
            AppTextField {
                id: priceField
                objectName: "importedItemDialog.price"
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "Unit price")
                placeholderText: "₹"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                text: qsTranslate("AppTranslations", "Description")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            TextArea {
                id: descriptionField
                objectName: "importedItemDialog.description"
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                wrapMode: TextEdit.Wrap
                font: MyApp.theme.bodyLarge
                color: MyApp.theme.onSurface
                Accessible.name: qsTranslate("AppTranslations", "Description")
                background: Rectangle {
                    radius: MyApp.theme.inputRadius
                    color: MyApp.theme.surface
                    border.width: descriptionField.activeFocus ? 1.5 : 1
                    border.color: descriptionField.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
                }
            }
        }

        Label {
            objectName: "importedItemDialog.error"
            visible: root._error !== ""
            Layout.fillWidth: true
            text: root._error
            font: MyApp.theme.bodySmall
            color: MyApp.theme.error
            wrapMode: Text.Wrap
        }
    }

    actions: [
        AppButton {
            objectName: "importedItemDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: root.close()
        },
        IconTextButton {
            objectName: "importedItemDialog.save"
            variant: "filled"
            iconName: "save"
            text: qsTranslate("AppTranslations", "Save")
            onClicked: root._save()
        }
    ]
}
