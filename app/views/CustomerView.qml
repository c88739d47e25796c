import QtQuick
import Tarvellon

// Stands in for the Customers screen until its subsystem lands.
NavScreen {
    id: root
    property bool openAddDialog: false
    property bool embedded: false

    screenName: "CustomerView"
    currentKey: "customers"
    title: qsTranslate("AppTranslations", "Customers")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
