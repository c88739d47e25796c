import QtQuick
import Tarvellon

// Stands in for the Invoice PDFs screen until its subsystem lands.
NavScreen {
    id: root

    screenName: "BulkInvoicePdfView"
    currentKey: "bulk_invoice_pdfs"
    title: qsTranslate("AppTranslations", "Invoice PDFs")

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
