# The template gallery: its controller, the screen and its parts.
list(APPEND APP_SOURCES
  controllers/invoice_templates_controller.h controllers/invoice_templates_controller.cpp
)
list(APPEND APP_QML_FILES
  views/templates/TemplateIcon.qml
  views/templates/TemplateSketch.qml
  views/templates/SketchBar.qml
  views/templates/TemplateTag.qml
  views/templates/TemplateCard.qml
  views/templates/FormatChip.qml
  views/templates/TemplatesSection.qml
  views/templates/SettingsHeader.qml
  views/templates/AppearanceSection.qml
  views/templates/LogoSection.qml
  views/templates/SavePreferencesButton.qml
  views/templates/TemplatePreviewDialog.qml
)
