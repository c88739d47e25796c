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
list(APPEND APP_SOURCES
  models/supplier.h models/supplier.cpp
  models/purchase_order.h models/purchase_order.cpp
  models/purchase_invoice.h models/purchase_invoice.cpp
  models/expense.h models/expense.cpp
  models/item_bundle.h models/item_bundle.cpp
)
list(APPEND APP_SOURCES
  models/imported_sales_order.h models/imported_sales_order.cpp
  models/employee.h models/employee.cpp
  models/salary_record.h models/salary_record.cpp
  models/update_info.h
)
