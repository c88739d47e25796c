import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The home screen of the route "/home". From 600 wide the dashboard beside the sidebar; narrower the
// mobile home: four tabs (Home, Invoices, Customers, More) under a bottom bar with New Invoice in its
// middle. Every tab stays made while another shows, so each keeps its scroll and search.
NavScreen {
    id: root

    HomeNav { id: nav }

    screenName: "HomeView"
    currentKey: "home"
    title: tab === 3 ? qsTranslate("AppTranslations", "More")
         : tab === 1 ? qsTranslate("AppTranslations", "Invoices")
         : tab === 2 ? qsTranslate("AppTranslations", "Customers")
         : qsTranslate("AppTranslations", "Home")

    readonly property alias dashboard: homeDashboard
    // The mobile shell's state: the tab, and what makes the embedded lists anew.
    property int tab: 0
    property string invoicesFilter: "ALL"
    property int invoicesGeneration: 0
    property bool openAddCustomer: false
    property int customersGeneration: 0

    function openInvoicesFiltered() {
        invoicesFilter = "DUE"
        ++invoicesGeneration
        tab = 1
    }
    function openCustomers() { tab = 2 }
    function openAddCustomerTab() {
        openAddCustomer = true
        ++customersGeneration
        tab = 2
    }

    // The first home screen builds the update controller, which checks for a newer release.
    Component.onCompleted: AppServices.updateController()

    HomeDashboard { id: homeDashboard }

    footer: HomeTabBar {
        visible: root.narrow
        height: visible ? implicitHeight : 0
        currentTab: root.tab
        onTabSelected: (index) => root.tab = index
        onNewInvoice: nav.open("NewInvoiceView")
    }

    Loader {
        objectName: "home.wide"
        anchors.fill: parent
        active: !root.narrow
        visible: active
        sourceComponent: HomeBody { dashboard: homeDashboard }
    }

    Item {
        objectName: "home.shell"
        anchors.fill: parent
        visible: root.narrow

        Loader {
            anchors.fill: parent
            active: root.narrow
            visible: root.tab === 0
            sourceComponent: MobileHome {
                dashboard: homeDashboard
                onOpenDueInvoices: root.openInvoicesFiltered()
                onOpenAddCustomer: root.openAddCustomerTab()
                onOpenCustomers: root.openCustomers()
            }
        }
        // Made on first showing, and afresh whenever its generation moves on.
        Loader {
            id: invoicesTab
            objectName: "home.invoicesTab"
            property string identity: "invoices-tab-" + root.invoicesGeneration
            anchors.fill: parent
            visible: root.tab === 1
            active: root.narrow && (root.tab === 1 || item !== null)
            onIdentityChanged: if (active) { active = false; active = Qt.binding(() => root.narrow && (root.tab === 1 || item !== null)) }
            sourceComponent: InvoicesListView { embedded: true; initialStatusFilter: root.invoicesFilter }
        }
        Loader {
            id: customersTab
            objectName: "home.customersTab"
            property string identity: "customer-tab-" + root.customersGeneration
            anchors.fill: parent
            visible: root.tab === 2
            active: root.narrow && (root.tab === 2 || item !== null)
            onIdentityChanged: if (active) { active = false; active = Qt.binding(() => root.narrow && (root.tab === 2 || item !== null)) }
            sourceComponent: CustomerView { embedded: true; openAddDialog: root.openAddCustomer }
        }
        Loader {
            anchors.fill: parent
            active: root.narrow && (root.tab === 3 || item !== null)
            visible: root.tab === 3
            sourceComponent: MoreMenuView { showsHeader: false }
        }
    }
}
