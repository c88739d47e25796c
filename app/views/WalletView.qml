import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Wallet & Messages": the prepaid balance for WhatsApp messages, top-ups through the payment page,
// and the wallet's transactions and messages as the server keeps them.
NavScreen {
    id: root

    screenName: "WalletView"
    currentKey: "wallet"
    title: qsTranslate("AppTranslations", "Wallet & Messages")

    // Registered on first use; its loads start then.
    readonly property WalletController controller: AppServices.walletController()
    readonly property var _theme: MyApp.theme

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: root.narrow ? 12 : 24
        spacing: 16

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                // On a phone the header bar carries the title.
                Label {
                    visible: !root.narrow
                    Layout.fillWidth: true
                    text: root.title
                    font: root._theme.headlineSmall
                    color: root._theme.onSurface
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Prepaid balance for WhatsApp invoice and reminder messages")
                    font: root._theme.bodySmall
                    color: root._theme.textMuted
                    wrapMode: Text.WordWrap
                }
            }
            AppIconButton {
                objectName: "WalletView.refresh"
                variant: "outlined"
                iconName: "refresh"
                text: qsTranslate("AppTranslations", "Refresh")
                enabled: root.controller.refreshEnabled
                onClicked: root.controller.refresh()
            }
        }

        BalanceCard {
            id: balance
            objectName: "WalletView.balanceCard"
            Layout.fillWidth: true
            controller: root.controller
        }

        WalletTabs {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 240
            controller: root.controller
        }
    }
}
