#pragma once

#include <optional>
#include <string>
#include <vector>

#include "creator/CandidateGrid.h"
#include "creator/LogicStep.h"

namespace creator {

// Why a number cannot be the cell's: from the position with it placed, a chain of naked and
// hidden singles that ends in a contradiction. Cells as row * size + col, digits as stored
// values 0 ... size - 1 (as everywhere in the creator).
struct MistakeReason {
    struct Step {
        int cell = 0;
        int digit = 0;
        // A hidden single names the house where the digit had only this place; a naked
        // single (the cell had only this digit) has none.
        std::optional<House> house;
    };
    enum class Contradiction {
        // `cell` is left with no candidate.
        EmptyCell,
        // `house` is left with no place for `digit`.
        NoPlace,
        // `cell` and `otherCell`, which see each other, both hold or must hold `digit`.
        SameNumber,
    };

    int wrongCell = 0;
    int wrongDigit = 0;
    // The forced numbers, in order; at most the bound asked for.
    std::vector<Step> chain;
    Contradiction contradiction = Contradiction::EmptyCell;
    int cell = -1;
    int otherCell = -1;
    House house;
    int digit = -1;
};

// The default bound on the chain: short enough to follow on the board.
inline constexpr int MistakeChainBound = 12;

// The reason `digit` cannot go in the empty cell of `position` (whose candidates follow its
// numbers), or none when no chain of at most maxSteps singles reaches a contradiction.
// Steps taken on the way that the contradiction does not need are left out.
std::optional<MistakeReason> FindMistakeReason(const CandidateGrid& position, int cell, int digit,
                                               int maxSteps = MistakeChainBound);

// "If row 2, column 3 is 5, then row 4 has no place for 7." Digits shown shifted as the
// player sees them (digit + shift) % size + 1.
std::string DescribeMistakeReason(const MistakeReason& reason, int size, int shiftAmount = 0);

// The contradiction's own check, for the reason's final position: true when it holds there.
bool ContradictionHolds(const MistakeReason& reason, const CandidateGrid& position);

}  // namespace creator
