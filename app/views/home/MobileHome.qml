import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The Home tab of the mobile home: greeting and business, money to collect and this month's sales,
// eight shortcuts, the oldest unpaid invoices and the low-stock strip.
Flickable {
    id: root

    HomeNav { id: nav }
    objectName: "home.mobile"

    required property HomeDashboard dashboard
    signal openDueInvoices()
    signal openAddCustomer()
    signal openCustomers()

    contentWidth: width
    contentHeight: column.implicitHeight + 24
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        width: root.width
        spacing: 14

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: head.implicitHeight + 36
            color: "#0F172A"
            ColumnLayout {
                id: head
                x: 16
                y: 18
                width: parent.width - 32
                spacing: 4
                Label {
                    objectName: "home.mobile.greeting"
                    Layout.fillWidth: true
                    text: Tr.fill(qsTranslate("AppTranslations", "Hi, @name 👋"),
                                  {name: root.dashboard.userName !== "" ? root.dashboard.userName
                                                                        : qsTranslate("AppTranslations", "there")})
                    font.pixelSize: 20
                    font.weight: Font.Bold
                    color: "white"
                    elide: Text.ElideRight
                }
                Label {
                    objectName: "home.mobile.business"
                    Layout.fillWidth: true
                    text: root.dashboard.businessName !== "" ? root.dashboard.businessName
                                                             : qsTranslate("AppTranslations", "Your business")
                    color: "#94A3B8"
                    elide: Text.ElideRight
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    spacing: 10
                    MoneyCard {
                        objectName: "home.mobile.toCollect"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        iconName: "wallet"
                        caption: qsTranslate("AppTranslations", "TO COLLECT")
                        amount: root.dashboard.toCollectText
                        // Only English adds a plural ending; the other tables write the word once.
                        subtitle: root.dashboard.unpaidCount > 0
                                  ? Tr.fill(qsTranslate("AppTranslations", "@unpaid bill@value pending"),
                                            {unpaid: root.dashboard.unpaidCount, value: root.dashboard.unpaidCount !== 1 && LanguageService.currentCode === "en" ? "s" : ""})
                                  : qsTranslate("AppTranslations", "All bills paid")
                        highlighted: root.dashboard.unpaidCount > 0
                        enabled: highlighted
                        onClicked: root.openDueInvoices()
                    }
                    MoneyCard {
                        objectName: "home.mobile.thisMonth"
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.fillHeight: true
                        iconName: "trending_up"
                        caption: qsTranslate("AppTranslations", "THIS MONTH")
                        amount: root.dashboard.thisMonthText
                        subtitle: Tr.fill(qsTranslate("AppTranslations", "@count invoice(s)"), {count: root.dashboard.thisMonthCount})
                        enabled: false
                    }
                }
            }
        }

        AppCard {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            padding: 12
            GridLayout {
                width: parent.width
                columns: 4
                rowSpacing: 12
                columnSpacing: 6
                MobileAction { objectName: "home.mobile.newInvoice"; iconName: "receipt_long"; accent: "#F06A32"; label: qsTranslate("AppTranslations", "New Invoice"); onClicked: nav.open("NewInvoiceView") }
                MobileAction { objectName: "home.mobile.addCustomer"; iconName: "people"; accent: "#2563EB"; label: qsTranslate("AppTranslations", "Add Customer"); onClicked: root.openAddCustomer() }
                MobileAction { objectName: "home.mobile.addItem"; iconName: "inventory"; accent: "#7C3AED"; label: qsTranslate("AppTranslations", "Add Item"); onClicked: nav.open("ItemsView", {openAddDialog: true}) }
                MobileAction { objectName: "home.mobile.addStock"; iconName: "add_circle"; accent: "#0891B2"; label: qsTranslate("AppTranslations", "Add Stock"); onClicked: nav.addStock() }
                MobileAction { objectName: "home.mobile.addSupplier"; iconName: "local_shipping"; accent: "#0D9488"; label: qsTranslate("AppTranslations", "Add Supplier"); onClicked: nav.open("SupplierView", {openAddDialog: true}) }
                MobileAction { objectName: "home.mobile.customers"; iconName: "people"; accent: "#4F46E5"; label: qsTranslate("AppTranslations", "Customers"); onClicked: root.openCustomers() }
                MobileAction {
                    objectName: "home.mobile.collect"; iconName: "currency_rupee"; accent: "#DC2626"
                    label: qsTranslate("AppTranslations", "Collect")
                    badge: root.dashboard.unpaidCount > 0 ? String(root.dashboard.unpaidCount) : ""
                    badgeColor: "#DC2626"
                    onClicked: root.openDueInvoices()
                }
                MobileAction {
                    objectName: "home.mobile.stock"; iconName: "inventory"; accent: "#EB5C10"
                    label: qsTranslate("AppTranslations", "Stock")
                    badge: root.dashboard.lowStockCount > 0 ? String(root.dashboard.lowStockCount) : ""
                    badgeColor: "#EB5C10"
                    onClicked: nav.open("ItemsView", {openAddDialog: false})
                }
            }
        }

        AppCard {
            objectName: "home.mobile.collectCard"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            padding: 14
            ColumnLayout {
                width: parent.width
                spacing: 10
                CardHeading {
                    Layout.fillWidth: true
                    iconName: "receipt"
                    title: qsTranslate("AppTranslations", "Money to collect")
                    Button {
                        objectName: "home.mobile.viewAll"
                        visible: root.dashboard.unpaidCount > 0
                        flat: true
                        text: qsTranslate("AppTranslations", "View all")
                        onClicked: root.openDueInvoices()
                    }
                }
                ColumnLayout {
                    objectName: "home.mobile.allPaid"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.dashboard.unpaidCount === 0
                    NavIcon { Layout.alignment: Qt.AlignHCenter; name: "check_circle"; color: "#16A34A"; size: 32 }
                    Label { text: qsTranslate("AppTranslations", "Everything is paid up"); color: MyApp.theme.textMuted }
                }
                Repeater {
                    model: root.dashboard.collectRows
                    delegate: CollectRow {
                        Layout.fillWidth: true
                        dashboard: root.dashboard
                    }
                }
                Label {
                    objectName: "home.mobile.morePending"
                    Layout.alignment: Qt.AlignHCenter
                    visible: root.dashboard.unpaidCount > 4
                    text: Tr.fill(qsTranslate("AppTranslations", "+@value more pending"), {value: root.dashboard.unpaidCount - 4})
                    color: "#F06A32"
                    font.weight: Font.DemiBold
                    TapHandler { onTapped: root.openDueInvoices() }
                }
            }
        }

        AbstractButton {
            objectName: "home.mobile.lowStock"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            visible: root.dashboard.lowStockCount > 0
            padding: 14
            onClicked: nav.open("ItemsView", {openAddDialog: false})
            background: Rectangle { radius: 12; color: "#FEF3C7"; border.color: "#FCD34D" }
            contentItem: RowLayout {
                spacing: 10
                NavIcon { name: "warning"; color: "#B45309"; size: 20 }
                Label {
                    objectName: "home.mobile.lowStock.text"
                    Layout.fillWidth: true
                    text: root.dashboard.lowStockCount === 1
                          ? qsTranslate("AppTranslations", "1 item running low on stock")
                          : Tr.fill(qsTranslate("AppTranslations", "@low items running low on stock"), {low: root.dashboard.lowStockCount})
                    color: "#92400E"
                    wrapMode: Text.WordWrap
                }
                NavIcon { name: "chevron_right"; color: "#B45309"; size: 18 }
            }
        }
    }
}
