import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One document on the sales hub's "Invoices" tab on a wide window: its figures in cells, the taxes
// and the payment only while the display options show them, the status, "View PDF" and "Delete".
// A tap elsewhere opens its review.
AbstractButton {
    id: root

    required property int index
    required property var invoice
    required property string invoiceNumber
    required property string dateText
    required property string customerLabel
    required property string gstinLabel
    required property int itemCount
    required property string taxableCompact
    required property string taxCompact
    required property string formattedTotal
    required property bool hasBalance
    required property string formattedDue
    required property string paidCompact
    required property string statusCode
    required property string statusLabel
    property DocumentActions actions: null
    property bool compactRows: true
    property bool showTaxDetails: true
    property bool showPaymentDetails: true

    signal menuChosen(string value, var invoice)

    objectName: "invoicesList.row" + index
    implicitHeight: (compactRows ? 68 : 88) * Sizing.heightFactor
    Accessible.name: invoiceNumber
    onClicked: actions.openReview(invoice)

    background: Rectangle {
        radius: 12
        color: root.hovered ? InvoiceColors.fill : "#FFFFFF"
        border.color: InvoiceColors.border
    }

    contentItem: Item {
        RowLayout {
            id: content
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 6
            spacing: 12

            // The cells share what the fixed parts leave, by their flex.
            readonly property int flexSum: 2 + 3 + 1 + (root.showTaxDetails ? 4 : 0) + 2 + (root.showPaymentDetails ? 2 : 0)
            readonly property real fixedWidth: badge.width + status.width + pdf.width + menu.width
                                               + (7 + (root.showTaxDetails ? 2 : 0) + (root.showPaymentDetails ? 1 : 0)) * spacing
            readonly property real unit: Math.max(0, width - fixedWidth) / flexSum
            // A document number is never cut short: the customer's cell gives up what it needs.
            readonly property real numberWidth: Math.max(2 * unit, 124)
            readonly property real customerWidth: Math.max(60, 3 * unit - (numberWidth - 2 * unit))

            PositionBadge {
                id: badge
                objectName: root.objectName + ".badge"
                text: SalesFormat.badge(root.index)
            }
            HubDataCell {
                objectName: root.objectName + ".number"
                Layout.preferredWidth: content.numberWidth
                value: root.invoiceNumber
                caption: root.dateText
                emphasised: true
            }
            HubDataCell {
                objectName: root.objectName + ".customer"
                Layout.preferredWidth: content.customerWidth
                value: root.customerLabel
                caption: root.gstinLabel
            }
            HubDataCell {
                objectName: root.objectName + ".items"
                Layout.preferredWidth: content.unit
                value: String(root.itemCount)
                caption: "Items"
            }
            HubDataCell {
                objectName: root.objectName + ".taxable"
                visible: root.showTaxDetails
                Layout.preferredWidth: 2 * content.unit
                value: root.taxableCompact
                caption: "Taxable"
            }
            HubDataCell {
                objectName: root.objectName + ".tax"
                visible: root.showTaxDetails
                Layout.preferredWidth: 2 * content.unit
                value: root.taxCompact
                caption: "GST / Tax"
            }
            HubDataCell {
                objectName: root.objectName + ".total"
                Layout.preferredWidth: 2 * content.unit
                value: root.formattedTotal
                caption: "Invoice total"
                emphasised: true
            }
            HubDataCell {
                objectName: root.objectName + ".payment"
                visible: root.showPaymentDetails
                Layout.preferredWidth: 2 * content.unit
                value: root.hasBalance ? root.formattedDue : root.paidCompact
                caption: root.hasBalance ? qsTranslate("AppTranslations", "Balance due") : qsTranslate("AppTranslations", "Paid")
                alert: root.hasBalance
            }
            StatusPill {
                id: status
                objectName: root.objectName + ".status"
                code: root.statusCode
                text: root.statusLabel
            }
            ToolButton {
                id: pdf
                objectName: root.objectName + ".pdf"
                Accessible.name: qsTranslate("AppTranslations", "View PDF")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "View PDF")
                contentItem: NavIcon { name: "pdf_file"; size: 20; color: InvoiceColors.danger }
                onClicked: root.actions.openPdf(root.invoice)
            }
            AppMenuButton {
                id: menu
                objectName: root.objectName + ".menu"
                tooltip: qsTranslate("AppTranslations", "More actions")
                sheetTitle: root.invoiceNumber
                itemBuilder: function() { return root.actions.hubInvoiceMenu(false) }
                onSelected: (value) => root.menuChosen(value, root.invoice)
            }
        }
    }
}
