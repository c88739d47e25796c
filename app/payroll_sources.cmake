# Payroll: the controller of employees and salary records with its list models, and the salary slip.
list(APPEND APP_SOURCES
  controllers/salary_list_models.h controllers/salary_list_models.cpp
  controllers/salary_controller.h controllers/salary_controller.cpp
  services/pdf/salary_pdf_service.h services/pdf/salary_pdf_service.cpp
  controllers/salary_slip_preview_controller.h controllers/salary_slip_preview_controller.cpp
  views/payroll/payroll_search_models.h views/payroll/payroll_search_models.cpp
  views/payroll/salary_view_controller.h views/payroll/salary_view_controller.cpp
  views/payroll/payroll_form.h views/payroll/payroll_form.cpp
  views/payroll/employee_form_controller.h views/payroll/employee_form_controller.cpp
  views/payroll/salary_record_form_controller.h views/payroll/salary_record_form_controller.cpp
)
# The QML type registration includes C++ headers by their bare names.
include_directories(${CMAKE_CURRENT_LIST_DIR}/views/payroll ${CMAKE_CURRENT_LIST_DIR}/views/newinvoice)
list(APPEND APP_QML_FILES
  views/SalarySlipPreviewView.qml
  views/payroll/DateField.qml
  views/payroll/EmployeeDialog.qml
  views/payroll/EmployeeTile.qml
  views/payroll/FieldRow.qml
  views/payroll/FormTextArea.qml
  views/payroll/PayrollEmptyState.qml
  views/payroll/PayrollSummaryTile.qml
  views/payroll/SalaryRecordDialog.qml
  views/payroll/SalaryRecordTile.qml
)
