# The sales screens: the lists worked out from the billing store, the screens' controllers and their QML.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND APP_SOURCES
  views/sales/sales_texts.h views/sales/sales_texts.cpp
  views/sales/document_rows_model.h views/sales/document_rows_model.cpp
  views/sales/document_filter_model.h views/sales/document_filter_model.cpp
  views/sales/ledger_model.h views/sales/ledger_model.cpp
)
