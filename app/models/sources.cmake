list(APPEND APP_SOURCES
  models/record_io.h models/record_io.cpp
  models/record_enums.h models/record_enums.cpp
  models/item.h models/item.cpp
  models/customer.h models/customer.cpp
  models/company_profile.h models/company_profile.cpp
  models/payment.h models/payment.cpp
  models/inventory_log.h models/inventory_log.cpp
  models/invoice_item.h models/invoice_item.cpp
  models/invoice.h models/invoice.cpp
)
