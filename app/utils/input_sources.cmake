list(APPEND APP_SOURCES
  utils/decimal_input.h utils/decimal_input.cpp
  utils/value_bounds.h
  utils/scope_guard.h
  utils/error_text.h
  utils/background_release.h
)
