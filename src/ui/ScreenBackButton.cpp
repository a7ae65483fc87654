/*
 * Ties a back button's alpha and clicks to the screen manager. Start registers a click handler and
 * a switch listener. Both hold a Ref to this component and test it on each call, so they do
 * nothing once it is gone. Clicks go to ScreenManager::Back, and the switch that follows returns
 * here as an event that picks the fade.
 */
#include "ui/ScreenBackButton.h"

#include "engine/Button.h"
#include "engine/Ref.h"
#include "services/UIAnimation.h"
#include "ui/ScreenManager.h"

namespace ui {

using namespace services;

void ScreenBackButton::Start()
{
    // The manager's first show has no screen to leave and raises no switch event, so the hidden
    // state must be set here.
    CG().SetAlpha(0.0f);
    engine::Ref<ScreenBackButton> self = this;
    if (engine::Button* button = GetComponent<engine::Button>()) {
        button->AddListener([self] {
            if (ScreenBackButton* back = self.Get())
                back->OnButtonClicked();
        });
    }
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->OnSwitchingScreens.push_back([self](const std::string& from, const std::string& to) {
            if (ScreenBackButton* back = self.Get())
                back->OnSwitchingScreens(from, to);
        });
    }
}

void ScreenBackButton::OnButtonClicked()
{
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->Back();
}

void ScreenBackButton::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId)
{
    ScreenManager* screens = ScreenManager::Instance();
    if (screens == nullptr)
        return;
    if (toScreenId == screens->HomeScreenId()) {
        Fade(1.0f, 0.0f);
    } else if (fromScreenId == screens->HomeScreenId()) {
        Fade(0.0f, 1.0f);
    }
}

void ScreenBackButton::Fade(float from, float to)
{
    UIAnimation* tween = UIAnimation::Alpha(CG(), from, to, fadeDuration);
    tween->style = UIAnimation::Style::EaseOut;
    tween->startOnFirstFrame = true;
    tween->Play();
}

}  // namespace ui
