#include "ui/Screen.h"

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace ui {

using namespace services;

void Screen::Show(bool back, bool immediate)
{
    Transition(showTransition, back, immediate, true);
}

void Screen::Hide(bool back, bool immediate)
{
    Transition(hideTransition, back, immediate, false);
}

void Screen::SetVisibility(bool isVisible)
{
    engine::CanvasGroup& group = CG();
    group.SetAlpha(isVisible ? 1.0f : 0.0f);
    group.SetInteractable(isVisible);
    group.SetBlocksRaycasts(isVisible);
}

void Screen::Transition(TransitionInfo& info, bool back, bool immediate, bool show)
{
    if (info.animate) {
        // A hide starts visible too, so the page can be seen leaving; the tween's finish handler
        // makes it invisible.
        SetVisibility(true);
        const float duration = immediate ? 0.0f : info.animationDuration;
        if (info.animationType == TransitionInfo::Type::Swipe) {
            StartSwipe(info, duration, back, show);
        } else {
            StartFade(info, duration, show);
        }
        // An immediate hide takes effect here, whenever the zero-length tween reports its end.
        if (immediate && !show)
            SetVisibility(false);
    } else {
        SetVisibility(show);
    }
    // A copy: a listener may change the list.
    const std::vector<std::function<void()>> listeners = info.onTransition;
    for (const auto& listener : listeners) {
        if (listener)
            listener();
    }
}

void Screen::StartFade(const TransitionInfo& info, float duration, bool show)
{
    UIAnimation* tween = UIAnimation::Alpha(CG(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
    FinishTween(*tween, info, show);
}

void Screen::StartSwipe(const TransitionInfo& info, float duration, bool back, bool show)
{
    // Forward navigation moves both pages to the left, back navigation both to the right.
    // Both ends are measured from the page's rest, which side insets move off zero.
    const float w = RectT().Size().x;
    float from = RestX();
    float to = RestX();
    if (show) {
        from += back ? -w : w;
    } else {
        to += back ? w : -w;
    }
    UIAnimation* tween = UIAnimation::PositionX(Owner(), from, to, duration);
    FinishTween(*tween, info, show);
}

void Screen::FinishTween(UIAnimation& tween, const TransitionInfo& info, bool show)
{
    tween.style = info.animationStyle;
    tween.animationCurve = info.animationCurve;
    tween.startOnFirstFrame = true;
    if (show) {
        // The tween component is reused per property: clear a hide's handler left on it.
        tween.OnAnimationFinished = nullptr;
    } else {
        // The handler runs later, when the page may be gone, so it holds a reference and checks
        // it.
        engine::Ref<Screen> self = this;
        tween.OnAnimationFinished = [self](engine::SceneObject&) {
            if (Screen* screen = self.Get())
                screen->SetVisibility(false);
        };
    }
    tween.Play();
}

}  // namespace ui
