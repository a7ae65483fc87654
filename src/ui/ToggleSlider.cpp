/*
 * Turns pointer positions into an on/off state, and that state into a handle position, a colour
 * and caption alphas. All three pointer events end in UpdateHandlePosition, which either moves the
 * handle or calls SetToggle; SetToggle stores the state, tells the accessible row and the
 * listeners, and then moves the handle. While the handle is held or sliding, Update derives the
 * colours from where it actually is, so they need no tween of their own.
 */
#include "ui/ToggleSlider.h"

#include <algorithm>

#include "services/UIAnimation.h"
#include "engine/Accessible.h"
#include "engine/SceneObject.h"

namespace ui {

using namespace services;

void ToggleSlider::Start()
{
    // Overwrites anything set earlier through SetIsOn, and listeners already registered hear the
    // default.
    SetToggle(defaultIsOn, false);
    SetUI(isOn ? 1.0f : 0.0f);
}

void ToggleSlider::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    if (!isHandleMoving && !isHandleAnimating)
        return;
    const float w = SlideWidth();
    // Maps the handle's x to 0 to 1: with w = 40, x = -20 gives 0, 0 gives 0.5 and 20 gives 1. The
    // check keeps a zero width out of the division.
    if (w > 0.0f)
        SetUI((HandleX() + w / 2.0f) / w);
}

// The switch a screen reader sees is the row the slider sits in (the row's tap toggles it).
void ToggleSlider::ShowAccessibleState()
{
    for (engine::SceneObject* object = &Owner(); object != nullptr; object = object->Parent()) {
        // The nearest Accessible ends the walk whatever its role, so a switch further out than
        // another accessible object is not updated.
        if (auto* accessible = object->GetComponent<engine::Accessible>()) {
            if (accessible->Role() == engine::AccessibleRole::Switch) {
                accessible->SetPressed(isOn);
            }
            return;
        }
    }
}

void ToggleSlider::SetToggle(bool on, bool animate)
{
    isOn = on;
    ShowAccessibleState();
    // Looping over a copy lets a listener add or remove listeners without invalidating the loop.
    const auto listeners = OnValueChanged;
    for (const auto& listener : listeners) {
        if (listener)
            listener(on);
    }
    engine::SceneObject* handleObject = handle.Get();
    if (handleObject == nullptr) {
        SetUI(on ? 1.0f : 0.0f);
        return;
    }
    const float target = (on ? 0.5f : -0.5f) * SlideWidth();
    if (animate && handleAnimSpeed > 0.0f) {
        UIAnimation* tween = UIAnimation::PositionX(*handleObject, target, handleAnimSpeed);
        tween->style = UIAnimation::Style::EaseOut;
        isHandleAnimating = true;
        // The tween's callback holds a Ref and checks it, since the slider may be gone when the
        // slide ends.
        engine::Ref<ToggleSlider> self = this;
        tween->OnAnimationFinished = [self, on](engine::SceneObject&) {
            if (ToggleSlider* toggle = self.Get()) {
                toggle->isHandleAnimating = false;
                // Update stops recolouring once the flag is cleared, so the exact end value is set
                // here.
                toggle->SetUI(on ? 1.0f : 0.0f);
            }
        };
        tween->Play();
    } else {
        // A slide still running would carry the handle away from where it now belongs.
        if (UIAnimation* running = UIAnimation::GetAnimation(*handleObject, UIAnimation::Type::PositionX)) {
            running->Stop();
        }
        isHandleAnimating = false;
        PlaceHandle(target);
        SetUI(on ? 1.0f : 0.0f);
    }
}

void ToggleSlider::SetUI(float t)
{
    if (engine::Graphic* graphic = handleColorElement.Get()) {
        graphic->SetColor(engine::Color::Lerp(handleOffColor, handleOnColor, t));
    }
    if (engine::Text* text = onText.Get())
        text->SetColor(text->GetColor().WithAlpha(t));
    if (engine::Text* text = offText.Get())
        text->SetColor(text->GetColor().WithAlpha(1.0f - t));
}

void ToggleSlider::OnPointerDown(const engine::PointerEventData& data)
{
    isHandleMoving = true;
    UpdateHandlePosition(data.position, false);
}

void ToggleSlider::OnDrag(const engine::PointerEventData& data)
{
    UpdateHandlePosition(data.position, false);
}

void ToggleSlider::OnPointerUp(const engine::PointerEventData& data)
{
    isHandleMoving = false;
    UpdateHandlePosition(data.position, true);
}

void ToggleSlider::UpdateHandlePosition(engine::Vec2 screenPosition, bool dragEnded)
{
    const engine::SceneObject* area = handleSlideArea.Get();
    if (area == nullptr)
        return;
    engine::Vec2 local;
    if (!area->Transform().WindowToLocal(screenPosition, local))
        return;
    // Local coordinates are relative to the area's pivot; the handle's travel is centred.
    const float w = SlideWidth();
    // With a width of 40 and the pivot at the left edge, the centre is at 20: a pointer at local
    // 30 gives x = 10, and one past the right end is held at 20.
    const float x = std::clamp(local.x - area->Transform().LocalRect().Center().x, -w / 2.0f, w / 2.0f);
    if (!dragEnded && handleFollowsMouse) {
        PlaceHandle(x);
        return;
    }
    // Only a side that differs from isOn reaches SetToggle, so further drag events on the same
    // side raise nothing.
    if (x > 0.0f && !isOn) {
        SetToggle(true, true);
    } else if (x <= 0.0f && isOn) {
        SetToggle(false, true);
    }
}

float ToggleSlider::SlideWidth() const
{
    const engine::SceneObject* area = handleSlideArea.Get();
    return area != nullptr ? area->Transform().Size().x : 0.0f;
}

float ToggleSlider::HandleX() const
{
    const engine::SceneObject* handleObject = handle.Get();
    return handleObject != nullptr ? handleObject->Transform().AnchoredPosition().x : 0.0f;
}

void ToggleSlider::PlaceHandle(float x)
{
    if (engine::SceneObject* handleObject = handle.Get())
        handleObject->Transform().SetAnchoredPosition({x, 0.0f});
}

}  // namespace ui
