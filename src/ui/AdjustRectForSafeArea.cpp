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
    // at the top and (height - safe.yMax) the inset at the bottom.
    const engine::Rect safe = scene->SafeArea();
    const float screenHeight = scene->WindowSize().y;
    const engine::Canvas* canvas = engine::Canvas::NearestOf(component.Owner());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    if (scale <= 0.0f)
        return {};
    return {safe.y / scale, (screenHeight - safe.YMax()) / scale};
}

void AdjustRectForSafeArea::AdjustScreen()
{
    if (GetScene() == nullptr)
        return;
    const SafeInsets insets = SafeInsetsOf(*this);
    engine::RectTransform& rect = RectT();
    rect.SetOffsetMax({rect.OffsetMax().x, -insets.top});
    rect.SetOffsetMin({rect.OffsetMin().x, insets.bottom});
}

}  // namespace ui
