/*
 * Scales the object down on press, unless its button is not interactable, and restores full size
 * on release.
 */
#include "ui/PressFeedback.h"

#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace ui {

void PressFeedback::OnPointerDown(const engine::PointerEventData& data)
{
    (void)data;
    const engine::Button* button = GetComponent<engine::Button>();
    if (button != nullptr && !button->IsInteractable())
        return;
    Transform().SetLocalScale({PressedScale, PressedScale});
}

void PressFeedback::OnPointerUp(const engine::PointerEventData& data)
{
    (void)data;
    // Done without asking the button, so one disabled while held still recovers.
    Transform().SetLocalScale({1.0f, 1.0f});
}

}  // namespace ui
