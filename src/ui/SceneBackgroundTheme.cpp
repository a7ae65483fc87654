#include "ui/SceneBackgroundTheme.h"

#include "engine/Scene.h"

void SceneBackgroundTheme::SetColor(engine::Color color)
{
    if (engine::Scene* scene = GetScene()) scene->SetClearColor(color);
}
