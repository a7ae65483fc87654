/*
 * Turns the scene's object tree into what a screen reader and keyboard focus need: a JSON tree of
 * roles and names, the order of focus stops, and a way to press a button by id. Each walk goes
 * depth first in child order and drops a whole subtree at the first object that is not shown. Json
 * hands out ids, and Find and Activate take them back by searching the tree again. Nothing is kept
 * between calls, so every result reflects the scene as it stands at that moment.
 */
#include "engine/AccessibilityTree.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <vector>

#include "engine/Accessible.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"

namespace engine::AccessibilityTree {
namespace {

using JsonValue = nlohmann::ordered_json;

// Zero effective alpha counts as hidden even on an active object, so faded-out panels leave the
// tree too.
bool IsShown(const SceneObject& object)
{
    return object.ActiveInHierarchy() && CanvasGroup::EffectiveAlpha(object) > 0.0f;
}

// The id is the object's address: it holds only while the object lives, and a later object may get
// the same one. It is only ever compared, never turned back into a pointer.
std::uint64_t IdOf(const SceneObject& object)
{
    return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&object));
}

// A label of symbols only ("⚙", "›") is an icon: it names nothing.
bool HasWords(const std::string& text)
{
    for (const char c : text) {
        // The cast matters: bytes of multi-byte characters are negative where char is signed, and
        // isalnum is undefined for such values.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0) {
            return true;
        }
    }
    return false;
}

// Appends the labels in tree order, parent before children: texts "Undo" and "3" give "Undo, 3".
// The separator depends on name being non-empty, so the caller passes in an empty string.
void CollectLabels(const SceneObject& object, std::string& name)
{
    if (!IsShown(object)) {
        return;
    }
    if (const Text* text = object.GetComponent<Text>(); text != nullptr && HasWords(text->GetText())) {
        if (!name.empty()) {
            name += ", ";
        }
        name += text->GetText();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectLabels(*object.Child(i), name);
    }
}

// Stops at the first label found, as a container named by all its texts would repeat its whole
// content.
std::string FirstLabel(const SceneObject& object)
{
    if (!IsShown(object)) {
        return {};
    }
    if (const Text* text = object.GetComponent<Text>(); text != nullptr && HasWords(text->GetText())) {
        return text->GetText();
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (std::string label = FirstLabel(*object.Child(i)); !label.empty()) {
            return label;
        }
    }
    return {};
}

// An explicit role wins over the Button component, so a button marked Hidden stays hidden; a role
// of None falls back to the component.
AccessibleRole RoleOf(const SceneObject& object, const Accessible* accessible)
{
    if (accessible != nullptr && accessible->Role() != AccessibleRole::None) {
        return accessible->Role();
    }
    return object.GetComponent<Button>() != nullptr ? AccessibleRole::Button : AccessibleRole::None;
}

void AddShownChildren(const SceneObject& object, JsonValue& children);

void AddObject(const SceneObject& object, JsonValue& siblings)
{
    if (!IsShown(object)) {
        return;
    }
    const Accessible* accessible = object.GetComponent<Accessible>();
    const AccessibleRole role = RoleOf(object, accessible);
    if (role == AccessibleRole::Hidden) {
        return;
    }
    // An object without a role gets no node: its text, if it has words, becomes an entry without
    // an id, and its children join the parent's list.
    if (role == AccessibleRole::None) {
        if (const Text* text = object.GetComponent<Text>(); text != nullptr && HasWords(text->GetText())) {
            siblings.push_back(JsonValue{{"role", "text"}, {"name", text->GetText()}});
        }
        AddShownChildren(object, siblings);
        return;
    }
    JsonValue node;
    node["id"] = IdOf(object);
    node["role"] = AccessibleRoleName(role);
    std::string name = accessible != nullptr ? accessible->AccessibleName() : std::string();
    // Leaves get no children array; the texts inside them serve as their name, unless the
    // Accessible supplies one.
    const bool leaf =
        role == AccessibleRole::Button || role == AccessibleRole::Switch || role == AccessibleRole::GridCell;
    if (name.empty() && leaf) {
        CollectLabels(object, name);
    }
    if (name.empty() && (role == AccessibleRole::Region || role == AccessibleRole::Dialog)) {
        name = FirstLabel(object);
    }
    node["name"] = name;
    if (accessible != nullptr) {
        if (accessible->Pressed().has_value()) {
            node["pressed"] = *accessible->Pressed();
        }
        if (role == AccessibleRole::GridCell) {
            node["selected"] = accessible->Selected();
        }
        if (role == AccessibleRole::Grid) {
            node["columns"] = accessible->Columns();
        }
        if (role == AccessibleRole::Status) {
            node["said"] = accessible->Said();
        }
    }
    // Written only when true: a missing key means the object is not a disabled button.
    if (const Button* button = object.GetComponent<Button>(); button != nullptr && !button->IsInteractable()) {
        node["disabled"] = true;
    }
    if (!leaf) {
        JsonValue children = JsonValue::array();
        AddShownChildren(object, children);
        node["children"] = std::move(children);
    }
    siblings.push_back(std::move(node));
}

