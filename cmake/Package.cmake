# `cpack -G DEB` (from the build folder) makes sudoku_VERSION_ARCH.deb for Debian 12. The shared
# libraries' packages are found by dpkg-shlibdeps; the font is opened by path, so its package is
# named here.
set(CPACK_PACKAGE_NAME sudoku)
set(CPACK_PACKAGE_VENDOR "The Sudoku developers")
set(CPACK_PACKAGE_CONTACT "${SUDOKU_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player Sudoku game made for phones")
# Each line within 80 columns once the package format indents it by one.
set(CPACK_PACKAGE_DESCRIPTION
    "A Sudoku game made for phones, played on the desktop in a phone-shaped,\n"
    "resizable window: Easy, Medium, Hard and Expert 9x9 puzzles and 6x6 ones,\n"
    "notes, undo, hints, light and dark themes and statistics.\n"
    "Includes sudoku-maker, which makes unique-solution puzzles and grades them\n"
    "by the strategies a person would use.")
list(JOIN CPACK_PACKAGE_DESCRIPTION "" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-dejavu-core)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${SUDOKU_PACKAGE_MAINTAINER}")


include(CPack)
