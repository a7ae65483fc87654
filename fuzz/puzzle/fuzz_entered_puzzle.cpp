// Input: a puzzle text as a player pastes it, types it or passes it in a link. Whatever it
// holds, reading it ends in a message or a board of the right shape; a board that passes the
// check has a solution that keeps its givens and breaks no rule, and the game's puzzle text
// made from it parses.

#include <cstdlib>
#include <string_view>

#include "FuzzChecks.h"
#include "creator/EnteredPuzzleCheck.h"
#include "puzzle/EnteredPuzzle.h"
#include "puzzle/PuzzleData.h"

using namespace core;
using namespace puzzle;

namespace {

void Require(bool condition)
{
    if (!condition) {
        std::abort();
    }
}

void CheckSolution(const EnteredPuzzle& entered, const IntGrid& solution)
{
    const int size = entered.BoardSize();
    EnteredPuzzle filled = entered;
    for (int r = 0; r < size; ++r) {
        for (int c = 0; c < size; ++c) {
            const auto row = static_cast<std::size_t>(r);
            const auto col = static_cast<std::size_t>(c);
            Require(solution[row][col] >= 0 && solution[row][col] < size);
            Require(entered.givens[row][col] < 0 || entered.givens[row][col] == solution[row][col]);
            filled.givens[row][col] = solution[row][col];
        }
    }
    Require(!filled.Clash());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzChecks::SilenceLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Result<EnteredPuzzle> entered = EnteredPuzzle::Parse(text);
    if (!entered) {
        Require(!entered.Error().empty());
        return 0;
    }
    const int boardSize = entered->BoardSize();
    Require(boardSize == 9 || boardSize == 6);
    Require(EnteredPuzzle::Parse(entered->ToText()).Value().givens == entered->givens);
    Result<creator::EnteredPuzzleCheck> checked = creator::EnteredPuzzleCheck::Run(entered.Value());
    if (!checked) {
        return 0;
    }
    CheckSolution(entered.Value(), checked->solution);
    Require(static_cast<bool>(PuzzleData::FromText(entered->PuzzleTextWith(checked->solution), 0, "custom")));
    return 0;
}
