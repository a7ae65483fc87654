#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/UIAnimation.h"
#include "ui/AdjustRectForSafeArea.h"

namespace ui {

// A full-screen page of the game, shown and hidden by the ScreenManager with a fade or a
// horizontal swipe. A page is visible from the moment its show begins; a hidden page stays
// active but is invisible and lets input through (group alpha 0, not interactable, not
// blocking). Subclasses override Show to refresh their content after the base Show.
class Screen : public AdjustRectForSafeArea {
public:
    struct TransitionInfo {
        enum class Type { Fade = 0, Swipe = 1 };

        // When false the page just switches visibility.
        bool animate = false;
        Type animationType = Type::Fade;
        float animationDuration = 0.0f;
        services::UIAnimation::Style animationStyle = services::UIAnimation::Style::Linear;
        // Used when the style is Custom.
        services::UIAnimation::Curve animationCurve;
        // Raised at the end of every Show / Hide with this transition.
        std::vector<std::function<void()>> onTransition;
    };

    // --- scene values
    void SetId(std::string value) { id = std::move(value); }
    TransitionInfo showTransition;
    TransitionInfo hideTransition;

    const std::string& Id() const { return id; }

    // Once, by the manager at start-up; nothing here.
    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate);
    // The back key while this screen is in front and no popup is open: true when the screen
    // took it itself (closing something of its own), so the screens do not go back.
    virtual bool TakeBack() { return false; }
    virtual void Hide(bool back, bool immediate);
    void SetVisibility(bool isVisible);

private:
    void Transition(TransitionInfo& info, bool back, bool immediate, bool show);
    void StartFade(const TransitionInfo& info, float duration, bool show);
    void StartSwipe(const TransitionInfo& info, float duration, bool back, bool show);
    void FinishTween(services::UIAnimation& tween, const TransitionInfo& info, bool show);

    std::string id;
};

}  // namespace ui
