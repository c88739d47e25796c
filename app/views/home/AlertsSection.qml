import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// Items at their reorder level and overdue invoices, side by side; nothing at all when there are none.
ColumnLayout {
    id: root
    objectName: "home.alerts"

    required property HomeDashboard dashboard
    readonly property bool hasLow: dashboard.lowStockCount > 0
    readonly property bool hasOverdue: dashboard.overdueCount > 0

    visible: hasLow || hasOverdue
    spacing: 12

    RowLayout {
        spacing: 8
        NavIcon { name: "notifications"; color: "#F06A32"; size: 20 }
        Label {
            text: qsTranslate("AppTranslations", "Alerts & Notifications")
            font.pixelSize: 16
            font.weight: Font.Bold
            color: MyApp.theme.onSurface
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 14

        AlertCard {
            objectName: "home.alerts.low"
            visible: root.hasLow
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            accent: "#D97706"
            iconName: "warning"
            title: qsTranslate("AppTranslations", "Low Stock")
            subtitle: Tr.fill(qsTranslate("AppTranslations", "@items items need attention"), {items: root.dashboard.lowStockCount})
            rows: root.dashboard.lowStockRows.map((r) => ({
                title: r.name, detail: "", pill: r.left + qsTranslate("AppTranslations", " left")
            }))
            more: root.dashboard.lowStockCount > 5
                  ? Tr.fill(qsTranslate("AppTranslations", "+@value more items"), {value: root.dashboard.lowStockCount - 5}) : ""
        }
        AlertCard {
            objectName: "home.alerts.overdue"
            visible: root.hasOverdue
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            accent: "#DC2626"
            iconName: "schedule"
            title: qsTranslate("AppTranslations", "Overdue")
            subtitle: Tr.fill(qsTranslate("AppTranslations", "@invoices invoices past due"), {invoices: root.dashboard.overdueCount})
            rows: root.dashboard.overdueRows.map((r) => ({
                title: r.number,
                detail: r.customer === "Unknown" ? qsTranslate("AppTranslations", "Unknown") : r.customer,
                pill: r.balance,
                invoice: BulkReminderRun.available ? root.dashboard.documentAt(r.row) : undefined
            }))
            // The run outlives this card: a resize below 600 wide destroys it mid-run.
            actionText: BulkReminderRun.available ? qsTranslate("AppTranslations", "Send Reminders") : ""
            actionIcon: "send"
            onActionClicked: BulkReminderRun.start()
            more: root.dashboard.overdueCount > 5
                  ? Tr.fill(qsTranslate("AppTranslations", "+@value more"), {value: root.dashboard.overdueCount - 5}) : ""
        }
    }
}
