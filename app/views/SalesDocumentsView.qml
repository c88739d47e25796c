import QtQuick
import Tarvellon

// Stands in for the Sales screen until its subsystem lands.
NavScreen {
    id: root
    property int initialTab: 0

    screenName: "SalesDocumentsView"
    currentKey: "sales_documents"
    title: qsTranslate("AppTranslations", "Sales")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
