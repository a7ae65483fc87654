/*
 * Polls the mark count each frame but touches the label and badge only when it changes; no board
 * counts as zero.
 */
#include "board/MarkCountLabel.h"

#include "board/PlayCommands.h"
#include "board/PuzzleBoard.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace board {

void MarkCountLabel::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    const PuzzleBoard* target = board.Get();
    const int count = target != nullptr ? PlayCommands::MarkCount(*target) : 0;
    // shownCount starts at -1, so the first update writes even a count of 0.
    if (count == shownCount) {
        return;
    }
    shownCount = count;
    if (engine::Text* text = label.Get()) {
        const std::string number = std::to_string(count);
        text->SetText(caption.empty() ? number : caption + " (" + number + ")");
    }
    if (engine::SceneObject* object = badge.Get()) {
        object->SetActive(count > 0);
    }
}

}  // namespace board
