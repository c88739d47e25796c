import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The banner at the top of the wide home screen: greeting, title, date, the period switch with New
// Invoice (beside the title on desktop, below it on tablet) and the four figures of the period.
Rectangle {
    id: root

    HomeNav { id: nav }
    objectName: "home.banner"

    required property HomeDashboard dashboard
    readonly property bool desktop: ResponsiveLayout.desktop

    implicitHeight: content.implicitHeight + 48
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: "#0F172A" }
        GradientStop { position: 1; color: "#1E293B" }
    }

    ColumnLayout {
        id: content
        x: 24
        y: 24
        width: root.width - 48
        spacing: 16

        GridLayout {
            Layout.fillWidth: true
            columns: root.desktop ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 4
                Label {
                    objectName: "home.greeting"
                    Layout.fillWidth: true
                    text: Tr.fill(qsTranslate("AppTranslations", "Welcome back, @value 👋"),
                                  {value: root.dashboard.userName !== "" ? root.dashboard.userName
                                                                         : qsTranslate("AppTranslations", "there")})
                    font: MyApp.theme.bodyLarge
                    color: "#CBD5E1"
                    elide: Text.ElideRight
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("AppTranslations", "Your business at a glance")
                    font.pixelSize: 24
                    font.weight: Font.Bold
                    color: "white"
                    wrapMode: Text.WordWrap
                }
                Label {
                    objectName: "home.date"
                    text: root.dashboard.dateText
                    font: MyApp.theme.bodyMedium
                    color: "#94A3B8"
                }
            }
            // Beside the title on desktop.
            RowLayout {
                objectName: "home.bannerControls"
                visible: root.desktop
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 12
                PeriodSelector { dashboard: root.dashboard }
                AppButton {
                    objectName: "home.newInvoice"
                    text: qsTranslate("AppTranslations", "New Invoice")
                    onClicked: nav.newInvoice()
                }
            }
        }

        // Below it on tablet, wrapping when the room is short.
        Flow {
            objectName: "home.bannerControls"
            visible: !root.desktop
            Layout.fillWidth: true
            spacing: 12
            PeriodSelector { dashboard: root.dashboard }
            AppButton {
                objectName: "home.newInvoice"
                text: qsTranslate("AppTranslations", "New Invoice")
                onClicked: nav.newInvoice()
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: 12
            HeaderStat {
                objectName: "home.stat.revenue"
                iconName: "wallet"
                label: qsTranslate("AppTranslations", "Revenue")
                value: root.dashboard.revenueText
            }
            HeaderStat {
                objectName: "home.stat.invoices"
                iconName: "receipt"
                label: qsTranslate("AppTranslations", "Invoices")
                value: root.dashboard.periodCount
            }
            HeaderStat {
                objectName: "home.stat.trend"
                iconName: root.dashboard.trendUp ? "trending_up" : "trending_down"
                label: qsTranslate("AppTranslations", "Trend")
                value: root.dashboard.trendText
            }
            HeaderStat {
                objectName: "home.stat.toCollect"
                iconName: "currency_rupee"
                label: qsTranslate("AppTranslations", "To collect")
                value: root.dashboard.toCollectText
                highlighted: root.dashboard.unpaidCount > 0
                enabled: highlighted
                onClicked: nav.dueInvoices()
            }
        }
    }
}
