/*
 * Connects the engine's frame loop to signals, the input script and the exit files. Before a frame
 * a pending signal becomes an injected quit; after it the script advances. Finished() relies on
 * the count AfterFrame keeps, and a failed write in BeforeShutdown is remembered for
 * ExitFilesWritten().
 */
#include "app/DriverHooks.h"

#include "app/QuitSignals.h"
#include "core/Log.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/sdl/SdlBackend.h"

using namespace core;

namespace app {

DriverHooks::DriverHooks(const AppOptions& options, engine::sdl::SdlBackend& backend, engine::Scene& scene,
                         std::optional<ScriptRunner>& script, std::chrono::steady_clock::time_point startedAt)
    : options(options), backend(backend), scene(scene), script(script), startedAt(startedAt)
{
}

void DriverHooks::BeforeFrame()
{
    // The signal handler only sets a flag; the quit then takes the window's path.
    if (QuitSignals::QuitRequested() && !quitSignalSent) {
        backend.Injector().Quit();
        // Limits the run to one injected quit, even if QuitRequested() stays true on later frames.
        quitSignalSent = true;
    }
}

void DriverHooks::AfterFrame(std::uint64_t frame)
{
    if (frame == 0)
        LogStartUpTime();
    if (!script)
        return;
    // Tested before the script advances, so the frame that finishes it is not counted: if it
    // finishes after frame 10, the count becomes 1 after frame 11.
    if (script->GetState() == ScriptRunner::State::Finished)
        ++framesAfterScript;
    script->AfterFrame(scene, backend);
}

std::optional<double> DriverHooks::SecondsUntilNeeded() const
{
    if (!script || script->GetState() != ScriptRunner::State::Running)
        return std::nullopt;
    // A running script that gives no due time counts as needed at once.
    return script->SecondsUntilDue(scene).value_or(0.0);
}

bool DriverHooks::Finished() const
{
    if (!script)
        return false;
    // A failed script ends the run even with --frames; a finished one does so only without it.
    if (script->GetState() == ScriptRunner::State::Failed)
        return true;
    // After the script's last command one more frame runs, so its input is handled.
    return !options.frames && script->GetState() == ScriptRunner::State::Finished && framesAfterScript > 0;
}

void DriverHooks::BeforeShutdown()
{
    if (!options.screenshotPath.empty() && !backend.Screenshot(scene, options.screenshotPath))
        exitFilesWritten = false;
    // Tried even when the screenshot failed, so one bad path does not cost the other file.
    if (!options.dumpScenePath.empty() &&
        !engine::Files::WriteOutput(options.dumpScenePath, engine::DumpSceneJson(scene))) {
        exitFilesWritten = false;
    }
}

void DriverHooks::LogStartUpTime() const
{
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - startedAt;
    Log::Info("[GameDriver] first frame after {0} ms", elapsed.count());
}

}  // namespace app
