import QtQuick
import Tarvellon

// Stands in for the Expenses screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "ExpensesView"
    currentKey: "expenses"
    title: qsTranslate("AppTranslations", "Expenses")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
