# Ad settings of the build, empty by default (no ads: the controller never gets its go-ahead).
# Passed as compile definitions to the one source that reads them.
set(SUDOKU_AD_BANNER_UNIT "" CACHE STRING "Banner ad-unit id (32 lowercase hexadecimal digits)")
set(SUDOKU_AD_INTERSTITIAL_UNIT "" CACHE STRING "Interstitial ad-unit id (32 lowercase hexadecimal digits)")
set(SUDOKU_AD_READER_CLASS "" CACHE STRING "Fully qualified class name of the Android-side file reader")
set(SUDOKU_AD_GO_AHEAD_MARKER "" CACHE STRING "Text the Android side writes into c3.txt when ads may start")

foreach(unit SUDOKU_AD_BANNER_UNIT SUDOKU_AD_INTERSTITIAL_UNIT)
  if(NOT "${${unit}}" STREQUAL "" AND NOT "${${unit}}" MATCHES "^[0-9a-f]+$")
    message(FATAL_ERROR "${unit} must be 32 lowercase hexadecimal digits (or empty)")
  endif()
  string(LENGTH "${${unit}}" length)
  if(NOT length EQUAL 0 AND NOT length EQUAL 32)
    message(FATAL_ERROR "${unit} must be 32 lowercase hexadecimal digits (or empty)")
  endif()
endforeach()
foreach(text SUDOKU_AD_READER_CLASS SUDOKU_AD_GO_AHEAD_MARKER)
  if("${${text}}" MATCHES "[\";\\\\]")
    message(FATAL_ERROR "${text} must not hold a quote, a semicolon or a backslash")
  endif()
endforeach()

set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/monetization/AdBuildSettings.cpp PROPERTIES
  COMPILE_DEFINITIONS
  "SUDOKU_AD_BANNER_UNIT=\"${SUDOKU_AD_BANNER_UNIT}\";SUDOKU_AD_INTERSTITIAL_UNIT=\"${SUDOKU_AD_INTERSTITIAL_UNIT}\";SUDOKU_AD_READER_CLASS=\"${SUDOKU_AD_READER_CLASS}\";SUDOKU_AD_GO_AHEAD_MARKER=\"${SUDOKU_AD_GO_AHEAD_MARKER}\"")
