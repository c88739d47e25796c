# The pieces of the Imported Sales Orders screen (the screen file itself is listed with the navigation's).
list(APPEND APP_QML_FILES
  views/imported/CatalogueComboBox.qml
  views/imported/IconTextButton.qml
  views/imported/ImportedItemDialog.qml
  views/imported/ImportedItemRow.qml
  views/imported/ImportedOrderCard.qml
  views/imported/ImportedOrdersEmptyState.qml
  views/imported/ImportedStatusBadge.qml
)
