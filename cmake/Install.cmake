# Install rules: the two commands, the game's data, the desktop entry, icons, AppStream
# metainfo, man pages (compressed), the licence (a machine-readable copyright file) and the
# changelog, laid out as a Debian (or any FHS) system expects. The game finds its
# data relative to its own binary, so any prefix or DESTDIR works without rebuilding.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${PROJECT_BINARY_DIR}/packaging)

# Debian's checks ask for a real address; the default is a placeholder on a reserved domain.
set(SUDOKU_PACKAGE_MAINTAINER "The Sudoku developers <sudoku@example.org>" CACHE STRING
    "Maintainer of the package: \"Name <address>\", for the .deb, its copyright file and changelog")

install(TARGETS sudoku sudoku-maker RUNTIME DESTINATION ${SUDOKU_INSTALL_BINDIR})
install(DIRECTORY ${SUDOKU_DATA_DIR}/ DESTINATION ${SUDOKU_INSTALL_DATA_DIR})

configure_file(${packaging_dir}/sudoku.desktop.in ${generated_dir}/${SUDOKU_APP_ID}.desktop @ONLY)
configure_file(${packaging_dir}/sudoku.metainfo.xml.in ${generated_dir}/${SUDOKU_APP_ID}.metainfo.xml @ONLY)
install(FILES ${generated_dir}/${SUDOKU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated_dir}/${SUDOKU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The copyright file (DEP-5) carries the licence grant of LICENSE, without its copyright line,
# in the format's continuation lines (" ." for an empty line).
file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
string(REGEX REPLACE "^.*\nCopyright[^\n]*\n+" "" license "${license}")
string(STRIP "${license}" license)
string(REPLACE "\n\n" "\n.\n" license "${license}")
string(REPLACE "\n" "\n " SUDOKU_LICENSE_TEXT " ${license}")
configure_file(${packaging_dir}/copyright.in ${generated_dir}/copyright @ONLY)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/sudoku)
install(FILES ${generated_dir}/copyright DESTINATION ${doc_dir})

# Man pages and the changelog go in gzip-compressed, without a timestamp (-n), so a rebuild
# makes the same bytes.
set(compressed_files "")
function(sudoku_compress source destination)
  get_filename_component(name ${source} NAME)
  set(output ${generated_dir}/${name}.gz)
  add_custom_command(OUTPUT ${output}
                     COMMAND gzip -9 -n -c ${source} > ${output}
                     DEPENDS ${source}
                     COMMENT "Compressing ${name}"
                     VERBATIM)
  set(compressed_files ${compressed_files} ${output} PARENT_SCOPE)
  install(FILES ${output} DESTINATION ${destination})
endfunction()
configure_file(${packaging_dir}/sudoku.6 ${generated_dir}/sudoku.6 @ONLY)
configure_file(${packaging_dir}/sudoku-maker.1 ${generated_dir}/sudoku-maker.1 @ONLY)
configure_file(${packaging_dir}/changelog.in ${generated_dir}/changelog @ONLY)
sudoku_compress(${generated_dir}/sudoku.6 ${CMAKE_INSTALL_MANDIR}/man6)
sudoku_compress(${generated_dir}/sudoku-maker.1 ${CMAKE_INSTALL_MANDIR}/man1)
sudoku_compress(${generated_dir}/changelog ${doc_dir})
add_custom_target(compressed_docs ALL DEPENDS ${compressed_files})

# The icon is drawn by our own script at every hicolor size, at build time.
set(icon_sizes 16 22 24 32 48 64 128 256 512)
set(icon_dir ${PROJECT_BINARY_DIR}/icons)
set(icon_files "")
set(icon_size_options "")
foreach(size IN LISTS icon_sizes)
  list(APPEND icon_files ${icon_dir}/sudoku-${size}.png)
  list(APPEND icon_size_options --size ${size})
endforeach()
add_custom_command(
  OUTPUT ${icon_files}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/scripts/make-icons.py ${icon_size_options} --out-dir ${icon_dir}
  DEPENDS ${PROJECT_SOURCE_DIR}/scripts/make-icons.py
  COMMENT "Drawing the icon at ${icon_sizes} px"
  VERBATIM)
add_custom_target(icons ALL DEPENDS ${icon_files})
foreach(size IN LISTS icon_sizes)
  install(FILES ${icon_dir}/sudoku-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${SUDOKU_APP_ID}.png)
endforeach()
