/*
 * Converts between theme-style hex text and engine colours, going through one byte per channel in
 * both directions. Parsing rejects malformed text as a whole and never returns a partly read
 * colour.
 */
#include "services/ColorText.h"

#include <cmath>
#include <cstdio>

namespace services {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The byte written by two hex digits at `at`, or -1.
int HexByte(std::string_view text, std::size_t at)
{
    const int high = HexDigit(text[at]);
    const int low = HexDigit(text[at + 1]);
    return high < 0 || low < 0 ? -1 : high * 16 + low;
}

int ToByte(float channel)
{
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // Rounding, not truncating, lets a parsed byte come back unchanged: 80 hex is 128, becomes
    // 0.50196 and returns to 128.
    return static_cast<int>(std::lround(clamped * 255.0f));
}

}  // namespace

std::optional<engine::Color> ParseColorText(std::string_view text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // The digit pairs start at 1, 3, 5 and 7. With seven characters the loop stops before 7, so
    // alpha keeps its initial 1.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const int byte = HexByte(text, 1 + 2 * i);
        if (byte < 0) {
            return std::nullopt;
        }
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return engine::Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string ColorToText(engine::Color color)
{
    char text[10];
    // The rounded byte decides, so an alpha of 0.999 counts as opaque and is left out.
    if (ToByte(color.a) == 255) {
        std::snprintf(text, sizeof text, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    } else {
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                      ToByte(color.a));
    }
    return text;
}

}  // namespace services
