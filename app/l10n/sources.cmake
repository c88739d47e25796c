list(APPEND APP_SOURCES
  l10n/app_language.h l10n/app_language.cpp
  l10n/language_service.h l10n/language_service.cpp
  l10n/app_translations.h l10n/app_translations.cpp
)

# The translation tables: Qt Linguist files that translators edit, compiled by lrelease into the library
# (":/i18n/tarvellon_<code>.qm"). `ninja update_translations` collects new keys from the sources.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(TARVELLON_TS_FILES)
foreach(code hi gu ml or pa te ta mr bn kn)
  list(APPEND TARVELLON_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/translations/tarvellon_${code}.ts)
endforeach()
# The library target is created after the source lists are read, so the tables are attached once this
# folder has been processed.
cmake_language(DEFER CALL qt_add_translations app
  TS_FILES ${TARVELLON_TS_FILES}
  RESOURCE_PREFIX /i18n
  LUPDATE_OPTIONS -locations none)
