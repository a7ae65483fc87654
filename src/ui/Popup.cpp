/*
 * Runs a popup's opening and closing as a small state machine driven by tweens. Show and HideWith
 * set the in-between state at once, and the finish action of the matching tween later sets Shown
 * or Hidden. All Hide variants end in HideWith, which reports the result to the opener before the
 * fade-out begins and tells the hiding listener after it has begun.
 */
#include "ui/Popup.h"

#include <utility>

#include "core/Log.h"

namespace ui {

using namespace core;
using namespace services;

void Popup::Initialize()
{
    Owner().SetActive(false);
    CG().SetAlpha(0.0f);
    state = State::Hidden;
}

bool Popup::Show()
{
    return Show(nullptr, nullptr);
}

bool Popup::Show(const std::vector<std::any>* inData, PopupClosed closed)
{
    if (state != State::Hidden) {
        return false;
    }
    state = State::Showing;
    callback = std::move(closed);
    Owner().SetActive(true);
    PlayShowAnimation();
    // Comes last, with the state and callback already set, so an override may call Hide from here:
    // it finds Showing, stops the show tweens and closes normally.
    OnShowing(inData);
    return true;
}

void Popup::Hide(bool cancelled)
{
    HideWith(cancelled, nullptr);
}

void Popup::Hide(bool cancelled, std::vector<std::any> outData)
{
    // The callback gets a pointer to this parameter, so the data is valid only during the call; a
    // callback that needs it later must copy it.
    HideWith(cancelled, &outData);
}

void Popup::HideWithAction(const std::string& action)
{
    Hide(false, std::vector<std::any>{std::any(action)});
}

void Popup::OnShowing(const std::vector<std::any>* inData)
{
    (void)inData;
}

void Popup::OnHiding()
{
    if (hidingListener)
        hidingListener(*this);
}

void Popup::HideWith(bool cancelled, const std::vector<std::any>* outData)
{
    if (state == State::Hidden || state == State::Hidding) {
        return;
    }
    if (state == State::Showing) {
        // Left running, the show tween would finish during the fade-out and set the state back to
        // Shown.
        StopShowAnimation();
    }
    // Set before the callback runs, so a Hide called from inside it returns at the check above and
    // cannot report a second result.
    state = State::Hidding;
    // A copy: the callback may show another popup or otherwise reach this one again.
    if (const PopupClosed closed = callback) {
        closed(cancelled, outData);
    }
    PlayHideAnimation();
    OnHiding();
}

void Popup::PlayShowAnimation()
{
    if (animType == AnimType::Zoom && animContainer) {
        PlayZoom();
        return;
    }
    if (animType == AnimType::Zoom) {
        Log::Error("[Popup] Show : \"{0}\" zooms but has no animContainer; it fades in instead", Name());
    }
    UIAnimation* fade = UIAnimation::Alpha(CG(), 0.0f, 1.0f, animDuration);
    fade->startOnFirstFrame = true;
    // The tween may finish after the popup is gone, so its action goes through a Ref and does
    // nothing when that is empty.
    const engine::Ref<Popup> self(this);
    AddFinishAction(*fade, [self] {
        if (Popup* popup = self.Get()) {
            popup->state = State::Shown;
        }
    });
    fade->Play();
}

void Popup::PlayZoom()
{
    UIAnimation* fade = UIAnimation::Alpha(CG(), 0.0f, 1.0f, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    fade->Play();

    engine::SceneObject& container = *animContainer.Get();
    UIAnimation* scaleX = UIAnimation::ScaleX(container, 0.0f, 1.0f, animDuration);
    UIAnimation* scaleY = UIAnimation::ScaleY(container, 0.0f, 1.0f, animDuration);
    for (UIAnimation* scale : {scaleX, scaleY}) {
        scale->style = UIAnimation::Style::Custom;
        scale->animationCurve = animCurve;
        scale->startOnFirstFrame = true;
    }
    const engine::Ref<Popup> self(this);
    // Both scale tweens have the same duration, so one finish action, on the y axis, is enough to
    // mark the popup as Shown.
    AddFinishAction(*scaleY, [self] {
        if (Popup* popup = self.Get()) {
            popup->state = State::Shown;
        }
    });
    scaleX->Play();
    scaleY->Play();
}

void Popup::StopShowAnimation()
{
    // The fade runs on the popup's own object and the zoom on the inner container, so both have to
    // be cleared.
    UIAnimation::DestroyAllAnimations(Owner());
    if (engine::SceneObject* container = animContainer.Get()) {
        UIAnimation::DestroyAllAnimations(*container);
    }
}

void Popup::PlayHideAnimation()
{
    UIAnimation* fade = UIAnimation::Alpha(CG(), 1.0f, 0.0f, animDuration);
    fade->style = UIAnimation::Style::EaseOut;
    fade->startOnFirstFrame = true;
    const engine::Ref<Popup> self(this);
    AddFinishAction(*fade, [self] {
        if (Popup* popup = self.Get()) {
            // Until this point the state is Hidding and a new Show is refused, so a popup cannot
            // reopen before its fade-out has ended.
            popup->state = State::Hidden;
            popup->Owner().SetActive(false);
        }
    });
    fade->Play();
}

void Popup::AddFinishAction(UIAnimation& tween, std::function<void()> action)
{
    // The earlier handler is moved into the new one and runs first, so actions added one after
    // another run in the order they were added.
    UIAnimation::FinishedHandler previous = std::move(tween.OnAnimationFinished);
    tween.OnAnimationFinished = [previous = std::move(previous),
                                 action = std::move(action)](engine::SceneObject& animated) {
        if (previous) {
            previous(animated);
        }
        action();
    };
}

}  // namespace ui
