// Input: one byte of shift amount, the puzzle text, then optionally a NUL byte and moves to
// play on the puzzle when it parses (see FuzzChecks::PlayMoves).

#include <cstring>
#include <string_view>

#include "FuzzChecks.h"
#include "puzzle/PuzzleData.h"

using namespace core;
using namespace puzzle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzChecks::SilenceLog();
    if (size < 1) {
        return 0;
    }
    const int shift = data[0];
    const auto* textStart = reinterpret_cast<const char*>(data + 1);
    const std::size_t rest = size - 1;
    const void* nul = std::memchr(textStart, 0, rest);
    const std::size_t textSize =
        nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - textStart) : rest;

    Result<PuzzleData> puzzle = PuzzleData::FromText(std::string_view(textStart, textSize), shift, "fuzz");
    if (!puzzle) {
        return 0;
    }
    FuzzChecks::CheckNumbersInRange(puzzle.Value());
    FuzzChecks::CheckSaveRoundTrip(puzzle.Value());
    if (nul != nullptr) {
        const std::size_t movesStart = 1 + textSize + 1;
        FuzzChecks::PlayMoves(puzzle.Value(), data + movesStart, size - movesStart);
        FuzzChecks::CheckSaveRoundTrip(puzzle.Value());
    }
    return 0;
}
