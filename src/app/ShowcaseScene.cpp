#include "app/ShowcaseScene.h"

#include <string>

#include "app/ChimeSound.h"
#include "app/ShowcasePulse.h"
#include "app/ShowcaseTheme.h"
#include "engine/AudioPlayer.h"
#include "engine/Backend.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace app {

namespace {

using engine::Alignment;
using engine::SceneObject;
using engine::Vec2;
using Role = ShowcaseTheme::Role;

engine::Text* AddLabel(SceneObject& parent, const std::string& name, const std::string& value,
                       float fontSize, bool bold)
{
    SceneObject* object = parent.CreateChild(name);
    object->Transform().SetFill();
    auto* text = object->AddComponent<engine::Text>();
    text->SetText(value);
    text->SetFontSize(fontSize);
    text->SetBold(bold);
    text->SetAlignment(Alignment::MiddleCenter);
    return text;
}

engine::Image* AddPanel(SceneObject& object, float radius)
{
    auto* image = object.AddComponent<engine::Image>();
    image->SetCornerRadius(radius);
    return image;
}

// A rounded button with a centred label; returns the button's object.
SceneObject* AddButton(SceneObject& parent, ShowcaseTheme& theme, const std::string& name,
                       const std::string& caption, float y)
{
    SceneObject* object = parent.CreateChild(name);
    object->Transform().SetFixed({0.5F, 0.0F}, {720.0F, 150.0F}, {0.0F, y});
    theme.Paint(AddPanel(*object, 75.0F), Role::Accent);
    object->AddComponent<engine::Button>();
    engine::Text* label = AddLabel(*object, "Label", caption, 56.0F, true);
    label->SetRaycastTarget(false);
    theme.Paint(label, Role::AccentText);
    return object;
}

void AddGrid(SceneObject& panel, ShowcaseTheme& theme)
{
    SceneObject* grid = panel.CreateChild("Grid");
    grid->Transform().SetFixed({0.5F, 1.0F}, {480.0F, 480.0F}, {0.0F, -400.0F});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({150.0F, 150.0F});
    layout->SetSpacing({15.0F, 15.0F});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    for (int i = 1; i <= 9; ++i) {
        SceneObject* cell = grid->CreateChild("Cell" + std::to_string(i));
        theme.Paint(AddPanel(*cell, 24.0F), Role::Cell);
        engine::Text* digit = AddLabel(*cell, "Label", std::to_string(i), 80.0F, false);
        theme.Paint(digit, Role::CellText);
    }
}

void AddChimeButton(engine::Scene& scene, SceneObject& panel, ShowcaseTheme& theme,
                    ShowcasePulse& pulse)
{
    SceneObject* button = AddButton(panel, theme, "PlayButton", "Play sound", 300.0F);
    auto* player = button->AddComponent<engine::AudioPlayer>();
    player->SetClip(scene.GetBackend().CreateClip(MakeChimeSound(), "chime"));
    engine::Ref<engine::AudioPlayer> playerRef = player;
    engine::Ref<ShowcasePulse> pulseRef = &pulse;
    button->GetComponent<engine::Button>()->AddListener([playerRef, pulseRef] {
        if (engine::AudioPlayer* p = playerRef.Get()) p->Play();
        if (ShowcasePulse* badge = pulseRef.Get()) badge->Play();
    });
}

void AddThemeButton(SceneObject& panel, ShowcaseTheme& theme)
{
    SceneObject* button = AddButton(panel, theme, "ThemeButton", "Dark theme", 110.0F);
    theme.SetToggleLabel(button->Find("Label")->GetComponent<engine::Text>());
    engine::Ref<ShowcaseTheme> themeRef = &theme;
    button->GetComponent<engine::Button>()->AddListener([themeRef] {
        if (ShowcaseTheme* t = themeRef.Get()) t->Toggle();
    });
}

}  // namespace

void BuildShowcaseScene(engine::Scene& scene)
{
    SceneObject* canvasObject = scene.CreateObject("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
    auto* theme = canvasObject->AddComponent<ShowcaseTheme>();

    SceneObject* background = canvasObject->CreateChild("Background");
    background->Transform().SetFill();
    theme->Paint(AddPanel(*background, 0.0F), Role::Background);

    SceneObject* panel = canvasObject->CreateChild("Panel");
    panel->Transform().SetFill(60.0F, 160.0F, 60.0F, 160.0F);
    engine::Image* panelImage = AddPanel(*panel, 64.0F);
    theme->Paint(panelImage, Role::Panel);
    panelImage->SetOutline(4.0F, engine::Color::FromRgb(0x8899AA, 0.5F));

    SceneObject* title = panel->CreateChild("Title");
    title->Transform().SetFixed({0.5F, 1.0F}, {900.0F, 140.0F}, {0.0F, -40.0F});
    theme->Paint(AddLabel(*title, "Text", "Sudoku", 96.0F, true), Role::PanelText);
    title->Find("Text")->SetName("Label");

    SceneObject* subtitle = panel->CreateChild("Subtitle");
    subtitle->Transform().SetFixed({0.5F, 1.0F}, {860.0F, 180.0F}, {0.0F, -190.0F});
    engine::Text* subtitleText = AddLabel(*subtitle, "Label",
                                          "Engine showcase: rounded shapes, text at any size, "
                                          "a tween and a synthesised sound.",
                                          44.0F, false);
    subtitleText->SetWrap(true);
    theme->Paint(subtitleText, Role::PanelText);

    AddGrid(*panel, *theme);

    SceneObject* badge = panel->CreateChild("Badge");
    badge->Transform().SetFixed({0.5F, 0.0F}, {200.0F, 200.0F}, {0.0F, 500.0F});
    theme->Paint(AddPanel(*badge, 100.0F), Role::Accent);
    theme->Paint(AddLabel(*badge, "Label", "9", 110.0F, true), Role::AccentText);
    auto* pulse = badge->AddComponent<ShowcasePulse>();

    AddChimeButton(scene, *panel, *theme, *pulse);
    AddThemeButton(*panel, *theme);
}

}  // namespace app
