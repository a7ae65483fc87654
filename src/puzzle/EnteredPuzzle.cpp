/*
 * Turns a player's text into a grid of givens and writes that grid out again. Parse drops
 * whitespace, checks each remaining character, and lets the number of cells choose the board's
 * shape. Clash, ToText and PuzzleTextWith then work on the filled grid, which the index arithmetic
 * expects to be BoardSize() cells square, as Blank builds it. Values are held one below their
 * digits, with -1 for an empty cell.
 */
#include "puzzle/EnteredPuzzle.h"

#include <vector>

#include "core/Format.h"

namespace puzzle {

using namespace core;

namespace {

bool IsIgnored(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool IsEmptyCell(char c)
{
    return c == '0' || c == '.' || c == '-';
}

// How a refused character is named to the player: itself when it can be shown.
std::string Named(char c)
{
    // A char may be signed, so the byte is read as unsigned: the first UTF-8 byte of an accented e
    // is named as code 195, not -61.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x21 && byte < 0x7f) {
        return Utilities::Format("\"{0}\"", c);
    }
    return byte == 0 ? std::string("a NUL byte") : Utilities::Format("a character with code {0}", static_cast<int>(byte));
}

const std::string Usage = "Use 1\u20139 for a given and 0, . or - for an empty cell.";

struct Shape {
    int cells;
    int boxRows;
    int boxCols;
};
// The cell count alone picks the shape, so no two entries may share a count.
constexpr Shape Shapes[] = {{81, 3, 3}, {36, 2, 3}};

}  // namespace

EnteredPuzzle EnteredPuzzle::Blank(int boxRows, int boxCols)
{
    EnteredPuzzle puzzle;
    puzzle.boxRows = boxRows;
    puzzle.boxCols = boxCols;
    const int size = boxRows * boxCols;
    puzzle.givens.assign(static_cast<std::size_t>(size), std::vector<int>(static_cast<std::size_t>(size), -1));
    return puzzle;
}

Result<EnteredPuzzle> EnteredPuzzle::Parse(std::string_view text)
{
    // The limit counts the whole text, including whatever stands before the link marker.
    if (text.size() > MaxTextBytes) {
        return Result<EnteredPuzzle>::Fail("This text is far too long to be a puzzle.");
    }
    // A link to a puzzle, or a shared text that ends with one, holds the puzzle after "#p=".
    if (const std::size_t link = text.rfind(LinkMarker); link != std::string_view::npos) {
        // All that follows the marker has to be puzzle text: a trailing "&" or word is refused
        // like any other wrong character.
        text = text.substr(link + LinkMarker.size());
    }
    std::string cells;
    for (const char c : text) {
        if (IsIgnored(c)) {
            continue;
        }
        if (!IsEmptyCell(c) && (c < '1' || c > '9')) {
            return Result<EnteredPuzzle>::Fail(Utilities::Format("The text holds {0}, which is not a digit. {1}",
                                                                 Named(c), Usage));
        }
        cells.push_back(c);
    }
    for (const Shape& shape : Shapes) {
        if (static_cast<int>(cells.size()) != shape.cells) {
            continue;
        }
        EnteredPuzzle puzzle = Blank(shape.boxRows, shape.boxCols);
        const int size = puzzle.BoardSize();
        for (int k = 0; k < shape.cells; ++k) {
            const char c = cells[static_cast<std::size_t>(k)];
            if (IsEmptyCell(c)) {
                continue;
            }
            // The first pass lets 1 to 9 through because the size is not known until the cells are
            // counted; a 7 on a 6 x 6 board is caught here.
            if (c - '0' > size) {
                return Result<EnteredPuzzle>::Fail(Utilities::Format(
                    "A {0}\u00d7{0} puzzle uses only the digits 1\u2013{0}; this one holds a {1}.", size, c));
            }
            // Cells run row by row: on a 6 x 6 board k = 14 is row 2, column 2, and a '5' there is
            // stored as 4.
            puzzle.givens[static_cast<std::size_t>(k / size)][static_cast<std::size_t>(k % size)] = c - '1';
        }
        return Result<EnteredPuzzle>::Ok(std::move(puzzle));
    }
    return Result<EnteredPuzzle>::Fail(Utilities::Format(
        "A puzzle has 81 cells (36 for a 6\u00d76 one); this text has {0}.", static_cast<int>(cells.size())));
}

int EnteredPuzzle::GivenCount() const
{
    int count = 0;
    for (const auto& row : givens) {
        for (const int value : row) {
            count += value >= 0 ? 1 : 0;
        }
    }
    return count;
}

std::string EnteredPuzzle::ToText() const
{
    std::string text;
    for (const auto& row : givens) {
        for (const int value : row) {
            // One character per cell is enough because stored values go no higher than 8, the
            // digit 9.
            text.push_back(value >= 0 ? static_cast<char>('1' + value) : '0');
        }
    }
    return text;
}

// Rows first, then columns, then boxes, each in order, and within a house the cells in board
// order: the message names the same clash every time.
std::optional<std::string> EnteredPuzzle::Clash() const
{
    const int size = BoardSize();
    // Gives the stored value of the k-th cell of a house, so that one loop serves rows (kind 0),
    // columns (1) and boxes (2).
    const auto at = [&](int house, int kind, int k) {
        int row = 0;
        int col = 0;
        if (kind == 0) {
            row = house;
            col = k;
        } else if (kind == 1) {
            row = k;
            col = house;
        } else {
            // With 2 x 3 boxes on a 6 x 6 board there are 2 boxes per band, so house 3, k = 4 is
            // row 1 * 2 + 1 = 3, column 1 * 3 + 1 = 4.
            const int boxesPerBand = size / boxCols;
            row = (house / boxesPerBand) * boxRows + k / boxCols;
            col = (house % boxesPerBand) * boxCols + k % boxCols;
        }
        return givens[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
    };
    static const char* const kinds[] = {"row", "column", "box"};
    for (int kind = 0; kind < 3; ++kind) {
        for (int house = 0; house < size; ++house) {
            // Starts afresh for each house and is indexed by stored value, so every given must be
            // below size.
            std::vector<bool> seen(static_cast<std::size_t>(size), false);
            for (int k = 0; k < size; ++k) {
                const int value = at(house, kind, k);
                if (value < 0) {
                    continue;
                }
                if (seen[static_cast<std::size_t>(value)]) {
                    return Utilities::Format("Two {0}s in {1} {2}", value + 1, kinds[kind], house + 1);
                }
                seen[static_cast<std::size_t>(value)] = true;
            }
        }
    }
    return std::nullopt;
}

std::string EnteredPuzzle::PuzzleTextWith(const IntGrid& solution) const
{
    std::string text = Utilities::Format("0,{0},{1}", boxRows, boxCols);
    const int size = BoardSize();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const auto row = static_cast<std::size_t>(r);
            const auto col = static_cast<std::size_t>(c);
            // The number written comes from the solution even for a given, which only adds the
            // "t": a given 5 becomes ",t4", a solved blank 5 ",4". The solution therefore has to
            // agree with the givens.
            text += givens[row][col] >= 0 ? ",t" : ",";
            text += std::to_string(solution[row][col]);
        }
    }
    return text;
}

}  // namespace puzzle
