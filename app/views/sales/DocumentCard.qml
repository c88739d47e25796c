import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// One document of a list of one type: the type's tile, number, customer and date, the total (not for
// challans) and its actions: convert where offered, the PDF, the form, and "Delete" in the menu. On a
// phone every action is in the menu. A tap elsewhere opens its review.
AbstractButton {
    id: root

    required property int index
    required property var invoice
    required property string invoiceNumber
    required property string customerLabel
    required property string customerDateLine
    required property string totalLine
    required property bool convertible
    property DocumentActions actions: null
    property string prefix: "documentsList"
    property string iconName: "description"
    property color accent: InvoiceColors.navy
    property bool showsTotal: true
    property bool offersConvert: false
    // Wide cards only: 4 above and below the content instead of 10.
    property bool dense: false
    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property bool canConvert: offersConvert && convertible

    signal menuChosen(string value, var invoice)

    objectName: prefix + ".card" + index
    implicitHeight: content.implicitHeight + (dense && !mobile ? 8 : 20)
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
            anchors.leftMargin: 12
            anchors.rightMargin: 4
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                radius: 10
                color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.10)
                NavIcon {
                    anchors.centerIn: parent
                    name: root.iconName
                    size: 20
                    color: root.accent
                }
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
                    Layout.fillWidth: true
                    text: root.customerDateLine
                    font.pixelSize: 13
                    color: InvoiceColors.muted
                    elide: Text.ElideRight
                }
                Label {
                    objectName: root.objectName + ".total"
                    visible: root.showsTotal
                    Layout.fillWidth: true
                    text: root.totalLine
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: InvoiceColors.ink
                    elide: Text.ElideRight
                }
            }
            ToolButton {
                objectName: root.objectName + ".convert"
                visible: !root.mobile && root.canConvert
                Accessible.name: qsTranslate("AppTranslations", "Convert to Invoice")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Convert to Invoice")
                contentItem: NavIcon { name: "receipt_long"; size: 20; color: InvoiceColors.green }
                onClicked: root.menuChosen("convert", root.invoice)
            }
            ToolButton {
                objectName: root.objectName + ".pdf"
                visible: !root.mobile
                Accessible.name: qsTranslate("AppTranslations", "View PDF")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "View PDF")
                contentItem: NavIcon { name: "pdf_file"; size: 20; color: InvoiceColors.danger }
                onClicked: root.menuChosen("pdf", root.invoice)
            }
            ToolButton {
                objectName: root.objectName + ".edit"
                visible: !root.mobile
                Accessible.name: qsTranslate("AppTranslations", "Edit")
                ToolTip.visible: hovered
                ToolTip.text: qsTranslate("AppTranslations", "Edit")
                contentItem: NavIcon { name: "edit"; size: 20; color: root.accent }
                onClicked: root.menuChosen("edit", root.invoice)
            }
            AppMenuButton {
                objectName: root.objectName + ".menu"
                tooltip: qsTranslate("AppTranslations", "More actions")
                sheetTitle: root.invoiceNumber
                sheetSubtitle: root.invoice ? root.invoice.customerName : ""
                itemBuilder: function() { return root.actions.documentMenu(root.invoice, root.mobile, root.offersConvert) }
                onSelected: (value) => root.menuChosen(value, root.invoice)
            }
        }
    }
}
