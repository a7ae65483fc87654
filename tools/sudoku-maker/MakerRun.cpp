/*
 * Job threads make puzzles in parallel while the thread that calls Execute collects, orders and
 * writes them. Execute prepares the output, starts the threads, then loops: it waits on `changed`,
 * moves finished puzzles from `handedOver` into `accepted`, writes those whose turn has come and
 * updates the progress line. The mutex covers the hand-over list, the running workers, the count
 * of ended threads and the finished statistics. Stopping is cooperative: a flag is set, the
 * registered workers are told to stop, and the threads are then joined.
 */
#include "MakerRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

#include "creator/PuzzleTextWriter.h"
#include "creator/DifficultyRater.h"
#include "puzzle/PuzzleText.h"

using namespace core;
using namespace creator;
using namespace puzzle;

namespace {

// Any value other than -1 counts as a clue, including 0: a row of 0, -1, 3 adds 2.
int CountClues(const NumberGrid& unsolved)
{
    int clues = 0;
    for (const auto& row : unsolved) {
        for (const int value : row) {
            clues += value != -1 ? 1 : 0;
        }
    }
    return clues;
}

// The written text must read back, through the game's own parser, as exactly these grids.
bool ReadsBack(const std::string& text, const NumberGrid& solved, const NumberGrid& unsolved)
{
    const Result<PuzzleText> parsed = PuzzleText::Parse(text);
    return parsed && parsed->solvedState == solved && parsed->defaultState == unsolved;
}

}  // namespace

// The first initializer moves from the parameter, so the later ones read `this->options`. This
// relies on `options` being declared before `output` and `progress`, because members are
// initialized in declaration order.
MakerRun::MakerRun(MakerOptions options, std::ostream& out, std::ostream& err, bool errIsTerminal)
    : options(std::move(options)),
      err(err),
      output(this->options.outDir, out, this->options.count),
      progress(err, errIsTerminal, this->options.count)
{
}

MakerRun::~MakerRun()
{
    // Destroying a std::thread that is still joinable terminates the program, so this also covers
    // an Execute left by an exception. After a normal Execute no thread is joinable and both calls
    // change nothing that matters.
    StopEverything();
    JoinThreads();
}

void MakerRun::Configure(SudokuCreatorWorker& worker, int index, std::vector<std::string>& diagnostics) const
{
    worker.SetBoxRows(options.boxRows);
    worker.SetBoxCols(options.boxCols);
    worker.SetDesiredNumClues(options.clues);
    worker.SetForceNumClues(options.forceClues);
    worker.SetRejectedStrategies(options.rejected);
    worker.SetRequiredStrategies(options.required);
    // The seed depends on the index alone, not on the thread that takes it: with options.seed 7,
    // index 2 gets seed 9.
    worker.SetSeed(options.seed + index);
    worker.SetRestartTimeout(options.timeout);
    worker.SetKeptRatings(options.kept);
    worker.SetStepBudget(options.budget);
    worker.SetPrintLogs(options.report);
    // The sink holds a reference to the caller's vector and copies each entry into a string of its
    // own, since a string_view does not own its characters.
    worker.SetDiagnosticSink([&diagnostics](std::string_view entry) { diagnostics.emplace_back(entry); });
}

// Runs on a job thread: takes puzzle indexes until none is left or the run stops.
void MakerRun::MakePuzzles()
{
    std::unique_ptr<WorkingBoard> board;  // handed from each puzzle's worker to the next
    // The atomic increment gives each index to one thread. With 3 puzzles and 2 jobs, indexes 0 to
    // 2 are made and the values 3 and 4 end the two loops.
    for (int index = nextIndex++; index < options.count && !stopping.load(); index = nextIndex++) {
        std::vector<std::string> diagnostics;  // outlives the worker whose sink fills it
        SudokuCreatorWorker worker;
        Configure(worker, index, diagnostics);
        worker.AdoptBoard(std::move(board));
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // The flag is tested again under the lock StopEverything takes. A stop either came
            // earlier and is seen here, or comes later and finds this worker in the list; without
            // the second test a worker could start unnoticed after the stop.
            if (stopping.load()) {
                break;
            }
            runningWorkers.push_back(&worker);
        }
        worker.Run();
        Finished finished = MakePuzzle(index, worker, diagnostics);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // The worker is local to this loop pass, so its pointer must leave the list before it
            // is destroyed. Adding its statistics in the same locked step means LiveAttempts
            // counts it once, as running or as finished.
            std::erase(runningWorkers, &worker);
            finishedStats.Add(worker.Stats());
            handedOver.push_back(std::move(finished));
        }
        // The board is taken back only now because MakePuzzle reads the grids from it.
        board = worker.ReleaseBoard();
        changed.notify_one();
    }
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Reached both when the indexes run out and when a stop breaks the loop; Execute waits for
        // this count to equal the number of jobs.
        ++threadsDone;
    }
    changed.notify_one();
}

