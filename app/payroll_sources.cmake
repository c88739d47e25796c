# Payroll: the controller of employees and salary records with its list models, and the salary slip.
list(APPEND APP_SOURCES
  controllers/salary_list_models.h controllers/salary_list_models.cpp
  controllers/salary_controller.h controllers/salary_controller.cpp
  services/pdf/salary_pdf_service.h services/pdf/salary_pdf_service.cpp
  controllers/salary_slip_preview_controller.h controllers/salary_slip_preview_controller.cpp
)
list(APPEND APP_QML_FILES
  views/SalarySlipPreviewView.qml
)
