list(APPEND APP_SOURCES
  utils/app_validators.h utils/app_validators.cpp
  utils/app_toast.h utils/app_toast.cpp
  utils/debouncer.h utils/debouncer.cpp
  utils/responsive_layout.h utils/responsive_layout.cpp
)
