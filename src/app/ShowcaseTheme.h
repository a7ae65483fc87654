#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Graphic;
class Text;
}  // namespace engine

namespace app {

// The showcase's two palettes and the graphics painted from them. Toggle() switches
// between light and dark and repaints every registered graphic (and the scene's clear
// colour) from the new palette. The T key toggles too (a desktop shortcut, and a way for
// scripts to check that keys reach the game).
class ShowcaseTheme : public engine::Component {
public:
    enum class Role { Background, Panel, PanelText, Accent, AccentText, Cell, CellText };

    void Paint(engine::Graphic* graphic, Role role);
    void Toggle();
    bool IsDark() const { return dark; }
    // The label that names the other palette ("Dark theme" / "Light theme").
    void SetToggleLabel(engine::Text* label);

protected:
    void Awake() override;
    void Update(float deltaSeconds) override;

private:
    struct Painted {
        engine::Ref<engine::Graphic> graphic;
        Role role;
    };
    engine::Color ColourOf(Role role) const;
    void Repaint();

    std::vector<Painted> painted;
    engine::Ref<engine::Text> toggleLabel;
    bool dark = false;
};

}  // namespace app
