/*
 * Runs tweens of one property of a scene object. Play prepares the target and start value, then
 * starts the run at once or after a delay; Update adds up the time, applies the eased value and
 * hands over to FinishRun, which ends the run or calls Play again for a loop. Colours go through
 * their own pair of values and setter, all other types through a single float. The factories at
 * the end configure a component, new or reused, and leave it to the caller to call Play.
 */
#include "services/UIAnimation.h"

#include <algorithm>
#include <utility>

#include "core/Easing.h"
#include "core/Log.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace services {

using namespace core;

using engine::SceneObject;

// ---- playing

void UIAnimation::Play()
{
    // The order matters: Check relies on the component Init looks up, SetFromValue reads through
    // it, and the start value must be known before it is applied for the first frame.
    Init();
    if (!Check()) {
        return;
    }
    if (useCurrentFrom) {
        SetFromValue();
    }
    if (startOnFirstFrame) {
        UpdateAnimation(0.0f);
    }
    // A new play replaces a delayed start still waiting from an earlier one.
    StopRoutine(delayedStart);
    if (startDelay > 0.0f) {
        PlayAnimationAfterDelay(startDelay);
        return;
    }
    PlayAnimation();
}

void UIAnimation::Init()
{
    // Position and size need the rectangle, which every scene object has; scale and
    // rotation need nothing.
    if (type == Type::Color) {
        // Looked up again on every Play, so a component added to the object after an earlier Play
        // is found.
        graphic = GetComponent<engine::Graphic>();
    } else if (type == Type::Alpha) {
        groupControl = GetComponent<engine::CanvasGroup>();
    }
}

bool UIAnimation::Check() const
{
    // Only these two types depend on an optional component. A failed check leaves the animation as
    // it was, without touching a run or a delayed start already under way.
    if (type == Type::Color && !graphic) {
        Log::Error("[UIAnimation] Cannot play {0} animation on {1}: it has no Graphic (image or text label)",
                   TypeName(type), Owner().Name());
        return false;
    }
    if (type == Type::Alpha && !groupControl) {
        Log::Error("[UIAnimation] Cannot play {0} animation on {1}: it has no CanvasGroup", TypeName(type),
                   Owner().Name());
        return false;
    }
    return true;
}

void UIAnimation::SetFromValue()
{
    if (type == Type::Color) {
        fromColor = graphic->GetColor();
    } else {
        fromValue = ReadValue();
    }
}

void UIAnimation::PlayAnimationAfterDelay(float delay)
{
    // The handle is kept so that a later Play can cancel the wait. It is cleared before the run
    // starts, as the routine has then done its work.
    delayedStart = StartRoutine(engine::Routine().Wait(delay).Then([this] {
        delayedStart = {};
        PlayAnimation();
    }));
}

void UIAnimation::PlayAnimation()
{
    // Restarting always begins at zero, so the time by which a looping run overshot its duration
    // is not carried into the next round.
    elapsedTime = 0.0f;
    isPlaying = true;
    // Asks for a frame so that Update gets to run; while playing, Update then asks for each
    // following one.
    if (engine::Scene* scene = GetScene()) {
        scene->RequestFrame();
    }
}

void UIAnimation::Start()
{
    if (playOnStart) {
        Play();
    }
}

void UIAnimation::Update(float deltaSeconds)
{
    if (!isPlaying) {
        return;
    }
    elapsedTime += deltaSeconds;
    // Applied before the end is tested, so the last step lands on the end value. With a duration
    // of 0.3 and 0.32 seconds elapsed, GetLerpT caps the time and t is exactly 1.
    UpdateAnimation(elapsedTime);
    if (elapsedTime >= duration) {
        FinishRun();
    } else if (engine::Scene* scene = GetScene()) {
        scene->RequestFrame();
    }
}

