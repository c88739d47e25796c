# The New Invoice screen: its controller, the search models and the screen's QML.
# The QML type registration includes C++ headers by their bare names.
include_directories(${CMAKE_CURRENT_LIST_DIR})

list(APPEND APP_SOURCES
  views/newinvoice/record_search_model.h views/newinvoice/record_search_model.cpp
  views/newinvoice/customer_search_model.h views/newinvoice/customer_search_model.cpp
  views/newinvoice/item_search_model.h views/newinvoice/item_search_model.cpp
  views/newinvoice/draft_line_model.h views/newinvoice/draft_line_model.cpp
  views/newinvoice/new_invoice_controller.h views/newinvoice/new_invoice_controller.cpp
)
list(APPEND APP_QML_FILES
  views/NewInvoiceView.qml
  views/newinvoice/ConfirmTableRow.qml
  views/newinvoice/ConfirmationDialog.qml
  views/newinvoice/CustomerSearchDialog.qml
  views/newinvoice/CustomerSelectionSection.qml
  views/newinvoice/DraftLineCard.qml
  views/newinvoice/DraftLines.qml
  views/newinvoice/FieldButton.qml
  views/newinvoice/HeaderMetric.qml
  views/newinvoice/InfoTile.qml
  views/newinvoice/InvoiceButton.qml
  views/newinvoice/InvoiceColors.qml
  views/newinvoice/InvoiceHeader.qml
  views/newinvoice/InvoiceIcon.qml
  views/newinvoice/InvoiceSummaryPanel.qml
  views/newinvoice/ItemEntrySection.qml
  views/newinvoice/ItemSearchDialog.qml
  views/newinvoice/LineActionButton.qml
  views/newinvoice/LineEditorDialog.qml
  views/newinvoice/MobileInvoiceActionBar.qml
  views/newinvoice/NoticeBanner.qml
  views/newinvoice/ReadyRow.qml
  views/newinvoice/SectionPanel.qml
  views/newinvoice/StepPill.qml
  views/newinvoice/SummaryRow.qml
  views/newinvoice/TaxModeBanner.qml
)
set_source_files_properties(views/newinvoice/InvoiceColors.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
