#pragma once

#include <vector>

#include "engine/Rect.h"

namespace engine {
class SceneObject;
}

namespace scenetest {

class GameSession;

// One window pixel stands for one CSS pixel: a touch target of 44 px, a text of 12 px.
constexpr float MinTargetPixels = 44.0f;
constexpr float MinTextPixels = 12.0f;
// Rects that share an edge are laid out with float sums; less than this is touching.
constexpr float OverlapTolerance = 0.5f;

// The active, enabled buttons at or under `root`.
std::vector<const engine::SceneObject*> EnabledButtons(const engine::SceneObject& root);
// Whether a tap at the object's centre, in the window, reaches it (or something inside it).
bool ReachableAtCentre(GameSession& game, const engine::SceneObject& object);
// The enabled buttons of the whole canvas that a tap reaches: what the player can touch now.
std::vector<const engine::SceneObject*> ReachableButtons(GameSession& game);

float OverlapArea(const engine::Rect& a, const engine::Rect& b);
bool Inside(const engine::Rect& inner, const engine::Rect& outer);

}  // namespace scenetest
