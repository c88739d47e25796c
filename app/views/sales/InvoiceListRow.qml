import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One document of the invoices list on a wide window: badge, number, customer and total, the balance
// while one is due, "View PDF", the status and the row's actions. A tap elsewhere opens its review.
AbstractButton {
    id: root

    required property int index
    required property var invoice
    required property string invoiceNumber
    required property string toLine
    required property bool hasBalance
    required property string balanceLine
    required property string statusCode
    required property string statusLabel
    property DocumentActions actions: null

    signal menuChosen(string value, var invoice)

    objectName: "invoicesList.row" + index
    implicitHeight: content.implicitHeight + 24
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
            spacing: 14

            PositionBadge {
                objectName: root.objectName + ".badge"
                text: SalesFormat.badge(root.index)
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    objectName: root.objectName + ".number"
                    Layout.fillWidth: true
                    text: root.invoiceNumber
                    font.pixelSize: 15
                    font.weight: Font.Bold
                    color: InvoiceColors.ink
                    elide: Text.ElideRight
                }
                Label {
                    objectName: root.objectName + ".to"
                    Layout.fillWidth: true
                    text: root.toLine
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                    elide: Text.ElideRight
                }
                Label {
                    objectName: root.objectName + ".balance"
                    visible: root.hasBalance
                    Layout.fillWidth: true
                    text: root.balanceLine
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: InvoiceColors.danger
                    elide: Text.ElideRight
                }
            }
            ToolButton {
                objectName: root.objectName + ".pdf"
                Accessible.name: qsTranslate("AppTranslations", "View PDF")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "View PDF")
                contentItem: NavIcon { name: "pdf_file"; size: 20; color: InvoiceColors.danger }
                onClicked: root.actions.openPdf(root.invoice)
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
                itemBuilder: function() { return root.actions.rowMenu(root.invoice) }
                onSelected: (value) => root.menuChosen(value, root.invoice)
            }
        }
    }
}
