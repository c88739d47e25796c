# The Export screen: its controller and pieces (the screen file itself is listed with the navigation's).
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND APP_SOURCES
  views/export/export_invoices_controller.h views/export/export_invoices_controller.cpp
  views/export/send_to_ca_controller.h views/export/send_to_ca_controller.cpp
)
list(APPEND APP_QML_FILES
  views/export/ExportPresetChip.qml
  views/export/ExportSelectionPanel.qml
  views/export/SendToCaDialog.qml
  views/export/ShareSuccessDialog.qml
)
