/*
 * A colour change asks the scene for a redraw, if there is one; the raycast flag is just stored.
 */
#include "engine/Graphic.h"

#include "engine/Scene.h"

namespace engine {

void Graphic::SetColor(Color value)
{
    if (color != value) {
        color = value;
        Changed();
    }
}

void Graphic::SetRaycastTarget(bool value)
{
    raycastTarget = value;
}

void Graphic::Changed() const
{
    if (Scene* scene = GetScene()) {
        scene->MarkRedraw();
    }
}

}  // namespace engine
