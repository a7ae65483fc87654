#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace core {

namespace Utilities {

// A float in general format with at most 7 significant digits and a point as the decimal
// separator, whatever the locale: 0 -> "0", 83.5 -> "83.5", 1234.5678 -> "1234.568",
// 1e7 -> "1e+07". Always a valid JSON number: negative zero is written "0", NaN "0" and the
// infinities as the largest finite float (a save file must stay readable).
std::string FloatToText(float value);

// The same for doubles with at most 15 significant digits (log messages).
std::string DoubleToText(double value);

// The finite decimal number the whole text spells ("12", "-3.5", "1e3"), read with a point
// whatever the locale, as std::from_chars reads it: no leading space or '+', no hex, no
// "inf"/"nan". None for anything else.
std::optional<double> TextToDouble(std::string_view text);

}  // namespace Utilities

}  // namespace core
