/*
 * Strikes candidates from an empty grid by hand until one pattern stands, lets the step finder
 * search for that technique, and checks what the stage helpers say of the step: its colours,
 * whether it is a chain, and which house to look at. Rows, columns, digits and house numbers count
 * from 0 in the code, while the described text counts from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "creator/CandidateGrid.h"
#include "creator/StepFinder.h"
#include "creator/StepStages.h"
#include "creator/Technique.h"

using namespace creator;

namespace {

CandidateGrid EmptyGrid()
{
    return CandidateGrid(3, 3, std::vector<std::vector<int>>(9, std::vector<int>(9, -1)));
}

void Keep(CandidateGrid& grid, int row, int col, std::initializer_list<int> digits)
{
    for (int digit = 0; digit < 9; ++digit) {
        if (std::find(digits.begin(), digits.end(), digit) == digits.end()) grid.Eliminate(row * 9 + col, digit);
    }
}

// The digit stays only at the listed (row, col) places of a line: rows when `row` is true.
void OnlyAt(CandidateGrid& grid, int digit, bool row, int line, std::initializer_list<int> places)
{
    for (int k = 0; k < 9; ++k) {
        if (std::find(places.begin(), places.end(), k) == places.end()) {
            // A cell's index is row * 9 + column: place 1 of row 6 is 55, place 6 of column 4 is
            // 58.
            grid.Eliminate(row ? line * 9 + k : k * 9 + line, digit);
        }
    }
}

TEST(StepStages, ColouringGivesLinkedCellsTwoColours)
{
    CandidateGrid grid = EmptyGrid();
    // Each call leaves the digit two places in one line, so one of them must hold it; the shared
    // cells (0, 4) and (6, 4) join the three pairs.
    OnlyAt(grid, 7, true, 0, {0, 4});
    OnlyAt(grid, 7, false, 4, {0, 6});
    OnlyAt(grid, 7, true, 6, {1, 4});
    const std::optional<LogicStep> step = StepFinder::FindStep(grid, Technique::SimpleColouring);
    ASSERT_TRUE(step);
    const std::vector<int> colours = PatternColours(*step, grid);
    ASSERT_EQ(colours.size(), step->pattern.size());
    // Along the chain r1c1 - r1c5 - r7c5 - r7c2 the colours alternate.
    const auto colourOf = [&](int row, int col) {
        const auto at = std::find(step->pattern.begin(), step->pattern.end(), row * 9 + col);
        // -1 marks a cell outside the pattern; the colours run parallel to the pattern's cells.
        return at == step->pattern.end() ? -1 : colours[static_cast<std::size_t>(at - step->pattern.begin())];
    };
    EXPECT_NE(colourOf(0, 0), colourOf(0, 4));
    EXPECT_NE(colourOf(0, 4), colourOf(6, 4));
    EXPECT_NE(colourOf(6, 4), colourOf(6, 1));
    EXPECT_EQ(colourOf(0, 0), colourOf(6, 4));
    EXPECT_FALSE(PatternIsChain(*step));
}

TEST(StepStages, ChainsAreNumberedAndWhereToLookNamesTheTechniqueAndOneHouse)
{
    CandidateGrid chainGrid = EmptyGrid();
    // Neighbours share a digit and a house: 2 in row 0, 3 in column 6, 4 in row 4. Both ends hold
    // 1, so one end must be 1.
    Keep(chainGrid, 0, 0, {1, 2});
    Keep(chainGrid, 0, 6, {2, 3});
    Keep(chainGrid, 4, 6, {3, 4});
    Keep(chainGrid, 4, 1, {4, 1});
    const std::optional<LogicStep> chain = StepFinder::FindStep(chainGrid, Technique::XYChain);
    ASSERT_TRUE(chain);
    EXPECT_TRUE(PatternIsChain(*chain));
    EXPECT_TRUE(PatternColours(*chain, chainGrid).empty());
    EXPECT_EQ(DescribeWhereToLook(*chain, chainGrid), "XY-chain: look at row 1.");

    // A step that names no house: its first pattern cell's box is where to look.
    const CandidateGrid empty = EmptyGrid();
    // Index 41 is row 4, column 5, which lies in box 4 / 3 * 3 + 5 / 3 = 4, called box 5 in the
    // text.
    const LogicStep bare{Technique::NakedSingle, {{4 * 9 + 5, 2}}, {}, {4 * 9 + 5}, {}, {2}};
    EXPECT_EQ(DescribeWhereToLook(bare, empty), "Naked single: look at box 5.");
    EXPECT_EQ(HouseToLook(bare, empty), (House{HouseKind::Box, 4}));
    EXPECT_FALSE(PatternIsChain(bare));
}

}  // namespace
