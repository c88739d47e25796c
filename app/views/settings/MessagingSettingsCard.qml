import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The "Messaging Services" card: the wallet's balance with the way into the wallet, and the two
// switches the server keeps. Everything comes from the messaging service; creating the card starts a
// refresh.
AppCard {
    id: root

    readonly property alias controller: model

    MessagingSettingsController {
        id: model
        objectName: "settings.messaging.controller"
        onAddMoneyAsked: topupPrompt.open()
    }

    contentItem: ColumnLayout {
        spacing: 12

        // No status held yet: connecting, or why not, and a way to try again.
        ColumnLayout {
            objectName: "settings.messaging.empty"
            visible: !model.hasStatus
            Layout.fillWidth: true
            spacing: 10
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                BusyIndicator {
                    objectName: "settings.messaging.spinner"
                    visible: model.isRefreshing
                    running: visible
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                }
                NavIcon {
                    objectName: "settings.messaging.offline"
                    visible: !model.isRefreshing
                    name: "wifi_off"
                    color: "#94A3B8"
                    size: 24
                }
                Label {
                    objectName: "settings.messaging.emptyText"
                    Layout.fillWidth: true
                    text: model.emptyText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: MyApp.theme.bodyMedium
                    color: MyApp.theme.textMuted
                }
            }
            AppButton {
                objectName: "settings.messaging.retry"
                variant: "outlined"
                iconName: "refresh"
                text: qsTranslate("AppTranslations", "Retry")
                enabled: !model.isRefreshing
                onClicked: model.retry()
            }
        }

        ColumnLayout {
            objectName: "settings.messaging.status"
            visible: model.hasStatus
            Layout.fillWidth: true
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Label {
                    objectName: "settings.messaging.balance"
                    Layout.fillWidth: true
                    text: model.balanceText
                    textFormat: Text.PlainText
                    font: MyApp.theme.titleMedium
                    color: MyApp.theme.onSurface
                    elide: Text.ElideRight
                }
                AppButton {
                    objectName: "settings.messaging.openWallet"
                    variant: "outlined"
                    iconName: "wallet"
                    text: qsTranslate("AppTranslations", "Open Wallet")
                    onClicked: model.openWallet()
                }
            }
            StaleStatusNote {
                objectName: "settings.messaging.stale"
                visible: model.isShowingStaleStatus
                Layout.fillWidth: true
                controller: model
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: MyApp.theme.outline }
            MessagingSwitchRow {
                objectName: "settings.messaging.whatsapp"
                Layout.fillWidth: true
                title: model.whatsappTitle
                subtitle: model.whatsappSubtitle
                on: model.whatsappOn
                movable: model.whatsappOffered
                onMoved: (wanted) => model.setService("whatsapp", wanted)
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: MyApp.theme.outline }
            MessagingSwitchRow {
                objectName: "settings.messaging.reminders"
                Layout.fillWidth: true
                title: qsTranslate("AppTranslations", "Automatic daily due alerts")
                subtitle: qsTranslate("AppTranslations", "While the app is running, overdue customers get one WhatsApp reminder per day. Each message is charged from the wallet.")
                on: model.remindersOn
                onMoved: (wanted) => model.setService("autoReminders", wanted)
            }
        }
    }

    WalletTopupPromptDialog {
        id: topupPrompt
        objectName: "settings.messaging.addMoneyDialog"
        controller: model
    }
}
