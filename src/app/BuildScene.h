#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "core/Result.h"

namespace engine {
class Scene;
}

namespace scene {
struct SceneFileData;
}

namespace app {

// What BuildScene will build, read and checked before any window opens: for the game, the
// whole designer data (scene.json and the puzzles); nothing for the showcase.
struct ScenePlan {
    ScenePlan();
    ~ScenePlan();
    ScenePlan(ScenePlan&&) noexcept;
    ScenePlan& operator=(ScenePlan&&) noexcept;

    std::unique_ptr<scene::SceneFileData> gameData;
};

// The error names the file and the problem, ready for stderr.
core::Result<ScenePlan> PrepareScene(const AppOptions& options);

// Builds what the binary shows into an empty scene: the game, or the developer's showcase
// with --showcase. False when it cannot be built; the reason is logged. The driver
// (GameDriver) stays the same whatever this builds.
bool BuildScene(engine::Scene& scene, const AppOptions& options, const ScenePlan& plan);

}  // namespace app
