/* Included ahead of every FreeType source by scripts/build-web.sh: FreeType registers the
 * modules named in sudoku-ftmodule.h instead of all it was compiled with, and takes its options
 * from sudoku-ftoption.h. */
#define FT_CONFIG_MODULES_H <sudoku-ftmodule.h>
#define FT_CONFIG_OPTIONS_H <sudoku-ftoption.h>
