# WhatsApp invoice messages and the prepaid message wallet: the service, the device identifier, the
# automatic reminders, the account deletion, and the screens of the wallet and of the deletion.
# The QML type registration includes C++ headers by their bare names.
include_directories(${CMAKE_CURRENT_LIST_DIR})

list(APPEND APP_SOURCES
  services/messaging/wallet_status.h services/messaging/wallet_status.cpp
  services/messaging/device_identity_service.h services/messaging/device_identity_service.cpp
  services/messaging/messaging_service.h services/messaging/messaging_service.cpp
  services/messaging/reminder_scheduler_service.h services/messaging/reminder_scheduler_service.cpp
  services/cloud/account_deletion_service.h services/cloud/account_deletion_service.cpp
  controllers/database_backup_export.h
  controllers/invoice_message_actions.h controllers/invoice_message_actions.cpp
  controllers/wallet_controller.h controllers/wallet_controller.cpp
  controllers/delete_account_controller.h controllers/delete_account_controller.cpp
)
list(APPEND APP_QML_FILES
  views/DeleteAccountView.qml
  views/components/AppIconButton.qml
  views/components/SendInvoiceButton.qml
  views/components/LowBalanceDialog.qml
  views/wallet/BalanceCard.qml
  views/wallet/PriceChip.qml
  views/wallet/AddMoneyDialog.qml
  views/wallet/BreakdownRow.qml
  views/wallet/WalletTabs.qml
  views/wallet/LedgerRow.qml
  views/wallet/HistoryRow.qml
  views/wallet/EmptyList.qml
  views/account/StepTitle.qml
  views/account/Bullet.qml
)
