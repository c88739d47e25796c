# Shared dialogs: the date picker and its grid, the customer form and the collect payment dialog.
# The QML type registration includes C++ headers by their bare names.
include_directories(${CMAKE_CURRENT_LIST_DIR})

list(APPEND APP_SOURCES
  views/dialogs/date_grid_months.h views/dialogs/date_grid_months.cpp
  views/dialogs/date_picker_controller.h views/dialogs/date_picker_controller.cpp
  views/dialogs/date_range_picker_controller.h views/dialogs/date_range_picker_controller.cpp
  views/dialogs/collect_payment_controller.h views/dialogs/collect_payment_controller.cpp
  views/dialogs/customer_form_controller.h views/dialogs/customer_form_controller.cpp
)
list(APPEND APP_QML_FILES
  views/dialogs/DateGrid.qml
  views/dialogs/DateGridDay.qml
  views/dialogs/DatePickerDialog.qml
  views/dialogs/DateRangePickerDialog.qml
  views/dialogs/ChoiceChip.qml
  views/dialogs/CollectPaymentDialog.qml
  views/dialogs/DialogIcon.qml
  views/dialogs/CustomerFormDialog.qml
)
