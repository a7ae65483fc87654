/*
 * Drives one number pad button: its digit, remaining count, held mark and visibility. Visibility
 * lives in a CanvasGroup, which GroupControl finds or adds on first use and caches in cg.
 */
#include "board/NumberButton.h"

#include <optional>
#include <string>

#include "engine/Accessible.h"
#include "engine/CanvasGroup.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Accessible.h"

namespace board {

void NumberButton::Setup(int number)
{
    if (numberText != nullptr) {
        numberText->SetText(std::to_string(number));
    }
    // Undoes an earlier hide, so a reused button shows again.
    SetVisible(true);
}

void NumberButton::SetVisible(bool isVisible)
{
    engine::CanvasGroup& group = GroupControl();
    // Alpha alone would leave an unseen button tappable, so input is switched off with it; the
    // object itself stays active.
    group.SetAlpha(isVisible ? 1.0f : 0.0f);
    group.SetInteractable(isVisible);
    group.SetBlocksRaycasts(isVisible);
}

void NumberButton::SetRemaining(int count)
{
    if (remainingText != nullptr) {
        remainingText->SetText(std::to_string(count) + " left");
    }
}

void NumberButton::SetHeld(bool isHeld)
{
    if (heldMark != nullptr) {
        heldMark->SetActive(isHeld);
    }
    // A locked number is a pressed button to a screen reader.
    if (auto* accessible = GetComponent<engine::Accessible>()) {
        accessible->SetPressed(isHeld);
    }
}

bool NumberButton::IsVisible() const
{
    const engine::CanvasGroup* group = cg.Get();
    // No cached group means SetVisible has not run yet, so nothing here has hidden the button.
    return group == nullptr || group->Alpha() > 0.0f;
}

engine::CanvasGroup& NumberButton::GroupControl()
{
    if (engine::CanvasGroup* cached = cg.Get()) {
        return *cached;
    }
    // An existing group on the object is reused before a new one is added.
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        group = Owner().AddComponent<engine::CanvasGroup>();
    }
    cg = group;
    return *group;
}

}  // namespace board
