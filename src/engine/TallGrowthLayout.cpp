/*
 * Scales the owner into a portrait page's spare height and shifts its followers down by the
 * growth. Below records each follower's position once, Layout picks the scale from the parent's
 * size, and Apply computes from those records rather than from current positions, so repeated
 * passes give the same result.
 */
#include "engine/TallGrowthLayout.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

void TallGrowthLayout::Below(SceneObject& object)
{
    followers.push_back({&object, object.Transform().AnchoredPosition()});
    Changed();
}

float TallGrowthLayout::ScaleFor(Vec2 pageSize) const
{
    const Vec2 size = Owner().Transform().SizeDelta();
    const float extra = pageSize.y - referenceHeight;
    if (referenceHeight <= 0.0f || extra <= 0.0f || size.x <= 0.0f || size.y <= 0.0f)
        return 1.0f;
    const float widest = (pageSize.x - 2.0f * sideMargin) / size.x;
    const float tallest = (size.y + extra) / size.y;
    // The tighter limit wins: a page 1000 wide with margin 50 and 100 extra height gives a 600 x
    // 400 owner min(1.5, 1.25) = 1.25.
    return std::max(1.0f, std::min(widest, tallest));
}

void TallGrowthLayout::Layout()
{
    const Canvas* canvas = Canvas::RootOf(Owner());
    const SceneObject* page = Owner().Parent();
    if (canvas == nullptr || page == nullptr || canvas->IsLandscape())
        return;
    Apply(ScaleFor(page->Transform().Size()));
}

void TallGrowthLayout::Apply(float scale)
{
    Owner().Transform().SetLocalScale({scale, scale});
    const float growth = Owner().Transform().SizeDelta().y * (scale - 1.0f);
    for (const Follower& follower : followers) {
        // Followers whose Ref yields null are skipped. Subtracting moves down, as y grows upward
        // here.
        if (SceneObject* object = follower.object.Get())
            object->Transform().SetAnchoredPosition({follower.position.x, follower.position.y - growth});
    }
}

}  // namespace engine
