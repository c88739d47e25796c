import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tarvellon

// The supplier bills: searched by number, recorded and edited through the invoice form; a tap opens
// the bill.
NavScreen {
    id: root

    screenName: "PurchaseInvoiceView"
    currentKey: "purchase_invoices"
    title: qsTranslate("AppTranslations", "Purchase Invoices")

    readonly property bool mobile: ResponsiveLayout.mobile
    readonly property alias screen: invoicesScreen

    function openInvoice(row) {
        Navigator.pushScreen("qrc:/Tarvellon/views/PurchaseInvoiceDetailView.qml",
                             {invoice: invoicesScreen.invoiceAt(row)}, "PurchaseInvoiceDetailView")
    }

    PurchaseInvoicesScreen {
        id: invoicesScreen
        objectName: "purchaseInvoices.screen"
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: (root.mobile ? 16 : 24) * Sizing.widthFactor
        spacing: 16

        PurchaseListHeader {
            Layout.fillWidth: true
            title: qsTranslate("AppTranslations", "Purchase Invoices")
            subtitle: qsTranslate("AppTranslations", "Track supplier invoices and purchases")
            buttonText: qsTranslate("AppTranslations", "Record Purchase")
            buttonName: "purchaseInvoices.new"
            onAction: piForm.startCreate()
        }

        PurchaseSearchField {
            objectName: "purchaseInvoices.search"
            Layout.fillWidth: true
            placeholderText: qsTranslate("AppTranslations", "Search purchase invoices...")
            onEdited: (text) => invoicesScreen.search(text)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: list
                objectName: "purchaseInvoices.list"
                anchors.fill: parent
                clip: true
                spacing: 10
                model: invoicesScreen.invoices
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                delegate: PurchaseInvoiceCard {
                    width: list.width
                    screen: invoicesScreen
                    onOpenRequested: root.openInvoice(index)
                    onMenuChosen: (value) => { if (value === "edit") piForm.startEdit(invoicesScreen.invoiceIdAt(index)) }
                }
            }

            EmptyListState {
                objectName: "purchaseInvoices.empty"
                anchors.centerIn: parent
                visible: list.count === 0
                icon: "receipt"
                text: qsTranslate("AppTranslations", "No purchase invoices found")
            }
        }
    }

    PurchaseInvoiceFormDialog { id: piForm }
}
