list(APPEND APP_SOURCES
  config/installation_settings.h config/installation_settings.cpp
)
