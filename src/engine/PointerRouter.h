#pragma once

#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vec2.h"

namespace engine {

class Scene;

// Turns one pointer's down / move / up into handler calls (rules in PointerHandlers.h).
// Part of Scene's frame; keeps the press between events.
class PointerRouter {
public:
    explicit PointerRouter(Scene& scene) : scene(scene) {}

    void Down(Vec2 position);
    void Move(Vec2 position);
    void Up(Vec2 position);
    bool IsPressed() const { return pressed; }

private:
    // The hit, or nullptr when it sits in a group that is not interactable.
    SceneObject* HitForHandlers(Vec2 position, SceneObject*& rawHit);
    PointerEventData MakeData(Vec2 position, SceneObject* currentHit) const;

    Scene& scene;
    bool pressed = false;
    bool dragging = false;
    bool eligibleForClick = false;
    Vec2 pressPosition{};
    Vec2 lastPosition{};
    Ref<SceneObject> pressHit;
    Ref<SceneObject> pressTarget;
    Ref<SceneObject> dragTarget;
};

}  // namespace engine
