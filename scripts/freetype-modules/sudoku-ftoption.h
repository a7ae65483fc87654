/*
 * FreeType's options for the browser build: its own, without the TrueType bytecode interpreter
 * and without gzip. The game hints lightly, which FreeType does with its auto-hinter, and the
 * shipped fonts carry no instructions (scripts/subset-fonts.py), so the interpreter would never
 * run; gzip is only for compressed WOFF and PCF fonts, and the game ships plain TrueType.
 */
#include <freetype/config/ftoption.h>

#undef TT_CONFIG_OPTION_BYTECODE_INTERPRETER
#undef TT_CONFIG_OPTION_SUBPIXEL_HINTING
#undef TT_USE_BYTECODE_INTERPRETER
#undef TT_SUPPORT_SUBPIXEL_HINTING_INFINALITY
#undef TT_SUPPORT_SUBPIXEL_HINTING_MINIMAL
#undef FT_CONFIG_OPTION_USE_ZLIB
