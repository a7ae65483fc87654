/*
 * Shared checks for the puzzle fuzz targets. A broken rule prints one line on stderr and ends in
 * abort(), which the fuzzer reports as a crash. PlayMoves is the one function here that changes
 * the puzzle: it decodes moves from bytes and calls the range and round-trip checks on the way,
 * while those take the board as const.
 */
#include "FuzzChecks.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ILogSink.h"
#include "core/JsonNode.h"
#include "core/Log.h"
#include "core/Utilities.h"
#include "puzzle/FillNotes.h"
#include "puzzle/RewindToMistake.h"

using namespace core;
using namespace puzzle;

namespace {

class NullLogSink final : public ILogSink {
public:
    void Write(LogLevel, std::string_view) override {}
};

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::abort();
}

void CheckBoardCounts(const PuzzleData& puzzle)
{
    // Only the number of entries is checked, not their values: a 9 x 9 board must give nine.
    std::vector<int> counts;
    puzzle.CheckBoard(counts);
    if (counts.size() != static_cast<std::size_t>(puzzle.boardSize())) {
        Fail("CheckBoard gave the wrong number of counts");
    }
}

}  // namespace

namespace FuzzChecks {

void SilenceLog()
{
    // Static, so the address given to the log stays valid after this function returns; later calls
    // pass the same object.
    static NullLogSink sink;
    Log::SetSink(&sink);
}

void CheckNumbersInRange(const PuzzleData& puzzle)
{
    const int size = puzzle.boardSize();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const int correct = puzzle.GetCorrectNumber(r, c);
            const int shown = puzzle.GetNumber(r, c);
            // On a 9 x 9 board the correct number must be 1 to 9 and the shown one -1 or 1 to 9. 0
            // lies between those two and needs its own test.
            if (correct < 1 || correct > size || shown < -1 || shown == 0 || shown > size) {
                Fail(Utilities::Format("cell ({0}, {1}) shows {2}, correct {3}", r, c, shown, correct));
            }
            for (int note : puzzle.GetNotes(r, c)) {
                if (note < 1 || note > size) {
                    Fail("note out of range");
                }
            }
        }
    }
    CheckBoardCounts(puzzle);
}

void PlayMoves(PuzzleData& puzzle, const std::uint8_t* data, std::size_t size)
{
    const int boardSize = puzzle.boardSize();
    std::vector<CellCoord> changed;
    // An incomplete move at the end is dropped: 10 bytes make two moves and the last two bytes are
    // ignored.
    for (std::size_t i = 0; i + 4 <= size; i += 4) {
        // The remainders keep any byte on the board: with size 9, a byte of 200 gives row 2, and
        // as a number 200 % 10 = 0.
        const int row = data[i + 1] % boardSize;
        const int col = data[i + 2] % boardSize;
        const int number = data[i + 3] % (boardSize + 1);  // 0 stands for -1 where allowed
        // Kinds 0 to 11 have their own case, so the default is kind 12 alone. The bytes 0xF0 to
        // 0xFF still reach all 13 kinds (240 % 13 = 6, 246 % 13 = 12, 247 % 13 = 0), so any kind
        // can be followed by the whole-board checks.
        switch (data[i] % 13) {
        case 0:
            puzzle.BeginUndo();
            break;
        case 1:
            puzzle.EndUndo();
            break;
        case 2:
            puzzle.SetPlacedNumber(row, col, number == 0 ? -1 : number);
            break;
        case 3:
            puzzle.ToggleNote(row, col, number == 0 ? 1 : number);
            break;
        case 4:
            puzzle.RemoveNote(row, col, number == 0 ? 1 : number);
            break;
        case 5:
            puzzle.RemoveNumbers(row, col);
            break;
        case 6:
            puzzle.UndoLastMove(changed);
            break;
        case 7:
            puzzle.ShowHint(row, col);
            break;
        case 8:
            puzzle.RedoLastUndo(changed);
            break;
        case 9:
            puzzle.AddMark();
            break;
        case 10:
            puzzle.BackToMark(changed);
            break;
        case 11:
            FillNotes(puzzle);
            break;
        default:
            RewindToBeforeFirstMistake(puzzle, changed);
            break;
        }
        // Whole-board checks are costly on 25 x 25 boards; a marked move asks for them.
        if (data[i] >= 0xF0) {
            CheckNumbersInRange(puzzle);
            CheckSaveRoundTrip(puzzle);
        }
    }
    // The bytes may hold a BeginUndo with no EndUndo after it, so one is issued here before the
    // last check.
    puzzle.EndUndo();
    CheckNumbersInRange(puzzle);
}

void CheckSaveRoundTrip(const PuzzleData& puzzle)
{
    const std::string json = Utilities::ConvertToJsonString(puzzle.Save(), false);
    const Result<PuzzleData> loaded = PuzzleData::FromSave(JsonNode::Parse(json));
    if (!loaded) {
        Fail("a record the game wrote was refused: " + loaded.Error());
    }
    // Comparing the two texts also catches a field that loads without an error but is lost or
    // changed. Both sides must be written with the same format flag.
    if (Utilities::ConvertToJsonString(loaded->Save(), false) != json) {
        Fail("the reloaded record differs");
    }
}

}  // namespace FuzzChecks
