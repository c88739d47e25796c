import QtQuick
import QtQuick.Controls
import Tarvellon

// A screen with nothing but the send menu of one invoice, as the invoice screens will place it.
Page {
    id: root
    objectName: "SendButtonHost"

    property var invoice
    property string kind: "invoice"

    SendInvoiceButton {
        objectName: "host.send"
        anchors.centerIn: parent
        invoice: root.invoice
        kind: root.kind
    }
}
