import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Step 1: who the invoice bills and which GST it carries. Tapping the field opens the search.
Item {
    id: root

    required property NewInvoiceController controller
    signal searchRequested()

    readonly property bool _mobile: ResponsiveLayout.mobile
    readonly property string _mode: controller.taxMode

    implicitHeight: _mobile ? panel.implicitHeight : bar.implicitHeight

    SectionPanel {
        id: panel
        visible: root._mobile
        width: root.width
        step: "1"
        icon: "person_pin"
        title: qsTranslate("AppTranslations", "Bill To")
        subtitle: qsTranslate("AppTranslations", "Choose the customer before adding items so tax is calculated for the right supply state.")

        FieldButton {
            objectName: "newInvoice.customerField"
            Layout.fillWidth: true
            label: qsTranslate("AppTranslations", "Customer")
            text: root.controller.customerFieldText
            placeholder: !root.controller.customerChosen
            endIcon: root.controller.customerChosen ? "edit" : "chevron_down"
            onClicked: root.searchRequested()
        }

        ColumnLayout {
            visible: root.controller.customerChosen
            Layout.fillWidth: true
            spacing: 12

            TaxModeBanner {
                objectName: "newInvoice.taxBanner"
                Layout.fillWidth: true
                icon: root._mode === "none" ? "receipt" : root._mode === "intra" ? "location" : "flight_takeoff"
                title: root.controller.taxModeTitle
                message: root.controller.taxModeMessage
                accent: root._mode === "none" ? InvoiceColors.deepOrange
                      : root._mode === "intra" ? InvoiceColors.green : InvoiceColors.darkBlue
            }

            Flow {
                id: tiles
                Layout.fillWidth: true
                spacing: 12
                readonly property real tileWidth: width >= 620 ? (width - 12) / 2 : width
                InfoTile {
                    objectName: "newInvoice.tileGstin"
                    width: tiles.tileWidth
                    label: "GSTIN"
                    value: root.controller.gstinText
                    icon: "receipt"
                }
                InfoTile {
                    objectName: "newInvoice.tilePlace"
                    width: tiles.tileWidth
                    label: qsTranslate("AppTranslations", "Place of supply")
                    value: root.controller.placeOfSupplyText
                    icon: "location"
                }
                InfoTile {
                    visible: root.controller.phoneText !== ""
                    width: tiles.tileWidth
                    label: qsTranslate("AppTranslations", "Phone")
                    value: root.controller.phoneText
                    icon: "phone"
                }
                InfoTile {
                    visible: root.controller.emailText !== ""
                    width: tiles.tileWidth
                    label: qsTranslate("AppTranslations", "Email")
                    value: root.controller.emailText
                    icon: "mail"
                }
            }

            NoticeBanner {
                objectName: "newInvoice.prefixNotice"
                visible: root.controller.prefixNotice !== ""
                Layout.fillWidth: true
                icon: "warning"
                message: root.controller.prefixNotice
            }
        }
    }

    Rectangle {
        id: bar
        visible: !root._mobile
        width: root.width
        implicitHeight: 64
        radius: 14
        color: "#FFFFFF"
        border.color: InvoiceColors.border

        RowLayout {
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 36
                Layout.preferredHeight: 36
                radius: 9
                color: InvoiceColors.accentTint
                InvoiceIcon { anchors.centerIn: parent; name: "person_pin"; color: InvoiceColors.accent; size: 18 }
            }
            Label {
                text: qsTranslate("AppTranslations", "Bill To")
                font.pixelSize: 15
                font.weight: Font.Bold
                color: InvoiceColors.ink
            }
            FieldButton {
                objectName: "newInvoice.customerLine"
                Layout.fillWidth: true
                text: root.controller.customerChosen ? root.controller.customerLine
                                                     : qsTranslate("AppTranslations", "Search customer by name or GSTIN")
                placeholder: !root.controller.customerChosen
                endIcon: root.controller.customerChosen ? "edit" : "chevron_down"
                onClicked: root.searchRequested()
            }
        }
    }
}
