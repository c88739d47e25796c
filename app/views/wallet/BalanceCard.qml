import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The wallet's balance, the price of a message and the top-up: "Add Money", its progress, and the
// pending order's page and link. The parts flow onto further lines on a narrow window.
AppCard {
    id: root

    property WalletController controller
    readonly property alias addMoneyDialog: addMoney

    padding: 20

    contentItem: Flow {
        spacing: 24

        ColumnLayout {
            spacing: 4
            Label {
                text: qsTranslate("AppTranslations", "Wallet balance")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            Label {
                objectName: "WalletView.balance"
                text: root.controller.balanceText
                font: MyApp.theme.headlineMedium
                color: root.controller.frozen ? "#DC2626" : MyApp.theme.onSurface
            }
            Label {
                objectName: "WalletView.frozen"
                visible: root.controller.frozen
                text: qsTranslate("AppTranslations", "Wallet frozen — contact support")
                font: MyApp.theme.bodySmall
                color: "#DC2626"
            }
        }

        PriceChip {
            visible: root.controller.hasStatus
            on: root.controller.whatsappEnabled
            price: root.controller.priceText
        }

        ColumnLayout {
            spacing: 8
            AppIconButton {
                objectName: "WalletView.addMoney"
                iconName: "add"
                text: qsTranslate("AppTranslations", "Add Money")
                enabled: root.controller.canAddMoney
                onClicked: addMoney.open()
            }
            RowLayout {
                visible: root.controller.topupProgressText !== ""
                spacing: 8
                BusyIndicator {
                    running: visible
                    Layout.preferredWidth: 16
                    Layout.preferredHeight: 16
                    padding: 0
                }
                Label {
                    objectName: "WalletView.topupProgress"
                    text: root.controller.topupProgressText
                    font: MyApp.theme.bodySmall
                    color: MyApp.theme.textMuted
                }
            }
            RowLayout {
                visible: root.controller.showsPendingOrder
                spacing: 4
                AppButton {
                    objectName: "WalletView.reopenPage"
                    variant: "text"
                    text: qsTranslate("AppTranslations", "Reopen payment page")
                    onClicked: root.controller.reopenPage()
                }
                AppButton {
                    objectName: "WalletView.copyLink"
                    variant: "text"
                    text: qsTranslate("AppTranslations", "Copy payment link")
                    onClicked: root.controller.copyPaymentLink()
                }
            }
        }
    }

    AddMoneyDialog {
        id: addMoney
        controller: root.controller
    }
}
