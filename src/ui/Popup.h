#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "services/UIAnimation.h"
#include "services/UIElement.h"
#include "ui/PopupClosed.h"

namespace ui {

// Base of every modal panel: four states, a show animation (fade, or fade plus a zoom of the
// inner panel), a fade-out, and the close callback of the current opening. Opened through
// PopupManager::Show; closed by Hide / HideWithAction (buttons) or the back key.
//
//   Hidden --Show--> Showing --tween done--> Shown
//   Showing / Shown --Hide--> Hidding (callback, fade-out, off the manager's stack)
//   Hidding --fade-out done--> Hidden (object inactive)
//
// Show is refused (false) unless Hidden; Hide does nothing while Hidden or Hidding, so a
// callback runs at most once per opening. The callback runs before the popup leaves the
// manager's stack: a popup it opens lands above this one.
class Popup : public services::UIElement {
public:
    enum class AnimType : std::int32_t { Fade = 0, Zoom = 1 };
    enum class State : std::int32_t { Shown = 0, Hidden = 1, Showing = 2, Hidding = 3 };

    // --- scene values
    bool canAndroidBackClosePopup = false;
    // Seconds of the show and hide tweens.
    float animDuration = 0.3f;
    AnimType animType = AnimType::Fade;
    // Easing of the zoom's scale tweens (t in 0..1; may overshoot 1 for a bounce).
    services::UIAnimation::Curve animCurve;
    // The inner panel the zoom scales. Without one a zoom shows as a plain fade.
    engine::Ref<engine::SceneObject> animContainer;

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    State CurrentState() const { return state; }

    // Called once by the manager when it is created: inactive, transparent, Hidden.
    virtual void Initialize();
    // Who keeps this popup on a stack (the popup manager) hears of every Hide that starts
    // the fade-out, so the popup needs no knowledge of its manager.
    using HidingListener = std::function<void(Popup&)>;
    void SetHidingListener(HidingListener listener) { hidingListener = std::move(listener); }

    bool Show();
    // inData: the opening's input for OnShowing, nullptr for none. False (and nothing
    // stored) unless Hidden.
    bool Show(const std::vector<std::any>* inData, PopupClosed callback);

    void Hide(bool cancelled);
    void Hide(bool cancelled, std::vector<std::any> outData);
    // Closes as not cancelled with the one-element output {action} (for scene buttons).
    void HideWithAction(const std::string& action);

protected:
    // The end of every successful Show; read the input here. The base does nothing.
    virtual void OnShowing(const std::vector<std::any>* inData);
    // The end of every Hide that starts the fade-out. The base tells the hiding listener
    // (the manager takes the popup off its stack); an override must call it.
    virtual void OnHiding();

private:
    void HideWith(bool cancelled, const std::vector<std::any>* outData);
    void PlayShowAnimation();
    void PlayZoom();
    void PlayHideAnimation();
    void StopShowAnimation();
    // Appends to the tween's finish handlers instead of replacing them.
    static void AddFinishAction(services::UIAnimation& tween, std::function<void()> action);

    State state = State::Hidden;
    PopupClosed callback;
    HidingListener hidingListener;
};

}  // namespace ui
