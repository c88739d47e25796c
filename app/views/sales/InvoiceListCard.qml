import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One document of the invoices list on a phone: number, status and actions, the customer and date,
// the total and, while one is due, the balance. A tap opens its review.
AbstractButton {
    id: root

    required property int index
    required property var invoice
    required property string invoiceNumber
    required property string customerLabel
    required property string cardDateText
    required property string formattedTotal
    required property string formattedDue
    required property bool hasBalance
    required property string statusCode
    required property string statusLabel
    property DocumentActions actions: null
    // On the sales hub a card offers only the PDF and the deletion.
    property bool hubMenu: false

    signal menuChosen(string value, var invoice)

    objectName: "invoicesList.card" + index
    implicitHeight: column.implicitHeight + 20
    Accessible.name: invoiceNumber
    onClicked: actions.openReview(invoice)

    background: Rectangle {
        radius: 12
        color: "#FFFFFF"
        border.color: InvoiceColors.border
    }

    contentItem: Item {
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 4
            anchors.topMargin: 8
            anchors.bottomMargin: 12
            spacing: 4
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                Label {
                    objectName: root.objectName + ".number"
                    Layout.fillWidth: true
                    text: root.invoiceNumber
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: InvoiceColors.ink
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                StatusPill {
                    objectName: root.objectName + ".status"
                    code: root.statusCode
                    text: root.statusLabel
                }
                AppMenuButton {
                    objectName: root.objectName + ".menu"
                    tooltip: qsTranslate("AppTranslations", "More actions")
                    sheetTitle: root.invoiceNumber
                    sheetSubtitle: root.hubMenu ? root.customerLabel + " • " + root.formattedTotal
                        : root.actions.senderRevision >= 0 ? root.actions.rowSheetSubtitle(root.invoice) : ""
                    quickActions: !root.hubMenu && root.actions.senderRevision >= 0 ? root.actions.rowQuickActions(root.invoice) : []
                    itemBuilder: function() {
                        return root.hubMenu ? root.actions.hubInvoiceMenu(true) : root.actions.rowMenu(root.invoice)
                    }
                    onSelected: (value) => root.menuChosen(value, root.invoice)
                }
            }
            Label {
                Layout.fillWidth: true
                text: root.customerLabel
                font.pixelSize: 13
                color: InvoiceColors.ink
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: root.cardDateText
                font.pixelSize: 12
                color: InvoiceColors.muted
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.rightMargin: 10
                Label {
                    objectName: root.objectName + ".total"
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Total ") + root.formattedTotal
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                    elide: Text.ElideRight
                }
                Label {
                    objectName: root.objectName + ".due"
                    visible: root.hasBalance
                    text: qsTranslate("AppTranslations", "Due ") + root.formattedDue
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: InvoiceColors.danger
                }
            }
        }
    }
}
