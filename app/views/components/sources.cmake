list(APPEND APP_QML_FILES
  views/components/AppButton.qml
  views/components/AppTextField.qml
  views/components/AppCard.qml
  views/components/ThemedMenu.qml
  views/components/ThemedMenuItem.qml
  views/components/DragHandle.qml
  views/components/DialogActionBar.qml
  views/components/AppDialog.qml
  views/components/AppToastHost.qml
  views/components/LanguagePicker.qml
  views/components/LanguageCard.qml
  views/components/PlainTextDelegate.qml
  views/components/PurchaseDetailCard.qml
  views/components/PurchaseInfoBlock.qml
  views/components/PurchaseTotalRow.qml
  views/components/PurchaseTableHeader.qml
)
