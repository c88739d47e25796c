list(APPEND APP_SOURCES
  l10n/app_language.h l10n/app_language.cpp
  l10n/language_service.h l10n/language_service.cpp
  l10n/app_translations.h l10n/app_translations.cpp
)

# The translation tables: Qt Linguist files that translators edit, compiled by lrelease into the library
# (":/i18n/tarvellon_<code>.qm").
#
# Every build also collects the keys the code looks up (lupdate over the library's C++ and QML) into
# ${TARVELLON_TRANSLATION_KEYS}; the tests check each table against it. `ninja update_translations` adds
# the keys a table lacks to all ten tables, untranslated, and keeps every entry they already hold, those
# whose keys are not in the code included; running it again changes nothing.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
set(TARVELLON_TS_FILES)
foreach(code hi gu ml or pa te ta mr bn kn)
  list(APPEND TARVELLON_TS_FILES ${CMAKE_CURRENT_LIST_DIR}/translations/tarvellon_${code}.ts)
endforeach()
set(TARVELLON_TRANSLATION_KEYS ${CMAKE_BINARY_DIR}/l10n/translation_keys.ts CACHE INTERNAL "The keys the code looks up")

function(tarvellon_add_translation_tables)
  qt_add_lrelease(app TS_FILES ${TARVELLON_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files)
  qt_add_resources(app "app_translations" PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${qm_files})

  # lupdate reads the file names, and the include folders it needs to resolve class names, from a list.
  set(inputs)
  set(lines)
  foreach(f entry.cpp main.cpp ${APP_SOURCES} ${APP_QML_FILES})
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND inputs ${abs})
    string(APPEND lines "${abs}\n")
  endforeach()
  foreach(dir . config models services controllers l10n utils views)
    string(APPEND lines "-I${CMAKE_CURRENT_SOURCE_DIR}/${dir}\n")
  endforeach()
  set(list_file ${CMAKE_BINARY_DIR}/l10n/translation_sources.lst)
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${lines}")

  add_custom_command(OUTPUT ${TARVELLON_TRANSLATION_KEYS}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${TARVELLON_TRANSLATION_KEYS}
    COMMAND $<TARGET_FILE:Qt6::lupdate> -silent -locations none -source-language en_IN
            @${list_file} -ts ${TARVELLON_TRANSLATION_KEYS}
    DEPENDS ${inputs} ${list_file}
    COMMENT "Collecting the texts the code looks up"
    VERBATIM)
  add_custom_target(translation_keys ALL DEPENDS ${TARVELLON_TRANSLATION_KEYS})

  add_custom_target(update_translations
    COMMAND $<TARGET_FILE:ts_tables> update ${TARVELLON_TRANSLATION_KEYS} ${TARVELLON_TS_FILES}
    DEPENDS translation_keys ts_tables
    COMMENT "Adding new keys to the translation tables"
    VERBATIM)
endfunction()
# The library target is created after the source lists are read, so the tables are attached once this
# folder has been processed.
cmake_language(DEFER CALL tarvellon_add_translation_tables)
