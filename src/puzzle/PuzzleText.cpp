/*
 * Turns a comma-separated puzzle text into two square grids, or into one message naming the first
 * thing found wrong. Parse checks in a fixed order: text size, enough fields for the header, the
 * three header integers, the box sides, enough fields for the board, then the cells row by row.
 * Each step relies on the ones before it, so the board size comes only from checked sides. The
 * helpers work on views into the caller's text, and a failure returns at once without a partly
 * filled puzzle.
 */
#include "puzzle/PuzzleText.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "puzzle/BoardLimits.h"

namespace puzzle {

using namespace core;

namespace {

constexpr int headerFields = 3;

// Cuts without copying, so the views last only as long as the text behind them. Empty fields are
// kept: "4,," gives "4", "" and "", and an empty text gives one empty field.
std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimWhiteSpace(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Shortened and quoted for messages: a damaged text may hold anything.
std::string Quote(std::string_view field)
{
    constexpr std::size_t maxShown = 20;
    std::string shown(field.substr(0, maxShown));
    for (char& c : shown) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed, and would
        // be blanked like control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            c = ' ';
        }
    }
    return "\"" + shown + (field.size() > maxShown ? "...\"" : "\"");
}

// Why the field is no integer, or nullopt when `value` was set.
std::optional<std::string> ParseInteger(std::string_view field, int& value)
{
    const std::string_view text = TrimWhiteSpace(field);
    if (text.empty()) {
        return field.empty() ? "is empty" : "holds only white space";
    }
    std::size_t pos = 0;
    const bool negative = text[0] == '-';
    if (text[0] == '-' || text[0] == '+') {
        pos = 1;
    }
    if (pos == text.size()) {
        return Utilities::Format("{0} has a sign but no digits", Quote(field));
    }
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return Utilities::Format("{0} is not an integer", Quote(field));
        }
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so the 64-bit sum cannot overflow however many digits follow.
        // The limit is one above the int maximum because -2147483648 is a valid int.
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return Utilities::Format("{0} does not fit a 32-bit integer", Quote(field));
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Only a positive 2147483648 is left to refuse here; the loop lets it through for the sake of
    // the negative side.
    if (signedValue > std::numeric_limits<int>::max()) {
        return Utilities::Format("{0} does not fit a 32-bit integer", Quote(field));
    }
    value = static_cast<int>(signedValue);
    return std::nullopt;
}

std::string HeaderName(int index)
{
    static const char* const names[headerFields] = {"seed", "box rows", "box columns"};
    return names[index];
}

std::string Fail(std::string_view what)
{
    return "Puzzle text: " + std::string(what);
}

}  // namespace

Result<PuzzleText> PuzzleText::Parse(std::string_view text)
{
    if (text.size() > MaxTextBytes) {
        return Result<PuzzleText>::Fail(
            Fail(Utilities::Format("is {0} bytes long, more than the {1} bytes allowed", text.size(), MaxTextBytes)));
    }
    const std::vector<std::string_view> fields = SplitAtCommas(text);
    if (fields.size() < headerFields) {
        return Result<PuzzleText>::Fail(Fail(Utilities::Format(
            "has {0} fields, needs at least 3 (seed, box rows, box columns)", static_cast<int>(fields.size()))));
    }

    int header[headerFields] = {};
    for (int i = 0; i < headerFields; ++i) {
        if (auto error = ParseInteger(fields[static_cast<std::size_t>(i)], header[i])) {
            return Result<PuzzleText>::Fail(Fail(Utilities::Format("field {0} ({1}) {2}", i, HeaderName(i), *error)));
        }
    }

    PuzzleText puzzle;
    puzzle.seed = header[0];
    puzzle.boxRows = header[1];
    puzzle.boxCols = header[2];
    // Starts at 1 because the seed may be any int. The sides must pass before they are multiplied:
    // 5 x 5 gives at most a board size of 25 and 625 cells, so the int arithmetic below cannot
    // overflow.
    for (int i = 1; i < headerFields; ++i) {
        if (!IsValidBoxSide(header[i])) {
            return Result<PuzzleText>::Fail(Fail(Utilities::Format("field {0} ({1}) is {2}, must lie in {3}..{4}", i,
                                                                   HeaderName(i), header[i], minBoxSide, maxBoxSide)));
        }
    }

    const int boardSize = puzzle.BoardSize();
    // Boxes of 3 x 3 give a board size of 9 and need 3 + 81 = 84 fields. Past this check, every k
    // below is a valid index.
    const std::size_t needed = static_cast<std::size_t>(headerFields + boardSize * boardSize);
    if (fields.size() < needed) {
        return Result<PuzzleText>::Fail(
            Fail(Utilities::Format("has {0} fields, a {1} x {2} board needs {3}", static_cast<int>(fields.size()),
                                   boardSize, boardSize, static_cast<int>(needed))));
    }

    for (int r = 0; r < boardSize; ++r) {
        puzzle.defaultState.emplace_back();
        puzzle.solvedState.emplace_back();
        for (int c = 0; c < boardSize; ++c) {
            // With a board size of 9, row 1 and column 2 give 3 + 9 + 2 = 14, counted from 0.
            const int k = headerFields + r * boardSize + c;
            std::string_view field = fields[static_cast<std::size_t>(k)];
            // Looks at the field before trimming: "t 5" is a given 5, while " t5" is no given and
            // then fails as an integer.
            const bool given = !field.empty() && field.front() == 't';
            if (given) {
                field.remove_prefix(1);
            }
            const auto where = [&] { return Utilities::Format("field {0} (row {1}, column {2})", k, r, c); };
            if (given && field.empty()) {
                return Result<PuzzleText>::Fail(Fail(where() + " is a t without a number"));
            }
            int value = 0;
            if (auto error = ParseInteger(field, value)) {
                return Result<PuzzleText>::Fail(Fail(where() + " " + *error));
            }
            if (value < 0) {
                return Result<PuzzleText>::Fail(
                    Fail(Utilities::Format("{0} holds {1}; stored values cannot be negative", where(), value)));
            }
            // Negative values were refused above, so the -1 for a cell that is not given cannot be
            // mistaken for a stored value.
            puzzle.solvedState.back().push_back(value);
            puzzle.defaultState.back().push_back(given ? value : -1);
        }
    }
    return Result<PuzzleText>::Ok(std::move(puzzle));
}

}  // namespace puzzle
