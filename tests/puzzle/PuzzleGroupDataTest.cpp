/*
 * Checks how a PuzzleGroupData picks its puzzles and keeps its progress. Tests build a group from
 * small generated texts, mostly with a ScriptedDraw in place of chance, and tell by the seed which
 * text was served. A script must match the attempts the group makes: attempt i draws from i up to
 * the text count, a played index is a miss, and a series that only misses starts a new pass with
 * the shift raised by one. The later tests cover the JSON record that Save writes and Load reads,
 * including what is left of a damaged one.
 */
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PuzzleTexts.h"
#include "core/CapturingLogSink.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"
#include "puzzle/PuzzleGroupData.h"

using namespace core;
using namespace puzzle;

namespace {

// Hands out scripted results and remembers each range it was asked for. With the script
// used up it draws the lowest value, so a test states only the draws it cares about.
class ScriptedDraw final : public IRandomDraw {
public:
    explicit ScriptedDraw(std::deque<int> script = {}) : script(std::move(script)) {}

    int Draw(int minInclusive, int maxExclusive) override
    {
        // Recorded before the script is looked at, so draws beyond the script's end are counted
        // too.
        ranges.emplace_back(minInclusive, maxExclusive);
        if (script.empty()) {
            return minInclusive;
        }
        const int value = script.front();
        script.pop_front();
        return value;
    }

    // Results still to come; Draw takes them from the front.
    std::deque<int> script;
    // The (minInclusive, maxExclusive) pairs in call order, so the size is the number of draws
    // made.
    std::vector<std::pair<int, int>> ranges;
};

// Texts that tell themselves apart by their seed (= their index).
std::vector<std::string> Texts(int count)
{
    std::vector<std::string> texts;
    for (int i = 0; i < count; ++i) {
        // Solution and givens are the same in every text; only the seed differs, so seed() on a
        // served puzzle is the index that was drawn.
        texts.push_back(PuzzleTexts::Make(PuzzleTexts::PatternSolution(2, 2), 2, 2, PuzzleTexts::DiagonalGivens, i));
    }
    return texts;
}

JsonNode Record(const std::string& json)
{
    return JsonNode::Parse(json);
}

TEST(PuzzleGroupData, OneTextIsServedAgainRelabelledInTheNextPass)
{
    ScriptedDraw draw;
    PuzzleGroupData group("easy", "Easy", Texts(1), &draw);
    const auto first = group.GetPuzzle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->shiftAmount(), 0);
    EXPECT_EQ(first->groupId(), "easy");
    // Index 0 is drawn again, is already played, and a single text allows only one attempt, so a
    // new pass begins.
    const auto second = group.GetPuzzle();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->shiftAmount(), 1);
    // Board numbers 1..4 rotate by one: the stored 0 shows as 1 in the first pass and as 1 % 4 + 1
    // = 2 in the second; a 4 would wrap to 1.
    EXPECT_EQ(second->GetCorrectNumber(0, 0), first->GetCorrectNumber(0, 0) % 4 + 1);
    EXPECT_EQ(group.shiftAmount(), 1);
    EXPECT_EQ(group.playedPuzzles(), (std::vector<int>{0}));
}

TEST(PuzzleGroupData, AfterEveryTextIsPlayedANewPassStartsWithOnlyTheNewPick)
{
    // The first two calls take one value each; the third uses up the other three.
    ScriptedDraw draw({1, 0, 1, 1, 0});
    PuzzleGroupData group("easy", "Easy", Texts(2), &draw);
    EXPECT_EQ(group.GetPuzzle()->seed(), 1);
    EXPECT_EQ(group.GetPuzzle()->seed(), 0);
    EXPECT_EQ(group.playedPuzzles(), (std::vector<int>{1, 0}));
    const auto third = group.GetPuzzle();  // draws 1 and 1, both played: new pass, then 0
    EXPECT_EQ(third->seed(), 0);
    EXPECT_EQ(third->shiftAmount(), 1);
    EXPECT_EQ(group.playedPuzzles(), (std::vector<int>{0}));
}

TEST(PuzzleGroupData, EachAttemptDrawsFromItsOwnIndexUpward)
{
    // 10 texts, all but index 3 played: a series finds 3 only in its first four attempts.
    const std::string played = R"({"played":[0,1,2,4,5,6,7,8,9],"shift_amount":4})";
    {
        // 5 and 9 are played, 3 is not, so the third attempt succeeds and the shift stays at 4.
        ScriptedDraw draw({5, 9, 3});
        PuzzleGroupData group("g", "G", Texts(10), &draw);
        group.Load(Record(played));
        const auto puzzle = group.GetPuzzle();
        EXPECT_EQ(puzzle->seed(), 3);
        EXPECT_EQ(puzzle->shiftAmount(), 4);
        EXPECT_EQ(draw.ranges, (std::vector<std::pair<int, int>>{{0, 10}, {1, 10}, {2, 10}}));
    }
    {
        // Attempts 0..3 miss; from attempt 4 on index 3 cannot come up: a new pass.
        ScriptedDraw draw({0, 1, 2, 4, 4, 5, 6, 7, 8, 9, 7});
        PuzzleGroupData group("g", "G", Texts(10), &draw);
        group.Load(Record(played));
        const auto puzzle = group.GetPuzzle();
        EXPECT_EQ(puzzle->seed(), 7);
        EXPECT_EQ(puzzle->shiftAmount(), 5);
        EXPECT_EQ(group.playedPuzzles(), (std::vector<int>{7}));
        // Ten missed attempts plus the one draw that opens the new pass.
        ASSERT_EQ(draw.ranges.size(), 11u);
        // The last attempt can only give 9; after that the range is the full one again.
        EXPECT_EQ(draw.ranges[9], (std::pair<int, int>{9, 10}));
        EXPECT_EQ(draw.ranges[10], (std::pair<int, int>{0, 10}));
    }
}

