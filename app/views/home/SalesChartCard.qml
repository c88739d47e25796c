import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Sales Performance": the seven days' sales, oldest at the left, today at the right.
AppCard {
    id: root
    objectName: "home.chartCard"

    required property HomeDashboard dashboard

    padding: 20

    ColumnLayout {
        width: root.availableWidth
        spacing: 16
        CardHeading {
            Layout.fillWidth: true
            iconName: "show_chart"
            title: qsTranslate("AppTranslations", "Sales Performance")
            subtitle: qsTranslate("AppTranslations", "Last 7 days daily revenue")
        }
        SalesChart {
            objectName: "home.chart"
            Layout.fillWidth: true
            Layout.preferredHeight: 240 * Sizing.heightFactor
            values: root.dashboard.salesPoints
            lineColor: "#F06A32"
            formatValue: (v) => HomeDashboard.pointText(v)
        }
    }
}
