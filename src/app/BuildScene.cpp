#include "app/BuildScene.h"

#include <cstdio>

#include "app/GameScene.h"
#include "app/SceneFile.h"
#include "app/ShowcaseScene.h"

namespace app {

bool BuildScene(engine::Scene& scene, const AppOptions& options)
{
    if (options.showcase) return BuildShowcaseScene(scene, options.gameDataDir);
    Result<SceneFileData> data = LoadSceneFile(options.gameDataDir);
    if (!data) {
        std::fprintf(stderr, "sudoku: %s\n", data.Error().c_str());
        return false;
    }
    BuildGameScene(scene, data.Value());
    return true;
}

}  // namespace app
