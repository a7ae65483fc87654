#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BruteForceSolver.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"
#include "creator/CreatorRecipe.h"
#include "creator/DifficultyRater.h"
#include "game/DailyPlan.h"
#include "game/DailyRecord.h"
#include "puzzle/PuzzleText.h"
#include "services/DevicePuzzleMaker.h"

#include <fstream>
#include <map>

using core::CalendarDate;
using game::DailyPlan;
using game::DailyRecord;

namespace {

std::map<std::string, creator::CreatorRecipe> ShippedRecipes()
{
    std::ifstream file(SUDOKU_DATA_DIR "/puzzles/recipes.txt");
    std::map<std::string, creator::CreatorRecipe> recipes;
    std::string line;
    while (std::getline(file, line)) {
        if (const auto split = creator::CreatorRecipe::SplitLine(line)) {
            recipes.emplace(split->groupId, creator::CreatorRecipe::Parse(split->options).Value());
        }
    }
    return recipes;
}

// FNV-1a: the same on every platform, unlike std::hash.
std::uint32_t Fingerprint(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

TEST(DailyPuzzle, EachDateOfATableHasItsFixedPuzzleOneSolutionAndItsWeekdaysBand)
{
    const auto recipes = ShippedRecipes();
    // The fingerprints pin every player's puzzle of the date: a change to the recipes or the
    // creator that changes them gives players on two versions different daily puzzles (make
    // such a change on purpose, then take the new fingerprints from this test's output).
    struct Case {
        CalendarDate date;
        const char* band;
        std::uint32_t fingerprint;
    };
    const Case cases[] = {
        {{2027, 1, 3}, "expert", 2340637456u},    // today, a Sunday
        {{2027, 1, 4}, "easy", 2244622505u},      // Monday
        {{2027, 1, 5}, "medium", 2998213992u},    // Tuesday
        {{2027, 1, 7}, "hard", 1688551284u},      // Thursday
        {{2024, 2, 29}, "hard", 2900197940u},     // a leap day
        {{2026, 12, 31}, "hard", 2142439506u},    // the year's end
        {{2027, 1, 1}, "hard", 2931597498u},      // and the next one's start
        {{1970, 1, 1}, "hard", 3702021058u},      // a clock set far back
        {{9999, 12, 31}, "hard", 1088210752u},    // and far ahead
        {{2100, 2, 28}, "expert", 1322103252u},   // no leap day in 2100
    };
    std::set<int> seeds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.IsoText());
        const DailyPlan plan = DailyPlan::For(c.date);
        EXPECT_EQ(plan.groupId, c.band);
        EXPECT_TRUE(seeds.insert(plan.seed).second) << "two dates share seed " << plan.seed;
        const creator::CreatorRecipe& recipe = recipes.at(plan.groupId);
        const services::DevicePuzzleMaker::Made made = services::DevicePuzzleMaker::MakeNow(recipe, plan.seed);
        ASSERT_TRUE(made.ok) << made.problem;
        EXPECT_EQ(Fingerprint(made.text), c.fingerprint) << made.text;
        const puzzle::PuzzleText text = puzzle::PuzzleText::Parse(made.text).Value();
        EXPECT_EQ(BruteForce::CountSolutions(text.defaultState, text.boxRows, text.boxCols), 1);
        const creator::DifficultyRating rating =
            creator::DifficultyRater::Rate(text.boxRows, text.boxCols, text.defaultState);
        EXPECT_TRUE(recipe.kept.Keeps(rating)) << rating.ToString();
    }
}

// --- streaks

struct SolveAt {
    CalendarDate date;
    long long utcDay;  // 0: the date's own day number
};

DailyRecord RecordOf(const std::vector<SolveAt>& solves)
{
    DailyRecord record;
    for (const SolveAt& solve : solves) {
        record.MarkSolved(solve.date, 100.0f, solve.utcDay != 0 ? solve.utcDay : solve.date.DayNumber());
    }
    return record;
}

