# `cpack -G DEB` (from the build folder) makes sudoku_VERSION_ARCH.deb for Debian 12. The shared
# libraries' packages are found by dpkg-shlibdeps; the font is opened by path, so its package is
# named here.
set(CPACK_PACKAGE_NAME sudoku)
set(CPACK_PACKAGE_VENDOR "The Sudoku developers")
set(CPACK_PACKAGE_CONTACT "The Sudoku developers <sudoku@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player Sudoku game made for phones")
set(CPACK_PACKAGE_DESCRIPTION
    "A Sudoku game made for phones, played on the desktop in a phone-shaped, resizable window:\n"
    "Easy, Medium, Hard and Expert 9x9 puzzles and 6x6 ones, notes, undo, hints, light and dark\n"
    "themes and statistics. Includes sudoku-maker, which makes unique-solution puzzles and\n"
    "grades them by the strategies a person would use.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)

include(CPack)
