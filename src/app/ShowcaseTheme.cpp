/*
 * Keeps a list of graphics, each tied to a colour role, and colours them from whichever of two
 * fixed palettes the dark flag selects. Paint registers a graphic and colours it at once; Toggle,
 * called directly or through the T key polled in Update, flips the flag and runs Repaint. Repaint
 * is the one place that brings registered graphics, label and clear colour into line with the
 * flag, so a change to that state has to be followed by it.
 */
#include "app/ShowcaseTheme.h"

#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace app {

namespace {

using engine::Color;

Color LightColour(ShowcaseTheme::Role role)
{
    switch (role) {
        case ShowcaseTheme::Role::Background: return Color::FromRgb(0xE9EDF2);
        case ShowcaseTheme::Role::Panel: return Color::FromRgb(0xFFFFFF);
        case ShowcaseTheme::Role::PanelText: return Color::FromRgb(0x26323F);
        case ShowcaseTheme::Role::Accent: return Color::FromRgb(0x3B7DD8);
        case ShowcaseTheme::Role::AccentText: return Color::FromRgb(0xFFFFFF);
        case ShowcaseTheme::Role::Cell: return Color::FromRgb(0xDCE6F5);
        case ShowcaseTheme::Role::CellText: return Color::FromRgb(0x1F4E8C);
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new role lacks a colour here.
    return Color{};
}

Color DarkColour(ShowcaseTheme::Role role)
{
    switch (role) {
        case ShowcaseTheme::Role::Background: return Color::FromRgb(0x12161C);
        case ShowcaseTheme::Role::Panel: return Color::FromRgb(0x1F2630);
        case ShowcaseTheme::Role::PanelText: return Color::FromRgb(0xE4E9F0);
        case ShowcaseTheme::Role::Accent: return Color::FromRgb(0xE0A030);
        case ShowcaseTheme::Role::AccentText: return Color::FromRgb(0x1A1A1A);
        case ShowcaseTheme::Role::Cell: return Color::FromRgb(0x2C3644);
        case ShowcaseTheme::Role::CellText: return Color::FromRgb(0xF2C46B);
    }
    return Color{};
}

}  // namespace

void ShowcaseTheme::Awake()
{
    Repaint();
}

void ShowcaseTheme::Update(float deltaSeconds)
{
    (void)deltaSeconds;
    engine::Scene* scene = GetScene();
    if (scene != nullptr && scene->GetInput().WasPressed(engine::Key::T)) Toggle();
}

Color ShowcaseTheme::ColourOf(Role role) const
{
    return dark ? DarkColour(role) : LightColour(role);
}

void ShowcaseTheme::Paint(engine::Graphic* graphic, Role role)
{
    if (graphic == nullptr) return;
    // The role is stored rather than the colour, so Repaint can look the same role up in the other
    // palette.
    painted.push_back(Painted{graphic, role});
    graphic->SetColor(ColourOf(role));
}

void ShowcaseTheme::SetToggleLabel(engine::Text* label)
{
    toggleLabel = label;
    // Writes the new label's text straight away instead of leaving it until the next toggle.
    Repaint();
}

void ShowcaseTheme::Toggle()
{
    dark = !dark;
    Repaint();
}

void ShowcaseTheme::Repaint()
{
    for (const Painted& entry : painted) {
        // An entry whose reference no longer yields a graphic is passed over.
        if (engine::Graphic* graphic = entry.graphic.Get()) graphic->SetColor(ColourOf(entry.role));
    }
    if (engine::Text* label = toggleLabel.Get())
        label->SetText(dark ? "Light theme" : "Dark theme");
    if (engine::Scene* scene = GetScene()) scene->SetClearColor(ColourOf(Role::Background));
}

}  // namespace app
