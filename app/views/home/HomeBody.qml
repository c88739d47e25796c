import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The wide home screen: the banner, then quick actions, figures, chart and recent documents (side by
// side from 1200 wide), the stock overview and the alerts, in one column that always scrolls.
Flickable {
    id: root
    objectName: "home.body"

    required property HomeDashboard dashboard
    readonly property bool desktop: ResponsiveLayout.desktop

    contentWidth: width
    contentHeight: banner.height + column.implicitHeight + 48
    boundsBehavior: Flickable.StopAtBounds
    flickableDirection: Flickable.VerticalFlick
    clip: true
    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    DashboardBanner {
        id: banner
        width: root.width
        dashboard: root.dashboard
    }

    ColumnLayout {
        id: column
        x: 24
        y: banner.height + 24
        width: root.width - 48
        spacing: 20

        HomeQuickActions {
            Layout.fillWidth: true
            dashboard: root.dashboard
        }
        KpiSection {
            Layout.fillWidth: true
            dashboard: root.dashboard
        }
        GridLayout {
            objectName: "home.chartRow"
            Layout.fillWidth: true
            columns: root.desktop ? 2 : 1
            columnSpacing: 20
            rowSpacing: 20
            SalesChartCard {
                Layout.preferredWidth: root.desktop ? (column.width - 20) * 2 / 3 : column.width
                Layout.alignment: Qt.AlignTop
                dashboard: root.dashboard
            }
            RecentInvoicesCard {
                Layout.preferredWidth: root.desktop ? (column.width - 20) / 3 : column.width
                Layout.alignment: Qt.AlignTop
                dashboard: root.dashboard
            }
        }
        StockOverview {
            Layout.fillWidth: true
            dashboard: root.dashboard
        }
        AlertsSection {
            Layout.fillWidth: true
            dashboard: root.dashboard
        }
    }
}
