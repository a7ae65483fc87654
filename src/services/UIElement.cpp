/*
 * Builds the shake, pulse and twist effects as routines: a chain of steps and waits is put
 * together up front, then handed to StartRoutine, which returns at once with a handle. Each effect
 * has its own handle, so different effects can overlap, while a restart first stops the earlier
 * routine of the same kind. The steps only start UIAnimation tweens, and each wait lasts as long
 * as the tween before it, so one move ends as the next begins.
 */
#include "services/UIElement.h"

#include "engine/SceneObject.h"
#include "services/UIAnimation.h"

namespace services {

engine::CanvasGroup& UIElement::CG()
{
    if (!groupControl) {
        groupControl = GetComponent<engine::CanvasGroup>();
    }
    if (!groupControl) {
        groupControl = Owner().AddComponent<engine::CanvasGroup>();
    }
    return *groupControl.Get();
}

void UIElement::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration)
{
    StopRoutine(shakeRoutine);
    engine::Routine routine;
    for (int i = 0; i < shakeAmount; ++i) {
        // Even steps go left, odd ones right. With origX 100, shakeForce 10 and shakeAmount 3 the
        // targets are 90, 110, 90, and the closing step returns to 100.
        const bool left = i % 2 == 0;
        routine.Then([this, left, origX, shakeAnimDuration, shakeForce] {
            if (left) {
                ShakeLeft(origX, shakeAnimDuration, shakeForce);
            } else {
                ShakeRight(origX, shakeAnimDuration, shakeForce);
            }
        });
        routine.Wait(shakeAnimDuration);
    }
    routine.Then([this, origX, shakeAnimDuration] {
        UIAnimation::PositionX(Owner(), origX, shakeAnimDuration)->Play();
        // Cleared as the return move starts, so IsShaking turns false while that last tween still
        // plays.
        shakeRoutine = {};
    });
    shakeRoutine = StartRoutine(std::move(routine));
}

void UIElement::ShakeLeft(float origX, float animDuration, float shakeForce)
{
    UIAnimation::PositionX(Owner(), origX - shakeForce, animDuration)->Play();
}

void UIElement::ShakeRight(float origX, float animDuration, float shakeForce)
{
    UIAnimation::PositionX(Owner(), origX + shakeForce, animDuration)->Play();
}

void UIElement::Pulse(engine::Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration)
{
    StopRoutine(pulseRoutine);
    const float half = pulseAnimDuration * 0.5f;
    engine::Routine routine;
    for (int i = 0; i < pulseAmount; ++i) {
        routine.Then([this, origScale, pulseForce, half] {
            // Multiplies each axis by the same factor, which keeps the proportions: scale (1, 2)
            // with pulseForce 1.5 grows to (1.5, 3) and shrinks back.
            UIAnimation::ScaleX(Owner(), origScale.x * pulseForce, half)->Play();
            UIAnimation::ScaleY(Owner(), origScale.y * pulseForce, half)->Play();
        });
        routine.Wait(half);
        routine.Then([this, origScale, half] {
            UIAnimation::ScaleX(Owner(), origScale.x, half)->Play();
            UIAnimation::ScaleY(Owner(), origScale.y, half)->Play();
        });
        routine.Wait(half);
    }
    routine.Then([this] { pulseRoutine = {}; });
    pulseRoutine = StartRoutine(std::move(routine));
}

void UIElement::Twist(int twistAmount, float twistForce, float twistAnimDuration)
{
    StopRoutine(twistRoutine);
    engine::Routine routine;
    routine.Then([this, twistForce, twistAnimDuration] { PlayRotation(0.0f, -twistForce, twistAnimDuration); });
    routine.Wait(twistAnimDuration);
    float lastEnd = twistForce;
    for (int i = 0; i < twistAmount; ++i) {
        // Each swing starts where the one before ended. With twistForce 15 and twistAmount 2 the
        // angles run 0 to -15, -15 to 15, 15 to -15, and lastEnd = -15 is where the closing turn
        // to 0 begins.
        const float from = i % 2 == 0 ? -twistForce : twistForce;
        lastEnd = -from;
        routine.Then([this, from, twistAnimDuration] { PlayRotation(from, -from, twistAnimDuration); });
        routine.Wait(twistAnimDuration);
    }
    routine.Then([this, lastEnd, twistAnimDuration] {
        PlayRotation(lastEnd, 0.0f, twistAnimDuration);
        twistRoutine = {};
    });
    twistRoutine = StartRoutine(std::move(routine));
}

void UIElement::PlayRotation(float from, float to, float duration)
{
    UIAnimation::RotationZ(Owner(), from, to, duration)->Play();
}

}  // namespace services
