import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Item Details": a table of the lines on wide windows, one entry per line on phones.
AppCard {
    id: root

    property var lines: null
    property string countText: ""
    property bool mobile: false

    ColumnLayout {
        width: root.availableWidth
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            Label {
                Layout.fillWidth: true
                text: qsTranslate("AppTranslations", "Item Details")
                font.pixelSize: 16
                font.weight: Font.Bold
                color: InvoiceColors.ink
            }
            Label {
                objectName: "review.lineCount"
                text: root.countText
                font.pixelSize: 13
                color: InvoiceColors.muted
            }
        }
        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }

        // Wide: a table with a shaded header row; columns 3 : 1 : 1.2 : 1 : 1 : 1.5.
        Rectangle {
            visible: !root.mobile
            Layout.fillWidth: true
            implicitHeight: 36
            radius: 6
            color: InvoiceColors.fill
            ReviewTableRow {
                anchors.fill: parent
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                header: true
                cells: [qsTranslate("AppTranslations", "Description"), qsTranslate("AppTranslations", "Qty"),
                        qsTranslate("AppTranslations", "Rate"), qsTranslate("AppTranslations", "GST"),
                        qsTranslate("AppTranslations", "Cess"), qsTranslate("AppTranslations", "Amount")]
            }
        }
        Repeater {
            model: root.lines
            delegate: Loader {
                id: line
                required property int index
                required property string name
                required property string hsnLine
                required property string quantityText
                required property string rateText
                required property string gstText
                required property string cessText
                required property string amountText
                required property string quantityLine
                required property string gstLine
                required property bool hasCess
                required property string cessLine
                Layout.fillWidth: true
                sourceComponent: root.mobile ? mobileLine : wideLine

                Component {
                    id: wideLine
                    ColumnLayout {
                        spacing: 0
                        ReviewTableRow {
                            objectName: "review.line" + line.index
                            Layout.fillWidth: true
                            Layout.leftMargin: 10
                            Layout.rightMargin: 10
                            implicitHeight: 48
                            cells: [line.name, line.quantityText, line.rateText, line.gstText, line.cessText, line.amountText]
                            subline: line.hsnLine
                        }
                        Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: InvoiceColors.border }
                    }
                }
                Component {
                    id: mobileLine
                    ColumnLayout {
                        objectName: "review.line" + line.index
                        spacing: 4
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                Layout.fillWidth: true
                                text: line.name
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                color: InvoiceColors.ink
                                elide: Text.ElideRight
                            }
                            Label {
                                text: line.amountText
                                font.pixelSize: 14
                                font.weight: Font.Bold
                                color: MyApp.theme.primary
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            Label {
                                objectName: "review.line" + line.index + ".qty"
                                Layout.fillWidth: true
                                text: line.quantityLine
                                font.pixelSize: 12
                                color: InvoiceColors.muted
                                elide: Text.ElideRight
                            }
                            Label {
                                text: line.gstLine
                                font.pixelSize: 12
                                color: InvoiceColors.muted
                            }
                        }
                        Label {
                            visible: line.hasCess
                            text: line.cessLine
                            font.pixelSize: 12
                            color: InvoiceColors.accent
                        }
                        Rectangle { Layout.fillWidth: true; Layout.topMargin: 6; implicitHeight: 1; color: InvoiceColors.border }
                    }
                }
            }
        }
    }
}
