#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "MakerOptions.h"
#include "ProgressLine.h"
#include "PuzzleOutput.h"
#include "creator/CreationStats.h"
#include "creator/GradeReport.h"
#include "creator/SudokuCreatorWorker.h"

// One sudoku-maker run: puzzle i is made by its own SudokuCreatorWorker with seed + i, at most
// `jobs` of them at a time, and written in index order as soon as every earlier one is. An
// interrupt stops every worker, writes the puzzles already accepted and ends with 130; a
// creator error ends the run with 1 after the message.
class MakerRun {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitCreatorError = 1;
    static constexpr int ExitBadInput = 2;
    static constexpr int ExitInterrupted = 130;

    MakerRun(MakerOptions options, std::ostream& out, std::ostream& err, bool errIsTerminal);
    ~MakerRun();
    MakerRun(const MakerRun&) = delete;
    MakerRun& operator=(const MakerRun&) = delete;

    int Execute(const std::atomic<bool>& interrupted);

private:
    struct Slot {
        int index = 0;
        std::unique_ptr<SudokuCreatorWorker> worker;
        std::vector<std::string> diagnostics;
    };
    struct Finished {
        std::string text;
        std::string report;
        int clues = 0;
    };

    void StartSlot(int index);
    bool CollectFinished();
    void StopAll();
    void WriteReady(bool skipGaps);
    bool WritePuzzle(int index, const Finished& puzzle);
    int LiveAttempts() const;
    void PrintSummary(bool interruptedRun);

    MakerOptions options;
    std::ostream& err;
    PuzzleOutput output;
    ProgressLine progress;

    std::mutex stoppedMutex;
    std::condition_variable stoppedSignal;
    bool anyStopped = false;

    std::vector<std::unique_ptr<Slot>> running;
    std::map<int, Finished> accepted;
    int nextToStart = 0;
    int nextToWrite = 0;
    int written = 0;
    std::string failure;

    CreationStats stats;
    GradeReport totals;
    int minClues = 0;
    int maxClues = 0;
    long long clueSum = 0;
};
