list(APPEND APP_SOURCES
  models/session_records.h models/session_records.cpp
  services/session_hooks.h services/session_hooks.cpp
  services/auth_service.h services/auth_service.cpp
)
