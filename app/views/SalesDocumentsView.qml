import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// "Sales Documents": every sales document on the "Invoices" tab, pro-forma invoices and delivery
// challans on theirs, and "Create New" for a sales invoice, a pro-forma invoice or a challan. Each tab
// starts unfiltered: changing tab builds the page afresh.
NavScreen {
    id: root
    property int initialTab: 0

    screenName: "SalesDocumentsView"
    currentKey: "sales_documents"
    title: qsTranslate("AppTranslations", "Sales Documents")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property var tabs: [
        { label: qsTranslate("AppTranslations", "Invoices"), icon: "receipt_long", accent: InvoiceColors.accent },
        { label: qsTranslate("AppTranslations", "ProForma"), icon: "description", accent: InvoiceColors.navy },
        { label: qsTranslate("AppTranslations", "Challans"), icon: "local_shipping", accent: InvoiceColors.navy }
    ]
    readonly property color accent: tabs[tabBar.currentIndex].accent
    readonly property alias page: pages.item
    // The display options of the wide rows; they live with the screen and start all on.
    property bool compactRows: true
    property bool showTaxDetails: true
    property bool showPaymentDetails: true

    DocumentActions { id: docActions }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 16
        spacing: 8

        SalesHeader {
            objectName: "salesHub.header"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            title: root.mobile ? "" : root.title
            subtitle: root.mobile ? "" : qsTranslate("AppTranslations", "Manage invoices, proforma & delivery challans in one place")

            AppButton {
                objectName: "salesHub.customize"
                visible: !root.mobile
                variant: "outlined"
                text: qsTranslate("AppTranslations", "Customize")
                onClicked: options.open()
            }
            AppMenuButton {
                id: create
                objectName: "salesHub.create"
                tooltip: qsTranslate("AppTranslations", "Create New")
                sheetTitle: qsTranslate("AppTranslations", "Create New")
                itemBuilder: function() { return docActions.createMenu() }
                onSelected: (value) => docActions.createFromMenu(value)
                background: Rectangle {
                    radius: 20
                    color: create.down ? Qt.darker(root.accent, 1.1) : root.accent
                }
                menuIcon: Component {
                    RowLayout {
                        spacing: 6
                        NavIcon { name: "plus"; size: 18; color: "#FFFFFF" }
                        Label {
                            visible: !root.mobile
                            text: qsTranslate("AppTranslations", "Create New")
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: "#FFFFFF"
                        }
                        NavIcon { name: "arrow_down"; size: 16; color: "#FFFFFF" }
                    }
                }
            }
        }

        TabBar {
            id: tabBar
            objectName: "salesHub.tabs"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            currentIndex: Math.max(0, Math.min(2, root.initialTab))
            Repeater {
                model: root.tabs
                delegate: TabButton {
                    required property var modelData
                    required property int index
                    objectName: "salesHub.tab" + index
                    Accessible.name: modelData.label
                    contentItem: RowLayout {
                        spacing: 6
                        Item { Layout.fillWidth: true }
                        NavIcon {
                            name: modelData.icon
                            size: 18
                            color: tabBar.currentIndex === index ? modelData.accent : InvoiceColors.muted
                        }
                        Label {
                            visible: !root.mobile
                            text: modelData.label
                            font.pixelSize: 14
                            font.weight: tabBar.currentIndex === index ? Font.Bold : Font.Medium
                            color: tabBar.currentIndex === index ? modelData.accent : InvoiceColors.muted
                        }
                        Item { Layout.fillWidth: true }
                    }
                }
            }
        }

        Loader {
            id: pages
            Layout.fillWidth: true
            Layout.fillHeight: true
            // A page of its own per tab, so each starts afresh.
            sourceComponent: [invoicesPage, proformaPage, challanPage][tabBar.currentIndex]
        }
    }

    Component {
        id: invoicesPage
        InvoicesListView {
            embedded: true
            showsHeader: false
            hubRows: true
            compactRows: root.compactRows
            showTaxDetails: root.showTaxDetails
            showPaymentDetails: root.showPaymentDetails
        }
    }
    Component {
        id: proformaPage
        DocumentsListView {
            embedded: true
            documentType: DocumentType.PROFORMA
            compactRows: root.compactRows
            emptyLabel: root.tabs[1].label
        }
    }
    Component {
        id: challanPage
        DocumentsListView {
            embedded: true
            documentType: DocumentType.DELIVERY_CHALLAN
            compactRows: root.compactRows
            emptyLabel: root.tabs[2].label
        }
    }

    HubDisplayOptions {
        id: options
        hub: root
    }
}