// The puzzle text of a finished worker, checked to read back through the game's parser.
MakerRun::Finished MakerRun::MakePuzzle(int index, SudokuCreatorWorker& worker,
                                        const std::vector<std::string>& diagnostics) const
{
    // There are three outcomes, which TakeFinished tells apart: `failure` has text, `accepted` is
    // true, or neither, for a puzzle that was stopped.
    Finished puzzle;
    puzzle.index = index;
    // Statistics and steps are filled in before any early return, so failed and stopped puzzles
    // also count in the run's sums.
    puzzle.stats = worker.Stats();
    puzzle.steps = worker.StepsSpent();
    const int seed = options.seed + index;
    if (worker.Error() || !worker.ThreadError().empty()) {
        const std::string message = worker.Error() ? *worker.Error() : worker.ThreadError();
        puzzle.failure = "the creator failed on puzzle " + std::to_string(index + 1) + " (seed " +
                         std::to_string(seed) + "):\n" + message;
        return puzzle;
    }
    if (!worker.Accepted()) {
        if (worker.BudgetSpent()) {
            puzzle.failure = BudgetFailure(index, worker.Stats());
        }
        return puzzle;  // stopped
    }
    const WorkingBoard& board = *worker.GetWorkingBoard();
    const NumberGrid& solved = board.SolvedState().value();
    const NumberGrid& unsolved = board.UnSolvedState().value();
    puzzle.text = FormatPuzzleText(seed, options.boxRows, options.boxCols, solved, unsolved);
    if (!ReadsBack(puzzle.text, solved, unsolved)) {
        puzzle.failure = "puzzle " + std::to_string(index + 1) + " (seed " + std::to_string(seed) +
                         ") does not read back through the game's parser: " + puzzle.text;
        return puzzle;
    }
    puzzle.accepted = true;
    puzzle.clues = CountClues(unsolved);
    puzzle.totals = worker.Report();
    for (const std::string& entry : diagnostics) {
        puzzle.report += entry;
    }
    puzzle.rating = worker.Rating();
    // A report needs a rating to print, so one is computed when the worker has none. Without a
    // report it may stay empty, and WritePuzzle then leaves the puzzle out of the scores.
    if (options.report && !puzzle.rating) {
        puzzle.rating = creator::DifficultyRater::Rate(options.boxRows, options.boxCols, unsolved);
    }
    if (options.report) {
        puzzle.report += "rating: " + puzzle.rating->ToString();
    }
    return puzzle;
}

// Puzzles are numbered from 1 in messages: index 4 with options.seed 10 reads "puzzle 5 (seed
// 14)".
std::string MakerRun::BudgetFailure(int index, const creator::CreationStats& stats) const
{
    return "puzzle " + std::to_string(index + 1) + " (seed " + std::to_string(options.seed + index) +
           ") was not made within the search budget of " + std::to_string(options.budget) + " steps (" +
           std::to_string(stats.attempts) + " attempts: " + std::to_string(stats.fullGridGiveUps) +
           " full-grid fills out of time, " + std::to_string(stats.clueTargetMissed) + " missed the clue count, " +
           std::to_string(stats.rejectedStrategyNeeded) + " needed a rejected strategy, " +
           std::to_string(stats.requiredStrategyNotUsed) + " used no required strategy, " +
           std::to_string(stats.ratingOutOfRange) +
           " rated outside the range asked for). The request may be impossible (too few clues, a strategy "
           "such a board never needs, a time limit too short); ask for something easier, or raise --budget "
           "(0 means no limit).";
}

void MakerRun::StopEverything()
{
    // Workers leave the list under this same mutex, so each pointer is valid while Stop is called
    // on it. Callers must not hold the mutex already.
    const std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
    for (SudokuCreatorWorker* worker : runningWorkers) {
        worker->Stop();
    }
}

void MakerRun::JoinThreads()
{
    for (std::thread& thread : threads) {
        // A joined thread is no longer joinable, which lets this be called again. The mutex must
        // not be held here, because ending threads need it to count themselves done.
        if (thread.joinable()) {
            thread.join();
        }
    }
}

