import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One line of an order: what the file says, the catalogue item it maps to, edit and delete. On narrow
// windows the drop-down and the buttons go under the text.
GridLayout {
    id: root

    property var line: ({})
    property real orderId: -1
    property bool canEdit: true
    property bool narrow: false
    property var controller: null

    signal editRequested()
    signal deleteRequested()

    columns: narrow ? 1 : 2
    columnSpacing: 12
    rowSpacing: 6

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            NavIcon { name: "inventory"; size: 18; color: MyApp.theme.textMuted }
            Label {
                objectName: "importedOrders.lineText"
                Layout.fillWidth: true
                text: root.line.text
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.onSurface
                wrapMode: Text.Wrap
            }
        }
        Repeater {
            model: root.line.messages
            Label {
                required property string modelData
                Layout.fillWidth: true
                Layout.leftMargin: 26
                text: modelData
                font: MyApp.theme.bodySmall
                color: "#EB5C10"
                wrapMode: Text.Wrap
            }
        }
    }

    RowLayout {
        Layout.fillWidth: root.narrow
        spacing: 2
        CatalogueComboBox {
            objectName: "importedOrders.lineItem"
            Layout.fillWidth: root.narrow
            Layout.preferredWidth: root.narrow ? -1 : 300
            choices: root.controller ? root.controller.itemChoices : null
            selectedId: root.line.mappedItemId
            hint: qsTranslate("AppTranslations", "Map to item")
            onChosen: (id) => root.controller.mapItem(root.orderId, root.line.lineId, id)
        }
        ToolButton {
            objectName: "importedOrders.editLine"
            enabled: root.canEdit
            opacity: enabled ? 1 : 0.4
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("AppTranslations", "Edit item")
            Accessible.name: ToolTip.text
            contentItem: NavIcon { name: "edit"; size: 18; color: MyApp.theme.onSurface }
            onClicked: root.editRequested()
        }
        ToolButton {
            objectName: "importedOrders.deleteLine"
            enabled: root.canEdit
            opacity: enabled ? 1 : 0.4
            ToolTip.visible: hovered
            ToolTip.text: qsTranslate("AppTranslations", "Delete item")
            Accessible.name: ToolTip.text
            contentItem: NavIcon { name: "delete"; size: 18; color: MyApp.theme.error }
            onClicked: root.deleteRequested()
        }
    }
}
