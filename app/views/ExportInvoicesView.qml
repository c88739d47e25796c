import QtQuick
import Tarvellon

// Stands in for the Export screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "ExportInvoicesView"
    currentKey: "export"
    title: qsTranslate("AppTranslations", "Export")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
