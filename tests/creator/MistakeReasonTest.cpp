#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "creator/CandidateGrid.h"
#include "creator/MistakeReason.h"

using namespace creator;

namespace {

using Numbers = std::vector<std::vector<int>>;
using Contradiction = MistakeReason::Contradiction;

// Checks that look only at the numbers (a chain of singles changes nothing else), written
// apart from the finder so that they catch its faults instead of sharing them.
struct Board {
    int boxRows, boxCols, size;
    Numbers numbers;

    bool Peer(int a, int b) const
    {
        const int ra = a / size, ca = a % size, rb = b / size, cb = b % size;
        return a != b &&
               (ra == rb || ca == cb || (ra / boxRows == rb / boxRows && ca / boxCols == cb / boxCols));
    }
    int At(int cell) const { return numbers[static_cast<std::size_t>(cell / size)][static_cast<std::size_t>(cell % size)]; }
    bool Allows(int cell, int digit) const
    {
        if (At(cell) >= 0) return false;
        for (int other = 0; other < size * size; ++other) {
            if (Peer(cell, other) && At(other) == digit) return false;
        }
        return true;
    }
    std::vector<int> Allowed(int cell) const
    {
        std::vector<int> digits;
        for (int d = 0; d < size; ++d) {
            if (Allows(cell, d)) digits.push_back(d);
        }
        return digits;
    }
    std::vector<int> HouseCells(const House& house) const
    {
        std::vector<int> cells;
        for (int cell = 0; cell < size * size; ++cell) {
            const int r = cell / size, c = cell % size;
            const int box = (r / boxRows) * (size / boxCols) + c / boxCols;
            const int index = house.kind == HouseKind::Row ? r : house.kind == HouseKind::Column ? c : box;
            if (index == house.index) cells.push_back(cell);
        }
        return cells;
    }
    void Place(int cell, int digit) { numbers[static_cast<std::size_t>(cell / size)][static_cast<std::size_t>(cell % size)] = digit; }
    bool ForcedOrHolds(int cell, int digit) const
    {
        return At(cell) == digit || (At(cell) < 0 && Allowed(cell) == std::vector<int>{digit});
    }
};

// Replays the reason from the position: every step a real single where it stands, and the
// contradiction real at the end.
::testing::AssertionResult Sound(Board board, const MistakeReason& reason)
{
    if (board.At(reason.wrongCell) >= 0) return ::testing::AssertionFailure() << "the wrong cell is not empty";
    board.Place(reason.wrongCell, reason.wrongDigit);
    int index = 0;
    for (const MistakeReason::Step& step : reason.chain) {
        ++index;
        if (!board.Allows(step.cell, step.digit)) {
            return ::testing::AssertionFailure() << "step " << index << " places a digit its peers hold";
        }
        if (step.house) {
            int places = 0;
            for (int cell : board.HouseCells(*step.house)) places += board.Allows(cell, step.digit) ? 1 : 0;
            if (places != 1) return ::testing::AssertionFailure() << "step " << index << " is no hidden single";
        } else if (board.Allowed(step.cell).size() != 1) {
            return ::testing::AssertionFailure() << "step " << index << " is no naked single";
        }
        board.Place(step.cell, step.digit);
    }
    switch (reason.contradiction) {
    case Contradiction::EmptyCell:
        if (board.At(reason.cell) < 0 && board.Allowed(reason.cell).empty()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the cell still has a number";
    case Contradiction::NoPlace: {
        for (int cell : board.HouseCells(reason.house)) {
            if (board.At(cell) == reason.digit || board.Allows(cell, reason.digit)) {
                return ::testing::AssertionFailure() << "the house still has a place";
            }
        }
        return ::testing::AssertionSuccess();
    }
    case Contradiction::SameNumber:
        break;
    }
    if (board.Peer(reason.cell, reason.otherCell) && board.ForcedOrHolds(reason.cell, reason.digit) &&
        board.ForcedOrHolds(reason.otherCell, reason.digit)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the two cells are not forced to one number";
}

// For every planted wrong number in 200 positions played part way from real puzzles: either
// a sound chain within the bound, or none.
TEST(MistakeReason, ChainsForPlantedWrongNumbersAreSoundAndShort)
{
    std::mt19937 random(20);
    int explained = 0, longer = 0, planted = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        const Fixture::MinimalPuzzle made = Fixture::MakeMinimalPuzzle(3, 3, seed);
        for (int round = 0; round < 10; ++round) {
            Board board{3, 3, 9, made.puzzle};
            // Play part way: some of the solution's numbers, as a player would have them.
            for (int cell = 0; cell < 81; ++cell) {
                if (board.At(cell) < 0 && random() % 3 == 0) board.Place(cell, made.solution[cell / 9][cell % 9]);
            }
            std::vector<int> empty;
            for (int cell = 0; cell < 81; ++cell) {
                if (board.At(cell) < 0) empty.push_back(cell);
            }
            if (empty.empty()) continue;
            const int cell = empty[random() % empty.size()];
            const int right = made.solution[cell / 9][cell % 9];
            // Mostly a number no peer shows yet (the ones a player gets wrong, and the ones a
            // chain must explain); now and then any wrong number, a clash included.
            std::vector<int> candidates;
            for (const int digit : board.Allowed(cell)) {
                if (digit != right) candidates.push_back(digit);
            }
            const int wrong = !candidates.empty() && round % 4 != 0
                                  ? candidates[random() % candidates.size()]
                                  : (right + 1 + static_cast<int>(random() % 8)) % 9;
            ++planted;
            const CandidateGrid grid(3, 3, board.numbers);
            const std::optional<MistakeReason> reason = FindMistakeReason(grid, cell, wrong);
            if (!reason) continue;
            ++explained;
            longer += reason->chain.size() >= 2 ? 1 : 0;
            EXPECT_LE(reason->chain.size(), static_cast<std::size_t>(MistakeChainBound));
            EXPECT_EQ(reason->wrongCell, cell);
            EXPECT_EQ(reason->wrongDigit, wrong);
            EXPECT_TRUE(Sound(board, *reason)) << "seed " << seed << " round " << round;
            EXPECT_FALSE(DescribeMistakeReason(*reason, 9).empty());
        }
    }
    EXPECT_EQ(planted, 200);
    // Most wrong numbers have a short reason, and some of those reasons take a real chain.
    EXPECT_GT(explained, planted / 2);
    EXPECT_GT(longer, 0);
}

Numbers Empty9()
{
    return Numbers(9, std::vector<int>(9, -1));
}

// Hand-made positions, one per kind of contradiction (digits 0-based: the 1 on the board is
// digit 0).
TEST(MistakeReason, EachKindOfContradictionIsFoundAndSaidPlainly)
{
    struct Case {
        const char* name;
        Numbers numbers;
        int cell, digit;
        Contradiction kind;
        std::string sentence;
    };
    std::vector<Case> cases;
    {
        Numbers n = Empty9();
        n[0][0] = 0;
        cases.push_back({"a peer holds it", n, 3, 0, Contradiction::SameNumber, "If row 1, column 4 is 1, then row 1 has two 1s."});
    }
    {
        // Row 1 misses 1 and 9; a 1 in column 9 leaves its last cell nothing once 9 is taken.
        Numbers n = Empty9();
        for (int c = 1; c <= 7; ++c) n[0][c] = c;  // 2 ... 8
        n[5][8] = 0;
        cases.push_back({"a cell left empty", n, 0, 8, Contradiction::EmptyCell,
                         "If row 1, column 1 is 9, then row 1, column 9 has no number left."});
    }
    {
        // Row 1 misses 5, 6, 8, 9; columns 2 to 4 hold a 5, so only column 1 can take it.
        Numbers n = Empty9();
        const int rest[] = {0, 1, 2, 3, 6};  // 1 2 3 4 7 in columns 5 to 9
        for (int c = 4; c < 9; ++c) n[0][c] = rest[c - 4];
        n[4][1] = 4;
        n[7][2] = 4;
        n[3][3] = 4;
        cases.push_back({"a house left without a place", n, 0, 8, Contradiction::NoPlace,
                         "If row 1, column 1 is 9, then row 1 has no place for 5."});
    }
    {
        // Row 1 misses 1, 2, 3; columns 2 and 3 hold a 3, so 1 in column 1 forces both to 2.
        Numbers n = Empty9();
        for (int c = 3; c < 9; ++c) n[0][c] = c;  // 4 ... 9
        n[4][1] = 2;
        n[7][2] = 2;
        cases.push_back({"two cells forced to one number", n, 0, 0, Contradiction::SameNumber,
                         "If row 1, column 1 is 1, then row 1, column 2 and row 1, column 3 must both be 2."});
    }
    for (const Case& c : cases) {
        const CandidateGrid grid(3, 3, c.numbers);
        const std::optional<MistakeReason> reason = FindMistakeReason(grid, c.cell, c.digit);
        ASSERT_TRUE(reason) << c.name;
        EXPECT_EQ(reason->contradiction, c.kind) << c.name;
        EXPECT_TRUE(reason->chain.empty()) << c.name;
        EXPECT_EQ(DescribeMistakeReason(*reason, 9), c.sentence) << c.name;
        EXPECT_TRUE(Sound(Board{3, 3, 9, c.numbers}, *reason)) << c.name;
    }
}

// A reason that needs forced numbers is not given past a bound shorter than its chain:
// then there is none, or a shorter one that is as sound.
TEST(MistakeReason, ABoundBelowTheChainGivesNoneOrAShorterSoundChain)
{
    int checked = 0;
    for (int seed = 1; seed <= 5 && checked < 10; ++seed) {
        const Fixture::MinimalPuzzle made = Fixture::MakeMinimalPuzzle(3, 3, seed);
        const CandidateGrid grid(3, 3, made.puzzle);
        for (int cell = 0; cell < 81 && checked < 10; ++cell) {
            if (made.puzzle[cell / 9][cell % 9] >= 0) continue;
            const int wrong = (made.solution[cell / 9][cell % 9] + 1) % 9;
            const std::optional<MistakeReason> reason = FindMistakeReason(grid, cell, wrong);
            if (!reason || reason->chain.size() < 2) continue;
            ++checked;
            const int bound = static_cast<int>(reason->chain.size()) - 1;
            const std::optional<MistakeReason> bounded = FindMistakeReason(grid, cell, wrong, bound);
            if (bounded) {
                EXPECT_LE(static_cast<int>(bounded->chain.size()), bound);
                EXPECT_TRUE(Sound(Board{3, 3, 9, made.puzzle}, *bounded));
            }
        }
    }
    EXPECT_GT(checked, 0);
}

TEST(MistakeReason, AFilledCellOrADigitOffTheBoardHasNoReason)
{
    Numbers n = Empty9();
    n[0][0] = 0;
    const CandidateGrid grid(3, 3, n);
    EXPECT_FALSE(FindMistakeReason(grid, 0, 1));
    EXPECT_FALSE(FindMistakeReason(grid, 1, 9));
    EXPECT_FALSE(FindMistakeReason(grid, 81, 0));
}

}  // namespace
