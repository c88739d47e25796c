# Spreadsheet import and export: the invoice workbook and the master data import, templates and exports.
list(APPEND APP_SOURCES
  services/excel_export_service.h services/excel_export_service.cpp
  services/master_data_import.h services/master_data_import.cpp
  services/import_service.h services/import_service.cpp
  services/sales_seams.h services/sales_seams.cpp
  services/spreadsheet_seams.h services/spreadsheet_seams.cpp
)
