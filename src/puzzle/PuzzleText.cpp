/*
 * Turns a comma-separated puzzle text into a seed, two box sides and two square grids, or into a
 * sentence naming the field at fault. Parse and IsWellFormed both run Read, one with a target and
 * one with nullptr, so they accept exactly the same texts. Read checks from cheap to costly:
 * length, number of fields, header, the field count the board needs, and only then the grids and
 * cells. FieldReader and the parsing helpers pass views into the caller's text, which must stay
 * alive during the call.
 */
#include "puzzle/PuzzleText.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Format.h"
#include "puzzle/BoardLimits.h"

namespace puzzle {

using namespace core;

namespace {

// Also the index of the first cell field, since the cells follow the header directly.
constexpr int headerFields = 3;

// The fields of a text one by one, in place: every comma separates, and a text has at least
// one field (the empty text has one empty field). Next is false past the last.
class FieldReader {
public:
    explicit FieldReader(std::string_view text) : text(text) {}

    // After the last field `field` is left untouched. "7,3," gives "7", "3" and then an empty
    // field, because the closing comma still opens one.
    bool Next(std::string_view& field)
    {
        if (done)
            return false;
        const std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            field = text.substr(start);
            done = true;
        } else {
            field = text.substr(start, comma - start);
            start = comma + 1;
        }
        return true;
    }

private:
    std::string_view text;
    std::size_t start = 0;
    bool done = false;
};

// Must agree with FieldReader, since Read relies on this count and ignores the result of Next. The
// cast cannot overflow: Read refuses texts above MaxTextBytes first.
int FieldCount(std::string_view text)
{
    return static_cast<int>(std::count(text.begin(), text.end(), ',')) + 1;
}

// A fixed set, independent of the locale and, unlike std::isspace, defined for negative char
// values.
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
        // be blanked too.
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
    // 64 bits wide, and checked after each digit: at most 2147483648 is carried into the next
    // step, so ten times that plus a digit still fits.
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c < '0' || c > '9') {
            return Utilities::Format("{0} is not an integer", Quote(field));
        }
        magnitude = magnitude * 10 + (c - '0');
        // One more than the largest int is let through here, because -2147483648 is a valid value.
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return Utilities::Format("{0} does not fit a 32-bit integer", Quote(field));
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Catches the one value the loop lets through without a minus sign, 2147483648.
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

// Reads the text into `out` (nullptr only checks it); the reason it is no puzzle text, or
// nullopt. Nothing is allocated until an error is worded.
std::optional<std::string> Read(std::string_view text, PuzzleText* out)
{
    if (text.size() > PuzzleText::MaxTextBytes) {
        return Fail(Utilities::Format("is {0} bytes long, more than the {1} bytes allowed", text.size(),
                                      PuzzleText::MaxTextBytes));
    }
    const int fieldCount = FieldCount(text);
    if (fieldCount < headerFields) {
        return Fail(
            Utilities::Format("has {0} fields, needs at least 3 (seed, box rows, box columns)", fieldCount));
    }
    FieldReader fields(text);
    std::string_view field;
    int header[headerFields] = {};
    for (int i = 0; i < headerFields; ++i) {
        fields.Next(field);
        if (auto error = ParseInteger(field, header[i])) {
            return Fail(Utilities::Format("field {0} ({1}) {2}", i, HeaderName(i), *error));
        }
    }
    // Starts at 1 because the seed may be any int. Checking the sides before they are multiplied
    // keeps the board size, and the square of it, small.
    for (int i = 1; i < headerFields; ++i) {
        if (!IsValidBoxSide(header[i])) {
            return Fail(Utilities::Format("field {0} ({1}) is {2}, must lie in {3}..{4}", i, HeaderName(i), header[i],
                                          minBoxSide, maxBoxSide));
        }
    }

    const int boardSize = header[1] * header[2];
    // With 3 x 3 boxes the board size is 9, so 3 + 81 = 84 fields are needed.
    const int needed = headerFields + boardSize * boardSize;
    if (fieldCount < needed) {
        return Fail(Utilities::Format("has {0} fields, a {1} x {2} board needs {3}", fieldCount, boardSize, boardSize,
                                      needed));
    }
    // Sized only once the field count is known to suffice. From here on a bad cell leaves `out`
    // partly filled, so a caller must drop it on error.
    if (out != nullptr) {
        out->seed = header[0];
        out->boxRows = header[1];
        out->boxCols = header[2];
        const auto side = static_cast<std::size_t>(boardSize);
        out->defaultState.assign(side, std::vector<int>(side));
        out->solvedState.assign(side, std::vector<int>(side));
    }
    for (int r = 0; r < boardSize; ++r) {
        for (int c = 0; c < boardSize; ++c) {
            // Used for messages only, as the fields come in sequence; the loops must therefore
            // stay row by row. On a 9 x 9 board, row 1, column 2 is field 3 + 9 + 2 = 14.
            const int k = headerFields + r * boardSize + c;
            fields.Next(field);
            // Tested before white space is trimmed: "t 5" is a given 5, while " t5" fails as no
            // integer.
            const bool given = !field.empty() && field.front() == 't';
            if (given) {
                field.remove_prefix(1);
            }
            // A lambda, so the position is put into words only when an error needs it.
            const auto where = [&] { return Utilities::Format("field {0} (row {1}, column {2})", k, r, c); };
            if (given && field.empty()) {
                return Fail(where() + " is a t without a number");
            }
            int value = 0;
            if (auto error = ParseInteger(field, value)) {
                return Fail(where() + " " + *error);
            }
            // Also keeps -1 free as the mark for "not given" in defaultState. "-0" passes, as it
            // parses to 0.
            if (value < 0) {
                return Fail(Utilities::Format("{0} holds {1}; stored values cannot be negative", where(), value));
            }
            if (out != nullptr) {
                const auto row = static_cast<std::size_t>(r);
                const auto col = static_cast<std::size_t>(c);
                out->solvedState[row][col] = value;
                // "t5" stores 5 in both grids; "5" stores 5 in solvedState and -1 here.
                out->defaultState[row][col] = given ? value : -1;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

// Read fills a local puzzle, so a half-read one is discarded on failure and never reaches the
// caller.
Result<PuzzleText> PuzzleText::Parse(std::string_view text)
{
    PuzzleText puzzle;
    if (std::optional<std::string> error = Read(text, &puzzle)) {
        return Result<PuzzleText>::Fail(std::move(*error));
    }
    return Result<PuzzleText>::Ok(std::move(puzzle));
}

bool PuzzleText::IsWellFormed(std::string_view text)
{
    return !Read(text, nullptr).has_value();
}

}  // namespace puzzle