// Takes in what the job threads have handed over (main thread).
void MakerRun::TakeFinished()
{
    std::vector<Finished> finished;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Swapping keeps the lock short, so job threads are not held up while the results are
        // sorted in.
        finished.swap(handedOver);
    }
    for (Finished& puzzle : finished) {
        stats.Add(puzzle.stats);
        totalSteps += puzzle.steps;
        mostSteps = std::max(mostSteps, puzzle.steps);
        if (!puzzle.failure.empty()) {
            // The first failure handed over is the one reported; later ones are dropped.
            if (failure.empty()) {
                failure = puzzle.failure;
            }
        } else if (puzzle.accepted) {
            totals.Add(puzzle.totals);
            // The map is keyed by index, which puts puzzles that finish out of order back in
            // order.
            const int index = puzzle.index;
            accepted.emplace(index, std::move(puzzle));
        }
    }
}

// The file takes the next number in order (`written`), not the puzzle's index: after an
// interrupt the puzzles kept are numbered without gaps.
bool MakerRun::WritePuzzle(int index, const Finished& puzzle)
{
    // A failed write returns before any count changes. The message left in `failure` ends the loop
    // in WriteReady and makes Execute stop the run.
    if (const std::optional<std::string> problem = output.Write(written, puzzle.text)) {
        failure = *problem;
        return false;
    }
    if (options.report) {
        progress.Clear();
        err << "puzzle " << index + 1 << " (seed " << options.seed + index << "):\n" << puzzle.report;
    }
    if (puzzle.rating) {
        scores.push_back(puzzle.rating->score);
        // The tier's number is used as the array index, so it must lie within 0 to 5.
        ++tiers[static_cast<std::size_t>(puzzle.rating->tier)];
    }
    const int clues = puzzle.clues;
    // The first puzzle sets both bounds; starting from the initial 0 would keep the minimum at 0.
    // Clue counts 24 then 22 give 22 and 24.
    minClues = written == 0 ? clues : std::min(minClues, clues);
    maxClues = written == 0 ? clues : std::max(maxClues, clues);
    clueSum += clues;
    ++written;
    return true;
}

// Writes the accepted puzzles in index order; with skipGaps also those behind a missing one.
void MakerRun::WriteReady(bool skipGaps)
{
    for (auto it = accepted.begin(); it != accepted.end() && failure.empty();) {
        // With 0, 2 and 3 waiting and nextToWrite 0, puzzle 0 is written and the loop stops until
        // 1 arrives; with skipGaps all three are written.
        if (it->first != nextToWrite && !skipGaps) {
            break;
        }
        if (!WritePuzzle(it->first, it->second)) {
            break;
        }
        nextToWrite = it->first + 1;
        it = accepted.erase(it);
    }
    // Buffered output can fail as late as the flush, so its error is checked too, but it does not
    // replace an earlier failure.
    if (const std::optional<std::string> problem = output.Flush(); problem && failure.empty()) {
        failure = *problem;
    }
}

int MakerRun::LiveAttempts()
{
    const std::lock_guard<std::mutex> lock(mutex);
    // `finishedStats` is used here because `stats` lags behind until TakeFinished has run.
    int attempts = finishedStats.attempts;
    for (const SudokuCreatorWorker* worker : runningWorkers) {
        attempts += worker->AttemptsStarted();
    }
    return attempts;
}

// False, after the message, when the system refuses a thread (a process limit): the threads
// already started are stopped and joined.
bool MakerRun::StartThreads(int jobs)
{
    try {
        for (int i = 0; i < jobs; ++i) {
            threads.emplace_back([this] { MakePuzzles(); });
        }
    } catch (const std::system_error& refused) {
        // Without the stop, joining would wait for the started threads to make all the puzzles.
        StopEverything();
        JoinThreads();
        // A failed emplace_back leaves the vector as it was, and joined threads stay in it: after
        // 3 successful starts this names thread 4.
        err << "sudoku-maker: could not start " << jobs << " worker threads (the system refused thread "
            << threads.size() + 1 << ": " << refused.what() << "); try a lower --jobs\n";
        return false;
    }
    return true;
}

