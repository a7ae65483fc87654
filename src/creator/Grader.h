#pragma once

#include <vector>

#include "creator/GradeReport.h"
#include "creator/LogicalStrategies.h"

namespace creator {

class CreatorRun;
class DiagnosticLog;
class WorkingBoard;

enum class GradeResult {
    Accepted = 0,
    RejectedStrategyNeeded = 1,   // the allowed strategies got stuck while some were forbidden
    RequiredStrategyNotUsed = 2,  // solved, but with none of the required strategies
    Stopped = 3,                  // a stop was requested
};

// Solves a freshly made puzzle the way a person would, step by step, always with the simplest
// strategy that makes progress, and judges it against the caller's lists: rejected[i] forbids
// strategy i, required[i] asks that at least one of the marked strategies be needed (a strategy
// both required and rejected is not asked for). Both lists are indexed by Strategy and need at
// least StrategyCount entries. When every allowed strategy is stuck and nothing is forbidden,
// one random empty cell with the fewest candidates gets its number from the solution.
//
// The board ends up solved (or wherever a rejection left it); its two captured grids are not
// touched. The board's solved state must have been captured before.
class Grader {
public:
    Grader(WorkingBoard& board, CreatorRun& run, const DiagnosticLog* log, bool printLogs, bool printVerboseLogs);

    GradeResult Grade(const std::vector<bool>& rejected, const std::vector<bool>& required);
    // The figures of the last Grade call, complete when it accepted.
    const GradeReport& Report() const { return report; }

    void PlaceRandomNumber();

private:
    int RunStrategy(Strategy strategy);
    void WriteLine(const std::string& line) const;

    WorkingBoard& board;
    CreatorRun& run;
    const DiagnosticLog* log;
    bool printLogs;
    bool printVerboseLogs;
    LogicalStrategies strategies;
    GradeReport report;
};

}  // namespace creator
