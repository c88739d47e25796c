# The purchase order and purchase invoice screens: their controllers, search models and QML.
include_directories(${CMAKE_CURRENT_LIST_DIR})

list(APPEND APP_SOURCES
  views/purchases/purchase_search_models.h views/purchases/purchase_search_models.cpp
  views/purchases/purchase_texts.h views/purchases/purchase_texts.cpp
  views/purchases/purchase_screens.h views/purchases/purchase_screens.cpp
  views/purchases/purchase_forms.h views/purchases/purchase_forms.cpp
)
list(APPEND APP_QML_FILES
  views/PurchaseOrderDetailView.qml
  views/PurchaseInvoiceDetailView.qml
  views/purchases/ConvertOrderDialog.qml
  views/purchases/DangerButton.qml
  views/purchases/DetailAppBar.qml
  views/purchases/DetailTableRow.qml
  views/purchases/DialogHeading.qml
  views/purchases/EmptyListState.qml
  views/purchases/FilterChip.qml
  views/purchases/LeadingTile.qml
  views/purchases/PickerDialog.qml
  views/purchases/PurchaseActionButton.qml
  views/purchases/PurchaseColors.qml
  views/purchases/PurchaseComboBox.qml
  views/purchases/PurchaseFormLine.qml
  views/purchases/PurchaseInvoiceCard.qml
  views/purchases/PurchaseInvoiceFormDialog.qml
  views/purchases/PurchaseLinesCard.qml
  views/purchases/PurchaseListHeader.qml
  views/purchases/PurchaseOrderCard.qml
  views/purchases/PurchaseOrderFormDialog.qml
  views/purchases/PurchaseSearchField.qml
  views/purchases/StatusBanner.qml
)
set_source_files_properties(views/purchases/PurchaseColors.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
