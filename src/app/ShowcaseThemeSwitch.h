#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}

namespace app {

// The showcase's theme control: its button (and the T key, so scripts can check that keys
// reach the game) moves the theme manager on to the next theme; the label names the theme
// a tap would switch to, and the window's bars take the theme's background colour.
class ShowcaseThemeSwitch : public engine::Component {
public:
    explicit ShowcaseThemeSwitch(engine::Text* label) : label(label) {}

    void SwitchToNextTheme();

protected:
    void Start() override;
    void Update(float deltaSeconds) override;

private:
    void ShowTheme();

    engine::Ref<engine::Text> label;
};

}  // namespace app
