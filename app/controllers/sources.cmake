list(APPEND APP_SOURCES
  controllers/shared_completion.h controllers/shared_completion.cpp
  controllers/document_numbering.h controllers/document_numbering.cpp
  controllers/record_list_model.h
  controllers/placed_list_model.h
  controllers/document_tax_summary.h controllers/document_tax_summary.cpp
  controllers/billing_list_models.h controllers/billing_list_models.cpp
  controllers/dashboard_figures.h controllers/dashboard_figures.cpp
  controllers/billing_controller.h controllers/billing_controller.cpp
  controllers/billing_writes.cpp
  controllers/billing_catalogue.cpp
  controllers/purchase_list_models.h controllers/purchase_list_models.cpp
  controllers/purchase_loading.h
  controllers/purchase_controller.h controllers/purchase_controller.cpp
  controllers/purchase_writes.cpp
)
# The review queue of imported sales orders.
list(APPEND APP_SOURCES
  controllers/imported_order_models.h controllers/imported_order_models.cpp
  controllers/imported_sales_orders_controller.h controllers/imported_sales_orders_controller.cpp
  controllers/invoice_review_route.h controllers/invoice_review_route.cpp
)
# The settings screen's messaging card.
list(APPEND APP_SOURCES
  controllers/messaging_settings_controller.h controllers/messaging_settings_controller.cpp
)
