#include "app/BuildScene.h"

#include "app/ShowcaseScene.h"

namespace app {

bool BuildScene(engine::Scene& scene, const AppOptions& options)
{
    // The game's screens replace this once they exist; --showcase keeps the showcase.
    (void)options;
    BuildShowcaseScene(scene);
    return true;
}

}  // namespace app
