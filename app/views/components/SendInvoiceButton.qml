import QtQuick
import QtQuick.Controls
import Tarvellon

// The per-invoice send menu: one entry per channel with its price, disabled with the reason when it
// cannot be used now. Disabled while the program has no messaging.
//
//     SendInvoiceButton { invoice: model.invoice; kind: "due_reminder" }
AppMenuButton {
    id: root

    property var invoice
    // "invoice" or "due_reminder".
    property string kind: "invoice"

    objectName: "sendInvoiceButton"
    enabled: InvoiceMessageActions.available && root.invoice !== undefined && root.invoice !== null
    tooltip: InvoiceMessageActions.tooltip(kind)
    sheetTitle: InvoiceMessageActions.sheetTitle(invoice)
    sheetSubtitle: InvoiceMessageActions.sheetSubtitle(invoice)
    menuIcon: Component {
        NavIcon { name: "send"; color: root.enabled ? MyApp.theme.textButtonText : MyApp.theme.textHint; size: 20 }
    }
    itemBuilder: function() { return InvoiceMessageActions.menuEntries(root.invoice, root.kind) }
    onSelected: (value) => InvoiceMessageActions.send(value, root.invoice, root.kind)
}
