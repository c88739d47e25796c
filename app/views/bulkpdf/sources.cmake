# The Invoice PDFs screen: its controller and parts (the service is in services/).
list(APPEND APP_SOURCES
  controllers/bulk_invoice_pdf_controller.h controllers/bulk_invoice_pdf_controller.cpp
)
list(APPEND APP_QML_FILES
  views/bulkpdf/SummaryFigure.qml
  views/bulkpdf/BulkInvoiceRow.qml
  views/bulkpdf/PdfsGeneratedDialog.qml
)
