# Invoice PDFs: the block layout engine, its back ends and the layouts.
list(APPEND APP_SOURCES
  services/pdf/pdf_error.h
  services/pdf/qr_matrix.h services/pdf/qr_matrix.cpp
  services/pdf/truetype_face.h services/pdf/truetype_face.cpp
  services/pdf/pdf_theme.h services/pdf/pdf_theme.cpp
  services/pdf/pdf_canvas.h services/pdf/pdf_canvas.cpp
  services/pdf/pdf_blocks.h services/pdf/pdf_blocks.cpp
  services/pdf/pdf_document.h services/pdf/pdf_document.cpp
  services/pdf/pdf_service.h services/pdf/pdf_service.cpp
  services/pdf/pdf_classic_layout.cpp
)

pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
list(APPEND APP_LINK_LIBRARIES PkgConfig::QRENCODE)

# The PDF faces come from Debian's fonts-roboto-unhinted (scripts/install-deps.sh), copied into the
# build tree and compiled in as :/assets/fonts/; the font files are never committed.
set(TARVELLON_ROBOTO_DIR "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF" CACHE PATH
    "Folder holding Roboto-Regular.ttf, Roboto-Bold.ttf and Roboto-Italic.ttf")
set(_pdf_assets ${CMAKE_CURRENT_BINARY_DIR}/pdf_assets)
set(_pdf_qrc_files "")
foreach(_face Regular Bold Italic)
  set(_font ${TARVELLON_ROBOTO_DIR}/Roboto-${_face}.ttf)
  if(NOT EXISTS ${_font})
    message(FATAL_ERROR "${_font} is missing: run scripts/install-deps.sh (fonts-roboto-unhinted)")
  endif()
  configure_file(${_font} ${_pdf_assets}/assets/fonts/Roboto-${_face}.ttf COPYONLY)
  string(APPEND _pdf_qrc_files "    <file>assets/fonts/Roboto-${_face}.ttf</file>\n")
endforeach()
file(CONFIGURE OUTPUT ${_pdf_assets}/pdf_fonts.qrc
  CONTENT "<RCC>\n  <qresource prefix=\"/\">\n${_pdf_qrc_files}  </qresource>\n</RCC>\n")
qt_add_resources(_pdf_font_sources ${_pdf_assets}/pdf_fonts.qrc)
list(APPEND APP_SOURCES ${_pdf_font_sources})
