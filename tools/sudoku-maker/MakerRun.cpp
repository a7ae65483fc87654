#include "MakerRun.h"

#include <chrono>
#include <cstdio>

#include "PuzzleTextWriter.h"
#include "puzzle/PuzzleText.h"

namespace {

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

} // namespace

MakerRun::MakerRun(MakerOptions options, std::ostream& out, std::ostream& err, bool errIsTerminal)
    : options(std::move(options)), err(err), output(this->options.outDir, out),
      progress(err, errIsTerminal, this->options.count)
{
}

MakerRun::~MakerRun()
{
    StopAll();
}

void MakerRun::StartSlot(int index)
{
    auto slot = std::make_unique<Slot>();
    slot->index = index;
    slot->worker = std::make_unique<SudokuCreatorWorker>();
    SudokuCreatorWorker& worker = *slot->worker;
    worker.SetBoxRows(options.boxRows);
    worker.SetBoxCols(options.boxCols);
    worker.SetDesiredNumClues(options.clues);
    worker.SetForceNumClues(options.forceClues);
    worker.SetRejectedStrategies(options.rejected);
    worker.SetRequiredStrategies(options.required);
    worker.SetSeed(options.seed + index);
    worker.SetRestartTimeout(options.timeout);
    worker.SetPrintLogs(options.report);
    std::vector<std::string>* diagnostics = &slot->diagnostics;
    worker.SetDiagnosticSink([diagnostics](std::string_view entry) { diagnostics->emplace_back(entry); });
    worker.OnStopped = [this] {
        {
            const std::lock_guard<std::mutex> lock(stoppedMutex);
            anyStopped = true;
        }
        stoppedSignal.notify_one();
    };
    worker.StartWorker();
    running.push_back(std::move(slot));
}

// Takes in every worker that has finished; false once one failed.
bool MakerRun::CollectFinished()
{
    for (auto it = running.begin(); it != running.end();) {
        Slot& slot = **it;
        SudokuCreatorWorker& worker = *slot.worker;
        if (!worker.Stopped()) {
            ++it;
            continue;
        }
        worker.Join();
        stats.Add(worker.Stats());
        const int seed = options.seed + slot.index;
        if (worker.Error() || !worker.ThreadError().empty()) {
            const std::string message = worker.Error() ? *worker.Error() : worker.ThreadError();
            failure = "the creator failed on puzzle " + std::to_string(slot.index + 1) + " (seed " +
                      std::to_string(seed) + "):\n" + message;
        } else if (worker.Accepted()) {
            const WorkingBoard& board = *worker.GetWorkingBoard();
            const NumberGrid& solved = board.SolvedState().value();
            const NumberGrid& unsolved = board.UnSolvedState().value();
            Finished puzzle;
            puzzle.text = FormatPuzzleText(seed, options.boxRows, options.boxCols, solved, unsolved);
            puzzle.clues = CountClues(unsolved);
            for (const std::string& entry : slot.diagnostics) {
                puzzle.report += entry;
            }
            if (!ReadsBack(puzzle.text, solved, unsolved)) {
                failure = "puzzle " + std::to_string(slot.index + 1) + " (seed " + std::to_string(seed) +
                          ") does not read back through the game's parser: " + puzzle.text;
            } else {
                totals.Add(worker.Report());
                accepted.emplace(slot.index, std::move(puzzle));
            }
        }
        it = running.erase(it);
    }
    return failure.empty();
}

void MakerRun::StopAll()
{
    for (const auto& slot : running) {
        slot->worker->Stop();
    }
    for (const auto& slot : running) {
        slot->worker->Join();
    }
}

bool MakerRun::WritePuzzle(int index, const Finished& puzzle)
{
    if (const std::optional<std::string> problem = output.Write(index, puzzle.text)) {
        failure = *problem;
        return false;
    }
    if (options.report) {
        progress.Clear();
        err << "puzzle " << index + 1 << " (seed " << options.seed + index << "):\n" << puzzle.report;
    }
    const int clues = puzzle.clues;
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
        if (it->first != nextToWrite && !skipGaps) {
            break;
        }
        if (!WritePuzzle(it->first, it->second)) {
            break;
        }
        nextToWrite = it->first + 1;
        it = accepted.erase(it);
    }
    output.Flush();
}

int MakerRun::LiveAttempts() const
{
    int attempts = stats.attempts;
    for (const auto& slot : running) {
        attempts += slot->worker->AttemptsStarted();
    }
    return attempts;
}

int MakerRun::Execute(const std::atomic<bool>& interrupted)
{
    if (const std::optional<std::string> problem = output.Prepare()) {
        err << "sudoku-maker: " << *problem << "\n";
        return ExitBadInput;
    }
    if (options.BoardSize() >= 16) {
        err << "sudoku-maker: " << options.BoardSize() << " x " << options.BoardSize()
            << " boards are slow to make (minutes per puzzle with few clues); progress follows.\n";
    }
    const int jobs = std::min(options.jobs, options.count);
    bool interruptedRun = false;
    while (failure.empty()) {
        if (interrupted.load()) {
            interruptedRun = true;
            break;
        }
        while (static_cast<int>(running.size()) < jobs && nextToStart < options.count) {
            StartSlot(nextToStart++);
        }
        if (running.empty()) {
            break;
        }
        {
            std::unique_lock<std::mutex> lock(stoppedMutex);
            stoppedSignal.wait_for(lock, std::chrono::milliseconds(100), [this] { return anyStopped; });
            anyStopped = false;
        }
        if (CollectFinished()) {
            WriteReady(false);
        }
        progress.Update(written, LiveAttempts());
    }
    if (!failure.empty() || interruptedRun) {
        StopAll();
        CollectFinished();
    }
    // After an error nothing more is written; after an interrupt every accepted puzzle is kept.
    if (failure.empty()) {
        WriteReady(interruptedRun);
    }
    progress.Clear();
    if (!failure.empty()) {
        err << "sudoku-maker: " << failure << "\n";
        return ExitCreatorError;
    }
    PrintSummary(interruptedRun);
    return interruptedRun ? ExitInterrupted : ExitOk;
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
        << " used no required strategy\n";
    if (written > 0) {
        std::snprintf(line, sizeof line, "  clues: %d to %d, mean %.2f\n", minClues, maxClues,
                      static_cast<double>(clueSum) / written);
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
