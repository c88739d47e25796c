import QtQuick
import Tarvellon

// Stands in for the Settings screen until its subsystem lands; the language card already works.
NavScreen {
    id: root

    screenName: "SettingsView"
    currentKey: "settings"
    title: qsTranslate("AppTranslations", "Settings")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }

    LanguageCard {
        anchors { top: parent.top; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: Math.min(parent.width - 48, 420)
    }
}