TEST(DailyStreak, CountsAcrossMissedDaysYearEndsTimeZonesAndClocksMovedBack)
{
    const CalendarDate jan1{2027, 1, 1};
    const long long day = jan1.DayNumber();
    struct Case {
        const char* name;
        std::vector<SolveAt> solves;
        CalendarDate today;
        long long utcToday;  // 0: today's own day number
        int current;
        int best;
    };
    const Case cases[] = {
        {"nothing solved", {}, jan1, 0, 0, 0},
        {"solved today", {{jan1, 0}}, jan1, 0, 1, 1},
        {"today not yet solved keeps yesterday's", {{{2026, 12, 30}, 0}, {{2026, 12, 31}, 0}}, jan1, 0, 2, 2},
        {"a missed day ends it", {{{2026, 12, 30}, 0}}, jan1, 0, 0, 1},
        {"a gap starts a new one",
         {{{2026, 12, 28}, 0}, {{2026, 12, 29}, 0}, {{2026, 12, 30}, 0}, {jan1, 0}},
         jan1, 0, 1, 3},
        {"over a leap day", {{{2028, 2, 28}, 0}, {{2028, 2, 29}, 0}, {{2028, 3, 1}, 0}}, {2028, 3, 1}, 0, 3, 3},
        {"a clock moved back a week keeps it",
         {{{2026, 12, 31}, 0}, {jan1, 0}, {{2027, 1, 2}, 0}},
         {2026, 12, 26}, 0, 3, 3},
        {"a clock moved back years keeps it", {{{2026, 12, 31}, 0}, {jan1, 0}}, {1970, 1, 1}, 0, 2, 2},
        // Flying east over the date line: 1 Jan, then 3 Jan locally, one UTC day later.
        {"a skipped local date within one UTC day", {{jan1, day}, {{2027, 1, 3}, day + 1}}, {2027, 1, 3}, day + 1, 2, 2},
        {"a skipped date two UTC days apart is a missed day",
         {{jan1, day}, {{2027, 1, 3}, day + 2}},
         {2027, 1, 3}, day + 2, 1, 1},
        {"today two dates on, one UTC day on", {{jan1, day}}, {2027, 1, 3}, day + 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DailyRecord record = RecordOf(c.solves);
        EXPECT_EQ(record.CurrentStreak(c.today, c.utcToday != 0 ? c.utcToday : c.today.DayNumber()), c.current);
        EXPECT_EQ(record.BestStreak(), c.best);
    }
}

TEST(DailyStreak, ADaySolvedAgainEarnsNothingKeepsItsBestTimeAndTheRecordSurvivesASave)
{
    const CalendarDate day{2027, 1, 3};
    DailyRecord record;
    EXPECT_TRUE(record.MarkSolved(day, 300.0f, day.DayNumber()));
    EXPECT_FALSE(record.MarkSolved(day, 200.0f, day.DayNumber()));
    EXPECT_FALSE(record.MarkSolved(day, 400.0f, day.DayNumber() - 5)) << "a clock moved back doubles no reward";
    EXPECT_FLOAT_EQ(record.Find(day)->seconds, 200.0f);
    EXPECT_TRUE(record.MarkSolved(day.AddDays(-1), 90.5f, day.DayNumber() - 1));

    DailyRecord restored;
    std::vector<std::string> damage;
    restored.Load(core::JsonNode::Parse(core::Utilities::ConvertToJsonString(core::SaveValue(record.Save()), false)),
                  damage);
    EXPECT_TRUE(damage.empty()) << damage.front();
    EXPECT_EQ(restored.SolvedCount(), 2);
    EXPECT_FLOAT_EQ(restored.Find(day)->seconds, 200.0f);
    EXPECT_EQ(restored.CurrentStreak(day, day.DayNumber()), 2);

    // Damaged entries are skipped; a date listed twice keeps its best time. Each is noted, and
    // so is a value that would not be written back as it was.
    restored.Load(core::JsonNode::Parse(R"([
        {"date": "2027-01-03", "seconds": 50, "utcDay": 20821},
        {"date": "2027-02-30", "seconds": 10, "utcDay": 1},
        {"date": "yesterday", "seconds": 10},
        {"date": "2027-01-01", "seconds": -4},
        {"date": "2027-01-03", "seconds": 70, "utcDay": 20821},
        {"seconds": 5},
        7,
        {"date": "2027-01-05", "seconds": 9, "utcDay": 1.5},
        {"date": "2027-01-06", "seconds": 9, "utcDay": 3, "by": "me"}
    ])"),
                  damage);
    EXPECT_EQ(damage.size(), 8u);
    EXPECT_EQ(restored.SolvedCount(), 3);
    EXPECT_FLOAT_EQ(restored.Find(day)->seconds, 50.0f);
}

}  // namespace
