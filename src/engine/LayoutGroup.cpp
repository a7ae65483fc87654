/*
 * Holds what the layout groups share: choosing the children to place, measuring the padded room,
 * and telling the scene when a setting changes.
 */
#include "engine/LayoutGroup.h"

#include "engine/Scene.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

void LayoutGroup::SetPadding(Padding value)
{
    // Padding has no equality operator, so setting the same value again also requests a layout.
    padding = value;
    Changed();
}

void LayoutGroup::SetChildAlignment(Alignment value)
{
    if (childAlignment != value) {
        childAlignment = value;
        Changed();
    }
}

std::vector<SceneObject*> LayoutGroup::ChildrenToLayOut() const
{
    const SceneObject& container = Owner();
    std::vector<SceneObject*> children;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
        SceneObject* child = container.Child(i);
        // Skipped children take up no cell or gap, so the others close up.
        if (child->ActiveSelf() && !child->IsDestroyPending()) {
            children.push_back(child);
        }
    }
    return children;
}

Vec2 LayoutGroup::InnerSize() const
{
    const Vec2 size = Owner().Transform().LocalRect().Size();
    // Can go negative when the padding exceeds the container's size.
    return {size.x - padding.left - padding.right, size.y - padding.top - padding.bottom};
}

void LayoutGroup::Changed() const
{
    // Outside a scene the new value is simply stored.
    if (Scene* scene = GetScene()) {
        scene->MarkLayoutChanged();
        scene->MarkRedraw();
    }
}

}  // namespace engine