// Clears isPlaying first, since a loop with a start delay is idle until the delayed start sets it
// again. Both looping cases go through the full Play, so startDelay applies before every round,
// not just the first.
void UIAnimation::FinishRun()
{
    isPlaying = false;
    switch (loopType) {
    case LoopType::None: {
        // Must come before the handler: GetUIAnimation skips components marked as destroyed, so a
        // tween of the same type created in the handler gets its own component instead of this
        // one, which is about to be removed.
        if (destroyOnFinish) {
            DestroyAnimation();
        }
        if (OnAnimationFinished) {
            // A copy: the handler may set a new handler on this same component.
            const FinishedHandler handler = OnAnimationFinished;
            handler(Owner());
        }
        break;
    }
    case LoopType::Repeat:
        Play();
        break;
    case LoopType::Reverse:
        // The ends are swapped for the way back, so the start must come from the stored values and
        // no longer from the object. A run from 0 to 10 is followed by 10 to 0, then 0 to 10
        // again.
        useCurrentFrom = false;
        std::swap(fromValue, toValue);
        std::swap(fromColor, toColor);
        Play();
        break;
    }
}

void UIAnimation::DestroyAnimation()
{
    // The mark takes effect at once, while the component itself may still turn up in the object's
    // component list for a while.
    isDestroyed = true;
    isPlaying = false;
    engine::Destroy(this);
}

// ---- values

float UIAnimation::GetLerpT(float time) const
{
    // A zero duration would divide by zero; it counts as finished instead, so the first update
    // sets the end value. Time past the end is capped, but time below zero is not.
    const float t = duration == 0.0f ? 1.0f : std::min(time, duration) / duration;
    switch (style) {
    case Style::Linear:
        return t;
    case Style::EaseIn:
        return Utilities::EaseIn(t);
    case Style::EaseOut:
        return Utilities::EaseOut(t);
    case Style::Custom:
        // The curve's result is passed on unclamped, which is what allows an overshoot.
        return animationCurve ? animationCurve(t) : t;
    }
    return t;
}

void UIAnimation::UpdateAnimation(float time)
{
    const float t = GetLerpT(time);
    if (type == Type::Color) {
        SetColorValue(GetColorValue(t));
    } else {
        SetValue(GetValue(t));
    }
}

// Not clamped: a custom curve beyond 0..1 overshoots.
float UIAnimation::GetValue(float t) const
{
    // For example, from 100 to 200 with t 0.25 gives 125, and a curve returning 1.1 gives 210.
    return fromValue + (toValue - fromValue) * t;
}

engine::Color UIAnimation::GetColorValue(float t) const
{
    return engine::Color::Lerp(fromColor, toColor, t);
}

// The counterpart of SetValue: both must cover the same types, or a tween that starts from the
// current value would begin in the wrong place.
float UIAnimation::ReadValue() const
{
    const engine::RectTransform& rect = Transform();
    switch (type) {
    case Type::PositionX:
        return rect.AnchoredPosition().x;
    case Type::PositionY:
        return rect.AnchoredPosition().y;
    case Type::ScaleX:
        return rect.LocalScale().x;
    case Type::ScaleY:
        return rect.LocalScale().y;
    case Type::RotationZ:
        return rect.LocalRotation();
    case Type::Width:
        return rect.SizeDelta().x;
    case Type::Height:
        return rect.SizeDelta().y;
    case Type::Alpha:
        return groupControl ? groupControl->Alpha() : 0.0f;
    // Colours are read by SetFromValue directly, so this case only completes the switch.
    case Type::Color:
        break;
    }
    return 0.0f;
}

void UIAnimation::SetValue(float value)
{
    // Position, scale and size are pairs, so the other axis is read back and written unchanged.
    // This lets an X and a Y tween run on the same object side by side.
    engine::RectTransform& rect = Transform();
    switch (type) {
    case Type::PositionX:
        rect.SetAnchoredPosition({value, rect.AnchoredPosition().y});
        break;
    case Type::PositionY:
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, value});
        break;
    case Type::ScaleX:
        rect.SetLocalScale({value, rect.LocalScale().y});
        break;
    case Type::ScaleY:
        rect.SetLocalScale({rect.LocalScale().x, value});
        break;
    case Type::RotationZ:
        rect.SetLocalRotation(value);
        break;
    case Type::Width:
        rect.SetSizeDelta({value, rect.SizeDelta().y});
        break;
    case Type::Height:
        rect.SetSizeDelta({rect.SizeDelta().x, value});
        break;
    case Type::Alpha:
        // The group is checked on every step, because it can disappear while the animation is
        // running.
        if (engine::CanvasGroup* group = groupControl.Get()) {
            group->SetAlpha(value);
        }
        break;
    case Type::Color:
        break;
    }
}