TEST(PuzzleGroupData, AnEmptyGroupGivesNoPuzzle)
{
    // A caller must expect null: with no texts there is nothing a new pass could serve.
    PuzzleGroupData group("empty", "Empty", {});
    EXPECT_EQ(group.GetPuzzle(), nullptr);
}

TEST(PuzzleGroupData, ATextThatDoesNotParseIsLoggedAndSkippedNextTime)
{
    // The first draw is 0, the broken text. That index counts as played even though it gave no
    // puzzle, so the next call misses on 0 and takes 1 from the range that starts at 1.
    ScriptedDraw draw;
    std::vector<std::string> texts = Texts(2);
    texts[0] = "1,2,2,broken";
    PuzzleGroupData group("easy", "Easy", texts, &draw);
    CapturingLogSink log;
    EXPECT_EQ(group.GetPuzzle(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[PuzzleGroupData] GetPuzzle() : Puzzle 0 of group \"easy\""))
        << log.Text();
    const auto next = group.GetPuzzle();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->seed(), 1);
}

TEST(PuzzleGroupData, ADrawOutsideItsRangeIsLoggedAndClamped)
{
    // With two texts the range is 0 to 1; a 7 ends up at the lower end, text 0, not at the nearer
    // 1.
    ScriptedDraw draw({7});
    PuzzleGroupData group("easy", "Easy", Texts(2), &draw);
    CapturingLogSink log;
    EXPECT_EQ(group.GetPuzzle()->seed(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

TEST(PuzzleGroupData, ANewGroupWritesAnEmptyRecord)
{
    // The comparison is on the exact text, so the order of the keys and the way zero is written
    // are fixed too.
    const PuzzleGroupData group("easy", "Easy", Texts(1));
    EXPECT_EQ(Utilities::ConvertToJsonString(group.Save(), false),
              R"({"played":[],"shift_amount":0,"puzzles_completed":0,"min_time":0,"total_time":0})");
}

TEST(PuzzleGroupData, SaveAndLoadKeepPlayedOrderShiftAndStatistics)
{
    // The first call takes 2. The second draws 2 again, a miss, then 1 from the range that starts
    // at 1. The played list is thus [2,1], in order of play and not sorted.
    ScriptedDraw draw({2, 2, 1});
    PuzzleGroupData group("easy", "Easy", Texts(3), &draw);
    group.GetPuzzle();
    group.GetPuzzle();
    group.SetPuzzlesCompleted(2);
    // Both times are exact in binary, so the record shows them without rounding digits.
    group.SetMinTime(95.5f);
    group.SetTotalTime(215.5f);
    const std::string json = Utilities::ConvertToJsonString(group.Save(), false);
    EXPECT_EQ(json, R"({"played":[2,1],"shift_amount":0,"puzzles_completed":2,"min_time":95.5,"total_time":215.5})");

    PuzzleGroupData restored("easy", "Easy", Texts(3));
    restored.Load(Record(json));
    EXPECT_EQ(Utilities::ConvertToJsonString(restored.Save(), false), json);
}

TEST(PuzzleGroupData, LoadWithoutARecordOnlyEmptiesThePlayedSet)
{
    PuzzleGroupData group("easy", "Easy", Texts(3));
    // Every field gets a value other than its default, so a reset by the second Load would show.
    group.Load(Record(R"({"played":[1,2],"shift_amount":3,"puzzles_completed":4,"min_time":5,"total_time":6})"));
    group.Load(JsonNode::None());
    EXPECT_TRUE(group.playedPuzzles().empty());
    EXPECT_EQ(group.shiftAmount(), 3);
    EXPECT_EQ(group.PuzzlesCompleted(), 4);
    EXPECT_EQ(group.MinTime(), 5.0f);
    EXPECT_EQ(group.TotalTime(), 6.0f);
}

TEST(PuzzleGroupData, ARecordWithMissingOrDamagedKeysReadsWhatItCan)
{
    PuzzleGroupData group("easy", "Easy", Texts(3));
    group.Load(Record(R"({"shift_amount":2,"min_time":12.5})"));
    EXPECT_TRUE(group.playedPuzzles().empty());
    EXPECT_EQ(group.shiftAmount(), 2);
    EXPECT_EQ(group.PuzzlesCompleted(), 0);
    EXPECT_EQ(group.MinTime(), 12.5f);

    // Indices no longer in the list stay played (never drawn); repeats count once; a
    // negative shift would give no board numbers and reads as 0.
    CapturingLogSink log;
    // The sink was created after the first Load, so its counts cover only the loads from here on.
    group.Load(Record(R"({"played":[7,1,1,-2],"shift_amount":-5})"));
    EXPECT_EQ(group.playedPuzzles(), (std::vector<int>{7, 1, -2}));
    EXPECT_EQ(group.shiftAmount(), 0);
    // One warning for the whole record: an unknown index and a repeat do not add one each.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);

    // Negative statistics would show as negative counts and times: they read as none yet.
    group.Load(Record(R"({"puzzles_completed":-3,"min_time":-20,"total_time":-1.5})"));
    EXPECT_EQ(group.PuzzlesCompleted(), 0);
    EXPECT_EQ(group.MinTime(), 0.0f);
    EXPECT_EQ(group.TotalTime(), 0.0f);
    // The count runs on: one from the record before, plus one for each of the three negative
    // statistics.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4u);
}

}  // namespace
