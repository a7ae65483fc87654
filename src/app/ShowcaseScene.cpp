/*
 * Builds a demonstration scene in code: theme and save services first, then a canvas with a panel
 * holding texts, a grid, a badge and two buttons. BuildShowcaseScene lays out the tree and leaves
 * the repeated or interactive parts to the helpers above it. Colours are given as theme item ids,
 * apart from the panel's outline. After the build, behaviour lives in the button listeners: one
 * plays the chime and pulses the badge, the other asks ShowcaseThemeSwitch for the next theme. The
 * names given to objects form the paths that scripts use, so renaming one breaks them.
 */
#include "app/ShowcaseScene.h"

#include <numbers>
#include <string>

#include "app/ChimeSound.h"
#include "app/ShowcaseThemeSwitch.h"
#include "core/JsonNode.h"
#include "core/Log.h"
#include "engine/AudioPlayer.h"
#include "engine/Backend.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "scene/UiKit.h"
#include "services/SaveManager.h"
#include "services/ThemeBehaviour.h"
#include "services/ThemeManager.h"
#include "services/ThemeRecords.h"
#include "services/UIAnimation.h"

using namespace core;
using namespace scene;
using namespace services;

namespace app {

namespace {

using engine::Alignment;
using engine::SceneObject;

// A pill-shaped accent button with a centred label; returns the button's object.
SceneObject* AddButton(SceneObject& parent, const std::string& name, const std::string& caption, float y)
{
    SceneObject* object = parent.CreateChild(name);
    object->Transform().SetFixed({0.5F, 0.0F}, {720.0F, 150.0F}, {0.0F, y});
    // The radius of 75 is half the height of 150, which makes the ends full half circles; change
    // the two together.
    UiKit::Paint(*object, "accent", 75.0F);
    object->AddComponent<engine::Button>();
    // The child's name matters: AddThemeButton looks it up as "Label".
    UiKit::Label(*object, "Label", caption, 56.0F, "on_accent", true);
    return object;
}

void AddGrid(SceneObject& panel)
{
    // The size follows from the cells: three of 150 plus two gaps of 15 make 480 each way. A
    // change to the cell size, spacing or column count needs a new size here.
    SceneObject* grid = panel.CreateChild("Grid");
    grid->Transform().SetFixed({0.5F, 1.0F}, {480.0F, 480.0F}, {0.0F, -400.0F});
    auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
    layout->SetCellSize({150.0F, 150.0F});
    layout->SetSpacing({15.0F, 15.0F});
    layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount, 3);
    for (int i = 1; i <= 9; ++i) {
        SceneObject* cell = grid->CreateChild("Cell" + std::to_string(i));
        // Cell 5, the middle one, shows the selected colour; the digits alternate between the two
        // number colours, odd ones as clues and even ones as placed.
        UiKit::Paint(*cell, i == 5 ? "cell_selected_primary" : "surface_alt", 24.0F);
        UiKit::Label(*cell, "Label", std::to_string(i), 80.0F, i % 2 == 0 ? "number_placed" : "number_clue");
    }
}

// Swells the badge to 1.25x and back with a small wobble, through the game's tweens.
void Pulse(SceneObject& badge)
{
    const float pi = std::numbers::pi_v<float>;
    for (UIAnimation* scale :
         {UIAnimation::ScaleX(badge, 1.0F, 1.25F, 0.5F), UIAnimation::ScaleY(badge, 1.0F, 1.25F, 0.5F)}) {
        scale->style = UIAnimation::Style::Custom;
        // The sine is 0 at both ends and 1 halfway, so the scale peaks at 1.25 at t = 0.5 and is
        // back at 1 when the tween ends. Both axes need the same curve and duration to keep the
        // badge round. `pi` is captured by value because the curve outlives this function.
        scale->animationCurve = [pi](float t) { return std::sin(pi * t); };
        scale->Play();
    }
    UIAnimation* wobble = UIAnimation::RotationZ(badge, 0.0F, 12.0F, 0.5F);
    wobble->style = UIAnimation::Style::Custom;
    // A full sine turn swings to 12 at t = 0.25, to -12 at t = 0.75, and ends at 0, so the badge
    // is left upright.
    wobble->animationCurve = [pi](float t) { return std::sin(2.0F * pi * t); };
    wobble->Play();
}

void AddChimeButton(engine::Scene& scene, SceneObject& panel, SceneObject& badge)
{
    SceneObject* button = AddButton(panel, "PlayButton", "Play sound", 300.0F);
    auto* player = button->AddComponent<engine::AudioPlayer>();
    // The sound is synthesised once, while the scene is built, and each press replays the same
    // clip.
    player->SetClip(scene.GetBackend().CreateClip(MakeChimeSound(), "chime"));
    engine::Ref<engine::AudioPlayer> playerRef = player;
    engine::Ref<SceneObject> badgeRef = &badge;
    // The listener runs long after this function returns, so it holds Refs and checks each one
    // when pressed. The sound and the pulse are independent: if the badge is gone, the chime still
    // plays.
    button->GetComponent<engine::Button>()->AddListener([playerRef, badgeRef] {
        if (engine::AudioPlayer* p = playerRef.Get())
            p->Play();
        if (SceneObject* b = badgeRef.Get())
            Pulse(*b);
    });
}

void AddThemeButton(SceneObject& panel)
{
    // The caption starts empty, and the label is handed to ShowcaseThemeSwitch. The offset of 110
    // against the other button's 300 leaves a gap of 40 between two buttons 150 high.
    SceneObject* button = AddButton(panel, "ThemeButton", "", 110.0F);
    auto* label = button->Find("Label")->GetComponent<engine::Text>();
    auto* themeSwitch = button->AddComponent<ShowcaseThemeSwitch>(label);
    engine::Ref<ShowcaseThemeSwitch> switchRef = themeSwitch;
    button->GetComponent<engine::Button>()->AddListener([switchRef] {
        if (ShowcaseThemeSwitch* s = switchRef.Get())
            s->SwitchToNextTheme();
    });
}

// Both failure paths return before any object is created, so a false result leaves the scene as it
// was.
bool AddManagers(engine::Scene& scene, const std::filesystem::path& gameDataDir)
{
    const std::filesystem::path scenePath = gameDataDir / "scene.json";
    const Result<std::string> text = engine::Files::ReadText(scenePath);
    if (!text) {
        Log::Error("[Showcase] {0}", text.Error());
        return false;
    }
    Result<ThemeSettings> themes = services::LoadThemeSettings(JsonNode::Parse(text.Value())["themes"]);
    if (!themes) {
        Log::Error("[Showcase] {0}: {1}", scenePath.string(), themes.Error());
        return false;
    }
    SceneObject* managers = scene.CreateObject("Managers");
    managers->AddComponent<SaveManager>();
    // Moves the settings out of the result, so `themes` must not be read after this.
    managers->AddComponent<ThemeManager>(std::move(themes).Value());
    return true;
}

}  // namespace

