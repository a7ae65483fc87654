#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "MakerOptions.h"
#include "ProgressLine.h"
#include "PuzzleOutput.h"
#include "creator/CreationStats.h"
#include "creator/DifficultyRating.h"
#include "creator/GradeReport.h"
#include "creator/SudokuCreatorWorker.h"

// One sudoku-maker run: puzzle i is made by its own SudokuCreatorWorker with seed + i. `jobs`
// threads each take the next puzzle index and run that puzzle's worker on themselves (no
// thread per puzzle), so the main thread only writes results and draws progress. Puzzles are
// written in index order as soon as every earlier one is. An interrupt stops every running
// worker, writes the puzzles already accepted and ends with 128 + the signal; a creator error ends the run
// with 1 after the message.
class MakerRun {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitCreatorError = 1;
    static constexpr int ExitBadInput = 2;
    // Plus the signal's number: 130 for SIGINT, 143 for SIGTERM.
    static constexpr int ExitInterruptedBase = 128;
    static constexpr int ExitInterrupted = 130;

    MakerRun(MakerOptions options, std::ostream& out, std::ostream& err, bool errIsTerminal);
    ~MakerRun();
    MakerRun(const MakerRun&) = delete;
    MakerRun& operator=(const MakerRun&) = delete;

    // `interrupted`: 0, or the number of the signal that asked the run to stop.
    int Execute(const std::atomic<int>& interrupted);

private:
    struct Finished {
        int index = 0;
        bool accepted = false;
        std::string text;
        std::string report;
        int clues = 0;
        std::string failure;
        creator::CreationStats stats;
        creator::GradeReport totals;
        std::optional<creator::DifficultyRating> rating;
        long long steps = 0;
    };

    void MakePuzzles();
    Finished MakePuzzle(int index, creator::SudokuCreatorWorker& worker,
                        const std::vector<std::string>& diagnostics) const;
    void Configure(creator::SudokuCreatorWorker& worker, int index, std::vector<std::string>& diagnostics) const;
    void StopEverything();
    void TakeFinished();
    void WriteReady(bool skipGaps);
    bool WritePuzzle(int index, const Finished& puzzle);
    bool StartThreads(int jobs);
    std::string BudgetFailure(int index, const creator::CreationStats& stats) const;
    int LiveAttempts();
    void PrintSummary(bool interruptedRun);
    void JoinThreads();

    MakerOptions options;
    std::ostream& err;
    PuzzleOutput output;
    ProgressLine progress;

    std::atomic<int> nextIndex{0};
    std::atomic<bool> stopping{false};
    std::vector<std::thread> threads;

    // Guards everything below it: what the job threads hand over and the workers running now.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<Finished> handedOver;
    std::vector<creator::SudokuCreatorWorker*> runningWorkers;
    int threadsDone = 0;
    creator::CreationStats finishedStats;

    // Main thread only.
    std::map<int, Finished> accepted;
    int nextToWrite = 0;
    int written = 0;
    std::string failure;
    creator::CreationStats stats;
    creator::GradeReport totals;
    int minClues = 0;
    int maxClues = 0;
    long long clueSum = 0;
    long long totalSteps = 0;
    long long mostSteps = 0;
    std::vector<int> scores;
    std::array<int, 6> tiers{};
};
