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

# The two DejaVu fonts cut down to the characters the game can show (scripts/subset-fonts.py):
# 81 KB instead of 1.47 MB. The characters are taken from the scene data and the code at
# every build, so a new symbol in a text is kept without touching this.
function(sudoku_web_fonts font_dir out_dir)
  set(fonts ${font_dir}/DejaVuSans.ttf ${font_dir}/DejaVuSans-Bold.ttf)
  set(outputs ${out_dir}/DejaVuSans.ttf ${out_dir}/DejaVuSans-Bold.ttf)
  file(GLOB_RECURSE texts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h
       ${CMAKE_SOURCE_DIR}/src/*.js ${CMAKE_SOURCE_DIR}/data/*.json)
  find_program(SUDOKU_PYTHON3 python3 REQUIRED)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${SUDOKU_PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py --out-dir ${out_dir}
            --scan ${CMAKE_SOURCE_DIR}/data --scan ${CMAKE_SOURCE_DIR}/src ${fonts}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/subset-fonts.py ${fonts} ${texts}
    COMMENT "Cutting the fonts down to the game's characters"
    VERBATIM)
  add_custom_target(web_fonts DEPENDS ${outputs})
endfunction()

# The data folder as the page ships it (scripts/pack-puzzles.py): each group's puzzle folder
# as one list file, so start-up unpacks and reads five files instead of five hundred.
function(sudoku_web_data out_dir)
  file(GLOB_RECURSE data_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
  set(stamp ${out_dir}.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${SUDOKU_PYTHON3} ${CMAKE_SOURCE_DIR}/scripts/pack-puzzles.py ${CMAKE_SOURCE_DIR}/data ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${CMAKE_SOURCE_DIR}/scripts/pack-puzzles.py ${data_files}
    COMMENT "Listing the puzzles for the page"
    VERBATIM)
  add_custom_target(web_data DEPENDS ${stamp})
endfunction()

# Link settings of the game for the page: the data package (data/ at /data and the cut-down
# fonts at their Debian paths, where the game looks by default), IndexedDB for the persistent
# folder, the page script, and memory that grows with the window.
function(sudoku_web_executable target)
  set(font_dir /usr/share/fonts/truetype/dejavu)
  set(subset_dir ${CMAKE_BINARY_DIR}/fonts)
  sudoku_web_fonts(${font_dir} ${subset_dir})
  add_dependencies(${target} web_fonts)
  set(web_data_dir ${CMAKE_BINARY_DIR}/web-data)
  sudoku_web_data(${web_data_dir})
  add_dependencies(${target} web_data)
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
    "SHELL:--preload-file ${web_data_dir}@/data"
    "SHELL:--preload-file ${subset_dir}/DejaVuSans.ttf@${font_dir}/DejaVuSans.ttf"
    "SHELL:--preload-file ${subset_dir}/DejaVuSans-Bold.ttf@${font_dir}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_script} ${mirror_script} ${web_data_dir}.stamp ${subset_dir}/DejaVuSans.ttf
               ${subset_dir}/DejaVuSans-Bold.ttf)
endfunction()

# Code that runs once or rarely is compiled for size: the app's driver and options, the
# game's rules (run once per move), the ads stubs, and the puzzle and save readers and writers.
# The code that draws frames (engine, SDL backend, board, ui, services) and the scene
# templates (building them at -Oz slowed the first frame under CPU x4 by about 30 ms) keep the
# build type's -O3. The last -O flag wins, and these options come after the build type's.
function(sudoku_web_size_flags)
  set(size_flag -Oz)
  target_compile_options(sudoku_app PRIVATE ${size_flag})
  set(src ${CMAKE_SOURCE_DIR}/src)
  file(GLOB rare_game_sources ${src}/game/*.cpp ${src}/monetization/*.cpp)
  set_source_files_properties(${rare_game_sources} DIRECTORY ${src} PROPERTIES COMPILE_OPTIONS ${size_flag})
  set(puzzle_readers PuzzleText.cpp PuzzleDataSave.cpp PuzzleGroupData.cpp EnteredPuzzle.cpp)
  list(TRANSFORM puzzle_readers PREPEND ${src}/puzzle/)
  set_source_files_properties(${puzzle_readers} DIRECTORY ${src}/puzzle PROPERTIES COMPILE_OPTIONS ${size_flag})
endfunction()
