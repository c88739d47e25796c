import QtQuick
import Tarvellon

// Stands in for the Settings screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "SettingsView"
    currentKey: "settings"
    title: qsTranslate("AppTranslations", "Settings")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
