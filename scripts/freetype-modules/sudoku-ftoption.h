/*
 * FreeType's options for the browser build: its own, without the TrueType bytecode interpreter.
 * The game hints lightly, which FreeType does with its auto-hinter, and the shipped fonts carry
 * no instructions (scripts/subset-fonts.py), so the interpreter would never run.
 */
#include <freetype/config/ftoption.h>

#undef TT_CONFIG_OPTION_BYTECODE_INTERPRETER
#undef TT_CONFIG_OPTION_SUBPIXEL_HINTING
#undef TT_USE_BYTECODE_INTERPRETER
#undef TT_SUPPORT_SUBPIXEL_HINTING_INFINALITY
#undef TT_SUPPORT_SUBPIXEL_HINTING_MINIMAL