bool BuildShowcaseScene(engine::Scene& scene, const std::filesystem::path& gameDataDir)
{
    // Comes first so that the theme manager exists before anything is painted with a theme id.
    if (!AddManagers(scene, gameDataDir))
        return false;

    SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();

    SceneObject* background = canvas->CreateChild("Background");
    background->Transform().SetFill();
    UiKit::Paint(*background, "background", 0.0F);

    SceneObject* panel = canvas->CreateChild("Panel");
    panel->Transform().SetFill(60.0F, 160.0F, 60.0F, 160.0F);
    UiKit::Paint(*panel, "surface", 64.0F)->SetOutline(4.0F, engine::Color::FromRgb(0x8899AA, 0.5F));

    SceneObject* title = panel->CreateChild("Title");
    title->Transform().SetFixed({0.5F, 1.0F}, {900.0F, 140.0F}, {0.0F, -40.0F});
    UiKit::Label(*title, "Label", "Sudoku", 96.0F, "text_primary", true);

    SceneObject* subtitle = panel->CreateChild("Subtitle");
    subtitle->Transform().SetFixed({0.5F, 1.0F}, {860.0F, 180.0F}, {0.0F, -190.0F});
    UiKit::Label(*subtitle, "Label",
                 "Engine showcase: rounded shapes, text at any size, themes, a tween and a "
                 "synthesised sound.",
                 44.0F, "text_secondary")
        ->SetWrap(true);

    AddGrid(*panel);

    SceneObject* badge = panel->CreateChild("Badge");
    badge->Transform().SetFixed({0.5F, 0.0F}, {200.0F, 200.0F}, {0.0F, 500.0F});
    // A radius of 100 on a 200 square makes a circle.
    UiKit::Paint(*badge, "accent", 100.0F);
    UiKit::Label(*badge, "Label", "9", 110.0F, "on_accent", true);

    // The badge must already exist here, since the button's listener keeps a Ref to it.
    AddChimeButton(scene, *panel, *badge);
    AddThemeButton(*panel);
    return true;
}

}  // namespace app
