#pragma once

#include <string>
#include <string_view>

#include "core/Result.h"
#include "creator/EnteredPuzzleCheck.h"
#include "game/PuzzleSource.h"
#include "puzzle/EnteredPuzzle.h"

namespace game {

class GameManager;

// A puzzle the player brought (typed, pasted, from the command line or a link), checked and
// rated, ready to be played as the "Custom" source: its completions count in the "Custom"
// statistics entry and earn no hint (any text can be entered, an almost solved one too, so a
// reward would be free for the taking).
struct CustomPuzzle {
    static constexpr std::string_view StatsId = "custom";
    static constexpr std::string_view DisplayName = "Custom";

    puzzle::EnteredPuzzle entered;
    creator::EnteredPuzzleCheck checked;

    // Read and checked; the error is the sentence to show the player.
    static core::Result<CustomPuzzle> FromText(std::string_view text);
    static core::Result<CustomPuzzle> FromEntered(puzzle::EnteredPuzzle entered);

    // "Easy" ... "Expert", or "Beyond the known techniques".
    std::string Band() const;
    // What the player sees before play: band, score and the hardest technique, e.g.
    // "Hard · score 412 · hardest step: Naked Triple"; a puzzle beyond the rater says it
    // needs more than the known techniques.
    std::string RatingSummary() const;
    // Becomes the active puzzle on the game manager's board.
    void Play(GameManager& manager) const;
    PuzzleSource Source() const;
};

}  // namespace game
