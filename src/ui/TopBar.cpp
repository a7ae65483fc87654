#include "ui/TopBar.h"

#include "engine/SceneObject.h"
#include "services/UIAnimation.h"
#include "ui/AdjustRectForSafeArea.h"
#include "ui/ScreenManager.h"

namespace ui {

using namespace services;

void TopBar::Start()
{
    FitSafeArea();
    if (engine::CanvasGroup* group = backButton.Get())
        group->SetAlpha(0.0f);
    engine::Ref<TopBar> self = this;
    if (ScreenManager* screens = ScreenManager::Instance()) {
        screens->OnSwitchingScreens.push_back([self](const std::string& from, const std::string& to) {
            if (TopBar* bar = self.Get())
                bar->OnSwitchingScreens(from, to);
        });
    }
}

void TopBar::FitSafeArea()
{
    // The bar sits below the status bar and cut-outs, as the screens' own top rows do, and
    // clear of a notch at either side. Only the change since the last fit moves it.
    const SafeInsets now = SafeInsetsOf(*this);
    engine::RectTransform& rect = Owner().Transform();
    const float across = (now.left + now.right) - (fitted.left + fitted.right);
    const engine::Vec2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition(
        {at.x + (now.left - fitted.left) - rect.Pivot().x * across, at.y - (now.top - fitted.top)});
    rect.SetSizeDelta({rect.SizeDelta().x - across, rect.SizeDelta().y});
    fitted = now;
}

void TopBar::OnSwitchingScreens(const std::string& fromScreen, const std::string& toScreen)
{
    // The bar names the main screen itself, whatever the manager's home screen is.
    if (fromScreen == "main") {
        Fade(0.0f, 1.0f);
    } else if (toScreen == "main") {
        Fade(1.0f, 0.0f);
    }
}

void TopBar::Fade(float from, float to)
{
    engine::CanvasGroup* group = backButton.Get();
    if (group == nullptr)
        return;
    UIAnimation* tween = UIAnimation::Alpha(*group, from, to, FadeSeconds);
    tween->style = UIAnimation::Style::EaseOut;
    tween->Play();
}

}  // namespace ui
