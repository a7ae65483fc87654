#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/ScriptCommand.h"
#include "engine/Vec2.h"

namespace engine {
class Scene;
}
namespace engine::sdl {
class SdlBackend;
}

namespace app {

// Runs an input script against the live game, one command per frame unless it waits:
// after each frame (so its effects show in the next), the next command pushes its input
// into SDL's queue, or takes a screenshot or dump of the frame just made. `wait` and `drag`
// count game time (the scene's clock), so a fixed --dt makes a run exactly repeatable.
//
// Coordinates of tap-at and drag are canvas units of the root canvas (origin bottom-left,
// y up; 1080 x 1920 by default on a 9:16 window, the canvas's grown size on another shape); `tap PATH` presses the centre of the object
// at that path (names from the top level joined by "/"), which must be active.
class ScriptRunner {
public:
    enum class State { Running, Finished, Failed };

    // `scriptName` prefixes messages: "play.txt: line 4: ...".
    ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName);

    // Call once after every frame.
    void AfterFrame(engine::Scene& scene, engine::sdl::SdlBackend& backend);

    State GetState() const { return state; }
    // When failed: "FILE: line N: what went wrong".
    const std::string& Failure() const { return failure; }
    // Clock seconds until the running wait ends (the loop may sleep that long); none when
    // the script needs the next frame at once, or is done.
    std::optional<double> SecondsUntilDue(const engine::Scene& scene) const;

private:
    // Runs the current command; false when it has not finished (a wait or drag in progress).
    bool Run(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend);
    bool Tap(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend);
    bool TapAt(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend);
    bool Drag(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend);
    bool Wait(const ScriptCommand& command, const engine::Scene& scene);
    static double ScriptSeconds(const engine::Scene& scene);
    bool Key(const ScriptCommand& command, engine::sdl::SdlBackend& backend);
    void Fail(const ScriptCommand& command, const std::string& message);
    std::optional<engine::Vec2> CanvasToWindow(const ScriptCommand& command, engine::Scene& scene, float x, float y);

    std::vector<ScriptCommand> commands;
    std::string scriptName;
    std::size_t next = 0;
    State state = State::Running;
    std::string failure;
    // Script time when the current wait or drag began.
    std::optional<double> commandStartedAt;
};

}  // namespace app
