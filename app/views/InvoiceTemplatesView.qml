import QtQuick
import Tarvellon

// Stands in for the Templates screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "InvoiceTemplatesView"
    currentKey: "templates"
    title: qsTranslate("AppTranslations", "Templates")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
