#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/NumberText.h"

namespace core {

namespace Utilities {

// The text an argument of Format takes: texts as they are, a char as one character,
// bools as "True" / "False", integers in decimal, floats through FloatToText, enums as
// their number.
template <typename T>
std::string ToFormatText(const T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return FloatToText(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        return DoubleToText(static_cast<double>(value));
    } else if constexpr (std::is_enum_v<T>) {
        return std::to_string(static_cast<std::underlying_type_t<T>>(value));
    } else {
        static_assert(std::is_convertible_v<const T&, std::string_view>,
                      "Format arguments are texts, chars, bools, numbers or enums");
        return std::string(std::string_view(value));
    }
}

// Composite formatting over texts already converted: "{0}" is replaced by args[0] and so
// on; "{0,5}" / "{0,-5}" pad to a width (right / left aligned); "{0:00}" zero-pads an
// integer to the number of zeros; "{{" and "}}" are literal braces. A placeholder that is
// malformed or names a missing argument is copied as it is (never an exception).
std::string FormatList(std::string_view pattern, std::span<const std::string> args);

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args)
{
    const std::array<std::string, sizeof...(Args)> texts{ToFormatText(args)...};
    return FormatList(pattern, std::span<const std::string>(texts.data(), texts.size()));
}

}  // namespace Utilities

}  // namespace core
