#pragma once

#include <functional>
#include <string>

#include "engine/Alignment.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Vec2.h"

namespace scene {

// Small builders for the screens' and popups' scene pieces, in 1080×1920 canvas units.
// Every coloured piece names a theme item id (a ThemeGraphicBehaviour keeps it coloured).
namespace UiKit {

// Anchor points of a parent's rectangle that the templates place things at.
inline constexpr engine::Vec2 Top{0.5f, 1.0f};
inline constexpr engine::Vec2 Bottom{0.5f, 0.0f};
inline constexpr engine::Vec2 Centre{0.5f, 0.5f};

// Corner radius of cards and buttons, and of the small round controls.
inline constexpr float CardRadius = 36.0f;
inline constexpr float ButtonHeight = 132.0f;

// A child placed by SetFixed(anchor, size, position).
engine::SceneObject* Place(engine::SceneObject& parent, const std::string& name, engine::Vec2 anchor, engine::Vec2 size,
                           engine::Vec2 position = {});
// A child filling its parent, with insets.
engine::SceneObject* Fill(engine::SceneObject& parent, const std::string& name, float left = 0, float bottom = 0,
                          float right = 0, float top = 0);

// The one themed image and label helper of the templates. A colour id names a theme item
// (a ThemeGraphicBehaviour keeps the graphic in its colour); nullptr leaves the colour to
// the component that owns the graphic (a board cell colours its own number).
//
// An image on the object in the colour of the theme item id.
engine::Image* Paint(engine::SceneObject& object, const char* colorId, float cornerRadius = 0.0f);
// A label on the object (no raycasts, shrunk down to half its size when it would not fit),
// coloured by the theme item id.
engine::Text* Write(engine::SceneObject& object, const std::string& text, float fontSize, const char* colorId,
                    bool bold = false, engine::Alignment alignment = engine::Alignment::MiddleCenter);
// A child label filling its parent.
engine::Text* Label(engine::SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                    const char* colorId, bool bold = false,
                    engine::Alignment alignment = engine::Alignment::MiddleCenter);

// A rounded button: background in `colorId`, a Button, a press effect and the click sound
// ("button-click").
engine::Button* MakeButton(engine::SceneObject& object, const char* colorId, float cornerRadius = CardRadius);
// A button with a centred caption; returns the button's object.
engine::SceneObject* TextButton(engine::SceneObject& parent, const std::string& name, const std::string& caption,
                                const char* colorId, const char* textColorId, engine::Vec2 anchor, engine::Vec2 size,
                                engine::Vec2 position);
// A round button showing one symbol of the font (⚙, ‹ ...).
engine::SceneObject* IconButton(engine::SceneObject& parent, const std::string& name, const std::string& symbol,
                                engine::Vec2 anchor, engine::Vec2 position, float side = 132.0f,
                                const char* colorId = "surface", const char* symbolColorId = "text_primary");

// The name a screen reader gives a button whose face is a symbol (an icon names nothing).
void NameIcon(engine::SceneObject& buttonObject, const std::string& name);

void OnClick(engine::SceneObject& buttonObject, std::function<void()> action);

}  // namespace UiKit

}  // namespace scene
