import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The header of the New Invoice screen: step pills on mobile; title, draft number, metrics and
// "Clear Items" on wide windows.
Item {
    id: root

    required property NewInvoiceController controller
    readonly property bool _mobile: ResponsiveLayout.mobile

    implicitHeight: _mobile ? pills.implicitHeight : wide.implicitHeight

    Flow {
        id: pills
        objectName: "newInvoice.steps"
        visible: root._mobile
        width: root.width
        spacing: 8
        StepPill {
            objectName: "newInvoice.step1"
            step: "1"
            label: qsTranslate("AppTranslations", "Bill to")
            done: root.controller.customerChosen
        }
        StepPill {
            objectName: "newInvoice.step2"
            step: "2"
            label: qsTranslate("AppTranslations", "Add items")
            done: root.controller.hasLines
        }
        StepPill {
            objectName: "newInvoice.step3"
            step: "3"
            label: qsTranslate("AppTranslations", "Review")
            done: root.controller.ready
        }
    }

    // The metrics stand at the end of the title's row when both fit, else on a row of their own below it.
    readonly property real _metricsWidth: metricCustomer.implicitWidth + metricItems.implicitWidth
                                          + metricTotal.implicitWidth + clearItems.implicitWidth + 3 * metrics.spacing
    readonly property bool _twoRows: titleBlock.implicitWidth + wide.columnSpacing + _metricsWidth > width

    GridLayout {
        id: wide
        visible: !root._mobile
        width: root.width
        columns: root._twoRows ? 1 : 2
        columnSpacing: 16
        rowSpacing: 10

        ColumnLayout {
            id: titleBlock
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2
            Label {
                objectName: "newInvoice.title"
                text: qsTranslate("AppTranslations", "New Invoice")
                font.pixelSize: 26
                font.weight: Font.Bold
                color: InvoiceColors.ink
            }
            Label {
                objectName: "newInvoice.draftNumber"
                text: root.controller.draftNumberText
                font.pixelSize: 13
                color: InvoiceColors.muted
            }
        }

        Flow {
            id: metrics
            Layout.fillWidth: root._twoRows
            Layout.preferredWidth: root._twoRows ? -1 : root._metricsWidth
            Layout.alignment: root._twoRows ? Qt.AlignLeft : (Qt.AlignRight | Qt.AlignVCenter)
            spacing: 8

            HeaderMetric {
                id: metricCustomer
                objectName: "newInvoice.metricCustomer"
                icon: "person_pin"
                label: root.controller.customerMetricText
                active: root.controller.customerChosen
            }
            HeaderMetric {
                id: metricItems
                objectName: "newInvoice.metricItems"
                icon: "boxes"
                label: root.controller.itemCountText
                active: root.controller.hasLines
            }
            HeaderMetric {
                id: metricTotal
                objectName: "newInvoice.metricTotal"
                icon: "money"
                label: root.controller.grandTotalText
                active: root.controller.totalActive
            }
            InvoiceButton {
                id: clearItems
                objectName: "newInvoice.clearItems"
                text: qsTranslate("AppTranslations", "Clear Items")
                iconName: "refresh"
                outlined: true
                implicitHeight: 36
                enabled: root.controller.hasLines
                onClicked: root.controller.clearItems()
            }
        }
    }
}
