#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace core {

namespace {

template <typename T>
std::string GeneralText(T value, int significantDigits)
{
    if (std::isnan(value) || value == 0) {
        return "0";
    }
    if (std::isinf(value)) {
        value = value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
    }
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    return std::string(buffer, result.ptr);
}

}  // namespace

namespace Utilities {

std::string FloatToText(float value)
{
    return GeneralText(value, 7);
}

std::string DoubleToText(double value)
{
    return GeneralText(value, 15);
}

}  // namespace Utilities

}  // namespace core
