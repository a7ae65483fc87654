/*
 * Scene pieces are built in layers: Place and Fill create a child and set its rectangle, Paint and
 * Write add graphics to an object that already exists, and the label and button builders combine
 * the two. No state is kept between calls, so everything made here is reached through the returned
 * pointers. A click action is attached afterwards with OnClick, which needs MakeButton to have run
 * on the same object.
 */
#include "scene/UiKit.h"

#include "engine/Ref.h"
#include "services/ButtonSound.h"
#include "services/SoundIds.h"
#include "services/ThemeBehaviour.h"
#include "ui/PressFeedback.h"
#include "engine/Accessible.h"

namespace scene {

using namespace services;
using namespace ui;

namespace UiKit {

using engine::SceneObject;
using engine::Vec2;

SceneObject* Place(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 size, Vec2 position)
{
    SceneObject* object = parent.CreateChild(name);
    object->Transform().SetFixed(anchor, size, position);
    return object;
}

SceneObject* Fill(SceneObject& parent, const std::string& name, float left, float bottom, float right, float top)
{
    SceneObject* object = parent.CreateChild(name);
    object->Transform().SetFill(left, bottom, right, top);
    return object;
}

engine::Image* Paint(SceneObject& object, const char* colorId, float cornerRadius)
{
    auto* image = object.AddComponent<engine::Image>();
    image->SetCornerRadius(cornerRadius);
    // With no colour id no theme behaviour is added, so nothing here competes with the component
    // that colours the graphic itself.
    if (colorId != nullptr)
        object.AddComponent<ThemeGraphicBehaviour>(colorId);
    return image;
}

engine::Text* Write(SceneObject& object, const std::string& text, float fontSize, const char* colorId, bool bold,
                    engine::Alignment alignment)
{
    auto* label = object.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetBold(bold);
    label->SetAlignment(alignment);
    // A caption fills the button it belongs to, so as a raycast target it could take the press
    // meant for the button.
    label->SetRaycastTarget(false);
    label->SetShrinkToFit(true, fontSize * 0.5f);
    if (colorId != nullptr)
        object.AddComponent<ThemeGraphicBehaviour>(colorId);
    return label;
}

engine::Text* Label(SceneObject& parent, const std::string& name, const std::string& text, float fontSize,
                    const char* colorId, bool bold, engine::Alignment alignment)
{
    return Write(*Fill(parent, name), text, fontSize, colorId, bold, alignment);
}

engine::Button* MakeButton(SceneObject& object, const char* colorId, float cornerRadius)
{
    Paint(object, colorId, cornerRadius);
    auto* button = object.AddComponent<engine::Button>();
    object.AddComponent<PressFeedback>();
    object.AddComponent<ButtonSound>(std::string(SoundIds::ButtonClick));
    return button;
}

SceneObject* TextButton(SceneObject& parent, const std::string& name, const std::string& caption, const char* colorId,
                        const char* textColorId, Vec2 anchor, Vec2 size, Vec2 position)
{
    SceneObject* object = Place(parent, name, anchor, size, position);
    // Half the height as radius turns the short ends into half circles: a size of 400 by 132 gets
    // radius 66.
    MakeButton(*object, colorId, size.y / 2.0f);
    Label(*object, "label", caption, 48.0f, textColorId, true);
    return object;
}

SceneObject* IconButton(SceneObject& parent, const std::string& name, const std::string& symbol, Vec2 anchor,
                        Vec2 position, float side, const char* colorId, const char* symbolColorId)
{
    SceneObject* object = Place(parent, name, anchor, {side, side}, position);
    // Half the side as radius makes the square a circle. At the default side of 132 the radius is
    // 66, and the symbol is also 66 high, shrinking to 33 at the least.
    MakeButton(*object, colorId, side / 2.0f);
    Label(*object, "icon", symbol, side * 0.5f, symbolColorId);
    return object;
}

void NameIcon(SceneObject& buttonObject, const std::string& name)
{
    buttonObject.AddComponent<engine::Accessible>(engine::AccessibleRole::Button, name);
}

void OnClick(SceneObject& buttonObject, std::function<void()> action)
{
    // On an object without a Button the action is dropped without any notice.
    if (engine::Button* button = buttonObject.GetComponent<engine::Button>())
        button->AddListener(std::move(action));
}

}  // namespace UiKit

}  // namespace scene
