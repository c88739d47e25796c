list(APPEND APP_SOURCES
  utils/decimal_input.h utils/decimal_input.cpp
)
