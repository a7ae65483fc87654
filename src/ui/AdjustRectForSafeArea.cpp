#include "ui/AdjustRectForSafeArea.h"

#include "engine/Canvas.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace ui {

void AdjustRectForSafeArea::AdjustScreen()
{
    engine::Scene* scene = GetScene();
    if (scene == nullptr)
        return;
    // Window pixels have their origin at the top-left with y down, so safe.y is the inset
    // at the top and (height - safe.yMax) the inset at the bottom.
    const engine::Rect safe = scene->SafeArea();
    const float screenHeight = scene->WindowSize().y;
    const engine::Canvas* canvas = engine::Canvas::NearestOf(Owner());
    const float scale = canvas != nullptr ? canvas->ScaleFactor() : 1.0f;
    if (scale <= 0.0f)
        return;
    const float k = 1.0f / scale;
    engine::RectTransform& rect = RectT();
    rect.SetOffsetMax({rect.OffsetMax().x, -safe.y * k});
    rect.SetOffsetMin({rect.OffsetMin().x, (screenHeight - safe.YMax()) * k});
}

}  // namespace ui
