/*
 * Turns floating-point numbers into decimal text and back. Writing uses a fixed number of
 * significant digits; reading goes through ReadDouble, whose body depends on what the standard
 * library offers, and then refuses results that are not finite.
 */
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace core {

namespace {

template <typename T>
std::string GeneralText(T value, int significantDigits)
{
    // Negative zero compares equal to 0, so it too is written without a sign.
    if (std::isnan(value) || value == 0) {
        return "0";
    }
    // Infinity becomes the largest finite value of its sign, so the text is still a number that
    // can be read back.
    if (std::isinf(value)) {
        value = value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    }
    char buffer[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return std::string(buffer, result.ptr);
#else
    // What to_chars with a precision is defined as; the program never leaves the "C" locale.
    const int length = std::snprintf(buffer, sizeof buffer, "%.*g", significantDigits, static_cast<double>(value));
    return std::string(buffer, static_cast<std::size_t>(length));
#endif
}

// Standard libraries without floating-point from_chars (LLVM's before version 20, used by the
// WebAssembly toolchain) read through strtod, narrowed to what from_chars accepts.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
std::optional<double> ReadDouble(std::string_view text)
{
    double value = 0;
    const char* last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, value);
    // The whole text must be consumed: "12abc" stops early and is refused, and an empty text
    // reports an error.
    if (result.ec != std::errc() || result.ptr != last)
        return std::nullopt;
    return value;
}
#else
bool SpellsPlainDecimal(std::string_view text)
{
    if (text.empty())
        return false;
    for (const char c : text) {
        // Keeps out leading spaces, hexadecimal, "inf" and "nan", which strtod would accept.
        const bool allowed = (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == 'E';
        if (!allowed && c != '+')
            return false;
    }
    // A plus may stand in an exponent, as in "1e+5", but not in front, where from_chars refuses
    // it.
    return text.front() != '+';
}

std::optional<double> ReadDouble(std::string_view text)
{
    if (!SpellsPlainDecimal(text))
        return std::nullopt;
    // strtod needs a terminating null, which a string_view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size())
        return std::nullopt;
    return value;
}
#endif

}  // namespace

namespace Utilities {

std::string FloatToText(float value)
{
    // Seven digits hide the float's binary rounding, so 0.1f reads "0.1".
    return GeneralText(value, 7);
}

std::string DoubleToText(double value)
{
    return GeneralText(value, 15);
}

std::optional<double> TextToDouble(std::string_view text)
{
    const std::optional<double> value = ReadDouble(text);
    // from_chars accepts "inf" and "nan", and strtod returns infinity on overflow; both end here
    // as no value.
    if (!value || !std::isfinite(*value))
        return std::nullopt;
    return value;
}

}  // namespace Utilities

}  // namespace core
