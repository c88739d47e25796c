# Invoice PDFs: the block layout engine, its back ends and the layouts.
list(APPEND APP_SOURCES
  services/pdf/pdf_error.h
  services/pdf/qr_matrix.h services/pdf/qr_matrix.cpp
  services/pdf/truetype_face.h services/pdf/truetype_face.cpp
  services/pdf/text_layer.h services/pdf/text_layer.cpp
  services/pdf/pdf_theme.h services/pdf/pdf_theme.cpp
  services/pdf/pdf_canvas.h services/pdf/pdf_canvas.cpp
  services/pdf/pdf_blocks.h services/pdf/pdf_blocks.cpp
  services/pdf/pdf_document.h services/pdf/pdf_document.cpp
  services/pdf/pdf_service.h services/pdf/pdf_service.cpp
  services/pdf/pdf_classic_layout.cpp
  services/pdf/pdf_layout_parts.cpp
  services/pdf/pdf_a4_layouts.cpp
  services/pdf/pdf_small_layouts.cpp
  services/pdf/pdf_distributor_layout.cpp
  services/pdf/pdf_receiving_layouts.cpp
)

pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
list(APPEND APP_LINK_LIBRARIES PkgConfig::QRENCODE PkgConfig::HARFBUZZ)

# The PDF faces come from Debian's packages (scripts/install-deps.sh): Roboto from fonts-roboto-unhinted
# for the layouts, Liberation Sans from fonts-liberation2 for the salary slip, the Noto Sans faces of the Indian scripts from fonts-noto-core, and DejaVu Sans
# (fonts-dejavu-core) with Noto Sans Symbols 2 for symbols and emoji with outlines. They are copied into
# the build tree and compiled in as :/assets/fonts/ (about 5 MB, as an object file rather than C++
# source); the font files are never committed.
set(TARVELLON_ROBOTO_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF" CACHE PATH
    "Folder holding Roboto-Regular.ttf, Roboto-Bold.ttf and Roboto-Italic.ttf")
set(TARVELLON_LIBERATION_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH
    "Folder holding LiberationSans-Regular.ttf, LiberationSans-Bold.ttf and LiberationSans-Italic.ttf")
set(TARVELLON_NOTO_DIR "/usr/share/fonts/truetype/noto" CACHE PATH
    "Folder holding the NotoSans<Script>-Regular.ttf and -Bold.ttf faces and NotoSansSymbols2-Regular.ttf")
set(TARVELLON_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "Folder holding DejaVuSans.ttf and DejaVuSans-Bold.ttf")
set(_pdf_fonts)
foreach(_face Regular Bold Italic)
  list(APPEND _pdf_fonts ${TARVELLON_ROBOTO_DIR}/Roboto-${_face}.ttf
                        ${TARVELLON_LIBERATION_DIR}/LiberationSans-${_face}.ttf)
endforeach()
foreach(_script Devanagari Bengali Gurmukhi Gujarati Oriya Tamil Telugu Kannada Malayalam)
  foreach(_face Regular Bold)
    list(APPEND _pdf_fonts ${TARVELLON_NOTO_DIR}/NotoSans${_script}-${_face}.ttf)
  endforeach()
endforeach()
list(APPEND _pdf_fonts ${TARVELLON_DEJAVU_DIR}/DejaVuSans.ttf ${TARVELLON_DEJAVU_DIR}/DejaVuSans-Bold.ttf
     ${TARVELLON_NOTO_DIR}/NotoSansSymbols2-Regular.ttf)
set(_pdf_assets ${CMAKE_CURRENT_BINARY_DIR}/pdf_assets)
set(_pdf_qrc_files "")
foreach(_font ${_pdf_fonts})
  if(NOT EXISTS ${_font})
    message(FATAL_ERROR "${_font} is missing: run scripts/install-deps.sh "
                        "(fonts-roboto-unhinted, fonts-liberation2, fonts-noto-core, fonts-dejavu-core)")
  endif()
  get_filename_component(_name ${_font} NAME)
  configure_file(${_font} ${_pdf_assets}/assets/fonts/${_name} COPYONLY)
  string(APPEND _pdf_qrc_files "    <file>assets/fonts/${_name}</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${_pdf_assets}/pdf_fonts.qrc
  CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${_pdf_qrc_files}  </qresource>\n</RCC>\n")
qt_add_big_resources(_pdf_font_sources ${_pdf_assets}/pdf_fonts.qrc)
list(APPEND APP_SOURCES ${_pdf_font_sources})
