#pragma once

#include <string>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/Ref.h"
#include "services/IThemeBehaviour.h"

namespace services {

// A component that gives its element the active theme's colour of one item id, and again
// whenever the theme changes. Registers with the theme manager when first active, when the
// manager exists and themes are enabled; otherwise the element keeps its scene colour.
class ThemeBehaviour : public engine::Component, public IThemeBehaviour {
public:
    explicit ThemeBehaviour(std::string itemId = {}) : id(std::move(itemId)) {}

    // The theme item id; set before the component first becomes active.
    std::string id;

    void NotifyThemeChanged() override { ApplyColor(); }

protected:
    void Start() override;
    // Applies a colour to the element.
    virtual void SetColor(engine::Color color) = 0;

private:
    void ApplyColor();
};

// Colours the element's graphic (image or text label) found on its object when created.
//
//   object->AddComponent<engine::Image>();
//   object->AddComponent<ThemeGraphicBehaviour>("surface");
class ThemeGraphicBehaviour : public ThemeBehaviour {
public:
    using ThemeBehaviour::ThemeBehaviour;

    engine::Graphic* TargetGraphic() const { return graphic.Get(); }

protected:
    void Awake() override;
    void SetColor(engine::Color color) override;

private:
    engine::Ref<engine::Graphic> graphic;
};

}  // namespace services
