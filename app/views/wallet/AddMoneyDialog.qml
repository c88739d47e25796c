import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Asks how much to add, in whole rupees, within the wallet's limits, and shows what the payment
// gateway keeps; "Continue to Payment" starts the top-up.
AppDialog {
    id: root
    objectName: "WalletView.addMoneyDialog"

    property WalletController controller
    readonly property var preview: controller ? controller.topupPreview(amount.text) : ({})

    title: qsTranslate("AppTranslations", "Add Money to Wallet")
    mobile: "sheet"
    preferredWidth: 380 + 2 * contentPadding

    onAboutToShow: amount.text = controller.topupInitialText
    onOpened: amount.field.forceActiveFocus()

    ColumnLayout {
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            AppTextField {
                id: amount
                objectName: "WalletView.amount"
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "Amount (₹)")
                inputMethodHints: Qt.ImhDigitsOnly
                field.leftPadding: 32
                field.validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
                onAccepted: if (root.preview.valid && root.controller.continueTopup(amount.text)) root.done(true)

                Label {
                    parent: amount.field
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "₹ "
                    font: MyApp.theme.bodyLarge
                    color: MyApp.theme.textMuted
                }
            }
            Label {
                objectName: "WalletView.amountHint"
                Layout.fillWidth: true
                text: root.controller ? root.controller.topupMinimumHint : ""
                font: MyApp.theme.bodySmall
                color: MyApp.theme.textMuted
            }
        }

        Label {
            objectName: "WalletView.amountError"
            visible: root.preview.valid === false
            Layout.fillWidth: true
            text: root.preview.error !== undefined ? root.preview.error : ""
            wrapMode: Text.WordWrap
            font: MyApp.theme.bodySmall
            color: "#DC2626"
        }

        ColumnLayout {
            objectName: "WalletView.breakdown"
            visible: root.preview.showBreakdown === true
            Layout.fillWidth: true
            spacing: 6
            BreakdownRow {
                objectName: "WalletView.youPay"
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "You pay")
                value: root.preview.youPay !== undefined ? root.preview.youPay : ""
            }
            BreakdownRow {
                objectName: "WalletView.fee"
                Layout.fillWidth: true
                label: qsTranslate("AppTranslations", "Payment gateway fee")
                value: root.preview.fee !== undefined ? root.preview.fee : ""
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: MyApp.theme.outline
            }
            BreakdownRow {
                objectName: "WalletView.added"
                Layout.fillWidth: true
                strong: true
                label: qsTranslate("AppTranslations", "Added to wallet")
                value: root.preview.added !== undefined ? root.preview.added : ""
            }
        }

        Label {
            Layout.fillWidth: true
            text: qsTranslate("AppTranslations", "A secure Razorpay payment page opens in your browser. No website sign-in is needed. Pay by UPI, card or net banking; the balance updates here automatically.")
            wrapMode: Text.WordWrap
            font: MyApp.theme.bodySmall
            color: MyApp.theme.textMuted
        }
    }

    actions: [
        AppButton {
            objectName: "WalletView.addMoneyCancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: root.done(false)
        },
        AppIconButton {
            objectName: "WalletView.continueToPayment"
            iconName: "open_in_new"
            text: qsTranslate("AppTranslations", "Continue to Payment")
            enabled: root.preview.valid === true
            onClicked: if (root.controller.continueTopup(amount.text)) root.done(true)
        }
    ]
}
