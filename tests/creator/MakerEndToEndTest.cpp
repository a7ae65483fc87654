/*
 * Runs the real sudoku-maker program as a child process and judges it by its exit code, its two
 * output streams and the files it writes. The fixture's Start spawns the child with both streams
 * sent to files in a scratch folder, Finish waits for it and reads them back, and Run does both in
 * turn. Those files are reused by each start, so one child has to be finished before the next
 * begins. Puzzles that come out are parsed and solved again by an independent solver. The exit
 * codes expected are 0 for success, 1 for a run that failed, 2 for bad input and 130 after an
 * interrupt.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BruteForceSolver.h"
#include "creator/DifficultyRater.h"
#include "puzzle/PuzzleText.h"

using namespace core;
using namespace puzzle;

// Handed to posix_spawn, so the child gets the same environment as the test.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An exit code of -1 remains when the process had to be killed at the deadline; a finished process
// gives zero or more.
struct Outcome {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// A file that cannot be opened reads as an empty string, the same as an empty file. Finish relies
// on this when the standard output went elsewhere.
std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// A scratch folder per test, removed afterwards.
class MakerEndToEnd : public testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep test programs that run at the same time out of
        // each other's folders.
        folder = fs::temp_directory_path() / ("sudoku-maker-test-" + std::to_string(getpid()) + "-" + info->name());
        // Process ids get reused, so a folder left by a run that was cut short could still be
        // here.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Starts sudoku-maker with stdout and stderr going to files; returns its pid.
    pid_t Start(const std::vector<std::string>& arguments, const fs::path& standardOutput = {})
    {
        // The launcher's words come first: when there are any, the program started is the
        // launcher, which then runs the maker with its arguments.
        std::vector<std::string> all = launcher;
        all.push_back(SUDOKU_MAKER_PATH);
        all.insert(all.end(), arguments.begin(), arguments.end());
        // These pointers lead into the strings of the list above, so that list must not change or
        // go away before the spawn. The loop takes references for the same reason, and the null
        // pointer marks the end of the arguments.
        std::vector<char*> argv;
        for (std::string& argument : all) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const fs::path out = standardOutput.empty() ? folder / "stdout" : standardOutput;
        // Truncating matters when a test runs the maker twice: without it, the end of a longer
        // earlier output could remain behind a shorter one.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "stderr").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = -1;
        // Does not search PATH, so the first word has to be a path to the program.
        const int status = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_EQ(status, 0);
        return pid;
    }

    // Waits (bounded) for the process to end.
    Outcome Finish(pid_t pid)
    {
        Outcome outcome;
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 120s;
        // With WNOHANG the call returns 0 while the child is still running and its pid once it has
        // ended, so the loop polls every 5 ms and can give up at the deadline.
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                // Blocks until the killed child is gone, so that it is not left as a zombie.
                waitpid(pid, &status, 0);
                ADD_FAILURE() << "sudoku-maker did not end";
                return outcome;
            }
            std::this_thread::sleep_for(5ms);
        }
        // A death by signal is reported the way shells do: an abort, signal 6, gives 134. Dying of
        // SIGINT, signal 2, gives 130, the same number as an ordinary exit with 130, so the
        // interrupt test needs its check of the message to tell them apart.
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        outcome.out = ReadFile(folder / "stdout");
        outcome.err = ReadFile(folder / "stderr");
        return outcome;
    }

    Outcome Run(const std::vector<std::string>& arguments) { return Finish(Start(arguments)); }

    fs::path folder;
    // Commands (full paths) that run the maker, e.g. under a process limit.
    std::vector<std::string> launcher;
};

// A line break at the end adds no empty line: "a" and "b", each with its line break, give two
// lines. An empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::stringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// What the game reads, checked with the independent solver.
void ExpectPlayablePuzzle(const std::string& text, int seed, int boxRows, int boxCols)
{
    const Result<PuzzleText> parsed = PuzzleText::Parse(text);
    // Leaves this helper only, not the test that called it. Callers that use the parsed text
    // themselves parse and assert again.
    ASSERT_TRUE(parsed) << parsed.Error();
    EXPECT_EQ(parsed->seed, seed);
    EXPECT_EQ(parsed->boxRows, boxRows);
    EXPECT_EQ(parsed->boxCols, boxCols);
    EXPECT_TRUE(BruteForce::IsValidSolution(parsed->solvedState, boxRows, boxCols)) << text;
    EXPECT_EQ(BruteForce::CountSolutions(parsed->defaultState, boxRows, boxCols), 1) << text;
}

TEST_F(MakerEndToEnd, OutputIsTheSameForAnyNumberOfJobs)
{
    struct Case {
        std::vector<std::string> arguments;
        int boxRows;
        int boxCols;
    };
    for (const Case& test : {Case{{"--box", "3x3", "--clues", "0", "--count", "12"}, 3, 3},
                             Case{{"--box", "2x3", "--clues", "10", "--require", "pointing,box-line", "--reject",
                                   "random", "--count", "6", "--seed", "50"},
                                  2,
                                  3}}) {
        std::vector<std::string> one = test.arguments;
        one.insert(one.end(), {"--jobs", "1"});
        std::vector<std::string> four = test.arguments;
        four.insert(four.end(), {"--jobs", "4"});
        // Finish has already read this run's files into the outcome when the next run truncates
        // them.
        const Outcome single = Run(one);
        const Outcome parallel = Run(four);
        ASSERT_EQ(single.exitCode, 0) << single.err;
        ASSERT_EQ(parallel.exitCode, 0) << parallel.err;
        EXPECT_EQ(single.out, parallel.out);
        const std::vector<std::string> lines = Lines(single.out);
        // The last argument tells the cases apart: the second ends with its seed, 50, and the
        // first with its count, 12. Without --seed the numbering starts at 1.
        const int seed = test.arguments.back() == "50" ? 50 : 1;
        ASSERT_EQ(lines.size(), test.arguments.back() == "50" ? 6u : 12u);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // Line i belongs to seed start + i whichever worker made it, so the second case must
            // give seeds 50 to 55 in this order.
            ExpectPlayablePuzzle(lines[i], seed + static_cast<int>(i), test.boxRows, test.boxCols);
        }
        EXPECT_NE(single.err.find("attempts: "), std::string::npos) << "a summary at the end";
    }
}

TEST_F(MakerEndToEnd, FolderGetsOneFilePerPuzzleAndReportsGoToStderr)
{
    const Outcome lines = Run({"--box", "3x3", "--clues", "28", "--count", "3", "--seed", "5"});
    // The same request as above, so the files must hold the very puzzles that went to the standard
    // output there.
    const Outcome files = Run({"--box", "3x3", "--clues", "28", "--count", "3", "--seed", "5", "--out",
                               (folder / "set").string(), "--report"});
    ASSERT_EQ(files.exitCode, 0) << files.err;
    EXPECT_TRUE(files.out.empty());
    const std::vector<std::string> expected = Lines(lines.out);
    ASSERT_EQ(expected.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // A count of 3 still gives four-digit names, 0001.txt to 0003.txt.
        const fs::path file = folder / "set" / ("000" + std::to_string(i + 1) + ".txt");
        EXPECT_EQ(ReadFile(file), expected[static_cast<std::size_t>(i)] + "\n") << file;
        EXPECT_NE(
            files.err.find("puzzle " + std::to_string(i + 1) + " (seed " + std::to_string(5 + i) + "):\ntotalSteps: "),
            std::string::npos);
    }
    // Counts whatever is in the folder, so a leftover temporary file would fail here too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "set"), fs::directory_iterator()), 3);
}

TEST_F(MakerEndToEnd, BadInputExitsTwoAndWritesNothing)
{
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // maker starts. The last case asks for a folder below this plain file, which cannot be
    // created.
    std::ofstream(folder / "file") << "not a folder";
    const std::vector<std::vector<std::string>> cases = {
        {"--box", "3x3", "--clues", "20", "--reject", "guess"},
        {"--box", "3by3", "--clues", "20"},
        {"--box", "3x3", "--clues", "20", "--out", (folder / "file" / "set").string()},
    };
    for (const auto& arguments : cases) {
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments[1];
        EXPECT_TRUE(outcome.out.empty());
        // rfind with position 0 can match only at the start, so 0 means that the message begins
        // with the program's name.
        EXPECT_EQ(outcome.err.rfind("sudoku-maker: ", 0), 0u) << outcome.err;
    }
    EXPECT_FALSE(fs::exists(folder / "file" / "set"));
}

TEST_F(MakerEndToEnd, InterruptStopsTheWorkersKeepsAcceptedPuzzlesAndExits130)
{
    // Never finishes: no 9 x 9 puzzle has 8 clues, and no budget ends the search.
    const pid_t endless =
        Start({"--box", "3x3", "--clues", "8", "--force-clues", "--count", "2", "--jobs", "2", "--budget", "0"});
    // Gives the maker time to start its search. Until a program installs its own handler, SIGINT
    // simply kills it, and the message checked below would be missing.
    std::this_thread::sleep_for(300ms);
    kill(endless, SIGINT);
    const Outcome stopped = Finish(endless);
    EXPECT_EQ(stopped.exitCode, 130) << stopped.err;
    EXPECT_TRUE(stopped.out.empty());
    EXPECT_NE(stopped.err.find("interrupted; kept the 0 of 2 puzzles"), std::string::npos) << stopped.err;

    const fs::path set = folder / "set";
    const pid_t many =
        Start({"--box", "3x3", "--clues", "0", "--count", "1000000", "--jobs", "2", "--out", set.string()});
    // Names carry as many digits as the count: 1000000 has seven.
    while (!fs::exists(set / "0000003.txt")) {
        // Waits for the third file, so that puzzles have been accepted by the time the signal goes
        // out.
        std::this_thread::sleep_for(5ms);
    }
    kill(many, SIGINT);
    const Outcome kept = Finish(many);
    EXPECT_EQ(kept.exitCode, 130) << kept.err;
    int files = 0;
    int highest = 0;
    for (const auto& entry : fs::directory_iterator(set)) {
        const std::string name = entry.path().filename().string();
        // Anything that is not a finished puzzle, such as a temporary file, fails here before its
        // name is read as a number.
        ASSERT_EQ(entry.path().extension(), ".txt") << name;
        // Seven digits and the four characters of ".txt".
        ASSERT_EQ(name.size(), 11u) << name;
        const int index = std::stoi(name.substr(0, 7));
        const std::string text = ReadFile(entry.path());
        // The files kept are numbered without gaps; a puzzle written after the interrupt keeps
        // its own seed, which may lie past its file's number.
        const Result<PuzzleText> parsed = PuzzleText::Parse(text);
        ASSERT_TRUE(parsed) << parsed.Error();
        // For example, if seed 8 is abandoned at the interrupt while seed 9 is still completed,
        // the puzzle of seed 9 becomes file 8.
        EXPECT_GE(parsed->seed, index) << name;
        ExpectPlayablePuzzle(text, parsed->seed, 3, 3);
        highest = std::max(highest, index);
        ++files;
    }
    // The names are distinct and count from 1, so the highest number equals the number of files
    // only without a gap: files 1, 2 and 4 would give 4 against 3.
    EXPECT_EQ(highest, files) << "the numbering has a gap";
    EXPECT_GE(files, 3);
    EXPECT_LT(files, 1000000);
    EXPECT_NE(kept.err.find("interrupted; kept the " + std::to_string(files) + " of 1000000"), std::string::npos)
        << kept.err;
}

TEST_F(MakerEndToEnd, AFullStandardOutputIsAnError)
{
    // Linux's /dev/full accepts being opened and fails each write with "no space left on device",
    // so the error shows up only when the maker writes its puzzles.
    const pid_t pid = Start({"--box", "2x3", "--clues", "14", "--count", "3"}, "/dev/full");
    const Outcome full = Finish(pid);
    EXPECT_EQ(full.exitCode, 1) << full.err;
    EXPECT_NE(full.err.find("sudoku-maker: cannot write to the standard output"), std::string::npos) << full.err;
}

// A disk that fills up part way: the puzzles that fit are kept whole and no temporary file
// is left behind. Needs a tiny tmpfs, so root.
TEST_F(MakerEndToEnd, AFullDiskLeavesNoTemporaryFileBehind)
{
    const fs::path disk = folder / "disk";
    fs::create_directories(disk);
    // Five pages: the probe and a few puzzle files fit, then writes fail.
    if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=20k") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (needs root): " << std::strerror(errno);
    }
    // Each file takes at least one page of the tmpfs, so twelve cannot fit into five.
    const Outcome full = Run({"--box", "2x3", "--clues", "14", "--count", "12", "--out", disk.string()});
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(disk)) {
        names.push_back(entry.path().filename().string());
    }
    // The files have to be read while the disk is still mounted. These are EXPECTs, which do not
    // leave the test, so the unmount below is reached even when one fails, and TearDown can then
    // remove the folder.
    for (const std::string& name : names) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << name << " left behind";
        EXPECT_FALSE(ReadFile(disk / name).empty()) << name;
    }
    ::umount(disk.c_str());
    EXPECT_NE(full.exitCode, 0) << full.err;
    EXPECT_LT(names.size(), 12u);
    EXPECT_NE(full.err.find("cannot write"), std::string::npos) << full.err;
}

// Requests no puzzle can meet end with a clear error instead of running forever: the search
// budget runs out (a small one, so that each case takes a fraction of a second).
TEST_F(MakerEndToEnd, RequestsThatCannotBeMetEndWithExitOne)
{
    // Some of these are impossible by simple reasoning. Four clues on a 6 x 6 board leave at least
    // two digits unseen, and swapping those two in a solution gives another. A hidden quad on a 4
    // x 4 board would fill a whole house and rule nothing out. With all 81 cells given, no step is
    // left to need a technique.
    const std::vector<std::vector<std::string>> cases = {
        {"--box", "3x3", "--clues", "10", "--force-clues"},
        {"--box", "2x3", "--clues", "4", "--force-clues"},
        {"--box", "2x2", "--clues", "4", "--require", "hidden-quad"},
        {"--box", "3x3", "--clues", "81", "--force-clues", "--require", "random"},
        {"--box", "3x3", "--clues", "30", "--timeout", "1e-9"},
        {"--box", "3x3", "--clues", "0", "--tier", "4", "--max-score", "10"},
    };
    // Taken by value, because the shared options are appended to each copy.
    for (std::vector<std::string> arguments : cases) {
        const std::string name = arguments[1] + " " + arguments[3] + " " + arguments[4];
        arguments.insert(arguments.end(), {"--budget", "300000", "--count", "2", "--jobs", "1"});
        const Outcome outcome = Run(arguments);
        EXPECT_EQ(outcome.exitCode, 1) << name << "\n" << outcome.err;
        EXPECT_TRUE(outcome.out.empty()) << name;
        // With one job the search starts at puzzle 1 and stops there, so the message names that
        // puzzle and its seed.
        EXPECT_NE(outcome.err.find("sudoku-maker: puzzle 1 (seed 1) was not made within the search budget of 300000 "
                                   "steps ("),
                  std::string::npos)
            << name << "\n"
            << outcome.err;
        EXPECT_NE(outcome.err.find("raise --budget"), std::string::npos) << name;
    }
}

TEST_F(MakerEndToEnd, TierAndScoreKeepOnlyPuzzlesTheRaterPutsThere)
{
    // INT_MIN and INT_MAX stand for a score limit that the case does not set.
    struct Case {
        std::vector<std::string> arguments;
        int boxRows;
        int boxCols;
        int minTier;
        int maxTier;
        int minScore;
        int maxScore;
    };
    const std::vector<Case> cases = {
        {{"--box", "3x3", "--clues", "0", "--tier", "2", "--count", "3"}, 3, 3, 2, 2, INT_MIN, INT_MAX},
        {{"--box", "3x3", "--clues", "0", "--tier", "4", "--min-score", "400", "--count", "2"},
         3,
         3,
         4,
         4,
         400,
         INT_MAX},
        {{"--box", "3x3", "--clues", "30", "--tier", "1", "--count", "2"}, 3, 3, 1, 1, INT_MIN, INT_MAX},
        {{"--box", "2x3", "--clues", "0", "--tier", "1-2", "--max-score", "26", "--count", "4"},
         2,
         3,
         1,
         2,
         INT_MIN,
         26},
    };
    for (const Case& test : cases) {
        std::vector<std::string> arguments = test.arguments;
        arguments.push_back("--report");
        const Outcome outcome = Run(arguments);
        // Reads the tier by its position, so --tier has to stay the third option in each case.
        const std::string name = test.arguments[1] + " --tier " + test.arguments[5];
        ASSERT_EQ(outcome.exitCode, 0) << name << "\n" << outcome.err;
        const std::vector<std::string> lines = Lines(outcome.out);
        // The count is taken from the last argument, so --count has to stay at the end of each
        // case.
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(std::stoi(test.arguments.back())));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            ExpectPlayablePuzzle(lines[i], 1 + static_cast<int>(i), test.boxRows, test.boxCols);
            const Result<PuzzleText> parsed = PuzzleText::Parse(lines[i]);
            ASSERT_TRUE(parsed);
            // Rates the clues afresh from the printed text, so the limits are checked on what a
            // player would get and not on what the maker says about it.
            const creator::DifficultyRating rating =
                creator::DifficultyRater::Rate(test.boxRows, test.boxCols, parsed->defaultState);
            EXPECT_GE(rating.tier, test.minTier) << name << " " << lines[i];
            EXPECT_LE(rating.tier, test.maxTier) << name << " " << lines[i];
            EXPECT_GE(rating.score, test.minScore) << name << " " << lines[i];
            EXPECT_LE(rating.score, test.maxScore) << name << " " << lines[i];
            // The maker's own report must contain the same rating, written the same way.
            EXPECT_NE(outcome.err.find("rating: " + rating.ToString()), std::string::npos) << name << "\n"
                                                                                           << outcome.err;
        }
    }
}

// As another user with room for two tasks, the maker's main thread and one worker: the
// second worker thread is refused, and the run says so instead of aborting.
TEST_F(MakerEndToEnd, ARefusedWorkerThreadEndsTheRunWithOne)
{
    // Root is needed to switch to another user, and the switch is needed because Linux does not
    // hold root to the process limit.
    if (geteuid() != 0 || !fs::exists("/usr/bin/prlimit") || !fs::exists("/usr/bin/setpriv")) {
        GTEST_SKIP() << "needs root, prlimit and setpriv to run under a process limit";
    }
    // hardware_concurrency may also return 0 when the number is unknown, which skips the test as
    // well.
    if (std::thread::hardware_concurrency() < 2) {
        GTEST_SKIP() << "--jobs 2 is capped to one core here";
    }
    // The order counts: prlimit sets the limit, which lasts through each program started after it,
    // then setpriv gives up root, and the maker runs last. The output files are opened before the
    // first of these programs starts, so the new user needs no right to write in the scratch
    // folder.
    launcher = {"/usr/bin/prlimit", "--nproc=2",     "/usr/bin/setpriv",
                "--reuid=65534",    "--regid=65534", "--clear-groups"};
    const Outcome refused = Run({"--box", "3x3", "--clues", "0", "--count", "1000000", "--jobs", "2"});
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    // The main thread and the first worker use up the limit of two, so it is thread 2 that the
    // system refuses.
    EXPECT_NE(refused.err.find("sudoku-maker: could not start 2 worker threads (the system refused thread 2"),
              std::string::npos)
        << refused.err;
    EXPECT_NE(refused.err.find("try a lower --jobs"), std::string::npos) << refused.err;
    EXPECT_TRUE(refused.out.empty());
}

}  // namespace
