/*
 * Start registers the component and colours it at once; later theme changes come back through
 * ApplyColor, which looks up the item's colour and hands it to the subclass's SetColor.
 */
#include "services/ThemeBehaviour.h"

#include "core/Log.h"
#include "engine/SceneObject.h"
#include "services/ThemeManager.h"

namespace services {

using namespace core;

void ThemeBehaviour::Start()
{
    if (!ThemeManager::Exists()) {
        return;
    }
    ThemeManager* themes = ThemeManager::Instance();
    if (!themes->Enabled()) {
        return;
    }
    themes->Register(*this);
    ApplyColor();
}

void ThemeBehaviour::ApplyColor()
{
    if (!ThemeManager::Exists()) {
        return;
    }
    engine::Color color;
    // An unknown id is logged and the element keeps its present colour.
    if (!ThemeManager::Instance()->GetItemColor(id, color)) {
        Log::Error("[ThemeBehaviour] Could not find theme id \"{0}\", object: {1}", id, Owner().Name());
        return;
    }
    SetColor(color);
}

void ThemeGraphicBehaviour::Awake()
{
    graphic = GetComponent<engine::Graphic>();
    if (!graphic) {
        Log::Error("[ThemeGraphicBehaviour] The object \"{0}\" has no image or text label to colour", Owner().Name());
    }
}

void ThemeGraphicBehaviour::SetColor(engine::Color color)
{
    // Silent when there is no graphic, since Awake has already logged that.
    if (engine::Graphic* target = graphic.Get()) {
        target->SetColor(color);
    }
}

}  // namespace services
