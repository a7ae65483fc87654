/*
 * Holds a group's three settings and works out, for a given object, what the enabled groups on it
 * and its ancestors add up to. The setters ask the scene for a redraw only when a value really
 * changes. The static queries walk the parent chain afresh on each call and cache nothing.
 */
#include "engine/CanvasGroup.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace engine {
namespace {

// Calls visit for every enabled group on the object and its ancestors, nearest first; stops
// when visit returns false.
template <typename Visit>
void ForEachGroupAbove(const SceneObject& object, Visit visit)
{
    for (const SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        for (std::size_t i = 0; i < o->ComponentCount(); ++i) {
            if (const auto* group = dynamic_cast<const CanvasGroup*>(o->ComponentAt(i)); group && group->Enabled()) {
                if (!visit(*group)) {
                    return;
                }
            }
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float value)
{
    if (alpha != value) {
        alpha = value;
        // Without a scene the new value is still kept; there is just nothing to redraw.
        if (Scene* scene = GetScene()) {
            scene->MarkRedraw();
        }
    }
}

void CanvasGroup::SetInteractable(bool value)
{
    if (interactable != value) {
        interactable = value;
        if (Scene* scene = GetScene()) {
            scene->MarkRedraw();
        }
    }
}

void CanvasGroup::SetBlocksRaycasts(bool value)
{
    if (blocksRaycasts != value) {
        blocksRaycasts = value;
        if (Scene* scene = GetScene()) {
            scene->MarkRedraw();
        }
    }
}

float CanvasGroup::EffectiveAlpha(const SceneObject& object)
{
    float alpha = 1.0f;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        // Groups of 0.5 and 0.4 give 0.2, and no group leaves 1. The walk goes on past an alpha of
        // 0.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object)
{
    bool result = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        // The value doubles as the walk's signal to go on, so the first false ends it and is the
        // answer.
        result = group.Interactable();
        return result;
    });
    return result;
}

bool CanvasGroup::IsBlockingRaycasts(const SceneObject& object)
{
    bool result = true;
    ForEachGroupAbove(object, [&](const CanvasGroup& group) {
        result = group.BlocksRaycasts();
        return result;
    });
    return result;
}

}  // namespace engine
