#pragma once

#include "board/ClickableListItem.h"
#include "engine/Ref.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace engine

namespace board {

// One number-entry button below the board. Hiding it keeps it active and in its place in
// the layout (only its group control makes it invisible and inert), so its neighbours do
// not move.
class NumberButton : public ClickableListItem {
public:
    // Set by the template that builds the button (a label inside its own tree).
    void SetNumberText(engine::Text* label) { numberText = label; }
    engine::Text* NumberText() const { return numberText; }
    // The small count under the number (optional).
    void SetRemainingText(engine::Text* label) { remainingText = label; }
    engine::Text* RemainingText() const { return remainingText; }

    void Setup(int number);
    void SetVisible(bool isVisible);
    bool IsVisible() const;
    // How many of the button's number are still to place on the board, shown as "4 left": a
    // bare digit under the button's own would read, to the player and to anything that finds
    // the button by its digit, as a second number button.
    void SetRemaining(int count);
    // The look of a locked number: the button appears held down (its "held" ring shows).
    void SetHeld(bool isHeld);
    void SetHeldMark(engine::SceneObject* mark) { heldMark = mark; }

private:
    engine::CanvasGroup& GroupControl();

    engine::Text* numberText = nullptr;
    engine::Text* remainingText = nullptr;
    engine::SceneObject* heldMark = nullptr;
    engine::Ref<engine::CanvasGroup> cg;
};

}  // namespace board
