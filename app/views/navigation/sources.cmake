# Navigation: the table, the sidebar and drawer, screen menus, the More tab, sign-out, and the
# screens of the table until their subsystems replace them.
# The QML type registration includes C++ headers by their bare names.
include_directories(${CMAKE_CURRENT_LIST_DIR})

list(APPEND APP_SOURCES
  views/navigation/app_nav_groups.h views/navigation/app_nav_groups.cpp
  views/navigation/app_menu_rules.h views/navigation/app_menu_rules.cpp
  controllers/cloud_account_link.h controllers/cloud_account_link.cpp
  controllers/sidebar_controller.h controllers/sidebar_controller.cpp
)

list(APPEND APP_QML_FILES
  views/navigation/NavIcon.qml
  views/navigation/BrandLogoTile.qml
  views/navigation/AppDrawer.qml
  views/navigation/SidebarHeader.qml
  views/navigation/SidebarGroupTile.qml
  views/navigation/SidebarChildTile.qml
  views/navigation/SidebarUserFooter.qml
  views/navigation/SidebarCollapseToggle.qml
  views/navigation/NavSlideInDrawer.qml
  views/navigation/NavScreen.qml
  views/navigation/SignOutDialog.qml
  views/navigation/SignOutAction.qml
  views/navigation/AppMenuButton.qml
  views/navigation/AppMenuPopup.qml
  views/navigation/AppMenuPopupItem.qml
  views/navigation/AppMenuSheet.qml
  views/navigation/AppMenuSheetRow.qml
  views/navigation/AppMenuQuickTile.qml
  views/navigation/MoreMenuView.qml
  views/navigation/MoreSection.qml
  views/navigation/MoreItem.qml
  # The screens of the navigation table, in their final places; each subsystem replaces its own.
  views/SalesDocumentsView.qml
  views/DocumentsListView.qml
  views/ImportedSalesOrdersView.qml
  views/BulkInvoicePdfView.qml
  views/ExportInvoicesView.qml
  views/CustomerView.qml
  views/ItemsView.qml
  views/SupplierView.qml
  views/PurchaseOrderView.qml
  views/PurchaseInvoiceView.qml
  views/ExpensesView.qml
  views/SalaryView.qml
  views/ProfitLossView.qml
  views/GstrReportsView.qml
  views/PaymentLedgerView.qml
  views/AuditLogView.qml
  views/SettingsView.qml
  views/InvoiceTemplatesView.qml
)
