/*
 * Changes mark both layout and picture as stale when there is a scene; padding does so even if set
 * to the same value.
 */
#include "engine/LayoutGroup.h"

#include "engine/Scene.h"

namespace engine {

void LayoutGroup::SetPadding(Padding value)
{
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

void LayoutGroup::Changed() const
{
    if (Scene* scene = GetScene()) {
        scene->MarkLayoutChanged();
        scene->MarkRedraw();
    }
}

}  // namespace engine
