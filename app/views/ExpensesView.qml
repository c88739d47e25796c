import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The business's expenses: a total of what is shown, a search, category and date-range filters, and
// the list with edit and delete; expenses and categories are added in their dialogs.
NavScreen {
    id: root

    screenName: "ExpensesView"
    currentKey: "expenses"
    title: qsTranslate("AppTranslations", "Expenses")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias screen: expenses

    ExpensesScreen {
        id: expenses
        objectName: "expenses.screen"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.mobile ? 16 : 24) * Sizing.widthFactor
        spacing: 14

        GridLayout {
            Layout.fillWidth: true
            columns: root.mobile ? 2 : 3
            columnSpacing: 12
            rowSpacing: 10
            ColumnLayout {
                Layout.fillWidth: true
                Layout.columnSpan: root.mobile ? 2 : 1
                spacing: 2
                Label { text: qsTranslate("AppTranslations", "Expenses"); font.family: MyApp.theme.headlineSmall.family; font.pixelSize: MyApp.theme.headlineSmall.pixelSize; font.weight: Font.Bold; color: MyApp.theme.onSurface }
                Label { visible: !root.mobile; text: qsTranslate("AppTranslations", "Track and manage business expenses"); font: MyApp.theme.bodyMedium; color: MyApp.theme.textMuted }
            }
            AppButton {
                objectName: "expenses.categories"
                Layout.fillWidth: root.mobile
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Categories")
                onClicked: categoryDialog.open()
            }
            PurchaseActionButton {
                objectName: "expenses.add"
                Layout.fillWidth: root.mobile
                text: root.mobile ? qsTranslate("AppTranslations", "Add") : qsTranslate("AppTranslations", "Add Expense")
                onClicked: expenseForm.startCreate()
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 88
            radius: 14
            color: "#DC2626"
            RowLayout {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 14
                NavIcon { name: "wallet"; color: "#FFFFFF"; size: 32 }
                ColumnLayout {
                    spacing: 2
                    Label { text: qsTranslate("AppTranslations", "Total Expenses"); color: "#FEE2E2"; font: MyApp.theme.bodyMedium }
                    Label { objectName: "expenses.total"; text: expenses.totalText; color: "#FFFFFF"; font.pixelSize: 26; font.weight: Font.Bold }
                }
                Item { Layout.fillWidth: true }
            }
        }

        PurchaseSearchField {
            objectName: "expenses.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search expenses...")
            onEdited: (text) => expenses.search(text)
        }

        Flickable {
            Layout.fillWidth: true
            implicitHeight: chips.implicitHeight
            contentWidth: chips.implicitWidth
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Row {
                id: chips
                spacing: 8
                FilterChip {
                    objectName: "expenses.chip.all"
                    text: qsTranslate("AppTranslations", "All")
                    selected: expenses.selectedCategory === undefined || expenses.selectedCategory === null
                    onClicked: expenses.chooseCategory(undefined)
                }
                Repeater {
                    model: PurchaseController.expenseCategories
                    FilterChip {
                        required property int index
                        required property var categoryId
                        required property string name
                        objectName: "expenses.chip" + index
                        text: name
                        selected: expenses.selectedCategory === categoryId
                        onClicked: expenses.chooseCategory(categoryId)
                    }
                }
                FilterChip {
                    objectName: "expenses.range"
                    text: expenses.rangeLabel
                    selected: expenses.hasRange
                    onClicked: rangePicker.openWith(expenses.rangeStart, expenses.rangeEnd)
                }
                ToolButton {
                    objectName: "expenses.clearRange"
                    visible: expenses.hasRange
                    height: 34
                    Accessible.name: qsTranslate("AppTranslations", "Clear")
                    contentItem: NavIcon { name: "close"; color: PurchaseColors.danger; size: 18 }
                    onClicked: expenses.clearRange()
                }
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            ListView {
                id: list
                objectName: "expenses.list"
                anchors.fill: parent
                clip: true
                spacing: 10
                model: expenses.expenses
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: ExpenseCard {
                    width: list.width
                    onMenuChosen: (value) => {
                        const id = expenses.expenseIdAt(index)
                        if (value === "edit")
                            expenseForm.startEdit(id)
                        else if (value === "delete")
                            expenses.remove(id)
                    }
                }
            }
            EmptyListState {
                objectName: "expenses.empty"
                anchors.centerIn: parent
                visible: list.count === 0
                icon: "wallet"
                text: qsTranslate("AppTranslations", "No expenses found")
            }
        }
    }

    ExpenseFormDialog { id: expenseForm }
    ExpenseCategoriesDialog { id: categoryDialog }

    DateRangePickerDialog {
        id: rangePicker
        objectName: "expenses.rangePicker"
        firstDate: expenses.pickerFirstDate
        lastDate: expenses.today
        today: expenses.today
        onFinished: (range) => { if (range) expenses.setRange(range.start, range.end) }
    }
}
