import QtQuick
import Tarvellon

// Stands in for the Payment Ledger screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "PaymentLedgerView"
    currentKey: "ledger"
    title: qsTranslate("AppTranslations", "Payment Ledger")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
