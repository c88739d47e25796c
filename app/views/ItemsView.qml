import QtQuick
import Tarvellon

// Stands in for the Products screen until its subsystem lands.
NavScreen {
    id: root
    property bool openAddDialog: false

    screenName: "ItemsView"
    currentKey: "items"
    title: qsTranslate("AppTranslations", "Products")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
