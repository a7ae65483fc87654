#pragma once

#include "app/AppOptions.h"

namespace engine {
class Scene;
}

namespace app {

// Builds what the binary shows into an empty scene: the game, or the developer's showcase
// with --showcase (and until the game's screens exist). False when it cannot be built
// (missing data); the reason is logged. The driver (GameDriver) stays the same whatever
// this builds.
bool BuildScene(engine::Scene& scene, const AppOptions& options);

}  // namespace app
