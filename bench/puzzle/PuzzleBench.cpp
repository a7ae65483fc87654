// What a player waits for in the puzzle model: starting a puzzle from its text, and the
// puzzle's share of the save file at pause and exit (write and read back).

#include <benchmark/benchmark.h>

#include "PuzzleTexts.h"
#include "core/JsonNode.h"
#include "core/Utilities.h"
#include "puzzle/PuzzleData.h"

using namespace core;
using namespace puzzle;

namespace {

// A puzzle half played: notes in every cell, every other cell placed, one undo group per cell.
PuzzleData HalfPlayed(int boxSide)
{
    PuzzleData puzzle = PuzzleTexts::Load(PuzzleTexts::Standard(boxSide, boxSide), 1, "hard");
    const int size = puzzle.boardSize();
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            puzzle.BeginUndo();
            puzzle.ToggleNote(r, c, 1 + (r + c) % size);
            puzzle.ToggleNote(r, c, 1 + (r + 2 * c) % size);
            if ((r + c) % 2 == 0) {
                puzzle.SetPlacedNumber(r, c, puzzle.GetCorrectNumber(r, c));
            }
            puzzle.EndUndo();
        }
    }
    return puzzle;
}

void BM_PuzzleFromText(benchmark::State& state)
{
    const std::string text = PuzzleTexts::Standard(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(PuzzleData::FromText(text, 0, "easy"));
    }
}
BENCHMARK(BM_PuzzleFromText)->Arg(3)->Arg(5);

void BM_PuzzleSaveToJson(benchmark::State& state)
{
    const PuzzleData puzzle = HalfPlayed(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Utilities::ConvertToJsonString(puzzle.Save(), false));
    }
    state.counters["bytes"] = static_cast<double>(Utilities::ConvertToJsonString(puzzle.Save(), false).size());
}
BENCHMARK(BM_PuzzleSaveToJson)->Arg(3)->Arg(5);

void BM_PuzzleLoadFromJson(benchmark::State& state)
{
    const std::string json = Utilities::ConvertToJsonString(HalfPlayed(static_cast<int>(state.range(0))).Save(), false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(PuzzleData::FromSave(JsonNode::Parse(json)));
    }
}
BENCHMARK(BM_PuzzleLoadFromJson)->Arg(3)->Arg(5);

}  // namespace
