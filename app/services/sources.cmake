list(APPEND APP_SOURCES
  services/db_types.h services/db_types.cpp
  services/db_executor.h services/db_executor.cpp
  services/db_worker.h services/db_worker.cpp
  services/database_schema.h services/database_schema.cpp
  services/database_service.h services/database_service.cpp
  services/platform_channels.h services/platform_channels.cpp
  services/bulk_invoice_pdf_service.h services/bulk_invoice_pdf_service.cpp
)
# Bulk invoice PDFs render and write on a worker thread.
find_package(Qt6 6.4 REQUIRED COMPONENTS Concurrent)
list(APPEND APP_LINK_LIBRARIES Qt6::Concurrent)
include(services/pdf/sources.cmake OPTIONAL)
include(services/platform_sources.cmake OPTIONAL)
include(services/session_sources.cmake OPTIONAL)
include(services/cloud/sources.cmake OPTIONAL)
include(services/xlsx/sources.cmake OPTIONAL)
include(services/spreadsheet_sources.cmake OPTIONAL)
include(services/sales_order_sources.cmake OPTIONAL)
include(services/backup/sources.cmake OPTIONAL)
include(services/messaging/sources.cmake OPTIONAL)
