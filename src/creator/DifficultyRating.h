#pragma once

#include <array>
#include <optional>
#include <string>

#include "creator/Technique.h"

namespace creator {

// How hard a puzzle is to solve by logic, as the difficulty rater found it.
struct DifficultyRating {
    // False when the techniques got stuck before the board was full: the puzzle needs guessing
    // (or more than the rater knows).
    bool solvedByLogic = false;
    // The highest technique in Technique order that a step used; none for a full board.
    std::optional<Technique> hardest;
    // Steps taken with each technique, indexed by Technique.
    std::array<int, TechniqueCount> counts{};
    // The sum of TechniqueWeight over every step, plus StuckPenalty when not solved by logic.
    int score = 0;
    // 1 singles only; 2 needs pointing, box-line or a pair; 3 a triple or a quad; 4 a fish, a
    // wing or a chain; 5 cannot be solved by these.
    int tier = 1;

    static constexpr int StuckPenalty = 1000;

    bool operator==(const DifficultyRating&) const = default;

    int Count(Technique technique) const { return counts[static_cast<std::size_t>(technique)]; }
    // "tier 3, score 412, hardest naked-triple, solved by logic" then one line per technique
    // used: "  naked-single: 40".
    std::string ToString() const;
};

}  // namespace creator
