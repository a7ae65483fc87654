#pragma once

#include <optional>

#include "engine/Color.h"
#include "services/ThemeBehaviour.h"

namespace ui {

// Gives the scene's clear colour (the bars beside a letterboxed canvas) the theme colour of
// its item id, so the window edge matches the page background in every theme. While popups
// are visible the bars take their dim too: each visible popup's "overlay" graphic is blended
// over the colour at the overlay's effective alpha, so the bars follow the fades.
class SceneBackgroundTheme : public services::ThemeBehaviour {
public:
    using services::ThemeBehaviour::ThemeBehaviour;

    // The edge colour before any popup dim: the theme colour, or the scene's clear colour
    // when no theme colours the edge.
    engine::Color BaseColor() const;

protected:
    void SetColor(engine::Color color) override;
    void Update(float deltaSeconds) override;

private:
    std::optional<engine::Color> baseColor;
};

}  // namespace ui
