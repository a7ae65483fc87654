/*
 * Turns save values into compact JSON text, and formats timers and shortened texts for display.
 * The JSON writer is a recursive descent in which every helper appends to the same string, so
 * nesting builds no intermediate texts.
 */
#include "core/Utilities.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace core {

namespace {

const char* const hexDigits = "0123456789abcdef";

void AppendEscapedText(std::string& out, std::string_view text)
{
    for (const char c : text) {
        // Unsigned, because where char is signed the bytes of a UTF-8 sequence are negative and
        // would pass the `< 0x20` test below; as it is, they are copied unchanged.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += hexDigits[byte >> 4];
                out += hexDigits[byte & 0xF];
            } else {
                out += c;
            }
        }
    }
}

void AppendQuotedText(std::string& out, std::string_view text)
{
    out += '"';
    AppendEscapedText(out, text);
    out += '"';
}

// Declared ahead because maps and lists write their items through it, while it calls them in turn.
void AppendJson(std::string& out, const SaveValue& value);

void AppendMap(std::string& out, const SaveMap& map)
{
    out += '{';
    bool first = true;
    for (const SaveEntry& entry : map) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendQuotedText(out, entry.key);
        out += ':';
        AppendJson(out, entry.value);
    }
    out += '}';
}

void AppendList(std::string& out, const SaveList& list)
{
    out += '[';
    bool first = true;
    for (const SaveValue& item : list) {
        if (!first) {
            out += ',';
        }
        first = false;
        AppendJson(out, item);
    }
    out += ']';
}

void AppendJson(std::string& out, const SaveValue& value)
{
    if (const SaveMap* map = value.AsMap()) {
        AppendMap(out, *map);
    } else if (const SaveList* list = value.AsList()) {
        AppendList(out, *list);
    } else if (const std::string* text = value.AsText()) {
        AppendQuotedText(out, *text);
    } else if (const bool* flag = value.AsBool()) {
        out += *flag ? "true" : "false";
    } else if (const std::int32_t* integer = value.AsInt()) {
        out += std::to_string(*integer);
    } else if (const float* number = value.AsFloat()) {
        out += Utilities::FloatToText(*number);
    } else {
        out += "null";
    }
}

}  // namespace

namespace Utilities {

// With `addQuoteEscapes` the finished JSON is escaped once more, ready to sit inside a text of
// another JSON: {"a":1} becomes {\"a\":1}. The surrounding quotes are left to the caller.
std::string ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes)
{
    std::string json;
    AppendJson(json, data);
    if (!addQuoteEscapes) {
        return json;
    }
    std::string nested;
    nested.reserve(json.size() + json.size() / 4);
    AppendEscapedText(nested, json);
    return nested;
}

std::string FormatTimer(float elapsedTime)
{
    // Whole seconds as a 64-bit count so that no cast below can overflow.
    constexpr double maxSeconds = 60.0 * 2147483647.0;
    // NaN must go before the clamp, which would let it through to an undefined integer cast.
    // Infinities are caught by the clamp, which holds the minutes within 2147483647.
    double seconds = std::isnan(elapsedTime) ? 0.0 : static_cast<double>(elapsedTime);
    seconds = std::clamp(seconds, -maxSeconds, maxSeconds);
    // Fractions are dropped, not rounded: 125.9 gives 2 minutes and 125 - 120 = 5 seconds.
    const auto minutes = static_cast<std::int64_t>(std::floor(seconds / 60.0));
    const auto wholeSeconds = static_cast<std::int64_t>(std::trunc(seconds)) - minutes * 60;
    return Format("{0:00}:{1:00}", minutes, wholeSeconds);
}

// The limit applies to the kept text only; the suffix comes on top and gives the full original
// size.
std::string Excerpt(std::string_view text, std::size_t maxBytes)
{
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // `text[cut]` is the first byte left out, and exists because the text is longer than
    // `maxBytes`. With a limit of 4, "abcéd" (6 bytes) would split the é, so the cut moves back to
    // 3 and the result is "abc... (6 bytes)".
    std::size_t cut = maxBytes;
    // Not inside a UTF-8 sequence: continuation bytes are 10xxxxxx.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Utilities

}  // namespace core
