/*
 * Fills one statistics row from either of two sources. Both Setup overloads only pick out the
 * name, the count and the two times; ShowFigures turns them into label texts, so both kinds of row
 * are formatted alike.
 */
#include "ui/StatsListItem.h"

#include <string>

#include "core/Utilities.h"
#include "game/PuzzleStatistics.h"
#include "puzzle/PuzzleGroupData.h"

namespace ui {

using namespace core;
using namespace puzzle;

namespace {

// An en dash.
const char* const NoTime = "\u2013";

// A label that is unset or gone is skipped, and the rest of the row is still filled.
void SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* target = label.Get())
        target->SetText(std::move(text));
}

}  // namespace

void StatsListItem::Setup(const PuzzleGroupData& puzzleGroup)
{
    ShowFigures(puzzleGroup.displayName(), puzzleGroup.PuzzlesCompleted(), puzzleGroup.MinTime(),
                puzzleGroup.TotalTime());
}

void StatsListItem::Setup(const game::PuzzleStatistics& statistics)
{
    ShowFigures(statistics.displayName, statistics.puzzlesCompleted, statistics.minTime, statistics.totalTime);
}

void StatsListItem::ShowFigures(const std::string& name, int completed, float bestTime, float totalTime)
{
    SetLabel(groupNameText, name);
    SetLabel(puzzleCompletedText, std::to_string(completed));
    // Nothing completed has no best or average time; 00:00 would read as one.
    if (completed == 0) {
        SetLabel(bestTimeText, NoTime);
        SetLabel(averageTimeText, NoTime);
        // Leaving here also keeps a zero count out of the division below.
        return;
    }
    SetLabel(bestTimeText, Utilities::FormatTimer(bestTime));
    // A total of 300 over 4 completed puzzles gives an average of 75.
    SetLabel(averageTimeText, Utilities::FormatTimer(totalTime / static_cast<float>(completed)));
}

}  // namespace ui
