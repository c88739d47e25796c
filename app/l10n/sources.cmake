list(APPEND APP_SOURCES
  l10n/app_language.h l10n/app_language.cpp
  l10n/language_service.h l10n/language_service.cpp
)
