#pragma once

#include <optional>
#include <string_view>

namespace creator {

// The solving techniques the difficulty rater knows, simplest first: the order in which a
// step tries them. The values index DifficultyRating::counts.
enum class Technique {
    NakedSingle = 0,
    HiddenSingle = 1,
    Pointing = 2,
    BoxLine = 3,
    NakedPair = 4,
    HiddenPair = 5,
    NakedTriple = 6,
    HiddenTriple = 7,
    NakedQuad = 8,
    HiddenQuad = 9,
    XWing = 10,
    Swordfish = 11,
    Jellyfish = 12,
    XYWing = 13,
    XYZWing = 14,
    WWing = 15,
    Skyscraper = 16,
    TwoStringKite = 17,
    TurbotFish = 18,
    XChain = 19,
    SimpleColouring = 20,
    XYChain = 21,
};

inline constexpr int TechniqueCount = 22;

// What the player reads: "Naked single", "X-Wing", "Simple colouring", ...
std::string_view TechniqueName(Technique technique);
// Command-line and report names: "naked-single", "x-wing", "simple-colouring", ...
std::string_view TechniqueId(Technique technique);
std::optional<Technique> TechniqueFromId(std::string_view id);
// 1 singles; 2 pointing, box-line and pairs; 3 triples and quads; 4 fish, wings and chains.
int TechniqueTier(Technique technique);
// What one step with the technique adds to a puzzle's score.
int TechniqueWeight(Technique technique);

}  // namespace creator
