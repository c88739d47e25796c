# The review queue of orders imported from the sales app: the file reader and the store.
list(APPEND APP_SOURCES
  services/sales_order_import_service.h services/sales_order_import_service.cpp
  services/sales_order_bridge_file.cpp
)
