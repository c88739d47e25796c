import QtQuick
import Tarvellon

// Stands in for the Imported Sales Orders screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "ImportedSalesOrdersView"
    currentKey: "imported_sales_orders"
    title: qsTranslate("AppTranslations", "Imported Sales Orders")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
