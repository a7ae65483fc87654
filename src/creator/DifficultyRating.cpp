/*
 * Turns a rating into text: one summary line, then a line for each technique with a count above
 * zero. A board that was already full gives just "tier 1, score 0, hardest none, solved by logic".
 */
#include "creator/DifficultyRating.h"

namespace creator {

std::string DifficultyRating::ToString() const
{
    std::string text = "tier " + std::to_string(tier) + ", score " + std::to_string(score) + ", hardest " +
                       (hardest ? std::string(TechniqueId(*hardest)) : std::string("none")) +
                       (solvedByLogic ? ", solved by logic\n" : ", not solved by logic\n");
    for (int i = 0; i < TechniqueCount; ++i) {
        if (counts[i] > 0) {
            text +=
                "  " + std::string(TechniqueId(static_cast<Technique>(i))) + ": " + std::to_string(counts[i]) + "\n";
        }
    }
    return text;
}

}  // namespace creator
