#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace puzzle {
class PuzzleGroupData;
}

namespace game {
struct PuzzleStatistics;
}

namespace ui {

// One row of the statistics screen: a group's name, puzzles completed, best and average time.
class StatsListItem : public engine::Component {
public:
    // --- scene values
    engine::Ref<engine::Text> groupNameText;
    engine::Ref<engine::Text> puzzleCompletedText;
    engine::Ref<engine::Text> bestTimeText;
    engine::Ref<engine::Text> averageTimeText;

    void Setup(const puzzle::PuzzleGroupData& puzzleGroup);
    // An entry beside the groups (the daily puzzle, entered puzzles).
    void Setup(const game::PuzzleStatistics& statistics);

private:
    void ShowFigures(const std::string& name, int completed, float bestTime, float totalTime);
};

}  // namespace ui
