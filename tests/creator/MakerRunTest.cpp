#include <csignal>
#include <gtest/gtest.h>

#include <atomic>
#include <sstream>
#include <string>

#include "MakerRun.h"
#include "creator/Strategy.h"

using namespace creator;

namespace {

MakerOptions Options(int boxRows, int boxCols, int count)
{
    MakerOptions options;
    options.boxRows = boxRows;
    options.boxCols = boxCols;
    options.count = count;
    options.jobs = 2;
    options.required.assign(StrategyCount, false);
    options.rejected.assign(StrategyCount, false);
    return options;
}

// Settings the command line refuses reach the creator only this way: its Error is printed
// with the puzzle it belongs to, nothing is written, and the run ends with 1.
TEST(MakerRun, ACreatorErrorIsPrintedAndEndsTheRunWithOne)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::atomic<int> interrupted{0};
    MakerRun run(Options(5, 4, 3), out, err, false);
    EXPECT_EQ(run.Execute(interrupted), MakerRun::ExitCreatorError);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("the creator failed on puzzle "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("A box of 5 x 4 cells is too large"), std::string::npos) << err.str();
}

TEST(MakerRun, AnInterruptBeforeAnyPuzzleEndsWith130AndWritesNothing)
{
    std::ostringstream out;
    std::ostringstream err;
    const std::atomic<int> interrupted{SIGINT};
    MakerOptions options = Options(3, 3, 1000000);
    options.clues = 8;  // out of reach: no worker can finish on its own
    options.forceClues = true;
    MakerRun run(options, out, err, false);
    EXPECT_EQ(run.Execute(interrupted), MakerRun::ExitInterrupted);
    EXPECT_TRUE(out.str().empty());
    EXPECT_NE(err.str().find("interrupted; kept the 0 of 1000000 puzzles"), std::string::npos) << err.str();
}

}  // namespace
