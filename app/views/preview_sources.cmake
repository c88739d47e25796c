# The invoice PDF preview: its screen and the controller that renders the shown document in memory.
find_package(Qt6 6.4 REQUIRED COMPONENTS Pdf)
list(APPEND APP_SOURCES
  controllers/pdf_preview_controller.h controllers/pdf_preview_controller.cpp
  controllers/invoice_preview_controller.h controllers/invoice_preview_controller.cpp
  controllers/invoice_preview_route.h controllers/invoice_preview_route.cpp
)
list(APPEND APP_QML_FILES
  views/InvoicePreviewView.qml
  views/preview/PreviewPageList.qml
  views/preview/PreviewToolbar.qml
  views/preview/PreviewHeader.qml
)
list(APPEND APP_LINK_LIBRARIES Qt6::Pdf)
