# Payroll: the controller of employees and salary records with its list models.
list(APPEND APP_SOURCES
  controllers/salary_list_models.h controllers/salary_list_models.cpp
  controllers/salary_controller.h controllers/salary_controller.cpp
)
