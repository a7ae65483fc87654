# Ad settings of the build, empty by default (no ads: the controller never gets its go-ahead).
# Passed as compile definitions to the one source that reads them.
set(SUDOKU_AD_BANNER_UNIT "" CACHE STRING "Banner ad-unit id")
set(SUDOKU_AD_INTERSTITIAL_UNIT "" CACHE STRING "Interstitial ad-unit id")
set(SUDOKU_AD_READER_CLASS "" CACHE STRING "Fully qualified class name of the Android-side file reader")
set(SUDOKU_AD_GO_AHEAD_MARKER "" CACHE STRING "Text the Android side writes into c3.txt when ads may start")

# The values become C string literals: a quote or backslash would change the source itself.
foreach(text SUDOKU_AD_BANNER_UNIT SUDOKU_AD_INTERSTITIAL_UNIT SUDOKU_AD_READER_CLASS SUDOKU_AD_GO_AHEAD_MARKER)
  if("${${text}}" MATCHES "[\";\\\\]")
    message(FATAL_ERROR "${text} must not hold a quote, a semicolon or a backslash")
  endif()
endforeach()

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/monetization/AdBuildSettings.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "SUDOKU_AD_BANNER_UNIT=\"${SUDOKU_AD_BANNER_UNIT}\";SUDOKU_AD_INTERSTITIAL_UNIT=\"${SUDOKU_AD_INTERSTITIAL_UNIT}\";SUDOKU_AD_READER_CLASS=\"${SUDOKU_AD_READER_CLASS}\";SUDOKU_AD_GO_AHEAD_MARKER=\"${SUDOKU_AD_GO_AHEAD_MARKER}\"")
