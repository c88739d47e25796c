import QtQuick
import Tarvellon

// Stands in for the Purchase Invoices screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "PurchaseInvoiceView"
    currentKey: "purchase_invoices"
    title: qsTranslate("AppTranslations", "Purchase Invoices")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
