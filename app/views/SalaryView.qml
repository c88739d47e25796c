import QtQuick
import Tarvellon

// Stands in for the Payroll screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "SalaryView"
    currentKey: "salary"
    title: qsTranslate("AppTranslations", "Payroll")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
