#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"

namespace puzzle {
class PuzzleGroupData;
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
};

}  // namespace ui
