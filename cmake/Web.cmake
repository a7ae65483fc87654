# The browser build (emcmake, see scripts/build-web.sh): the game alone, no tests, tools or
# benchmarks. SDL2, SDL2_ttf, SDL2_mixer and FreeType come from SUDOKU_WEB_PREFIX, built
# there from Debian's source packages; the header-only libraries are copied there too, so
# no host header (/usr/include) ever reaches the WebAssembly compiler.
set(SUDOKU_WEB_PREFIX "" CACHE PATH "Where scripts/build-web.sh installed the WebAssembly libraries")
if(NOT SUDOKU_WEB_PREFIX)
  message(FATAL_ERROR "The browser build is configured by scripts/build-web.sh (SUDOKU_WEB_PREFIX is unset)")
endif()
list(PREPEND CMAKE_FIND_ROOT_PATH ${SUDOKU_WEB_PREFIX})
list(PREPEND CMAKE_PREFIX_PATH ${SUDOKU_WEB_PREFIX})

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${SUDOKU_WEB_PREFIX}/include)

# The save reader and the option parser report errors by exceptions; they must be caught,
# not turned into an abort.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Link settings of the game for the page: the data package (data/ at /data and the fonts at
# their Debian paths, where the game looks by default), IndexedDB for the persistent folder,
# the page script, and memory that grows with the window.
function(sudoku_web_executable target)
  set(font_dir /usr/share/fonts/truetype/dejavu)
  set(page_script ${CMAKE_SOURCE_DIR}/src/engine/sdl/WebPage.js)
  set(mirror_script ${CMAKE_SOURCE_DIR}/src/engine/sdl/AccessibleMirror.js)
  file(WRITE ${CMAKE_BINARY_DIR}/web-library-functions.json "[\"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=67108864
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    # SDL's audio callback calls through the table with it.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web-library-functions.json
    -lidbfs.js
    "SHELL:--pre-js ${page_script}"
    "SHELL:--pre-js ${mirror_script}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
    "SHELL:--preload-file ${font_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${font_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_script} ${mirror_script})
endfunction()
