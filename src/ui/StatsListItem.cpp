/*
 * Fills one statistics row from a puzzle group, skipping any label that is not set. Setup only
 * takes a snapshot, so it must be called again when the group's figures change.
 */
#include "ui/StatsListItem.h"

#include <string>

#include "core/Utilities.h"
#include "puzzle/PuzzleGroupData.h"

namespace ui {

using namespace core;
using namespace puzzle;

namespace {

void SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* target = label.Get())
        target->SetText(std::move(text));
}

}  // namespace

void StatsListItem::Setup(const PuzzleGroupData& puzzleGroup)
{
    const int completed = puzzleGroup.PuzzlesCompleted();
    SetLabel(groupNameText, puzzleGroup.displayName());
    SetLabel(puzzleCompletedText, std::to_string(completed));
    SetLabel(bestTimeText, Utilities::FormatTimer(puzzleGroup.MinTime()));
    // Avoids dividing by zero for an unplayed group; 3 puzzles in 360 seconds give an average of
    // 120.
    SetLabel(averageTimeText, completed == 0
                                  ? std::string("00:00")
                                  : Utilities::FormatTimer(puzzleGroup.TotalTime() / static_cast<float>(completed)));
}

}  // namespace ui
