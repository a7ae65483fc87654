#include "ui/StatsListItem.h"

#include <string>

#include "core/Utilities.h"
#include "game/PuzzleStatistics.h"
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
    SetLabel(bestTimeText, Utilities::FormatTimer(bestTime));
    SetLabel(averageTimeText,
             completed == 0 ? std::string("00:00") : Utilities::FormatTimer(totalTime / static_cast<float>(completed)));
}

}  // namespace ui