void UIAnimation::SetColorValue(engine::Color value)
{
    if (engine::Graphic* target = graphic.Get()) {
        target->SetColor(value);
    }
}

// The names serve the error messages in Check.
std::string_view UIAnimation::TypeName(Type value)
{
    switch (value) {
    case Type::PositionX:
        return "PositionX";
    case Type::PositionY:
        return "PositionY";
    case Type::ScaleX:
        return "ScaleX";
    case Type::ScaleY:
        return "ScaleY";
    case Type::RotationZ:
        return "RotationZ";
    case Type::Width:
        return "Width";
    case Type::Height:
        return "Height";
    case Type::Color:
        return "Color";
    case Type::Alpha:
        return "Alpha";
    }
    return "Unknown";
}

// ---- the animations of one object

void UIAnimation::PlayAllById(SceneObject& target, std::string_view animationId)
{
    for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
        if (animation->id == animationId) {
            animation->Play();
        }
    }
}

void UIAnimation::StopAllById(SceneObject& target, std::string_view animationId)
{
    for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
        if (animation->id == animationId) {
            // Same effect as Stop: the property keeps the value it has reached and no finish
            // handler is called.
            animation->isPlaying = false;
        }
    }
}

// Returns the first match in component order, even one already marked as destroyed; GetUIAnimation
// is the variant that skips those.
UIAnimation* UIAnimation::GetAnimation(SceneObject& target, Type animType)
{
    for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
        if (animation->type == animType) {
            return animation;
        }
    }
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(SceneObject& target, std::string_view animationId)
{
    std::vector<UIAnimation*> found;
    for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
        if (animation->id == animationId) {
            found.push_back(animation);
        }
    }
    return found;
}

void UIAnimation::DestroyAllAnimations(SceneObject& target)
{
    for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
        animation->DestroyAnimation();
    }
}

// ---- factories

UIAnimation* UIAnimation::GetUIAnimation(SceneObject& target, Type animType)
{
    // Reuse keeps a single live tween per type on the object, so two of them do not write the same
    // property in turn. Settings the factories do not assign stay as the previous user left them.
    for (UIAnimation* animation : target.GetComponents<UIAnimation>()) {
        if (animation->type == animType && !animation->isDestroyed) {
            return animation;
        }
    }
    auto* animation = target.AddComponent<UIAnimation>();
    animation->type = animType;
    return animation;
}

UIAnimation* UIAnimation::CreateUIAnimation(SceneObject& target, Type animType, float animDuration, bool fromCurrent)
{
    UIAnimation* animation = GetUIAnimation(target, animType);
    animation->useCurrentFrom = fromCurrent;
    animation->duration = animDuration;
    // Set on reused components too, so an animation configured in the scene also removes itself
    // once it has been through a factory and finishes without looping.
    animation->destroyOnFinish = true;
    return animation;
}

UIAnimation* UIAnimation::Numeric(SceneObject& target, Type animType, float to, float animDuration)
{
    // No start value is stored here: with useCurrentFrom set, Play reads it, so changes to the
    // property between creation and Play are taken into account.
    UIAnimation* animation = CreateUIAnimation(target, animType, animDuration, true);
    animation->toValue = to;
    return animation;
}

UIAnimation* UIAnimation::Numeric(SceneObject& target, Type animType, float from, float to, float animDuration)
{
    UIAnimation* animation = CreateUIAnimation(target, animType, animDuration, false);
    animation->toValue = to;
    animation->fromValue = from;
    return animation;
}

UIAnimation* UIAnimation::PositionX(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::PositionX, to, seconds);
}

UIAnimation* UIAnimation::PositionX(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::PositionX, from, to, seconds);
}

UIAnimation* UIAnimation::PositionY(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::PositionY, to, seconds);
}

UIAnimation* UIAnimation::PositionY(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::PositionY, from, to, seconds);
}

