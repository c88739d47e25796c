import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The profit and loss statement of all time or of a picked range; it follows the documents, the
// purchase invoices and the expenses while it is open.
NavScreen {
    id: root

    screenName: "ProfitLossView"
    currentKey: "pnl"
    title: qsTranslate("AppTranslations", "Profit & Loss")

    readonly property alias screen: pnl
    readonly property bool mobile: ResponsiveLayout.mobile

    ProfitLossScreen { id: pnl }

    DateRangePickerDialog {
        id: rangePicker
        objectName: "pnl.rangePicker"
        firstDate: pnl.firstDate
        lastDate: pnl.lastDate
        today: pnl.lastDate
        onFinished: (range) => { if (range) pnl.pickRange(range.start, range.end) }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * column.y
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: (root.mobile ? 16 : 24) * Sizing.widthFactor
            y: x
            width: parent.width - 2 * x
            spacing: 16

            ReportHeader {
                Layout.fillWidth: true
                title: root.mobile ? qsTranslate("AppTranslations", "Profit & Loss")
                                   : qsTranslate("AppTranslations", "Profit & Loss Statement")
                subtitle: qsTranslate("AppTranslations", "Financial overview of your business")

                ReportChip {
                    objectName: "pnl.range"
                    iconName: "date_range"
                    iconColor: pnl.hasRange ? "#16A34A" : MyApp.theme.textMuted
                    text: pnl.hasRange ? pnl.rangeText : qsTranslate("AppTranslations", "All Time")
                    onClicked: rangePicker.openWith(pnl.rangeStart, pnl.rangeEnd)
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: root.mobile ? 1 : 3
                rowSpacing: 12
                columnSpacing: 12
                PnlSummaryCard {
                    objectName: "pnl.revenue"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "Revenue")
                    accent: "#16A34A"
                    iconName: "trending_up"
                    amount: pnl.revenueText
                }
                PnlSummaryCard {
                    objectName: "pnl.purchases"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "Purchases")
                    accent: "#F06A32"
                    iconName: "shopping_cart"
                    amount: pnl.purchasesText
                }
                PnlSummaryCard {
                    objectName: "pnl.expenses"
                    Layout.fillWidth: true
                    title: qsTranslate("AppTranslations", "Expenses")
                    accent: "#DC2626"
                    iconName: "money_off"
                    amount: pnl.expensesText
                }
            }

            AppCard {
                Layout.fillWidth: true
                padding: 16
                ColumnLayout {
                    width: parent.width
                    spacing: 10
                    Label {
                        text: qsTranslate("AppTranslations", "Profit & Loss Breakdown")
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        color: MyApp.theme.onSurface
                    }
                    Repeater {
                        model: pnl.lines
                        delegate: ColumnLayout {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            spacing: 10
                            Rectangle {
                                Layout.fillWidth: true
                                visible: parent.index > 0
                                implicitHeight: parent.index === 4 ? 2 : 1
                                color: MyApp.theme.outline
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                Label {
                                    Layout.fillWidth: true
                                    text: qsTranslate("AppTranslations", parent.parent.modelData.label)
                                    font.pixelSize: parent.parent.modelData.large ? 17 : 14
                                    font.weight: parent.parent.modelData.bold ? Font.Bold : Font.Normal
                                    color: MyApp.theme.onSurface
                                    elide: Text.ElideRight
                                }
                                Label {
                                    objectName: "pnl.line" + parent.parent.index
                                    text: parent.parent.modelData.value
                                    font.pixelSize: parent.parent.modelData.large ? 18 : 14
                                    font.weight: parent.parent.modelData.bold ? Font.Bold : Font.DemiBold
                                    color: parent.parent.modelData.color
                                }
                            }
                        }
                    }
                }
            }

            AppCard {
                Layout.fillWidth: true
                padding: 16
                GridLayout {
                    width: parent.width
                    columns: root.mobile ? 1 : 3
                    rowSpacing: 12
                    columnSpacing: 12
                    Repeater {
                        model: pnl.metrics
                        delegate: ColumnLayout {
                            required property var modelData
                            required property int index
                            Layout.fillWidth: true
                            spacing: 4
                            Label {
                                text: qsTranslate("AppTranslations", parent.modelData.label)
                                font: MyApp.theme.bodyMedium
                                color: MyApp.theme.textMuted
                            }
                            Label {
                                objectName: "pnl.metric" + parent.index
                                text: parent.modelData.value
                                font.pixelSize: 22
                                font.weight: Font.Bold
                                color: parent.modelData.color
                            }
                        }
                    }
                }
            }
        }
    }
}
