import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The expense categories, by name, with a field to add one.
AppDialog {
    id: dialog
    objectName: "expenseCategories"

    readonly property ExpenseCategoryForm editor: ExpenseCategoryForm { id: category }

    title: qsTranslate("AppTranslations", "Expense Categories")
    mobile: "page"
    preferredWidth: 400 * Sizing.widthFactor + 2 * contentPadding

    ColumnLayout {
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            AppTextField {
                objectName: "expenseCategories.name"
                Layout.fillWidth: true
                placeholderText: qsTranslate("AppTranslations", "New category name")
                text: category.name
                enabled: !category.busy
                onTextEdited: category.name = text
            }
            ToolButton {
                objectName: "expenseCategories.add"
                enabled: !category.busy
                Accessible.name: qsTranslate("AppTranslations", "Add")
                contentItem: NavIcon { name: "add_circle"; color: PurchaseColors.danger; size: 28 }
                onClicked: category.add()
            }
        }
        ListView {
            id: names
            objectName: "expenseCategories.list"
            Layout.fillWidth: true
            implicitHeight: Math.min(contentHeight, 300)
            clip: true
            model: PurchaseController.expenseCategories
            delegate: ItemDelegate {
                required property int index
                required property string name
                objectName: "expenseCategories.row" + index
                width: names.width
                text: name
                contentItem: RowLayout {
                    Label { Layout.fillWidth: true; text: name; color: PurchaseColors.ink; elide: Text.ElideRight }
                    NavIcon { name: "chevron_right"; color: PurchaseColors.muted; size: 16 }
                }
            }
        }
    }

    actions: [
        AppButton {
            objectName: "expenseCategories.close"
            variant: "text"
            text: qsTranslate("AppTranslations", "Close")
            onClicked: dialog.close()
        }
    ]
}
