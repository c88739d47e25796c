import QtQuick
import Tarvellon

// Stands in for the Suppliers screen until its subsystem lands.
NavScreen {
    id: root
    property bool openAddDialog: false

    screenName: "SupplierView"
    currentKey: "suppliers"
    title: qsTranslate("AppTranslations", "Suppliers")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
