#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// The scene as assistive technology sees it, for a platform layer to mirror (the browser
// build keeps a copy of it in the page's DOM). Only what is shown counts: an object active in
// the hierarchy whose alpha is above zero. An object with an Accessible of a role is a node;
// an object with a Button and no role is a button; a label with words in it is a "text"
// node (a label of symbols only, "⚙", is an icon and says nothing); every other object passes
// its children up to the nearest node. A button, switch or grid cell has no children of its
// own: its labels are its name, unless its Accessible names it. A region or dialog without a
// name takes its first label's (its title).
//
// The text is JSON: {"role": "root", "children": [node...]}, a node being
//   {"id": 12345, "role": "button", "name": "Erase", "pressed": true, "selected": true,
//    "disabled": true, "columns": 9, "said": 3, "children": [...]}
// with the optional members only where they apply ("said" counts a status's messages).
// An id names the object for as long as it lives.
namespace AccessibilityTree {

std::string Json(Scene& scene);

// What a player's "press" or "go to" on the node does: the object's button is clicked (a
// cell's click selects it). False when no shown, interactable button has the id.
bool Activate(Scene& scene, std::uint64_t id);

// The keyboard's stops in tree order: every shown, interactable button and switch, and each
// grid as one stop. While a dialog is shown only the last one's stops count (it is modal).
std::vector<SceneObject*> FocusOrder(Scene& scene);

// The shown object with the id; nullptr when there is none.
SceneObject* Find(Scene& scene, std::uint64_t id);

// Clicks the object's button when it has a shown, interactable one; false otherwise.
bool Press(SceneObject& object);

}  // namespace AccessibilityTree

}  // namespace engine
