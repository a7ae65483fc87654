#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace services {

// A tween of one property of the object it sits on, from fromValue (or fromColor) to toValue
// (toColor) over `duration` seconds of game time, with an easing style, an optional start
// delay and optional looping. Advances in its own Update.
//
// Made by the static factories, which reuse the object's live animation of the same type
// (so repeated tweens of one property never pile up components, and style, loop type, delay
// and finish handler carry over from the previous use):
//
//   UIAnimation* fade = UIAnimation::Alpha(*group, 0.0f, 0.3f);
//   fade->style = UIAnimation::Style::EaseOut;
//   fade->OnAnimationFinished = [](engine::SceneObject& object) { object.SetActive(false); };
//   fade->Play();
//
// Factory-made animations remove themselves when a non-looping run ends; looping ones run
// until stopped or destroyed and never report finishing.
class UIAnimation : public engine::Component {
public:
    enum class Type : std::int32_t {
        PositionX = 0,
        PositionY = 1,
        ScaleX = 2,
        ScaleY = 3,
        RotationZ = 4,
        Width = 5,
        Height = 6,
        Color = 7,
        Alpha = 8,
    };
    enum class LoopType : std::int32_t { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style : std::int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };

    // Maps t in 0..1 to the blend fraction; may leave 0..1 to overshoot numeric types.
    using Curve = std::function<float(float t)>;
    using FinishedHandler = std::function<void(engine::SceneObject& animated)>;

    // --- settings (scene values; the factories set type, duration, the values and
    // useCurrentFrom / destroyOnFinish)
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0.0f;
    float startDelay = 0.0f;
    // Apply the start value as soon as Play runs, before any delay.
    bool startOnFirstFrame = false;
    // Read the start value from the object when played.
    bool useCurrentFrom = false;
    bool playOnStart = false;
    // Used by Style::Custom; an unset curve blends linearly.
    Curve animationCurve;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    engine::Color fromColor;
    engine::Color toColor;
    bool destroyOnFinish = false;
    // Called when a non-looping run ends, after the animation is marked destroyed (when it
    // destroys on finish), so the handler may start a fresh tween of the same property.
    FinishedHandler OnAnimationFinished;

    void Play();
    // Halts advancing. A delayed start that is still waiting happens all the same.
    void Stop() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    float ElapsedTime() const { return elapsedTime; }
    bool IsDestroyed() const { return isDestroyed; }

    // Blend fraction at `time` seconds into a run (easing applied).
    float GetLerpT(float time) const;
    // Sets the property to the value at `time` seconds into a run.
    void UpdateAnimation(float time);
    // Marks the animation gone for good and removes the component at the end of the frame.
    void DestroyAnimation();

    // --- the animations of one object (all of them, in component order)
    static void PlayAllById(engine::SceneObject& target, std::string_view animationId);
    static void StopAllById(engine::SceneObject& target, std::string_view animationId);
    static UIAnimation* GetAnimation(engine::SceneObject& target, Type animType);
    static std::vector<UIAnimation*> GetAnimationsById(engine::SceneObject& target, std::string_view animationId);
    static void DestroyAllAnimations(engine::SceneObject& target);

    // --- factories: configured, not played. The forms without `from` start from the
    // property's value when played.
    static UIAnimation* PositionX(engine::SceneObject& target, float to, float duration);
    static UIAnimation* PositionX(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* PositionY(engine::SceneObject& target, float to, float duration);
    static UIAnimation* PositionY(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* ScaleX(engine::SceneObject& target, float to, float duration);
    static UIAnimation* ScaleX(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* ScaleY(engine::SceneObject& target, float to, float duration);
    static UIAnimation* ScaleY(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* RotationZ(engine::SceneObject& target, float to, float duration);
    static UIAnimation* RotationZ(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* Width(engine::SceneObject& target, float to, float duration);
    static UIAnimation* Width(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* Height(engine::SceneObject& target, float to, float duration);
    static UIAnimation* Height(engine::SceneObject& target, float from, float to, float duration);
    static UIAnimation* Alpha(engine::CanvasGroup& group, float to, float duration);
    static UIAnimation* Alpha(engine::CanvasGroup& group, float from, float to, float duration);
    static UIAnimation* Color(engine::Graphic& graphic, engine::Color to, float duration);
    static UIAnimation* Color(engine::Graphic& graphic, engine::Color from, engine::Color to, float duration);
    // Any numeric type; `from` is used only when useCurrentFrom is false.
    static UIAnimation* CreateAnimation(Type type, engine::SceneObject& target, bool useCurrentFrom, float from,
                                        float to, float duration);

    // Cross-fades a label to a new text: fades out over half the duration, sets the text,
    // fades back in over the other half, keeping the label's own red, green and blue.
    static void SwapText(engine::Text& label, std::string text, float duration);

    static std::string_view TypeName(Type type);

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    static UIAnimation* CreateUIAnimation(engine::SceneObject& target, Type type, float duration, bool useCurrentFrom);
    // The object's live animation of the type, or a new one.
    static UIAnimation* GetUIAnimation(engine::SceneObject& target, Type type);
    static UIAnimation* Numeric(engine::SceneObject& target, Type type, float to, float duration);
    static UIAnimation* Numeric(engine::SceneObject& target, Type type, float from, float to, float duration);

    void Init();
    bool Check() const;
    void SetFromValue();
    void PlayAnimationAfterDelay(float delay);
    void PlayAnimation();
    void FinishRun();
    float GetValue(float t) const;
    engine::Color GetColorValue(float t) const;
    float ReadValue() const;
    void SetValue(float value);
    void SetColorValue(engine::Color value);

    float elapsedTime = 0.0f;
    bool isPlaying = false;
    bool isDestroyed = false;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> groupControl;
    engine::RoutineHandle delayedStart;
};

}  // namespace services
