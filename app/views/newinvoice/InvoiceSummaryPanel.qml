import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Step 3: the grand total and tax breakdown of the draft, its date, what is missing, and the way on.
SectionPanel {
    id: root

    required property NewInvoiceController controller
    signal dateRequested()
    signal generateRequested()

    readonly property bool _mobile: ResponsiveLayout.mobile

    step: "3"
    icon: "checklist"
    title: qsTranslate("AppTranslations", "Review")
    subtitle: qsTranslate("AppTranslations", "Confirm tax, total and payment before saving.")
    compact: !_mobile

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: totalBox.implicitHeight + 28
        radius: 12
        color: InvoiceColors.accentTint
        ColumnLayout {
            id: totalBox
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 14 }
            spacing: 2
            Label { text: qsTranslate("AppTranslations", "Grand total"); font.pixelSize: 13; color: InvoiceColors.muted }
            Label {
                objectName: "newInvoice.summaryTotal"
                text: root.controller.grandTotalText
                font.pixelSize: 30
                font.weight: Font.Bold
                color: MyApp.theme.primary
            }
            Label {
                objectName: "newInvoice.summaryCount"
                Layout.fillWidth: true
                text: root.controller.summaryCountText
                font.pixelSize: 12
                color: InvoiceColors.muted
                elide: Text.ElideRight
            }
        }
    }

    AbstractButton {
        id: dateRow
        objectName: "newInvoice.dateRow"
        Layout.fillWidth: true
        implicitHeight: 52
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTranslate("AppTranslations", "Invoice date") + " " + root.controller.invoiceDateText
        onClicked: root.dateRequested()
        background: Rectangle {
            radius: 10
            color: dateRow.hovered ? InvoiceColors.fill : "#FFFFFF"
            border.color: InvoiceColors.border
        }
        contentItem: RowLayout {
            spacing: 10
            InvoiceIcon { Layout.leftMargin: 12; name: "calendar"; color: InvoiceColors.muted; size: 18 }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Invoice date")
                font.pixelSize: 13
                color: InvoiceColors.muted
            }
            Label {
                objectName: "newInvoice.dateText"
                text: root.controller.invoiceDateText
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: InvoiceColors.ink
            }
            InvoiceIcon { Layout.rightMargin: 12; name: "edit"; color: InvoiceColors.muted; size: 16 }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: 8
        ReadyRow {
            objectName: "newInvoice.checkCustomer"
            Layout.fillWidth: true
            ready: root.controller.customerChosen
            label: root.controller.customerCheckText
        }
        ReadyRow {
            objectName: "newInvoice.checkLines"
            Layout.fillWidth: true
            ready: root.controller.hasLines
            label: root.controller.linesCheckText
        }
    }

    ColumnLayout {
        objectName: "newInvoice.summaryRows"
        Layout.fillWidth: true
        spacing: 8
        Repeater {
            model: root.controller.summaryRows
            SummaryRow {
                required property var modelData
                required property int index
                objectName: "newInvoice.summaryRow" + index
                Layout.fillWidth: true
                label: modelData.label
                value: modelData.value
                highlight: modelData.highlight
                small: modelData.small
            }
        }
    }

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }

    InvoiceButton {
        objectName: "newInvoice.preview"
        Layout.fillWidth: true
        outlined: true
        text: qsTranslate("AppTranslations", "Preview Invoice")
        iconName: "eye"
        enabled: root.controller.ready
        onClicked: root.controller.openPreview()
    }

    InvoiceButton {
        objectName: "newInvoice.generateInvoice"
        visible: !root._mobile
        Layout.fillWidth: true
        implicitHeight: 48
        text: qsTranslate("AppTranslations", "Generate Invoice")
        iconName: "receipt"
        fill: InvoiceColors.green
        enabled: root.controller.canGenerate
        onClicked: root.generateRequested()
    }

    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: qsTranslate("AppTranslations", "Saving will update inventory and open the invoice preview.")
        font.pixelSize: 11
        color: InvoiceColors.muted
        wrapMode: Text.WordWrap
    }
}
