import QtQuick
import Tarvellon

// Stands in for the Profit & Loss screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "ProfitLossView"
    currentKey: "pnl"
    title: qsTranslate("AppTranslations", "Profit & Loss")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
