# The item catalogue, the item form, the stock and invoice history of an item, the suppliers and the
# expenses screens: their controllers and QML.
include_directories(${CMAKE_CURRENT_LIST_DIR})

list(APPEND APP_SOURCES
  views/catalogue/writing_form.h views/catalogue/writing_form.cpp
  views/catalogue/catalogue_screens.h views/catalogue/catalogue_screens.cpp
  views/catalogue/item_history_screens.h views/catalogue/item_history_screens.cpp
  views/catalogue/supplier_screens.h views/catalogue/supplier_screens.cpp
  views/catalogue/expense_screens.h views/catalogue/expense_screens.cpp
  views/catalogue/add_stock_form.h views/catalogue/add_stock_form.cpp
  views/catalogue/spreadsheet_menu.h views/catalogue/spreadsheet_menu.cpp
)
list(APPEND APP_QML_FILES
  views/ItemInvoiceHistoryView.qml
  views/InventoryLogView.qml
  views/catalogue/CalcRows.qml
  views/catalogue/ItemHistoryRow.qml
  views/catalogue/MovementCard.qml
  views/catalogue/ExpenseCard.qml
  views/catalogue/ExpenseCategoriesDialog.qml
  views/catalogue/ExpenseFormDialog.qml
  views/catalogue/ItemCard.qml
  views/catalogue/ItemFormDialog.qml
  views/catalogue/ItemTableRow.qml
  views/catalogue/PriceModeRow.qml
  views/catalogue/StockChip.qml
  views/catalogue/SupplierCard.qml
  views/catalogue/SupplierFormDialog.qml
  views/catalogue/SpreadsheetImportMenu.qml
)
