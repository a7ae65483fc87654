#pragma once

#include "core/JsonNode.h"
#include "core/Result.h"
#include "services/Theme.h"

namespace services {

// The "themes" record of data/scene.json as theme manager settings:
//
//   "themes": {
//     "enabled": true,                                   (optional, default true)
//     "itemIds": ["background", "surface", ...],
//     "list": [
//       {"name": "Light", "default": true,               ("default" optional)
//        "colors": {"background": "#F4F5F9", "overlay": "#14182673", ...}}, ...]
//   }
//
// Colours are "#RRGGBB" or "#RRGGBBAA". Every theme gives a colour for exactly the item ids
// listed, and the list holds every id of ThemeItemIds::All. Errors name the record and the
// problem ("themes.list[1] (\"Dark\"): no colour for \"accent\"").
core::Result<ThemeSettings> LoadThemeSettings(const core::JsonNode& themes);

}  // namespace services
