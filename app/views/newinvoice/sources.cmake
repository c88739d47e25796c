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
)
