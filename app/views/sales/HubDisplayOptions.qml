import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Customize Invoice List": the sales hub's three display options, applied as they are changed.
AppDialog {
    id: dialog
    objectName: "salesHub.options"

    // The hub whose options these are (compactRows, showTaxDetails, showPaymentDetails).
    property Item hub: null

    title: qsTranslate("AppTranslations", "Customize Invoice List")
    mobile: "sheet"
    preferredWidth: 420 * Sizing.widthFactor

    component OptionText: ColumnLayout {
        property string heading: ""
        property string line: ""
        Layout.fillWidth: true
        spacing: 2
        Label { Layout.fillWidth: true; text: parent.heading; font.pixelSize: 14; font.weight: Font.DemiBold; color: InvoiceColors.ink; elide: Text.ElideRight }
        Label { Layout.fillWidth: true; text: parent.line; font.pixelSize: 12; color: InvoiceColors.muted; elide: Text.ElideRight }
    }

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            NavIcon { name: "tune"; size: 20; color: InvoiceColors.accent }
            OptionText {
                heading: qsTranslate("AppTranslations", "Compact rows")
                line: qsTranslate("AppTranslations", "Fit approximately 5–8 invoices on one screen")
            }
            Switch {
                objectName: "salesHub.options.compact"
                checked: dialog.hub ? dialog.hub.compactRows : true
                onToggled: dialog.hub.compactRows = checked
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }
        RowLayout {
            Layout.fillWidth: true
            CheckBox {
                objectName: "salesHub.options.tax"
                checked: dialog.hub ? dialog.hub.showTaxDetails : true
                onToggled: dialog.hub.showTaxDetails = checked
            }
            OptionText {
                heading: qsTranslate("AppTranslations", "Show tax details")
                line: qsTranslate("AppTranslations", "Taxable value and GST amount")
            }
        }
        RowLayout {
            Layout.fillWidth: true
            CheckBox {
                objectName: "salesHub.options.payment"
                checked: dialog.hub ? dialog.hub.showPaymentDetails : true
                onToggled: dialog.hub.showPaymentDetails = checked
            }
            OptionText {
                heading: qsTranslate("AppTranslations", "Show payment details")
                line: qsTranslate("AppTranslations", "Paid amount and balance due")
            }
        }
    }

    actions: [
        AppButton {
            objectName: "salesHub.options.reset"
            variant: "text"
            text: qsTranslate("AppTranslations", "Reset")
            onClicked: {
                dialog.hub.compactRows = true
                dialog.hub.showTaxDetails = true
                dialog.hub.showPaymentDetails = true
            }
        },
        AppButton {
            objectName: "salesHub.options.done"
            text: qsTranslate("AppTranslations", "Done")
            onClicked: dialog.close()
        }
    ]
}
