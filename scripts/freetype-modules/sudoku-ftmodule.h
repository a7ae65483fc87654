/*
 * The FreeType modules of the browser build: what the game's TrueType fonts need, the hinters
 * for its hinting mode and the anti-aliased renderer. FreeType gives each font to its drivers
 * in this order and TrueType takes a .ttf first, so leaving out the drivers of other formats
 * (Type 1, CFF, CID, PFR, Type 42, Windows FNT, PCF, BDF), the PostScript hinters, the mono,
 * SDF and SVG renderers changes no glyph; nor does leaving out the PostScript glyph names (the
 * fonts map characters through their cmap). About 300 KB less wasm.
 * FreeType reads it in place of its own list through sudoku-ftmodule-choice.h.
 */

FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )

/* EOF */
