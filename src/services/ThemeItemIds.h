#pragma once

#include <array>
#include <string_view>

namespace services {

// The theme item ids the game's elements name; every theme in the scene data defines all of
// them (the theme loader checks).
namespace ThemeItemIds {

inline constexpr std::array<std::string_view, 39> All = {
    "background",   // screen background
    "surface",      // cards, popups, buttons
    "surface_alt",  // secondary surfaces: pressed states, list stripes, tracks
    "accent",       // the one accent colour
    "on_accent",    // text and icons on the accent
    "text_primary",
    "text_secondary",
    "divider",
    "overlay",  // dim behind popups (translucent)
    "cell_default",
    "cell_selected_primary",    // the selected cell
    "cell_selected_secondary",  // its row, column and box
    "cell_highlighted",         // cells with the selected cell's number
    "number_clue",              // given numbers
    "number_placed",            // numbers the player placed
    "number_hint",              // numbers placed by a hint
    "number_incorrect",         // wrong numbers, when shown
    "note_text",
    "box_border",
    "grid_line",
    "number_button_text",
    "toggle_on",
    "toggle_off",
    "toggle_handle",
    "notes_on",
    "notes_off",
    "selection_ring",      // the frame around the selected cell
    "cell_clash",          // tint of a cell whose number clashes with a wrong one
    "clash_mark",          // and the dot in its corner
    "note_emphasis",       // a note equal to the selected cell's number
    "note_emphasis_disc",  // the disc behind it
    "step_house",          // an explained step: its house,
    "step_pattern",        // the cells of its pattern,
    "step_pattern_alt",    // a colouring's second colour,
    "step_target",         // the frame of the cells it changes
    "continue_card",       // the main screen's continue card,
    "continue_text",       // its words,
    "continue_button",     // its round play button
    "continue_icon",       // and the symbol on it
};

}  // namespace ThemeItemIds

}  // namespace services
