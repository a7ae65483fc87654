/*
 * Compares puzzles made on the device with the text the sudoku-maker command prints for the same
 * recipe and seed, and checks that the way the work is scheduled doesn't alter the result. The
 * recipes come from the shipped recipe file, so a change to that file is tested too. MakeNow gives
 * the reference puzzle, Start runs the same work as a job while the test steps the world, and
 * Parse is tried with options it must refuse.
 */
#include <atomic>
#include <chrono>
#include <thread>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MakerOptions.h"
#include "MakerRun.h"
#include "creator/CreatorRecipe.h"
#include "services/DevicePuzzleMaker.h"
#include "services/WorkerBehaviour.h"
#include "support/GameWorld.h"

using namespace creator;
using namespace services;

namespace {

// One line of the recipe file: its first word, then the rest unchanged, including the space
// between them.
struct RecipeLine {
    std::string group;
    std::string options;
};

// A file that can't be opened gives an empty list, which the size check in the first test catches.
std::vector<RecipeLine> ShippedRecipes()
{
    std::ifstream file(SUDOKU_DATA_DIR "/puzzles/recipes.txt");
    std::vector<RecipeLine> lines;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        RecipeLine recipe;
        words >> recipe.group;
        std::getline(words, recipe.options);
        lines.push_back(recipe);
    }
    return lines;
}

// What sudoku-maker prints for the options with this seed and one puzzle.
std::string MakerText(const std::string& options, int seed)
{
    std::vector<std::string> arguments;
    std::istringstream words(options);
    for (std::string word; words >> word;) {
        // Both the option and its value are dropped. With seed 7, "--box 3x3 --seed 5 --clues 30"
        // becomes "--box 3x3 --clues 30 --seed 7 --count 1 --jobs 1".
        if (word == "--seed") {
            words >> word;  // the set's seed gives way to this puzzle's
            continue;
        }
        arguments.push_back(word);
    }
    for (const std::string& extra : std::vector<std::string>{"--seed", std::to_string(seed), "--count", "1", "--jobs", "1"}) {
        arguments.push_back(extra);
    }
    ParsedMakerOptions parsed = ParseMakerOptions(arguments, 1);
    EXPECT_TRUE(parsed.options.has_value()) << parsed.err;
    std::ostringstream out;
    std::ostringstream err;
    MakerRun run(*parsed.options, out, err, false);
    // Stays 0 for the whole run, so the maker is never told to stop early.
    const std::atomic<int> interrupted{0};
    EXPECT_EQ(run.Execute(interrupted), MakerRun::ExitOk) << err.str();
    std::string text = out.str();
    // The printed text ends in line breaks that the device's text doesn't have; they go before the
    // two are compared.
    while (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

TEST(DevicePuzzleMaker, EachShippedRecipeMakesWhatSudokuMakerMakesFromTheSameOptionsAndSeed)
{
    const std::vector<RecipeLine> recipes = ShippedRecipes();
    ASSERT_GE(recipes.size(), 5u);
    for (const RecipeLine& line : recipes) {
        SCOPED_TRACE(line.group + line.options);
        const core::Result<CreatorRecipe> recipe = CreatorRecipe::Parse(line.options);
        ASSERT_TRUE(recipe) << recipe.Error();
        // Two seeds for each recipe, so a maker that ignored its seed would be unlikely to match
        // both times.
        for (const int seed : {7, 20270103}) {
            const DevicePuzzleMaker::Made made = DevicePuzzleMaker::MakeNow(recipe.Value(), seed);
            ASSERT_TRUE(made.ok) << made.problem;
            EXPECT_EQ(made.text, MakerText(line.options, seed));
        }
    }
}

TEST(DevicePuzzleMaker, InPiecesBetweenFramesTheGameMakesTheSamePuzzleAsOnAThread)
{
    const CreatorRecipe recipe = CreatorRecipe::Parse(ShippedRecipes().at(2).options).Value();
    const std::string expected = DevicePuzzleMaker::MakeNow(recipe, 11).text;
    for (const bool inPieces : {false, true}) {
        SCOPED_TRACE(inPieces);
        testsupport::GameWorld world;
        std::string text;
        int calls = 0;
        // The callback writes to locals of this loop pass, and the frames below run until it has
        // been called.
        WorkerBehaviour* job = DevicePuzzleMaker::Start(
            recipe, 11,
            [&](const DevicePuzzleMaker::Made& made) {
                ++calls;
                text = made.text;
            },
            inPieces);
        ASSERT_NE(job, nullptr);
        EXPECT_EQ(job->RunsInPieces(), inPieces);
        // The limit turns a job that never finishes into a failed check on calls instead of a test
        // that hangs.
        for (int frame = 0; frame < 20000 && calls == 0; ++frame) {
            world.Step();
            if (!inPieces) {
                // A fake frame takes almost no real time, so the worker thread is given a
                // millisecond per frame; work done in pieces advances within the steps and needs
                // no wait.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(text, expected);
    }
}

TEST(CreatorRecipe, RefusesWhatItCannotMakeAndNamesIt)
{
    struct Case {
        const char* options;
        const char* problem;
    };
    // A 3x3 box means a 9 by 9 grid with 81 cells, so 82 clues is the first count too high.
    const Case cases[] = {
        {"--clues 30", "--box is missing"},
        {"--box 3", "--box: \"3\" is not ROWSxCOLS"},
        {"--box 6x6", "--box: \"6x6\" is not ROWSxCOLS"},
        {"--box 3x3 --clues 82", "--clues: 82 is outside 0 ... 81"},
        {"--box 3x3 --clues x", "--clues: \"x\" is not a whole number"},
        {"--box 3x3 --reject fish-and-chips", "--reject: unknown strategy \"fish-and-chips\""},
        {"--box 3x3 --tier 6", "--tier: \"6\" is not a tier"},
        {"--box 3x3 --seed 0", "--seed: 0 is below 1"},
        {"--box 3x3 --out /tmp", "unknown option \"--out\""},
        {"--box 3x3 --clues", "--clues: a value is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const core::Result<CreatorRecipe> recipe = CreatorRecipe::Parse(c.options);
        ASSERT_FALSE(recipe);
        // The problem is looked for inside the message, so other words may stand around it.
        EXPECT_NE(recipe.Error().find(c.problem), std::string::npos) << recipe.Error();
    }
}

}  // namespace
