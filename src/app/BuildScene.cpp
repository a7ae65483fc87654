/*
 * Splits start-up in two: PrepareScene reads the game's data, which can fail with a message before
 * there is a scene, and BuildScene later fills the scene from that plan. Both test the showcase
 * option first, as its plan carries no data.
 */
#include "app/BuildScene.h"

#include "app/ShowcaseScene.h"
#include "core/Log.h"
#include "scene/GameScene.h"
#include "scene/SceneFile.h"

using namespace core;

namespace app {

// Defaulted here, not in the header, because unique_ptr needs the complete SceneFileData to
// destroy it.
ScenePlan::ScenePlan() = default;
ScenePlan::~ScenePlan() = default;
ScenePlan::ScenePlan(ScenePlan&&) noexcept = default;
ScenePlan& ScenePlan::operator=(ScenePlan&&) noexcept = default;

Result<ScenePlan> PrepareScene(const AppOptions& options)
{
    ScenePlan plan;
    if (options.showcase)
        return Result<ScenePlan>::Ok(std::move(plan));
    Result<scene::SceneFileData> data = scene::LoadSceneFile(options.gameDataDir);
    if (!data)
        return Result<ScenePlan>::Fail(data.Error());
    plan.gameData = std::make_unique<scene::SceneFileData>(std::move(data).Value());
    return Result<ScenePlan>::Ok(std::move(plan));
}

bool BuildScene(engine::Scene& scene, const AppOptions& options, const ScenePlan& plan)
{
    if (options.showcase)
        return BuildShowcaseScene(scene, options.gameDataDir);
    if (plan.gameData == nullptr) {
        Log::Error("[BuildScene] The game's data was not prepared");
        return false;
    }
    scene::BuildGameScene(scene, *plan.gameData);
    return true;
}

}  // namespace app
