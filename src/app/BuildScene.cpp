#include "app/BuildScene.h"

#include "app/ShowcaseScene.h"

namespace app {

bool BuildScene(engine::Scene& scene, const AppOptions& options)
{
    // The game's screens replace this once they exist; --showcase keeps the showcase.
    return BuildShowcaseScene(scene, options.gameDataDir);
}

}  // namespace app
