/*
 * Solves the board in passes, each of which makes one kind of progress and then starts again from
 * the simplest strategy. Naked singles come first, then the allowed strategies in enum order, and
 * a placement from the solution only when all of them find nothing. The report built up along the
 * way decides at the end whether a required strategy was used. The strategies work on the same
 * board by reference, so what one pass changes is what the next one sees.
 */
#include "creator/Grader.h"

#include <array>
#include <cstdint>

#include "core/Log.h"
#include "creator/CreatorRun.h"
#include "creator/DiagnosticLog.h"
#include "creator/WorkingBoard.h"

namespace creator {

using namespace core;

Grader::Grader(WorkingBoard& board, CreatorRun& run, const DiagnosticLog* log, bool printLogs, bool printVerboseLogs)
    : board(board),
      run(run),
      log(log),
      printLogs(printLogs),
      printVerboseLogs(printVerboseLogs),
      strategies(board, log, printVerboseLogs)
{
}

void Grader::WriteLine(const std::string& line) const
{
    if (log != nullptr) {
        log->Write(line);
    } else {
        Log::Info(line);
    }
}

GradeResult Grader::Grade(const std::vector<bool>& rejected, const std::vector<bool>& required)
{
    report = GradeReport{};
    if (printVerboseLogs) {
        WriteLine("Grading puzzle:\n" + board.ToString());
    }
    // .at(): lists shorter than StrategyCount end the run with the range error.
    while (!board.CheckSolved()) {
        // Checked once per pass, so a stop takes effect between strategies and leaves the report
        // partly filled.
        if (run.StopRequested()) {
            return GradeResult::Stopped;
        }
        bool progressed = false;
        // Naked singles have no entry in the lists, so they can be neither forbidden nor required.
        if (const int singles = strategies.FindNakedSingles(printVerboseLogs); singles > 0) {
            report.totalNakedSingles += singles;
            progressed = true;
        }
        // The first strategy with findings ends the loop, which sends the next pass back to naked
        // singles. RandomPlacement is the loop's bound and so is not tried here.
        for (int index = 0; !progressed && index < static_cast<int>(Strategy::RandomPlacement); ++index) {
            if (rejected.at(index)) {
                continue;
            }
            if (const int findings = RunStrategy(static_cast<Strategy>(index)); findings > 0) {
                report.totals[index] += findings;
                progressed = true;
            }
        }
        if (!progressed) {
            // One forbidden strategy is enough to reject, whichever it is and even if it would not
            // have helped here. Past this loop nothing is forbidden, RandomPlacement included.
            for (int index = 0; index < StrategyCount; ++index) {
                if (rejected.at(index)) {
                    if (printVerboseLogs) {
                        WriteLine("Rejecting because a rejected strategy was needed to solve the puzzle");
                    }
                    return GradeResult::RejectedStrategyNeeded;
                }
            }
            PlaceRandomNumber();
            report.totals[static_cast<int>(Strategy::RandomPlacement)] += 1;
        }
        // A pass counts as one step however much it found: three naked singles in one pass add 3
        // to their total and 1 here.
        ++report.totalSteps;
    }

    bool requiredExists = false;
    bool requiredUsed = false;
    // Runs over RandomPlacement too, so a required random placement is met by having had to make
    // one. With nothing required, both flags stay false and the puzzle passes.
    for (int index = 0; index < StrategyCount && !requiredUsed; ++index) {
        if (!rejected.at(index) && required.at(index)) {
            requiredExists = true;
            requiredUsed = report.totals[index] > 0;
        }
    }
    if (requiredExists && !requiredUsed) {
        if (printVerboseLogs) {
            WriteLine("Rejecting because a required strategy was not used");
        }
        return GradeResult::RequiredStrategyNotUsed;
    }
    if (printLogs) {
        WriteLine(report.ToString());
    }
    return GradeResult::Accepted;
}

int Grader::RunStrategy(Strategy strategy)
{
    switch (strategy) {
    case Strategy::HiddenSingle:
        return strategies.FindHiddenSingles();
    case Strategy::NakedPair:
        return strategies.FindNakedGroups(2);
    case Strategy::NakedTriple:
        return strategies.FindNakedGroups(3);
    case Strategy::HiddenPair:
        return strategies.FindHiddenGroups(2);
    case Strategy::HiddenTriple:
        return strategies.FindHiddenGroups(3);
    case Strategy::NakedQuad:
        return strategies.FindNakedGroups(4);
    case Strategy::HiddenQuad:
        return strategies.FindHiddenGroups(4);
    case Strategy::PointingPair:
        return strategies.FindPointingPairs();
    case Strategy::BoxLineReduction:
        return strategies.FindBoxLineReductions();
    case Strategy::RandomPlacement:
        break;
    }
    // RandomPlacement reports no findings here; Grade makes that placement itself.
    return 0;
}

// The empty cells with the fewest candidates (an empty cell without candidates simply has the
// fewest), one of them drawn at random, filled from the captured solution.
void Grader::PlaceRandomNumber()
{
    std::array<uint8_t, WorkingBoard::MaxCells> fewest;
    int fewestCount = 0;
    // One more than a cell can have candidates, so the first empty cell always starts the list.
    int fewestCandidates = WorkingBoard::MaxSize + 1;
    for (int cell = 0; cell < board.CellCount(); ++cell) {
        if (board.HasNumber(cell)) {
            continue;
        }
        const int candidates = board.CandidateCount(cell);
        if (candidates < fewestCandidates) {
            fewestCandidates = candidates;
            // A new minimum discards the earlier ties: counts 3, 2, 2, 4 leave the second and
            // third cell in the list.
            fewestCount = 0;
        }
        if (candidates == fewestCandidates) {
            fewest[fewestCount++] = static_cast<uint8_t>(cell);
        }
    }
    if (fewestCount == 0) {
        return;  // a full board has no cell to fill
    }
    // The upper bound of Draw is exclusive, so the index stays within the filled part of the
    // array.
    const int target = fewest[run.Draw(0, fewestCount)];
    const int number = board.SolvedState().value().at(board.RowOf(target)).at(board.ColOf(target));
    if (printVerboseLogs) {
        WriteLine("RANDOM NUMBER " + std::to_string(number) + " on cell " + board.CellText(target) + "\n" +
                  board.ToString());
    }
    board.SetNumberAt(target, number);
}

}  // namespace creator
