#pragma once

namespace creator {

// How a creator run went: attempts made and why the ones that were not accepted failed.
// Attempts ended by a stop request count as attempts only.
struct CreationStats {
    int attempts = 0;
    int fullGridGiveUps = 0;          // the full-grid solve hit the time limit
    int clueTargetMissed = 0;         // an exact clue count was demanded and not reached
    int rejectedStrategyNeeded = 0;   // grading got stuck with a strategy forbidden
    int requiredStrategyNotUsed = 0;  // grading solved it without any required strategy
    int ratingOutOfRange = 0;         // graded fine, but the difficulty rater put it elsewhere

    void Add(const CreationStats& other)
    {
        attempts += other.attempts;
        fullGridGiveUps += other.fullGridGiveUps;
        clueTargetMissed += other.clueTargetMissed;
        rejectedStrategyNeeded += other.rejectedStrategyNeeded;
        requiredStrategyNotUsed += other.requiredStrategyNotUsed;
        ratingOutOfRange += other.ratingOutOfRange;
    }
};

}  // namespace creator
