/*
 * Steps through the theme manager's themes and shows the result. Start subscribes ShowTheme to the
 * manager's change event, so the label and clear colour follow theme changes made elsewhere too;
 * SwitchToNextTheme only sets the index and leaves the display to that event.
 */
#include "app/ShowcaseThemeSwitch.h"

#include <string>

#include "engine/Key.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "services/ThemeManager.h"

using namespace services;

namespace app {

void ShowcaseThemeSwitch::Start()
{
    if (!ThemeManager::Exists())
        return;
    engine::Ref<ShowcaseThemeSwitch> self = this;
    ThemeManager::Instance()->OnThemeChanged.push_back([self] {
        if (ShowcaseThemeSwitch* alive = self.Get())
            alive->ShowTheme();
    });
    // The event reports later changes only, so the theme already active is shown here.
    ShowTheme();
}

void ShowcaseThemeSwitch::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    if (GetScene()->GetInput().WasPressed(engine::Key::T))
        SwitchToNextTheme();
}

void ShowcaseThemeSwitch::SwitchToNextTheme()
{
    if (!ThemeManager::Exists())
        return;
    ThemeManager* themes = ThemeManager::Instance();
    const int count = static_cast<int>(themes->Themes().size());
    // Wraps round: with 3 themes, index 2 gives (2 + 1) % 3 = 0. ShowTheme uses the same formula,
    // which keeps the label true.
    if (count > 0)
        themes->SetActiveTheme((themes->ActiveThemeIndex() + 1) % count);
}

void ShowcaseThemeSwitch::ShowTheme()
{
    ThemeManager* themes = ThemeManager::Instance();
    const int count = static_cast<int>(themes->Themes().size());
    if (count == 0)
        return;
    const int next = (themes->ActiveThemeIndex() + 1) % count;
    if (engine::Text* text = label.Get()) {
        text->SetText(themes->Themes()[static_cast<std::size_t>(next)].name + " theme");
    }
    engine::Color background;
    if (themes->GetItemColor("background", background))
        GetScene()->SetClearColor(background);
}

}  // namespace app
