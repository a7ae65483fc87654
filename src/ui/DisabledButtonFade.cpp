/*
 * Compares the button's interactable flag with the group's alpha every frame and moves the alpha
 * towards the matching value, so switching a button needs no call to this component.
 */
#include "ui/DisabledButtonFade.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/SceneObject.h"

namespace ui {

using namespace core;

void DisabledButtonFade::Awake()
{
    button = GetComponent<engine::Button>();
    if (!button) {
        Log::Error("[DisabledButtonFade] The object \"{0}\" has no button", Owner().Name());
    }
    engine::CanvasGroup* own = GetComponent<engine::CanvasGroup>();
    group = own ? own : Owner().AddComponent<engine::CanvasGroup>();
}

void DisabledButtonFade::OnEnable()
{
    // Appearing (with its popup or screen) in the right look already, not fading into it.
    if (engine::CanvasGroup* target = group.Get())
        target->SetAlpha(TargetAlpha());
}

void DisabledButtonFade::Update(float deltaSeconds)
{
    engine::CanvasGroup* target = group.Get();
    if (!target)
        return;
    const float goal = TargetAlpha();
    // The speed is fixed by the full distance 1 - 0.45 = 0.55: at fadeSeconds 0.15 a frame of 0.03
    // s moves the alpha by 0.11, five frames in all. Zero or negative fadeSeconds gives a step of
    // 1, which reaches the goal in one frame.
    const float step = fadeSeconds > 0.0f ? deltaSeconds * (1.0f - DisabledAlpha) / fadeSeconds : 1.0f;
    const float alpha = target->Alpha();
    target->SetAlpha(alpha < goal ? std::min(goal, alpha + step) : std::max(goal, alpha - step));
}

float DisabledButtonFade::TargetAlpha() const
{
    const engine::Button* target = button.Get();
    return target && !target->Interactable() ? DisabledAlpha : 1.0f;
}

}  // namespace ui
