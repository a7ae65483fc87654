#pragma once

#include <string>

namespace core {

namespace Utilities {

// A float in general format with at most 7 significant digits and a point as the decimal
// separator, whatever the locale: 0 -> "0", 83.5 -> "83.5", 1234.5678 -> "1234.568",
// 1e7 -> "1e+07". Always a valid JSON number: negative zero is written "0", NaN "0" and the
// infinities as the largest finite float (a save file must stay readable).
std::string FloatToText(float value);

// The same for doubles with at most 15 significant digits (log messages).
std::string DoubleToText(double value);

}  // namespace Utilities

}  // namespace core
