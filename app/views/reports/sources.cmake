# The report screens: GST returns, profit and loss, the audit log.
include_directories(${CMAKE_CURRENT_LIST_DIR})
list(APPEND APP_SOURCES
  services/reports/gstr_service.h services/reports/gstr_service.cpp
  views/reports/report_screens.h views/reports/report_screens.cpp
)
list(APPEND APP_QML_FILES
  views/reports/AuditEntryCard.qml
  views/reports/PnlSummaryCard.qml
  views/reports/ReportCard.qml
  views/reports/ReportChip.qml
  views/reports/ReportHeader.qml
  views/reports/ReportTabPage.qml
)
