#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Color.h"

namespace services {

// "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nothing for anything else.
std::optional<engine::Color> ParseColorText(std::string_view text);
// The inverse: "#RRGGBB", or "#RRGGBBAA" when not opaque.
std::string ColorToText(engine::Color color);

}  // namespace services
