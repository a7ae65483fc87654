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

# Where the data package puts the game's files inside the browser's virtual file system.
set(SUDOKU_DATA_DIR /data)
