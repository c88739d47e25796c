import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The two lists of the wallet screen: the wallet's transactions and the messages sent.
AppCard {
    id: root

    property WalletController controller

    padding: 0

    contentItem: ColumnLayout {
        spacing: 0

        TabBar {
            id: tabs
            objectName: "WalletView.tabs"
            Layout.fillWidth: true
            background: Rectangle { color: "transparent" }
            TabButton {
                objectName: "WalletView.ledgerTab"
                text: qsTranslate("AppTranslations", "Wallet Transactions")
                font.family: MyApp.theme.titleSmall.family
                font.pixelSize: MyApp.theme.titleSmall.pixelSize
                font.weight: MyApp.theme.titleSmall.weight
                font.capitalization: Font.MixedCase
            }
            TabButton {
                objectName: "WalletView.historyTab"
                text: qsTranslate("AppTranslations", "Message History")
                font.family: MyApp.theme.titleSmall.family
                font.pixelSize: MyApp.theme.titleSmall.pixelSize
                font.weight: MyApp.theme.titleSmall.weight
                font.capitalization: Font.MixedCase
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: MyApp.theme.outline
        }

        StackLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: tabs.currentIndex

            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: root.controller.loadingLedger && root.controller.ledgerRows.length === 0
                    running: visible
                }
                EmptyList {
                    objectName: "WalletView.ledgerEmpty"
                    anchors.centerIn: parent
                    width: parent.width - 48
                    visible: !root.controller.loadingLedger && root.controller.ledgerRows.length === 0
                    icon: "wallet"
                    text: qsTranslate("AppTranslations", "No wallet transactions yet.\nAdd money to get started.")
                }
                ListView {
                    objectName: "WalletView.ledger"
                    anchors.fill: parent
                    clip: true
                    visible: root.controller.ledgerRows.length > 0
                    model: root.controller.ledgerRows
                    delegate: LedgerRow { width: ListView.view.width }
                    ScrollBar.vertical: ScrollBar {}
                }
            }

            Item {
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: root.controller.loadingHistory && root.controller.historyRows.length === 0
                    running: visible
                }
                EmptyList {
                    objectName: "WalletView.historyEmpty"
                    anchors.centerIn: parent
                    width: parent.width - 48
                    visible: !root.controller.loadingHistory && root.controller.historyRows.length === 0
                    icon: "chat"
                    text: qsTranslate("AppTranslations", "No messages sent yet.\nOpen an invoice and use the Send button.")
                }
                ListView {
                    objectName: "WalletView.history"
                    anchors.fill: parent
                    clip: true
                    visible: root.controller.historyRows.length > 0
                    model: root.controller.historyRows
                    delegate: HistoryRow { width: ListView.view.width }
                    ScrollBar.vertical: ScrollBar {}
                }
            }
        }
    }
}
