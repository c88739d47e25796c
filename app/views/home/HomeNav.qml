import QtQuick
import Tarvellon

// Where the home screen's controls lead. Replacing takes the home screen's place (the way back is the
// sidebar); opening puts the target on top.
QtObject {
    function replace(file, properties) {
        Navigator.replaceScreen(Navigator.screenUrl(file + ".qml"), properties || {}, file)
    }
    function open(file, properties) {
        Navigator.pushScreen(Navigator.screenUrl(file + ".qml"), properties || {}, file)
    }
    function newInvoice() { replace("NewInvoiceView") }
    function dueInvoices() { replace("InvoicesListView", {initialStatusFilter: "DUE"}) }
    function allInvoices() { replace("InvoicesListView", {initialStatusFilter: "ALL"}) }
    // Over the home screen; it goes when closed, and the home redraws from the item list.
    function addStock() { Navigator.showDialog(Navigator.screenUrl("components/AddStockDialog.qml")) }
    function stockHistory(item) { open("InventoryLogView", {item: item}) }
    function invoiceReview(doc) { open("InvoiceDetailView", {invoice: doc}) }
}
