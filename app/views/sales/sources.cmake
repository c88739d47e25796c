# The sales screens: the lists worked out from the billing store, the screens' controllers and their QML.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND APP_SOURCES
  views/sales/sales_texts.h views/sales/sales_texts.cpp
  views/sales/document_rows_model.h views/sales/document_rows_model.cpp
  views/sales/document_filter_model.h views/sales/document_filter_model.cpp
  views/sales/ledger_model.h views/sales/ledger_model.cpp
)
list(APPEND APP_SOURCES
  views/sales/sales_routes.h views/sales/sales_routes.cpp
  views/sales/document_actions.h views/sales/document_actions.cpp
  views/sales/invoice_detail_controller.h views/sales/invoice_detail_controller.cpp
  views/sales/compliance_form_controller.h views/sales/compliance_form_controller.cpp
  views/sales/document_form_controller.h views/sales/document_form_controller.cpp
  views/sales/customer_directory_model.h views/sales/customer_directory_model.cpp
  views/sales/customer_detail_controller.h views/sales/customer_detail_controller.cpp
  views/sales/invoice_export_controller.h views/sales/invoice_export_controller.cpp
)
list(APPEND APP_QML_FILES
  views/InvoicesListView.qml
  views/InvoiceDetailView.qml
  views/DocumentCreateView.qml
  views/CustomerDetailView.qml
  views/sales/DocumentCard.qml
  views/sales/AccentButton.qml
  views/sales/ComplianceDialog.qml
  views/sales/ComplianceField.qml
  views/sales/DateRangeChip.qml
  views/sales/DocumentDialogs.qml
  views/sales/InvoiceExportButton.qml
  views/sales/InvoiceListCard.qml
  views/sales/InvoiceListRow.qml
  views/sales/InvoiceSendButton.qml
  views/sales/PartyCard.qml
  views/sales/PositionBadge.qml
  views/sales/ReviewLinesCard.qml
  views/sales/ReviewMetric.qml
  views/sales/ReviewTableRow.qml
  views/sales/CustomerTableRow.qml
  views/sales/HubDataCell.qml
  views/sales/HubInvoiceRow.qml
  views/sales/HubDisplayOptions.qml
  views/sales/SalesEmptyState.qml
  views/sales/SalesFilterChip.qml
  views/sales/SalesHeader.qml
  views/sales/SalesSearchBox.qml
  views/sales/TotalsCard.qml
)
