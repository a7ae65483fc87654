#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "app/AppOptions.h"
#include "app/ScriptRunner.h"
#include "engine/FrameHooks.h"

namespace engine {
class Scene;
}
namespace engine::sdl {
class SdlBackend;
}

namespace app {

// What the binary adds to the engine's frame loop: SIGINT / SIGTERM / SIGHUP turned into the window's
// quit, the input script after every frame, the start-up time in the log, and the exit
// screenshot and scene dump (--screenshot, --dump-scene) before the orderly quit.
class DriverHooks final : public engine::FrameHooks {
public:
    // All references must outlive the hooks; `script` may hold none.
    DriverHooks(const AppOptions& options, engine::sdl::SdlBackend& backend, engine::Scene& scene,
                std::optional<ScriptRunner>& script, std::chrono::steady_clock::time_point startedAt);

    void BeforeFrame() override;
    void AfterFrame(std::uint64_t frame) override;
    std::optional<double> SecondsUntilNeeded() const override;
    bool Finished() const override;
    void BeforeShutdown() override;

    // False when an exit file could not be written.
    bool ExitFilesWritten() const { return exitFilesWritten; }

private:
    void LogStartUpTime() const;

    const AppOptions& options;
    engine::sdl::SdlBackend& backend;
    engine::Scene& scene;
    std::optional<ScriptRunner>& script;
    std::chrono::steady_clock::time_point startedAt;
    int framesAfterScript = 0;
    bool quitSignalSent = false;
    bool exitFilesWritten = true;
};

}  // namespace app
