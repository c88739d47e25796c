list(APPEND APP_SOURCES
  config/installation_settings.h config/installation_settings.cpp
  config/cloud_config.h config/cloud_config.cpp
)
