list(APPEND APP_SOURCES
  utils/currency_format.h utils/currency_format.cpp
  utils/number_text.h utils/number_text.cpp
  utils/iso_date.h utils/iso_date.cpp
)
