# The settings screen's pieces (the screen file itself is listed with the navigation's).
list(APPEND APP_QML_FILES
  views/settings/SettingSectionHeader.qml
  views/settings/SettingCard.qml
  views/settings/BackupPasswordDialog.qml
  views/settings/RestorePreviewDialog.qml
  views/settings/DriveBackupCards.qml
  views/settings/DriveBackupListDialog.qml
  views/settings/GoogleAccountCard.qml
  views/settings/MessagingSettingsCard.qml
  views/settings/MessagingSwitchRow.qml
  views/settings/StaleStatusNote.qml
  views/settings/WalletTopupPromptDialog.qml
)