UIAnimation* UIAnimation::ScaleX(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::ScaleX, to, seconds);
}

UIAnimation* UIAnimation::ScaleX(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::ScaleX, from, to, seconds);
}

UIAnimation* UIAnimation::ScaleY(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::ScaleY, to, seconds);
}

UIAnimation* UIAnimation::ScaleY(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::ScaleY, from, to, seconds);
}

UIAnimation* UIAnimation::RotationZ(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::RotationZ, to, seconds);
}

UIAnimation* UIAnimation::RotationZ(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::RotationZ, from, to, seconds);
}

UIAnimation* UIAnimation::Width(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::Width, to, seconds);
}

UIAnimation* UIAnimation::Width(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::Width, from, to, seconds);
}

UIAnimation* UIAnimation::Height(SceneObject& target, float to, float seconds)
{
    return Numeric(target, Type::Height, to, seconds);
}

UIAnimation* UIAnimation::Height(SceneObject& target, float from, float to, float seconds)
{
    return Numeric(target, Type::Height, from, to, seconds);
}

// The tween sits on the group's owner, and Init finds the CanvasGroup there again when it is
// played.
UIAnimation* UIAnimation::Alpha(engine::CanvasGroup& group, float to, float seconds)
{
    return Numeric(group.Owner(), Type::Alpha, to, seconds);
}

UIAnimation* UIAnimation::Alpha(engine::CanvasGroup& group, float from, float to, float seconds)
{
    return Numeric(group.Owner(), Type::Alpha, from, to, seconds);
}

// Inside this class the plain name Color means these factories, so the colour type has to be
// written engine::Color.
UIAnimation* UIAnimation::Color(engine::Graphic& target, engine::Color to, float seconds)
{
    UIAnimation* animation = CreateUIAnimation(target.Owner(), Type::Color, seconds, true);
    animation->toColor = to;
    return animation;
}

UIAnimation* UIAnimation::Color(engine::Graphic& target, engine::Color from, engine::Color to, float seconds)
{
    UIAnimation* animation = CreateUIAnimation(target.Owner(), Type::Color, seconds, false);
    animation->toColor = to;
    animation->fromColor = from;
    return animation;
}

UIAnimation* UIAnimation::CreateAnimation(Type animType, SceneObject& target, bool fromCurrent, float from, float to,
                                          float seconds)
{
    UIAnimation* animation = CreateUIAnimation(target, animType, seconds, fromCurrent);
    animation->toValue = to;
    // With fromCurrent the passed start value is ignored, as Play overwrites fromValue anyway.
    if (!fromCurrent) {
        animation->fromValue = from;
    }
    return animation;
}

// Chains two colour tweens through the finish handler; 0.4 seconds gives 0.2 for each half.
// Calling it again during the fade-out reuses that tween and replaces its handler, so only the
// newer text is shown.
void UIAnimation::SwapText(engine::Text& label, std::string text, float seconds)
{
    // Taken once and captured, because by the time the handler runs the label's own alpha has been
    // faded to 0. Both fades use full alpha as the visible end, whatever alpha the label had
    // before.
    const engine::Color c = label.GetColor();
    const float half = seconds * 0.5f;
    UIAnimation* fadeOut = Color(label, c.WithAlpha(1.0f), c.WithAlpha(0.0f), half);
    fadeOut->style = Style::EaseOut;
    // A Ref, not a raw pointer, since the label may be gone when the fade-out ends; the handler
    // then does nothing.
    engine::Ref<engine::Text> target = &label;
    fadeOut->OnAnimationFinished = [target, text = std::move(text), c, half](SceneObject&) {
        engine::Text* swapped = target.Get();
        if (swapped == nullptr) {
            return;
        }
        swapped->SetText(text);
        // The fade-out is already marked as destroyed here, so this gets another component, and
        // assigning to it cannot disturb the handler that is running.
        UIAnimation* fadeIn = Color(*swapped, c.WithAlpha(0.0f), c.WithAlpha(1.0f), half);
        fadeIn->style = Style::EaseOut;
        fadeIn->Play();
    };
    fadeOut->Play();
}

}  // namespace services
