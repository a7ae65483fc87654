/*
 * Feeds argument lists to the option parser and checks the result it returns, without starting the
 * program. A result takes one of three shapes: options filled in, perhaps with a note in err; no
 * options, exit code 2 and a message in err; or no options, exit code 0 and the help text in out.
 * The second parameter is the number of cores, passed in so that the expected job counts do not
 * depend on the machine.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "MakerOptions.h"
#include "creator/Strategy.h"

using namespace creator;

namespace {

using Arguments = std::vector<std::string>;

// The base is taken by value, so the shared minimal list stays as it is and can be extended again
// by the next case.
Arguments With(Arguments base, const Arguments& more)
{
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Just a box size and a clue count, enough to parse; whatever else the options hold must then come
// from defaults.
const Arguments Minimal = {"--box", "3x3", "--clues", "30"};

TEST(MakerOptions, ReadsEveryOptionAndFillsDefaults)
{
    const ParsedMakerOptions defaults = ParseMakerOptions(Minimal, 6);
    ASSERT_TRUE(defaults.options.has_value()) << defaults.err;
    EXPECT_EQ(defaults.options->boxRows, 3);
    EXPECT_EQ(defaults.options->seed, 1);
    EXPECT_EQ(defaults.options->count, 1);
    // Without --jobs the number of jobs equals the core count passed in.
    EXPECT_EQ(defaults.options->jobs, 6);
    // Strategies are kept as one flag per strategy, indexed by the enum's value, so an unused list
    // is a full-length row of false and not an empty vector.
    EXPECT_EQ(defaults.options->required, std::vector<bool>(StrategyCount, false));
    EXPECT_TRUE(defaults.options->kept.KeepsEverything());
    EXPECT_EQ(defaults.options->budget, MakerOptions::DefaultBudget);
    EXPECT_TRUE(defaults.err.empty());

    // The blank after the first comma in the --require list is deliberate: names are separated by
    // commas, and space around them must not make a name unknown.
    const ParsedMakerOptions parsed = ParseMakerOptions(
        {"--box",    "2x3",       "--clues", "12",    "--force-clues", "--require", "naked-pair, pointing,box-line",
         "--reject", "random",    "--seed",  "40",    "--count",       "7",         "--jobs",
         "3",        "--timeout", "1.5",     "--out", "dir",           "--report"},
        6);
    ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
    const MakerOptions& options = *parsed.options;
    EXPECT_EQ(options.boxRows, 2);
    EXPECT_EQ(options.boxCols, 3);
    EXPECT_EQ(options.clues, 12);
    EXPECT_TRUE(options.forceClues);
    std::vector<bool> required(StrategyCount, false);
    required[static_cast<std::size_t>(Strategy::NakedPair)] = true;
    required[static_cast<std::size_t>(Strategy::PointingPair)] = true;
    required[static_cast<std::size_t>(Strategy::BoxLineReduction)] = true;
    EXPECT_EQ(options.required, required);
    std::vector<bool> rejected(StrategyCount, false);
    // The word on the command line and the enum name differ here: "random" selects
    // RandomPlacement.
    rejected[static_cast<std::size_t>(Strategy::RandomPlacement)] = true;
    EXPECT_EQ(options.rejected, rejected);
    EXPECT_EQ(options.seed, 40);
    EXPECT_EQ(options.count, 7);
    EXPECT_EQ(options.jobs, 3);
    EXPECT_FLOAT_EQ(options.timeout, 1.5f);
    EXPECT_EQ(options.outDir, "dir");
    EXPECT_TRUE(options.report);
}

TEST(MakerOptions, RatingRangeAndBudget)
{
    struct Case {
        Arguments more;
        int minTier;
        int maxTier;
        int minScore;
        int maxScore;
        long long budget;
    };
    // A single tier sets both ends, so "3" becomes 3 to 3, and "1-2" sets them apart. Without
    // --tier the range is 1 to 5, and a score limit that is not given stays at the end of the int
    // range. A budget of 0 is accepted and kept as 0.
    const std::vector<Case> cases = {
        {{"--tier", "3"}, 3, 3, INT_MIN, INT_MAX, MakerOptions::DefaultBudget},
        {{"--tier", "1-2", "--budget", "0"}, 1, 2, INT_MIN, INT_MAX, 0},
        {{"--min-score", "120", "--max-score", "400", "--budget", "1000"}, 1, 5, 120, 400, 1000},
        {{"--tier", "4", "--min-score", "300"}, 4, 4, 300, INT_MAX, MakerOptions::DefaultBudget},
    };
    for (const Case& test : cases) {
        const ParsedMakerOptions parsed = ParseMakerOptions(With(Minimal, test.more), 2);
        ASSERT_TRUE(parsed.options.has_value()) << test.more[0] << ": " << parsed.err;
        const creator::RatingRange& kept = parsed.options->kept;
        EXPECT_EQ(kept.minTier, test.minTier) << test.more[0];
        EXPECT_EQ(kept.maxTier, test.maxTier) << test.more[0];
        EXPECT_EQ(kept.minScore, test.minScore) << test.more[0];
        EXPECT_EQ(kept.maxScore, test.maxScore) << test.more[0];
        EXPECT_EQ(parsed.options->budget, test.budget) << test.more[0];
    }
}

// Asking for too many jobs is no error. Options are returned while err is filled as well, so a
// non-empty err alone does not mean failure; whether options are present does.
TEST(MakerOptions, JobsAboveTheCoresAreCappedWithANote)
{
    const ParsedMakerOptions parsed = ParseMakerOptions(With(Minimal, {"--jobs", "64"}), 4);
    ASSERT_TRUE(parsed.options.has_value()) << parsed.err;
    EXPECT_EQ(parsed.options->jobs, 4);
    EXPECT_EQ(parsed.err, "sudoku-maker: --jobs 64 is more than the 4 cores here; using 4\n");
    EXPECT_EQ(parsed.exitCode, 0);
}

TEST(MakerOptions, BadInputIsRefusedWithExitCodeTwoAndAMessage)
{
    struct Case {
        Arguments arguments;
        std::string message;
    };
    // Some limits depend on two values. A 5x4 box passes the limit of 5 per side but would need 20
    // numbers, above 16. A 2x3 box gives a board of 6 x 6 = 36 cells, so 37 clues are too many.
    // The last seed is seed + count - 1 and must fit an int, so with a count of 2 the highest
    // first seed is 2147483646.
    const std::vector<Case> cases = {
        {{"--box", "3", "--clues", "30"}, "is not ROWSxCOLS"},
        {{"--box", "3x", "--clues", "30"}, "is not ROWSxCOLS"},
        {{"--box", "-1x3", "--clues", "30"}, "is not ROWSxCOLS"},
        {{"--box", "0x3", "--clues", "30"}, "at least 1 row and 1 column"},
        {{"--box", "6x2", "--clues", "30"}, "boxes of 1 to 5 rows and columns"},
        {{"--box", "5x4", "--clues", "30"}, "boards of at most 16 x 16"},
        {{"--box", "3x3", "--clues", "-1"}, "--clues: -1 is outside 0 ... 81"},
        {{"--box", "2x3", "--clues", "37"}, "--clues: 37 is outside 0 ... 36"},
        {With(Minimal, {"--count", "0"}), "--count: 0 is below 1"},
        {With(Minimal, {"--jobs", "0"}), "--jobs: 0 is below 1"},
        {With(Minimal, {"--require", "naked-pairs"}), "--require: unknown strategy \"naked-pairs\""},
        {With(Minimal, {"--reject", "random,Pointing"}), "--reject: unknown strategy \"Pointing\""},
        {With(Minimal, {"--seed", "0"}), "--seed: 0 must lie in 1 ... 2147483647"},
        {With(Minimal, {"--seed", "2147483647", "--count", "2"}), "--seed: 2147483647 must lie in 1 ... 2147483646"},
        {With(Minimal, {"--timeout", "-1"}), "--timeout"},
        {{"--box", "3x3"}, "--clues is required"},
        {{"--box", "3x3", "--clues", "many"}, "many"},
        {With(Minimal, {"--fast"}), "--fast"},
        {With(Minimal, {"--tier", "6"}), "--tier: \"6\" is not a tier 1 ... 5"},
        {With(Minimal, {"--tier", "0"}), "--tier: \"0\""},
        {With(Minimal, {"--tier", "3-2"}), "--tier: \"3-2\""},
        {With(Minimal, {"--tier", "2-"}), "--tier: \"2-\""},
        {With(Minimal, {"--tier", "hard"}), "--tier: \"hard\""},
        {With(Minimal, {"--min-score", "500", "--max-score", "100"}), "--min-score 500 is above --max-score 100"},
        {With(Minimal, {"--budget", "-5"}), "--budget: -5 is below 0"},
        {With(Minimal, {"--min-score", "lots"}), "lots"},
    };
    for (const Case& test : cases) {
        const ParsedMakerOptions parsed = ParseMakerOptions(test.arguments, 2);
        // The whole command line is joined for the failure text, since many cases differ in just
        // one argument.
        std::string joined;
        for (const std::string& argument : test.arguments) {
            joined += argument + " ";
        }
        EXPECT_FALSE(parsed.options.has_value()) << joined;
        EXPECT_EQ(parsed.exitCode, 2) << joined;
        // A fragment is enough, which leaves the wording around it free; for a value that is no
        // number, the message need only repeat that value.
        EXPECT_NE(parsed.err.find(test.message), std::string::npos) << joined << "\n" << parsed.err;
        EXPECT_TRUE(parsed.out.empty()) << joined;
    }
}

// Help also comes back without options, but with exit code 0 and its text in out. A caller
// therefore has to take the exit code from the result and not treat missing options as an error.
TEST(MakerOptions, HelpListsEveryOption)
{
    const ParsedMakerOptions parsed = ParseMakerOptions({"--help"}, 2);
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_EQ(parsed.exitCode, 0);
    // The last two entries are strategy names, not options: the help must also tell users what
    // --require and --reject accept.
    for (const char* option :
         {"--box", "--clues", "--force-clues", "--require", "--reject", "--seed", "--count", "--jobs", "--timeout",
          "--out", "--report", "--tier", "--min-score", "--max-score", "--budget", "hidden-single", "box-line"}) {
        EXPECT_NE(parsed.out.find(option), std::string::npos) << option;
    }
}

}  // namespace
