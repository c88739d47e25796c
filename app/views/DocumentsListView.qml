import QtQuick
import Tarvellon

// Stands in for the list screen of one document type until its subsystem lands. The current key
// follows the type.
NavScreen {
    id: root

    property int documentType: DocumentType.INVOICE

    screenName: "DocumentsListView"
    currentKey: SidebarController.documentListKey(documentType)
    title: {
        switch (documentType) {
        case DocumentType.ESTIMATE: return qsTranslate("AppTranslations", "Estimates")
        case DocumentType.CREDIT_NOTE: return qsTranslate("AppTranslations", "Credit Notes")
        case DocumentType.DEBIT_NOTE: return qsTranslate("AppTranslations", "Debit Notes")
        case DocumentType.PROFORMA: return qsTranslate("AppTranslations", "Pro-forma Invoices")
        case DocumentType.DELIVERY_CHALLAN: return qsTranslate("AppTranslations", "Delivery Challans")
        default: return qsTranslate("AppTranslations", "Sales Invoices")
        }
    }

    NavPlaceholderBody {
        title: root.title
        screenName: root.screenName
    }
}
