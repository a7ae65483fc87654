#pragma once

#include "engine/CanvasGroup.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"

namespace services {

// Base of the game's interface components (popups, screens, list items, board cells, number
// buttons, switches): quick access to the object's rectangle and group control, and three
// canned effects built on UIAnimation. Each effect runs as a routine of this component, so
// it needs the object active; starting one stops the same effect still running.
class UIElement : public engine::Component {
public:
    // The object's rectangle (every scene object has one).
    engine::RectTransform& RectT() const { return Transform(); }
    // The group control: the cached one, else the object's own, else a new one (cached).
    engine::CanvasGroup& CG();

    // shakeAmount moves alternately left and right by shakeForce around origX, each over
    // shakeAnimDuration, then back to origX.
    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    void ShakeLeft(float origX, float animDuration, float shakeForce);
    void ShakeRight(float origX, float animDuration, float shakeForce);
    // pulseAmount times: scale up to origScale × pulseForce over half the duration, back
    // over the other half.
    void Pulse(engine::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    // Rotates to −twistForce, swings twistAmount times between ±twistForce, back to 0;
    // each swing takes twistAnimDuration.
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);

    bool IsShaking() const { return IsRoutineRunning(shakeRoutine); }
    bool IsPulsing() const { return IsRoutineRunning(pulseRoutine); }
    bool IsTwisting() const { return IsRoutineRunning(twistRoutine); }

private:
    void PlayRotation(float from, float to, float duration);

    engine::RoutineHandle shakeRoutine;
    engine::RoutineHandle pulseRoutine;
    engine::RoutineHandle twistRoutine;
    engine::Ref<engine::CanvasGroup> groupControl;
};

// A UIElement placed in the scene only to carry scene-placed animations; its Shake does
// nothing.
class UIAnimationBehaviour : public UIElement {
public:
    void Shake() {}
};

}  // namespace services
