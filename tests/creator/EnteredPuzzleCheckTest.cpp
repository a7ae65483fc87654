/*
 * Feeds puzzle texts through the two stages an entered puzzle passes: EnteredPuzzle::Parse turns a
 * text into a grid of givens or an error, and EnteredPuzzleCheck::Run turns those givens into a
 * solution with a rating, or an error. The first test looks at the messages alone. The second
 * holds the solutions against a brute-force solver, and the third builds the playable PuzzleData
 * from givens and solution and reads it back cell by cell. The puzzle strings at the top are
 * shared, and the tests alter copies of them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BruteForceSolver.h"
#include "creator/EnteredPuzzleCheck.h"
#include "creator/RatingBand.h"
#include "puzzle/EnteredPuzzle.h"
#include "puzzle/PuzzleData.h"

using namespace creator;
using puzzle::EnteredPuzzle;

namespace {

// Well-known puzzles: two of the 17-clue ones, a 6 x 6 one, and "Easter Monster", which needs
// more than the rater's techniques.
const std::string Classic =
    "530070000600195000098000060800060003400803001700020006060000280000419005000080079";
const std::string SeventeenA =
    "000000010400000000020000000000050407008000300001090000300400200050100000000806000";
const std::string SeventeenB =
    "000000012000035000000600070700000300000400800100000000000120000080000040050000600";
const std::string EasterMonster =
    "100000002090400050006000700050903000000070000000850040700000600030009080002000001";
// Six groups of six cells; the spaces are part of the string, so an index into it counts them too.
const std::string SixBySix = "060000 013004 300001 000200 031060 002010";

// The classic one with a 6 and a 7 rectangle blanked in two boxes: the pair swaps freely.
const std::string TwoSolutions =
    "534008912672195348198342567859001423426853791713924856961537284287419635345286179";

// Takes the text by value, so the shared constants stay as they are. The index must lie inside the
// text, as nothing checks it here.
std::string Replaced(std::string text, std::size_t at, char c)
{
    text[at] = c;
    return text;
}

// Parses and checks as the game does: the message, or "" when the puzzle may be played.
std::string CheckMessage(const std::string& text)
{
    // A text that fails to parse has no givens to check, so the parser's message comes back and
    // Run is not called.
    const auto parsed = EnteredPuzzle::Parse(text);
    if (!parsed) {
        return parsed.Error();
    }
    const auto checked = EnteredPuzzleCheck::Run(parsed.Value());
    return checked ? std::string() : checked.Error();
}

// The expected texts are compared whole, so a change of wording in the parser or the check has to
// be made here too.
TEST(EnteredPuzzleCheck, GoodAndBadTextsGetTheirMessages)
{
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    // Each row becomes 12 characters: a space, nine digits and a two-character line end. Indexes 3
    // and 4 are therefore the third and fourth cells of row 1 (530070000), both empty, and can
    // become a dot and a dash without changing the puzzle.
    const std::string spaced = [] {
        std::string text;
        for (std::size_t r = 0; r < 9; ++r) {
            text += " " + Classic.substr(r * 9, 9) + "\r\n";
        }
        return text;
    }();
    // Some clashes break two rules at once, which fixes the order of the messages. The 5 put at
    // index 2 repeats in row 1 and in box 1, and the row is named. The 6 at index 63 (row 8,
    // column 1) repeats in column 1 and in box 7, and the column is named. The 3 at index 11
    // clashes in its box alone.
    const std::vector<Case> cases = {
        {"a classic", Classic, ""},
        {"dots and dashes for empty, spaces and line breaks", Replaced(Replaced(spaced, 3, '.'), 4, '-'), ""},
        {"17 clues", SeventeenA, ""},
        {"another 17 clues", SeventeenB, ""},
        {"6 x 6", SixBySix, ""},
        {"a link", "https://example.org/sudoku/#p=" + Classic, ""},
        {"a shared puzzle: its text, then its link", Classic + "\n#p=" + Classic, ""},
        {"a link to a wrong puzzle", "https://example.org/#p=" + Classic.substr(3),
         "A puzzle has 81 cells (36 for a 6\u00d76 one); this text has 78."},
        {"beyond the known techniques", EasterMonster, ""},
        {"two 5s in a row", Replaced(Classic, 2, '5'), "Two 5s in row 1"},
        {"two 6s in a column", Replaced(Classic, 63, '6'), "Two 6s in column 1"},
        {"two 3s in a box", Replaced(Classic, 9 + 2, '3'), "Two 3s in box 1"},
        {"a clash in the last row", Replaced(Classic, 80, '8'), "Two 8s in row 9"},
        {"no solution: the top right cell has no number left", "123456780" "000000009" + std::string(63, '0'),
         "This puzzle has no solution."},
        {"two solutions", TwoSolutions, "This puzzle has more than one solution."},
        {"an empty board", std::string(81, '0'), "This puzzle has more than one solution."},
        {"80 cells", Classic.substr(1), "A puzzle has 81 cells (36 for a 6\u00d76 one); this text has 80."},
        {"82 cells", Classic + "0", "A puzzle has 81 cells (36 for a 6\u00d76 one); this text has 82."},
        {"nothing", "", "A puzzle has 81 cells (36 for a 6\u00d76 one); this text has 0."},
        {"a letter", Replaced(Classic, 5, 'x'),
         "The text holds \"x\", which is not a digit. Use 1\u20139 for a given and 0, . or - for an empty cell."},
        {"a NUL byte", Replaced(Classic, 40, '\0'),
         "The text holds a NUL byte, which is not a digit. Use 1\u20139 for a given and 0, . or - for an empty "
         "cell."},
        {"a 7 on a 6 x 6 board", Replaced(SixBySix, 1, '7'),
         "A 6\u00d76 puzzle uses only the digits 1\u20136; this one holds a 7."},
        {"10 MB of text", std::string(10 * 1024 * 1024, '1'), "This text is far too long to be a puzzle."},
    };
    // EXPECT lets the loop go on after a mismatch, and the case's name tells which one failed.
    for (const Case& test : cases) {
        EXPECT_EQ(CheckMessage(test.text), test.message) << test.name;
    }
}

// The check's answers agree with an independent solver's, and a good puzzle's solution and
// rating come with it.
TEST(EnteredPuzzleCheck, AcceptedPuzzlesCarryTheirOnlySolutionAndRating)
{
    for (const std::string& text : {Classic, SeventeenA, SeventeenB, EasterMonster, SixBySix}) {
        const auto parsed = EnteredPuzzle::Parse(text);
        ASSERT_TRUE(parsed) << text;
        // Must hold before the solutions are compared: only with a single solution does
        // FirstSolution have to equal the one the check found.
        ASSERT_EQ(BruteForce::CountSolutions(parsed->givens, parsed->boxRows, parsed->boxCols), 1) << text;
        const auto checked = EnteredPuzzleCheck::Run(parsed.Value());
        ASSERT_TRUE(checked) << text;
        EXPECT_EQ(checked->solution, BruteForce::FirstSolution(parsed->givens, parsed->boxRows, parsed->boxCols))
            << text;
        EXPECT_GT(checked->rating.score, 0) << text;
    }
    // Reached only when the loop above passed, since a failed ASSERT leaves the test. Both texts
    // used from here on were accepted there, so the results can be dereferenced directly.
    const auto monster = EnteredPuzzleCheck::Run(EnteredPuzzle::Parse(EasterMonster).Value());
    EXPECT_EQ(monster->rating.tier, 5);
    EXPECT_FALSE(monster->rating.solvedByLogic);
    EXPECT_EQ(RatingBand(monster->rating), "Beyond the known techniques");
    const auto classic = EnteredPuzzleCheck::Run(EnteredPuzzle::Parse(Classic).Value());
    EXPECT_EQ(RatingBand(classic->rating), "Easy");
}

// What the game plays is the puzzle the player brought: its givens where they were typed,
// the rest to fill in, and the text the puzzle is shared by gives it back.
TEST(EnteredPuzzleCheck, ThePlayedPuzzleKeepsTheGivensAndShares)
{
    // One puzzle of each board size, so that rows, columns and boxes of unequal height and width
    // are covered as well.
    for (const std::string& text : {SeventeenA, SixBySix}) {
        const EnteredPuzzle entered = EnteredPuzzle::Parse(text).Value();
        const auto checked = EnteredPuzzleCheck::Run(entered);
        ASSERT_TRUE(checked);
        const auto played = puzzle::PuzzleData::FromText(entered.PuzzleTextWith(checked->solution), 0, "custom");
        ASSERT_TRUE(played) << played.Error();
        const int size = entered.BoardSize();
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                const int given = entered.givens[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
                // An empty cell is negative in the givens, so zero already counts as a given.
                EXPECT_EQ(played->GetCellType(r, c) == puzzle::CellType::Clue, given >= 0) << r << "," << c;
                // The solution counts digits from 0 and the played puzzle from 1: a stored 8 must
                // come back as 9.
                EXPECT_EQ(played->GetCorrectNumber(r, c),
                          checked->solution[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] + 1);
            }
        }
        // Compares the grids and not the texts, so the spaces in the 6 x 6 string do not matter.
        EXPECT_EQ(EnteredPuzzle::Parse(entered.ToText()).Value().givens, entered.givens);
    }
    EXPECT_EQ(EnteredPuzzle::Parse(SeventeenA).Value().GivenCount(), 17);
}

}  // namespace
