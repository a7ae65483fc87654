#pragma once

#include "engine/Component.h"

namespace engine {

class SceneObject;

// Group control over a subtree: alpha multiplies down the tree (with every group above),
// and interactable / blocks-raycasts are inherited (false anywhere above wins). A disabled
// group has no effect. Alpha 0 skips drawing the subtree but it still takes raycasts unless
// blocksRaycasts is false.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool value);

    // Effects on an object of every enabled group on it and its ancestors.
    static float EffectiveAlpha(const SceneObject& object);
    static bool IsInteractable(const SceneObject& object);
    static bool IsBlockingRaycasts(const SceneObject& object);

private:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace engine
