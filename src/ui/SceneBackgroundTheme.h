#pragma once

#include "services/ThemeBehaviour.h"

// Gives the scene's clear colour (the bars beside a letterboxed canvas) the theme colour of
// its item id, so the window edge matches the page background in every theme.
class SceneBackgroundTheme : public ThemeBehaviour {
public:
    using ThemeBehaviour::ThemeBehaviour;

protected:
    void SetColor(engine::Color color) override;
};
