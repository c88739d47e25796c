import QtQuick
import QtQuick.Controls
import Tarvellon

// Sends one document to its customer: one entry per channel, disabled with the reason while it cannot
// be used (without the messaging service: "Connect to the internet once to load prices").
AppMenuButton {
    id: root

    property var invoice: null
    property DocumentActions actions: null
    property string customerName: ""

    tooltip: qsTranslate("AppTranslations", "Send to customer")
    sheetTitle: invoice ? invoice.invoiceNumber : ""
    sheetSubtitle: customerName
    itemBuilder: function() { return root.actions.sendMenu(root.invoice) }
    menuIcon: Component {
        NavIcon { name: "whatsapp"; size: 22; color: InvoiceColors.green }
    }
    onSelected: (value) => { if (value === "whatsapp") root.actions.sendWhatsapp(root.invoice) }
}
