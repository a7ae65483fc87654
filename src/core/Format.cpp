/*
 * Fills numbered placeholders in a pattern with texts that are already converted. FormatList walks
 * the pattern once from left to right; at an opening brace ParsePlaceholder reads the index,
 * alignment and format, then ApplyFormat adds zeros and ApplyAlignment adds spaces, in that order.
 * Inserted text is not scanned again, so braces inside an argument come out unchanged.
 */
#include "core/Format.h"

#include <cstddef>
#include <optional>

namespace core {

namespace {

struct Placeholder {
    std::size_t index = 0;
    int alignment = 0;            // > 0 right-aligns, < 0 left-aligns to that width
    std::string_view formatText;  // after ':'
    std::size_t length = 0;       // characters of the pattern it spans, braces included
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads digits at pos, keeping the value bounded so absurd widths cannot overflow.
std::optional<std::size_t> ReadNumber(std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    std::size_t value = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        // Digits past this bound are consumed but dropped, so "1234567" reads as 123456 and no
        // result exceeds 999999, which also fits the int used for the alignment.
        if (value < 100000) {
            value = value * 10 + static_cast<std::size_t>(text[pos] - '0');
        }
        ++pos;
    }
    if (pos == start) {
        return std::nullopt;
    }
    return value;
}

// Parses "{index[,alignment][:format]}" starting at the '{' at `start`.
std::optional<Placeholder> ParsePlaceholder(std::string_view pattern, std::size_t start)
{
    Placeholder p;
    std::size_t pos = start + 1;
    const auto index = ReadNumber(pattern, pos);
    if (!index) {
        return std::nullopt;
    }
    p.index = *index;
    if (pos < pattern.size() && pattern[pos] == ',') {
        ++pos;
        const bool left = pos < pattern.size() && pattern[pos] == '-';
        if (left) {
            ++pos;
        }
        const auto width = ReadNumber(pattern, pos);
        if (!width) {
            return std::nullopt;
        }
        p.alignment = static_cast<int>(*width) * (left ? -1 : 1);
    }
    if (pos < pattern.size() && pattern[pos] == ':') {
        // The format text ends at the first closing brace, so it cannot contain one; pos is left
        // on that brace for the check shared with the plain form.
        const std::size_t close = pattern.find('}', pos);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        p.formatText = pattern.substr(pos + 1, close - pos - 1);
        pos = close;
    }
    if (pos >= pattern.size() || pattern[pos] != '}') {
        return std::nullopt;
    }
    // For "{0,-5}" at start 0 the closing brace is at 5, giving a length of 6, which is how far
    // FormatList skips.
    p.length = pos + 1 - start;
    return p;
}

bool IsIntegerText(std::string_view text)
{
    if (!text.empty() && text[0] == '-') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!IsDigit(c)) {
            return false;
        }
    }
    return true;
}

bool IsAllZeros(std::string_view text)
{
    return !text.empty() && text.find_first_not_of('0') == std::string_view::npos;
}

// Formats other than a run of zeros, and values that are not integers, leave the value unchanged.
// The sign is set aside while padding, so the zeros count digits only: "-5" with "000" becomes
// "-005".
std::string ApplyFormat(const std::string& value, std::string_view formatText)
{
    if (!IsAllZeros(formatText) || !IsIntegerText(value)) {
        return value;
    }
    const bool negative = value[0] == '-';
    const std::string digits = negative ? value.substr(1) : value;
    std::string padded = digits;
    if (padded.size() < formatText.size()) {
        padded.insert(0, formatText.size() - padded.size(), '0');
    }
    return negative ? "-" + padded : padded;
}

// Widths count bytes, so a character of several UTF-8 bytes uses up more than one column. Longer
// texts are not cut.
std::string ApplyAlignment(std::string text, int alignment)
{
    const std::size_t width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() >= width) {
        return text;
    }
    const std::string padding(width - text.size(), ' ');
    return alignment < 0 ? text + padding : padding + text;
}

}  // namespace

namespace Utilities {

std::string FormatList(std::string_view pattern, std::span<const std::string> args)
{
    std::string out;
    out.reserve(pattern.size() + 16);
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the
        // argument.
        const bool doubled = pos + 1 < pattern.size() && pattern[pos + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            out += c;
            pos += 2;
            continue;
        }
        if (c == '{') {
            const auto placeholder = ParsePlaceholder(pattern, pos);
            if (placeholder && placeholder->index < args.size()) {
                out += ApplyAlignment(ApplyFormat(args[placeholder->index], placeholder->formatText),
                                      placeholder->alignment);
                pos += placeholder->length;
                continue;
            }
        }
        // Also reached by a lone closing brace and by an opening brace whose placeholder was
        // refused. Just that one character is copied, so the text after it is still examined.
        out += c;
        ++pos;
    }
    return out;
}

}  // namespace Utilities

}  // namespace core
