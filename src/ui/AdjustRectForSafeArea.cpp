#include "ui/AdjustRectForSafeArea.h"

#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace ui {

SafeInsets SafeInsetsOf(const engine::Component& component)
{
    const engine::Scene* scene = component.GetScene();
    if (scene == nullptr)
        return {};
    // Window pixels have their origin at the top-left with y down, so safe.y is the inset
    // at the top and (height - safe.yMax) the inset at the bottom; likewise across.
    const engine::Rect safe = scene->SafeArea();
    const engine::Vec2 window = scene->WindowSize();
    const engine::Canvas* canvas = engine::Canvas::NearestOf(component.Owner());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    if (scale <= 0.0f)
        return {};
    SafeInsets insets{safe.y / scale, (window.y - safe.YMax()) / scale, 0.0f, 0.0f};
    // An empty safe area reports none across (the canvas reads it the same way).
    if (safe.width > 0.0f) {
        insets.left = safe.x / scale;
        insets.right = (window.x - safe.XMax()) / scale;
    }
    return insets;
}

void AdjustRectForSafeArea::AdjustScreen()
{
    if (GetScene() == nullptr)
        return;
    const SafeInsets insets = SafeInsetsOf(*this);
    engine::RectTransform& rect = RectT();
    rect.SetOffsetMax({rect.OffsetMax().x, -insets.top});
    rect.SetOffsetMin({rect.OffsetMin().x, insets.bottom});
    // Across, the width loses both insets and the rest position moves by them; a slide under
    // way (the anchored x away from the rest) carries on from the new rest.
    const float slide = rect.AnchoredPosition().x - restX;
    restX = insets.left - rect.Pivot().x * (insets.left + insets.right);
    rect.SetSizeDelta({-(insets.left + insets.right), rect.SizeDelta().y});
    rect.SetAnchoredPosition({restX + slide, rect.AnchoredPosition().y});
}

}  // namespace ui