void AddShownChildren(const SceneObject& object, JsonValue& children)
{
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        AddObject(*object.Child(i), children);
    }
}

SceneObject* FindShown(SceneObject& object, std::uint64_t id)
{
    if (!IsShown(object)) {
        return nullptr;
    }
    if (IdOf(object) == id) {
        return &object;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (SceneObject* found = FindShown(*object.Child(i), id)) {
            return found;
        }
    }
    return nullptr;
}

// A grid is one stop as a whole, whatever it contains. A switch needs an interactable Button
// component as well as its role.
bool IsStop(const SceneObject& object, AccessibleRole role)
{
    if (role == AccessibleRole::Grid) {
        return true;
    }
    if (role != AccessibleRole::Button && role != AccessibleRole::Switch) {
        return false;
    }
    const Button* button = object.GetComponent<Button>();
    return button != nullptr && button->IsInteractable();
}

// Stops under `object`; a dialog's stops (a dialog inside it included) go to a list of its own.
void CollectStops(SceneObject& object, std::vector<SceneObject*>& stops,
                  std::vector<std::vector<SceneObject*>>& dialogs)
{
    if (!IsShown(object)) {
        return;
    }
    const AccessibleRole role = RoleOf(object, object.GetComponent<Accessible>());
    if (role == AccessibleRole::Hidden || role == AccessibleRole::GridCell) {
        return;
    }
    if (IsStop(object, role)) {
        stops.push_back(&object);
        // Nothing inside a stop is visited, so stops never nest.
        return;
    }
    if (role == AccessibleRole::Dialog) {
        std::vector<SceneObject*> own;
        std::vector<std::vector<SceneObject*>> inner;
        for (std::size_t i = 0; i < object.ChildCount(); ++i) {
            CollectStops(*object.Child(i), own, inner);
        }
        dialogs.push_back(std::move(own));
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectStops(*object.Child(i), stops, dialogs);
    }
}

}  // namespace

std::vector<SceneObject*> FocusOrder(Scene& scene)
{
    std::vector<SceneObject*> stops;
    std::vector<std::vector<SceneObject*>> dialogs;
    for (std::size_t i = 0; i < scene.TopLevelCount(); ++i) {
        CollectStops(*scene.TopLevel(i), stops, dialogs);
    }
    // While a dialog is shown, focus stays within the last one in tree order, even if it has no
    // stops; the stops outside it are left out.
    return dialogs.empty() ? stops : dialogs.back();
}

// Repeats the shown and interactable tests at the time of the press, since the object may have
// changed after it was listed.
bool Press(SceneObject& object)
{
    Button* button = object.GetComponent<Button>();
    if (button == nullptr || !IsShown(object) || !button->IsInteractable()) {
        return false;
    }
    button->Click();
    return true;
}

std::string Json(Scene& scene)
{
    JsonValue children = JsonValue::array();
    for (std::size_t i = 0; i < scene.TopLevelCount(); ++i) {
        AddObject(*scene.TopLevel(i), children);
    }
    JsonValue root;
    root["role"] = "root";
    root["children"] = std::move(children);
    // Indent -1 gives a single line. The replace handler substitutes invalid UTF-8 in a label,
    // where the default handler would throw and lose the whole tree.
    return root.dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

SceneObject* Find(Scene& scene, std::uint64_t id)
{
    for (std::size_t i = 0; i < scene.TopLevelCount(); ++i) {
        if (SceneObject* object = FindShown(*scene.TopLevel(i), id)) {
            return object;
        }
    }
    return nullptr;
}

// False when the id matches no shown object, or the object has no interactable button.
bool Activate(Scene& scene, std::uint64_t id)
{
    SceneObject* object = Find(scene, id);
    return object != nullptr && Press(*object);
}

}  // namespace engine::AccessibilityTree
