/*
 * Shifts registered parts down on a short portrait page, always from the position Lower recorded,
 * so repeated passes do not add up.
 */
#include "ui/ShortPageLayout.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace ui {

void ShortPageLayout::Lower(engine::SceneObject& part)
{
    lowered.push_back({&part, part.Transform().AnchoredPosition()});
    Changed();
}

void ShortPageLayout::Layout()
{
    // Landscape has its own arrangement, and no slack.
    if (const engine::Canvas* canvas = engine::Canvas::RootOf(Owner()); canvas != nullptr && canvas->IsLandscape()) {
        return;
    }
    // A reference of 1000 and a page of 940 give 60, so a part recorded at y 100 goes to 40.
    const float shortfall = std::max(0.0f, referenceHeight - Transform().Size().y);
    for (const Part& part : lowered) {
        if (engine::SceneObject* object = part.object.Get()) {
            object->Transform().SetAnchoredPosition({part.position.x, part.position.y - shortfall});
        }
    }
}

}  // namespace ui
