import QtQuick
import Tarvellon

// Stands in for the Wallet & Messages screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "WalletView"
    currentKey: "wallet"
    title: qsTranslate("AppTranslations", "Wallet & Messages")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
