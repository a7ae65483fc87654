/*
 * Turns a scene's object tree into one JSON string. DumpSceneJson writes the window size, then
 * hands each top-level object to DumpObject, which appends one entry per object to a shared array
 * before it recurses into the children. The ordered JSON type keeps keys in the order they are
 * assigned, so the order of the assignments is the order in the output.
 */
#include "engine/SceneDump.h"

#include <nlohmann/json.hpp>

#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/Text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

Json ColorJson(Color c)
{
    return Json::array({c.r, c.g, c.b, c.a});
}

void DumpObject(const SceneObject& object, Json& out)
{
    const Rect rect = object.Transform().WindowRect();
    Json entry;
    entry["path"] = object.Path();
    entry["activeInHierarchy"] = object.ActiveInHierarchy();
    entry["alpha"] = CanvasGroup::EffectiveAlpha(object);
    entry["interactable"] = CanvasGroup::IsInteractable(object);
    // Each inner pair starts with a string, so the library reads the braces as an object, not as
    // an array of arrays.
    entry["rect"] = {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
    if (const Text* text = object.GetComponent<Text>()) {
        entry["text"] = text->GetText();
        entry["color"] = ColorJson(text->GetColor());
    }
    if (const Image* image = object.GetComponent<Image>()) {
        entry["imageColor"] = ColorJson(image->GetColor());
    }
    // A check of touch targets needs to tell a button from a label it holds.
    if (const Button* button = object.GetComponent<Button>(); button != nullptr && button->Enabled()) {
        entry["button"] = true;
    }
    // The entry is moved from here, so fields must be added above this line. Children go into the
    // same flat array; only the path shows the nesting.
    out.push_back(std::move(entry));
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        DumpObject(*object.Child(i), out);
    }
}

}  // namespace

std::string DumpSceneJson(Scene& scene)
{
    // Layout runs before any rect is read, so that the dump reflects pending changes.
    scene.UpdateLayout();
    const Vec2 window = scene.WindowSize();
    Json dump;
    dump["window"] = {{"width", window.x}, {"height", window.y}};
    Json objects = Json::array();
    for (std::size_t i = 0; i < scene.TopLevelCount(); ++i) {
        DumpObject(*scene.TopLevel(i), objects);
    }
    dump["objects"] = std::move(objects);
    // Replace rather than throw on invalid UTF-8 in a label.
    return dump.dump(1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
