# Install rules: the two commands, the game's data, the desktop entry, icons, AppStream
# metainfo and man pages, laid out as a Debian (or any FHS) system expects. The game finds its
# data relative to its own binary, so any prefix or DESTDIR works without rebuilding.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(generated_dir ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS sudoku sudoku-maker RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${SUDOKU_DATA_DIR}/ DESTINATION ${SUDOKU_INSTALL_DATA_DIR})

configure_file(${packaging_dir}/sudoku.desktop.in ${generated_dir}/${SUDOKU_APP_ID}.desktop @ONLY)
configure_file(${packaging_dir}/sudoku.metainfo.xml.in ${generated_dir}/${SUDOKU_APP_ID}.metainfo.xml @ONLY)
configure_file(${packaging_dir}/sudoku.6 ${generated_dir}/sudoku.6 @ONLY)
configure_file(${packaging_dir}/sudoku-maker.1 ${generated_dir}/sudoku-maker.1 @ONLY)
install(FILES ${generated_dir}/${SUDOKU_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${generated_dir}/${SUDOKU_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${generated_dir}/sudoku.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${generated_dir}/sudoku-maker.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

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
