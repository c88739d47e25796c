import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Review Invoice": the invoice about to be saved, the amount received and the payment mode.
AppDialog {
    id: dialog
    objectName: "newInvoice.confirm"

    required property NewInvoiceController controller
    readonly property bool _mobile: form === "page"

    title: ""
    mobile: "page"
    preferredWidth: 550 * Sizing.widthFactor + 2 * contentPadding

    function start() {
        controller.beginConfirm()
        amount.text = ""
        open()
    }

    ColumnLayout {
        spacing: 12

        RowLayout {
            spacing: 10
            InvoiceIcon { name: "review"; color: MyApp.theme.primary; size: 22 }
            Label {
                objectName: "newInvoice.confirm.title"
                text: qsTranslate("AppTranslations", "Review Invoice")
                font.pixelSize: 20
                font.weight: Font.Bold
                color: InvoiceColors.ink
            }
        }

        Repeater {
            model: dialog.controller.confirmRows
            SummaryRow {
                required property var modelData
                required property int index
                objectName: "newInvoice.confirm.row" + index
                Layout.fillWidth: true
                label: modelData.label
                value: modelData.value
            }
        }

        Label {
            text: qsTranslate("AppTranslations", "Items")
            font.pixelSize: 14
            font.weight: Font.Bold
            color: MyApp.theme.primary
        }

        // Mobile: one card per line.
        Repeater {
            model: dialog._mobile ? dialog.controller.confirmLines : []
            Rectangle {
                required property var modelData
                Layout.fillWidth: true
                implicitHeight: cardColumn.implicitHeight + 20
                radius: 10
                border.color: InvoiceColors.border
                ColumnLayout {
                    id: cardColumn
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
                    spacing: 4
                    Label { Layout.fillWidth: true; text: modelData.itemName; font.pixelSize: 14; font.weight: Font.DemiBold; color: InvoiceColors.ink; elide: Text.ElideRight }
                    RowLayout {
                        Layout.fillWidth: true
                        Label { Layout.fillWidth: true; text: modelData.quantityLine; font.pixelSize: 12; color: InvoiceColors.muted }
                        Label { text: modelData.totalText; font.pixelSize: 14; font.weight: Font.Bold; color: MyApp.theme.primary }
                    }
                }
            }
        }

        // Wide: a table of four columns.
        Rectangle {
            objectName: "newInvoice.confirm.table"
            visible: !dialog._mobile
            Layout.fillWidth: true
            implicitHeight: tableColumn.implicitHeight + 2
            radius: 8
            border.color: InvoiceColors.border
            clip: true
            Column {
                id: tableColumn
                x: 1; y: 1
                width: parent.width - 2
                Rectangle {
                    width: parent.width
                    height: 34
                    color: InvoiceColors.fill
                    ConfirmTableRow {
                        anchors.fill: parent
                        header: true
                        cells: [qsTranslate("AppTranslations", "Description"), qsTranslate("AppTranslations", "Qty"),
                                qsTranslate("AppTranslations", "Rate"), qsTranslate("AppTranslations", "Total")]
                    }
                }
                Repeater {
                    model: dialog._mobile ? [] : dialog.controller.confirmLines
                    ConfirmTableRow {
                        required property var modelData
                        width: tableColumn.width
                        height: 36
                        cells: [modelData.itemName, modelData.quantityText, modelData.rateText, modelData.totalText]
                    }
                }
            }
        }

        Repeater {
            model: dialog.controller.confirmTotals
            SummaryRow {
                required property var modelData
                required property int index
                objectName: "newInvoice.confirm.total" + index
                Layout.fillWidth: true
                label: modelData.label
                value: modelData.value
                small: modelData.small
            }
        }

        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Grand Total")
                font.pixelSize: 18
                font.weight: Font.Bold
                color: InvoiceColors.ink
            }
            Label {
                objectName: "newInvoice.confirm.grandTotal"
                text: dialog.controller.confirmGrandTotal
                font.pixelSize: 22
                font.weight: Font.Bold
                color: MyApp.theme.primary
            }
        }

        Label {
            text: qsTranslate("AppTranslations", "Payment Details")
            font.pixelSize: 14
            font.weight: Font.Bold
            color: MyApp.theme.primary
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            AppTextField {
                id: amount
                objectName: "newInvoice.confirm.amount"
                Layout.fillWidth: true
                Layout.preferredWidth: 2
                Layout.alignment: Qt.AlignTop
                label: qsTranslate("AppTranslations", "Amount Received")
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                errorText: dialog.controller.amountError
                field.leftPadding: 30
                onTextEdited: dialog.controller.amountText = text
                Label {
                    parent: amount.field
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    text: "₹ "
                    font.pixelSize: 15
                    color: InvoiceColors.muted
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                Layout.alignment: Qt.AlignTop
                spacing: 4
                Label { text: qsTranslate("AppTranslations", "Mode"); font: MyApp.theme.bodyMedium; color: MyApp.theme.textMuted }
                ComboBox {
                    id: mode
                    objectName: "newInvoice.confirm.mode"
                    Layout.fillWidth: true
                    Accessible.name: qsTranslate("AppTranslations", "Mode")
                    model: dialog.controller.paymentModes
                    currentIndex: dialog.controller.paymentModeIndex
                    onActivated: (index) => dialog.controller.paymentModeIndex = index
                    topInset: 0
                    bottomInset: 0
                    implicitHeight: 44
                    background: Rectangle {
                        radius: MyApp.theme.inputRadius
                        color: MyApp.theme.surface
                        border.width: mode.activeFocus ? 1.5 : 1
                        border.color: mode.activeFocus ? MyApp.theme.primary : MyApp.theme.outline
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 44
            radius: 10
            color: InvoiceColors.amberTint
            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                spacing: 10
                InvoiceIcon { name: "info"; color: InvoiceColors.amber; size: 18 }
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Update inventory levels and generate PDF.")
                    font.pixelSize: 13
                    color: InvoiceColors.amber
                    wrapMode: Text.WordWrap
                }
            }
        }
    }

    // Always in view, also when the review is taller than the window.
    pinnedFooter: RowLayout {
        spacing: 12
        AppButton {
            objectName: "newInvoice.confirm.cancel"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            variant: "outlined"
            topInset: 0
            bottomInset: 0
            implicitHeight: 46
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        }
        InvoiceButton {
            objectName: "newInvoice.confirm.save"
            Layout.fillWidth: true
            Layout.preferredWidth: 2
            implicitHeight: 46
            text: qsTranslate("AppTranslations", "Confirm & Save")
            fill: InvoiceColors.green
            enabled: dialog.controller.canConfirm
            onClicked: {
                if (dialog.controller.confirmSave())
                    dialog.done(true)
            }
        }
    }
}
