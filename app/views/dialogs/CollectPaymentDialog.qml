import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Records one payment against one sales document. Set `invoice` and open(); it returns no result.
// The payment is started and the dialog closes at once; the write's own toast follows.
AppDialog {
    id: dialog
    objectName: "collectPaymentDialog"

    property alias invoice: payment.invoice
    readonly property CollectPaymentController controller: CollectPaymentController { id: payment }

    title: qsTranslate("AppTranslations", "Collect Payment")
    mobile: "page"
    // The content is 420 wide; the padding comes on top.
    preferredWidth: 420 + 2 * contentPadding

    ColumnLayout {
        spacing: 12

        // Who owes what.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: summary.implicitHeight + 24
            radius: MyApp.theme.cardRadius
            color: MyApp.theme.background
            border.width: 1
            border.color: MyApp.theme.outline

            RowLayout {
                id: summary
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                spacing: 12

                Rectangle {
                    implicitWidth: 40
                    implicitHeight: 40
                    radius: 20
                    color: MyApp.theme.primaryContainer
                    Label {
                        objectName: "collectPaymentDialog.initial"
                        anchors.centerIn: parent
                        text: payment.customerInitial
                        font: MyApp.theme.titleMedium
                        color: MyApp.theme.onPrimaryContainer
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        objectName: "collectPaymentDialog.customer"
                        Layout.fillWidth: true
                        text: payment.customerName
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: MyApp.theme.titleSmall
                        color: MyApp.theme.onSurface
                    }
                    Label {
                        objectName: "collectPaymentDialog.document"
                        Layout.fillWidth: true
                        text: payment.documentLine
                        elide: Text.ElideRight
                        font: MyApp.theme.bodySmall
                        color: MyApp.theme.textMuted
                    }
                }
                ColumnLayout {
                    spacing: 2
                    Label {
                        Layout.alignment: Qt.AlignRight
                        text: qsTranslate("AppTranslations", "Balance Due")
                        font: MyApp.theme.labelSmall
                        color: MyApp.theme.textMuted
                    }
                    Label {
                        objectName: "collectPaymentDialog.due"
                        Layout.alignment: Qt.AlignRight
                        text: payment.formattedDue
                        font: MyApp.theme.titleMedium
                        color: "#DC2626"
                    }
                }
            }
        }

        Label {
            Layout.topMargin: 4
            text: qsTranslate("AppTranslations", "Amount to Pay").toUpperCase()
            font: MyApp.theme.labelMedium
            color: MyApp.theme.textMuted
        }
        Item {
            Layout.fillWidth: true
            implicitHeight: amountField.implicitHeight
            AppTextField {
                id: amountField
                objectName: "collectPaymentDialog.amount"
                width: parent.width
                text: payment.amountText
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                field.leftPadding: 32
                field.font: MyApp.theme.titleLarge
                field.Accessible.name: qsTranslate("AppTranslations", "Amount to Pay")
                onTextEdited: payment.amountText = text
            }
            Label {
                x: 12
                anchors.verticalCenter: amountField.verticalCenter
                text: "₹ "
                font: MyApp.theme.titleLarge
                color: MyApp.theme.textMuted
            }
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            ChoiceChip {
                objectName: "collectPaymentDialog.full"
                text: payment.fullChipText
                selected: payment.fullSelected
                onClicked: payment.chooseFull()
            }
            ChoiceChip {
                objectName: "collectPaymentDialog.half"
                text: payment.halfChipText
                selected: payment.halfSelected
                onClicked: payment.chooseHalf()
            }
        }

        Label {
            Layout.topMargin: 4
            text: qsTranslate("AppTranslations", "Payment Mode").toUpperCase()
            font: MyApp.theme.labelMedium
            color: MyApp.theme.textMuted
        }
        Flow {
            Layout.fillWidth: true
            spacing: 8
            Repeater {
                model: payment.modes
                delegate: ChoiceChip {
                    required property var modelData
                    objectName: "collectPaymentDialog.mode." + modelData.key
                    text: modelData.label
                    selected: payment.paymentMode === modelData.mode
                    onClicked: payment.paymentMode = modelData.mode
                }
            }
        }

        Label {
            Layout.topMargin: 4
            text: qsTranslate("AppTranslations", "Reference (Optional)").toUpperCase()
            font: MyApp.theme.labelMedium
            color: MyApp.theme.textMuted
        }
        AppTextField {
            objectName: "collectPaymentDialog.reference"
            Layout.fillWidth: true
            text: payment.reference
            placeholderText: qsTranslate("AppTranslations", "e.g. UPI ID, Check No.")
            field.Accessible.name: qsTranslate("AppTranslations", "Reference (Optional)")
            onTextEdited: payment.reference = text
        }

        RowLayout {
            objectName: "collectPaymentDialog.paidNote"
            visible: payment.settlesBalance
            Layout.fillWidth: true
            Layout.topMargin: 4
            spacing: 8
            DialogIcon {
                name: "check_circle"
                color: "#16A34A"
                size: 18
            }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "After this payment the invoice will be marked Paid.")
                wrapMode: Text.WordWrap
                font: MyApp.theme.bodyMedium
                color: "#15803D"
            }
        }
    }

    actions: [
        AppButton {
            objectName: "collectPaymentDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            Layout.minimumWidth: 120
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "collectPaymentDialog.record"
            variant: "filled"
            text: payment.recordText
            enabled: payment.canRecord
            // Wide enough for "Record ₹1,00,000.00" as the amount changes under it.
            implicitWidth: Math.max(180, contentItem.implicitWidth + leftPadding + rightPadding)
            Layout.minimumWidth: implicitWidth
            onClicked: if (payment.submit()) dialog.close()
        }
    ]
}
