#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "services/IThemeBehaviour.h"

namespace ui {

// The player's choice of colour theme: one segment per theme of the theme manager; a tap
// makes that theme active (ThemeManager::SetActiveTheme), and the active one is marked in the
// accent colour. Repaints itself on every theme change.
class ThemeChoice : public engine::Component, public services::IThemeBehaviour {
public:
    struct Segment {
        engine::Ref<engine::Image> background;
        engine::Ref<engine::Text> label;
    };

    // --- scene values: segment i stands for theme i
    std::vector<Segment> segments;

    void Choose(int themeIndex);
    void NotifyThemeChanged() override;

protected:
    void Start() override;
};

}  // namespace ui