int MakerRun::Execute(const std::atomic<int>& interrupted)
{
    if (const std::optional<std::string> problem = output.Prepare()) {
        err << "sudoku-maker: " << *problem << "\n";
        return ExitBadInput;
    }
    if (options.BoardSize() >= 16) {
        err << "sudoku-maker: " << options.BoardSize() << " x " << options.BoardSize()
            << " boards are slow to make: below about 100 clues one puzzle can take minutes to hours, and"
            << (options.timeout > 0.0f ? " " : " without --timeout (try --timeout 1) ")
            << "a full-grid fill can get stuck. Progress follows.\n";
    }
    // A thread beyond the puzzle count would find no index to take: 8 jobs for 3 puzzles start 3
    // threads.
    const int jobs = std::min(options.jobs, options.count);
    if (!StartThreads(jobs)) {
        return ExitCreatorError;
    }
    // Set only inside the loop below, so a signal arriving after its last pass does not change the
    // exit code.
    bool interruptedRun = false;
    for (bool allDone = false; !allDone;) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            // Setting `interrupted` does not notify `changed`, so the 100 ms limit is what gets a
            // signal noticed and keeps progress moving.
            changed.wait_for(lock, std::chrono::milliseconds(100),
                             [this, jobs] { return !handedOver.empty() || threadsDone == jobs; });
            // Both parts are read under one lock. Once every thread is done and the list is empty,
            // nothing more can arrive; if puzzles are still listed, another pass takes them.
            allDone = threadsDone == jobs && handedOver.empty();
        }
        TakeFinished();
        if (!failure.empty() || (interrupted.load() != 0 && !interruptedRun)) {
            // A failure that comes first keeps this false, so the run is reported as an error and
            // not as interrupted.
            interruptedRun = interruptedRun || failure.empty();
            StopEverything();
        }
        // After an interrupt, writing waits until the threads have ended, so that late hand-overs
        // still go out in index order.
        if (failure.empty() && !interruptedRun) {
            WriteReady(false);
        }
        progress.Update(written, LiveAttempts());
    }
    JoinThreads();
    // After an error nothing more is written; after an interrupt every accepted puzzle is kept.
    if (failure.empty()) {
        // This write can itself fail, which is why `failure` is tested again below.
        WriteReady(interruptedRun);
    }
    progress.Clear();
    if (!failure.empty()) {
        err << "sudoku-maker: " << failure << "\n";
        return ExitCreatorError;
    }
    PrintSummary(interruptedRun);
    // 130 for SIGINT, 143 for SIGTERM: the shell's 128 + the signal.
    return interruptedRun ? ExitInterruptedBase + interrupted.load() : ExitOk;
}

void MakerRun::PrintSummary(bool interruptedRun)
{
    const double elapsed = progress.ElapsedSeconds();
    char line[160];
    if (interruptedRun) {
        err << "sudoku-maker: interrupted; kept the " << written << " of " << options.count
            << " puzzles already accepted\n";
    }
    std::snprintf(line, sizeof line, "sudoku-maker: %d puzzles (%d x %d) in %.2f s with %d jobs: %.1f puzzles/s\n",
                  written, options.BoardSize(), options.BoardSize(), elapsed, std::min(options.jobs, options.count),
                  elapsed > 0.0 ? written / elapsed : 0.0);
    err << line;
    err << "  attempts: " << stats.attempts << "; rejected: " << stats.fullGridGiveUps
        << " full-grid fills out of time, " << stats.clueTargetMissed << " missed the clue count, "
        << stats.rejectedStrategyNeeded << " needed a rejected strategy, " << stats.requiredStrategyNotUsed
        << " used no required strategy";
    if (!options.kept.KeepsEverything()) {
        err << ", " << stats.ratingOutOfRange << " rated outside the range";
    }
    err << "\n";
    // With nothing written the mean would divide by zero and the clue bounds would mean nothing.
    if (written > 0) {
        // The step figures include puzzles that were stopped before being accepted, so they can
        // exceed what the written puzzles took.
        std::snprintf(line, sizeof line, "  search steps: %lld, at most %lld for one puzzle (--budget %lld)\n",
                      totalSteps, mostSteps, options.budget);
        err << line;
        std::snprintf(line, sizeof line, "  clues: %d to %d, mean %.2f\n", minClues, maxClues,
                      static_cast<double>(clueSum) / written);
        err << line;
    }
    if (!scores.empty()) {
        // A copy is sorted, leaving `scores` in writing order. For an even count the median is the
        // upper of the two middle values: 10, 20, 30, 40 gives 30.
        std::vector<int> sorted = scores;
        std::sort(sorted.begin(), sorted.end());
        std::snprintf(line, sizeof line, "  rating: score %d to %d, median %d; tiers 1-5: %d %d %d %d %d\n",
                      sorted.front(), sorted.back(), sorted[sorted.size() / 2], tiers[1], tiers[2], tiers[3], tiers[4],
                      tiers[5]);
        err << line;
    }
    err << "  strategy totals of the accepted puzzles:\n";
    const std::string report = totals.ToString();
    std::size_t begin = 0;
    while (begin < report.size()) {
        const std::size_t end = report.find('\n', begin);
        err << "    " << report.substr(begin, end - begin) << "\n";
        begin = end + 1;
    }
}
