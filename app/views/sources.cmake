list(APPEND APP_SOURCES
  views/app_theme.h views/app_theme.cpp
  views/my_app.h views/my_app.cpp
  views/navigator.h views/navigator.cpp
  views/home/home_dashboard.h views/home/home_dashboard.cpp
  views/home/bulk_reminder_run.h views/home/bulk_reminder_run.cpp
)
include_directories(${CMAKE_CURRENT_LIST_DIR}/home)
# The controls' style keeps a default font per kind of control (tooltips, menus, popups); only its private
# interface lets the language's font families reach them.
find_package(Qt6 REQUIRED COMPONENTS QuickTemplates2)
list(APPEND APP_LINK_LIBRARIES Qt6::QuickTemplates2Private)
set_source_files_properties(views/Scaled.qml PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
list(APPEND APP_QML_FILES
  views/Scaled.qml
  views/Main.qml
  views/SplashView.qml
  views/HomeView.qml
  views/home/AlertCard.qml
  views/home/AlertsSection.qml
  views/home/CardHeading.qml
  views/home/CollectRow.qml
  views/home/DashboardBanner.qml
  views/home/HeaderStat.qml
  views/home/HomeBody.qml
  views/home/HomeNav.qml
  views/home/HomeQuickActions.qml
  views/home/HomeTabBar.qml
  views/home/KpiCard.qml
  views/home/KpiSection.qml
  views/home/MobileAction.qml
  views/home/MobileHome.qml
  views/home/MoneyCard.qml
  views/home/PeriodSelector.qml
  views/home/QuickActionTile.qml
  views/home/SalesChart.qml
  views/home/SalesChartCard.qml
  views/home/RecentInvoicesCard.qml
  views/home/StockMetric.qml
  views/home/StockOverview.qml
  views/home/StockRow.qml
  views/home/ReminderConfirmDialog.qml
  views/home/ReminderProgressDialog.qml
  views/WalletView.qml
  views/StartupErrorView.qml
)
include(views/components/sources.cmake OPTIONAL)
include(views/navigation/sources.cmake OPTIONAL)
include(views/session_sources.cmake OPTIONAL)
include(views/preview_sources.cmake OPTIONAL)
include(views/newinvoice/sources.cmake OPTIONAL)
include(views/dialogs/sources.cmake OPTIONAL)
include(views/export/sources.cmake OPTIONAL)
include(views/templates/sources.cmake OPTIONAL)
include(views/bulkpdf/sources.cmake OPTIONAL)
include(views/purchases/sources.cmake OPTIONAL)
include(views/imported/sources.cmake OPTIONAL)
include(views/sales/sources.cmake OPTIONAL)
include(views/reports/sources.cmake OPTIONAL)
include(views/catalogue/sources.cmake OPTIONAL)
include(views/settings/sources.cmake OPTIONAL)
