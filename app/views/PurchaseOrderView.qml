import QtQuick
import Tarvellon

// Stands in for the Purchase Orders screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "PurchaseOrderView"
    currentKey: "purchase_orders"
    title: qsTranslate("AppTranslations", "Purchase Orders")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
