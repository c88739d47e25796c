import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The four figure cards: four to a row from 900 wide, else two.
Item {
    id: root
    objectName: "home.kpis"

    required property HomeDashboard dashboard
    readonly property int columns: width >= 900 ? 4 : 2
    readonly property real cardWidth: (width - 14 * (columns - 1)) / columns
    readonly property real ratio: columns === 4 ? 1.7 : Math.max(0.8, Math.min(1.6, ((width - 14) / 2) / 152))

    implicitHeight: grid.implicitHeight

    readonly property var _periodLabels: ({
        "Today": qsTranslate("AppTranslations", "Today"),
        "Weekly": qsTranslate("AppTranslations", "Weekly"),
        "Monthly": qsTranslate("AppTranslations", "Monthly")
    })

    Flow {
        id: grid
        width: root.width
        spacing: 14
        KpiCard {
            objectName: "home.kpi.revenue"
            width: root.cardWidth
            height: root.cardWidth / root.ratio
            label: qsTranslate("AppTranslations", "Total Revenue")
            value: root.dashboard.revenueText
            iconName: "wallet"
            trend: root.dashboard.trendText
            positive: root.dashboard.trendUp
        }
        KpiCard {
            objectName: "home.kpi.invoices"
            width: root.cardWidth
            height: root.cardWidth / root.ratio
            label: qsTranslate("AppTranslations", "Invoices")
            value: root.dashboard.periodCount
            iconName: "receipt"
            trend: root._periodLabels[root.dashboard.period] || root.dashboard.period
        }
        KpiCard {
            objectName: "home.kpi.customers"
            width: root.cardWidth
            height: root.cardWidth / root.ratio
            label: qsTranslate("AppTranslations", "Customers")
            value: root.dashboard.customerCount
            iconName: "people"
            trend: qsTranslate("AppTranslations", "Total active")
        }
        KpiCard {
            objectName: "home.kpi.products"
            width: root.cardWidth
            height: root.cardWidth / root.ratio
            label: qsTranslate("AppTranslations", "Products")
            value: root.dashboard.itemCount
            iconName: "inventory"
            trend: qsTranslate("AppTranslations", "In catalogue")
        }
    }
}
