import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Compliance Details" of one document: registration type, reverse charge, the e-way bill and
// transport fields and the e-invoice fields. Save waits for the write and closes only once it is done;
// a field that does not read, or a failed write, keeps the dialog open with what was typed.
AppDialog {
    id: dialog
    objectName: "complianceDialog"

    readonly property ComplianceFormController form: ComplianceFormController {
        id: complianceForm
        onSaved: dialog.close()
    }

    function openFor(doc) {
        complianceForm.invoice = doc
        open()
    }

    title: qsTranslate("AppTranslations", "Compliance Details")
    mobile: "page"
    preferredWidth: 560

    Column {
        spacing: 12
        enabled: !complianceForm.saving

        Label {
            text: qsTranslate("AppTranslations", "Registration Type")
            font: MyApp.theme.bodyMedium
            color: MyApp.theme.textMuted
        }
        ComboBox {
            objectName: "complianceDialog.registration"
            width: parent.width
            model: complianceForm.registrationTypes
            currentIndex: complianceForm.registrationIndex
            onActivated: (index) => complianceForm.registrationIndex = index
            Accessible.name: qsTranslate("AppTranslations", "Registration Type")
        }
        CheckBox {
            objectName: "complianceDialog.rcm"
            width: parent.width
            text: qsTranslate("AppTranslations", "Reverse Charge Mechanism (RCM)")
            checked: complianceForm.reverseCharge
            onToggled: complianceForm.reverseCharge = checked
        }

        Label {
            text: qsTranslate("AppTranslations", "E-way Bill")
            font.pixelSize: 15
            font.weight: Font.Bold
            color: InvoiceColors.ink
        }
        ComplianceField { objectName: "complianceDialog.eway"; form: complianceForm; key: "ewayBillNumber"; label: qsTranslate("AppTranslations", "E-way Bill No") }
        ComplianceField { objectName: "complianceDialog.vehicle"; form: complianceForm; key: "vehicleNumber"; label: qsTranslate("AppTranslations", "Vehicle No") }
        ComplianceField { objectName: "complianceDialog.mode"; form: complianceForm; key: "transportMode"; label: qsTranslate("AppTranslations", "Transport Mode") }
        ComplianceField { objectName: "complianceDialog.transporter"; form: complianceForm; key: "transporterName"; label: qsTranslate("AppTranslations", "Transporter Name") }
        ComplianceField { objectName: "complianceDialog.transporterGstin"; form: complianceForm; key: "transporterGstin"; label: qsTranslate("AppTranslations", "Transporter GSTIN") }
        ComplianceField {
            objectName: "complianceDialog.distance"
            form: complianceForm
            key: "distanceText"
            label: qsTranslate("AppTranslations", "Distance (km)")
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            errorText: complianceForm.distanceError
        }
        ComplianceField { objectName: "complianceDialog.dispatch"; form: complianceForm; key: "dispatchFrom"; label: qsTranslate("AppTranslations", "Dispatch From") }
        ComplianceField { objectName: "complianceDialog.shipTo"; form: complianceForm; key: "shipTo"; label: qsTranslate("AppTranslations", "Ship To") }
        ComplianceField { objectName: "complianceDialog.reason"; form: complianceForm; key: "supplyReason"; label: qsTranslate("AppTranslations", "Supply Reason") }

        Label {
            text: qsTranslate("AppTranslations", "E-invoice")
            font.pixelSize: 15
            font.weight: Font.Bold
            color: InvoiceColors.ink
        }
        ComplianceField { objectName: "complianceDialog.irn"; form: complianceForm; key: "irnNumber"; label: "IRN" }
        Column {
            width: parent.width
            spacing: 4
            Label {
                text: qsTranslate("AppTranslations", "Signed QR / QR URL")
                font: MyApp.theme.bodyMedium
                color: MyApp.theme.textMuted
            }
            TextArea {
                objectName: "complianceDialog.qr"
                width: parent.width
                height: Math.max(implicitHeight, 64)
                wrapMode: TextEdit.WrapAnywhere
                text: complianceForm.revision >= 0 ? complianceForm.field("qrCodeUrl") : ""
                onTextChanged: complianceForm.setField("qrCodeUrl", text)
                Accessible.name: qsTranslate("AppTranslations", "Signed QR / QR URL")
                background: Rectangle {
                    radius: MyApp.theme.inputRadius
                    color: MyApp.theme.surface
                    border.color: MyApp.theme.outline
                }
            }
        }
        ComplianceField { objectName: "complianceDialog.ackNumber"; form: complianceForm; key: "ackNumber"; label: qsTranslate("AppTranslations", "Acknowledgement No") }
        ComplianceField {
            objectName: "complianceDialog.ackDate"
            form: complianceForm
            key: "ackDateText"
            label: qsTranslate("AppTranslations", "Acknowledgement Date (YYYY-MM-DD)")
            errorText: complianceForm.ackDateError
        }
        ComplianceField { objectName: "complianceDialog.status"; form: complianceForm; key: "eInvoiceStatus"; label: qsTranslate("AppTranslations", "E-invoice Status") }
    }

    actions: [
        AppButton {
            objectName: "complianceDialog.cancel"
            variant: "text"
            text: qsTranslate("AppTranslations", "Cancel")
            onClicked: dialog.close()
        },
        AppButton {
            objectName: "complianceDialog.save"
            text: qsTranslate("AppTranslations", "Save")
            enabled: !complianceForm.saving
            onClicked: complianceForm.save()
        }
    ]
}
