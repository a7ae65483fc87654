/*
 * Turns text into a checked and rated puzzle and puts it on the board. FromText parses and then
 * goes through FromEntered, and a failure in either step comes back as that step's error, so a
 * success always carries a finished check. The band, the summary and the source's label are all
 * read from the rating in that check.
 */
#include "game/CustomPuzzle.h"

#include <memory>
#include <utility>

#include "core/Log.h"
#include "creator/RatingBand.h"
#include "game/GameManager.h"
#include "puzzle/PuzzleData.h"

namespace game {

using core::Result;

Result<CustomPuzzle> CustomPuzzle::FromText(std::string_view text)
{
    Result<puzzle::EnteredPuzzle> entered = puzzle::EnteredPuzzle::Parse(text);
    if (!entered) {
        return Result<CustomPuzzle>::Fail(entered.Error());
    }
    return FromEntered(std::move(entered).Value());
}

Result<CustomPuzzle> CustomPuzzle::FromEntered(puzzle::EnteredPuzzle entered)
{
    // The check reads `entered` here, before it is moved into the result below.
    Result<creator::EnteredPuzzleCheck> checked = creator::EnteredPuzzleCheck::Run(entered);
    if (!checked) {
        return Result<CustomPuzzle>::Fail(checked.Error());
    }
    return Result<CustomPuzzle>::Ok(CustomPuzzle{std::move(entered), std::move(checked).Value()});
}

std::string CustomPuzzle::Band() const
{
    return std::string(creator::RatingBand(checked.rating));
}

std::string CustomPuzzle::RatingSummary() const
{
    const creator::DifficultyRating& rating = checked.rating;
    std::string summary = Band() + " \u00b7 score " + std::to_string(rating.score);
    // The summary ends here for such a puzzle, so no hardest step is named even if the rating
    // holds one.
    if (!rating.solvedByLogic) {
        return summary + " \u00b7 needs more than the known techniques";
    }
    if (rating.hardest) {
        summary += " \u00b7 hardest step: " + std::string(creator::TechniqueName(*rating.hardest));
    }
    return summary;
}

PuzzleSource CustomPuzzle::Source() const
{
    PuzzleSource source;
    source.kind = PuzzleSource::Kind::Custom;
    source.statsId = std::string(StatsId);
    source.label = std::string(DisplayName) + " \u00b7 " + Band();
    // Custom puzzles share one statsId, so the key carries the puzzle's own text.
    source.key = entered.ToText();
    source.earnsHint = false;
    return source;
}

// Builds puzzle text from the entered puzzle and the solution the check found, then parses it into
// the form the manager takes. If that fails, the manager is not called and its active puzzle
// stays.
void CustomPuzzle::Play(GameManager& manager) const
{
    Result<puzzle::PuzzleData> data =
        puzzle::PuzzleData::FromText(entered.PuzzleTextWith(checked.solution), 0, std::string(StatsId));
    if (!data) {
        // The text is made here from a checked puzzle: failing is a fault of ours.
        core::Log::Error("[CustomPuzzle] Play : the puzzle text made from the entered puzzle does not parse: {0}",
                         data.Error());
        return;
    }
    manager.PlayPuzzle(std::make_shared<puzzle::PuzzleData>(std::move(data).Value()), Source());
}

}  // namespace game
