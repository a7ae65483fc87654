#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

namespace services {

// One colour theme: position i of themeColors is the colour of item id i of the theme
// manager's itemIds.
struct Theme {
    std::string name;
    // The theme used when no choice has been saved (the first marked one wins).
    bool defaultTheme = false;
    std::vector<engine::Color> themeColors;
};

// What the scene gives the theme manager.
struct ThemeSettings {
    // When false, theme components leave their elements' scene colours alone (the board's
    // cells still follow the active theme).
    bool themesEnabled = true;
    std::vector<std::string> itemIds;
    std::vector<Theme> themes;
};

}  // namespace services
