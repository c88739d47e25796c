# Spreadsheet files: the .xlsx reader (libzip + QXmlStreamReader), the libxlsxwriter wrapper and where
# written workbooks go.
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(Qt6 REQUIRED COMPONENTS Concurrent)
list(APPEND APP_SOURCES
  services/xlsx/xlsx_reader.h services/xlsx/xlsx_reader.cpp
  services/xlsx/xlsx_writer.h services/xlsx/xlsx_writer.cpp
  services/xlsx/workbook_file.h services/xlsx/workbook_file.cpp
)
list(APPEND APP_LINK_LIBRARIES PkgConfig::XLSXWRITER PkgConfig::LIBZIP Qt6::Concurrent)
