import QtQuick
import Tarvellon

// Stands in for the GST Reports screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "GstrReportsView"
    currentKey: "gstr"
    title: qsTranslate("AppTranslations", "GST Reports")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
