/*
 * Plays a parsed script into the running game, one step per frame. AfterFrame passes the command
 * at `next` to Run: true moves on to the following command, false offers the same one again after
 * the next frame. A failure also returns true, because Fail has already set the state that stops
 * AfterFrame from running anything more. Wait and Drag span frames by keeping their start time in
 * commandStartedAt, which is cleared whenever a command ends.
 */
#include "app/ScriptRunner.h"

#include <algorithm>

#include "core/Format.h"
#include "core/Utilities.h"
#include "core/Log.h"
#include "engine/Canvas.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/sdl/SdlBackend.h"

using namespace core;

namespace app {

using Kind = ScriptCommand::Kind;

ScriptRunner::ScriptRunner(std::vector<ScriptCommand> commands, std::string scriptName)
    : commands(std::move(commands)), scriptName(std::move(scriptName))
{
    // `this->` is needed: the parameter of the same name has been moved from. An empty script must
    // finish here, since AfterFrame would index commands[0] while the state is Running.
    if (this->commands.empty())
        state = State::Finished;
}

void ScriptRunner::AfterFrame(engine::Scene& scene, engine::sdl::SdlBackend& backend)
{
    if (state != State::Running)
        return;
    if (Run(commands[next], scene, backend)) {
        commandStartedAt.reset();
        ++next;
        // The state is tested again because the last command may have just failed, and Finished
        // must not hide that.
        if (state == State::Running && next == commands.size())
            state = State::Finished;
    }
}

std::optional<double> ScriptRunner::SecondsUntilDue(const engine::Scene& scene) const
{
    // A wait has no start time until AfterFrame has run it once, so until then the loop is given
    // no time to sleep.
    if (state != State::Running || !commandStartedAt)
        return std::nullopt;
    const ScriptCommand& command = commands[next];
    // A running drag needs every frame to move the pointer, so it never allows a sleep.
    if (command.kind != Kind::Wait)
        return std::nullopt;
    const double elapsed = ScriptSeconds(scene) - *commandStartedAt;
    // A "wait 2" begun at 10.0 gives 1.5 at 10.5. The clock may pass the due time before
    // AfterFrame runs again, hence the floor of zero.
    return std::max(command.seconds - elapsed, 0.0);
}

void ScriptRunner::Fail(const ScriptCommand& command, const std::string& message)
{
    state = State::Failed;
    failure = Utilities::Format("{0}: line {1}: {2}", scriptName, command.line, message);
}

bool ScriptRunner::Run(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend)
{
    switch (command.kind) {
    case Kind::Tap:
        return Tap(command, scene, backend);
    case Kind::TapAt:
        return TapAt(command, scene, backend);
    case Kind::Drag:
        return Drag(command, scene, backend);
    case Kind::Key:
        return Key(command, backend);
    case Kind::Wait:
        return Wait(command, scene);
    case Kind::Screenshot:
        if (!backend.Screenshot(scene, command.text)) {
            Fail(command, Utilities::Format("cannot write the screenshot \"{0}\"", Utilities::Excerpt(command.text)));
        }
        return true;
    case Kind::Dump:
        if (!engine::Files::WriteOutput(command.text, engine::DumpSceneJson(scene))) {
            Fail(command, Utilities::Format("cannot write the scene dump \"{0}\"", Utilities::Excerpt(command.text)));
        }
        return true;
    case Kind::Pause:
        backend.Injector().Pause();
        return true;
    case Kind::Resume:
        backend.Injector().Resume();
        return true;
    case Kind::Quit:
        backend.Injector().Quit();
        return true;
    }
    return true;
}

bool ScriptRunner::Tap(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend)
{
    engine::SceneObject* target = scene.Find(command.text);
    if (target == nullptr) {
        Fail(command, Utilities::Format("no object at the path \"{0}\"", Utilities::Excerpt(command.text)));
        return true;
    }
    if (!target->ActiveInHierarchy()) {
        Fail(command, Utilities::Format("the object \"{0}\" is not active", command.text));
        return true;
    }
    // The rectangle is already in window coordinates, so this needs no CanvasToWindow. Press and
    // release are both sent in this one call.
    const engine::Vec2 centre = target->Transform().WindowRect().Center();
    backend.Injector().PointerDown(centre);
    backend.Injector().PointerUp(centre);
    return true;
}

std::optional<engine::Vec2> ScriptRunner::CanvasToWindow(const ScriptCommand& command, engine::Scene& scene, float x,
                                                         float y)
{
    const engine::Canvas* canvas = nullptr;
    // Takes the first root canvas found; nested ones are passed over. On failure the error is
    // already recorded, and callers only have to return true.
    for (engine::Canvas* candidate : scene.FindAll<engine::Canvas>(false)) {
        if (candidate->IsRoot()) {
            canvas = candidate;
            break;
        }
    }
    if (canvas == nullptr) {
        Fail(command, "no active canvas to place reference-canvas coordinates on");
        return std::nullopt;
    }
    return canvas->CanvasToWindow(engine::Vec2{x, y});
}

bool ScriptRunner::TapAt(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend)
{
    const std::optional<engine::Vec2> point = CanvasToWindow(command, scene, command.x1, command.y1);
    if (!point)
        return true;
    backend.Injector().PointerDown(*point);
    backend.Injector().PointerUp(*point);
    return true;
}

bool ScriptRunner::Drag(const ScriptCommand& command, engine::Scene& scene, engine::sdl::SdlBackend& backend)
{
    // Both ends are converted again on each frame, so the drag follows the canvas if its mapping
    // to the window changes midway.
    const std::optional<engine::Vec2> from = CanvasToWindow(command, scene, command.x1, command.y1);
    const std::optional<engine::Vec2> to = from ? CanvasToWindow(command, scene, command.x2, command.y2) : std::nullopt;
    if (!from || !to)
        return true;
    const double now = ScriptSeconds(scene);
    // The first call only presses; movement starts on the next frame.
    if (!commandStartedAt) {
        commandStartedAt = now;
        backend.Injector().PointerDown(*from);
        return false;
    }
    const double elapsed = now - *commandStartedAt;
    // `t` is the share of the way covered: 0.5 s into a 2 s drag it is 0.25. Zero seconds is
    // handled apart to avoid dividing by zero, and the clamp stops a late frame from overshooting
    // the end.
    const float t = command.seconds <= 0.0 ? 1.0F : static_cast<float>(std::clamp(elapsed / command.seconds, 0.0, 1.0));
    const engine::Vec2 at = *from + (*to - *from) * t;
    backend.Injector().PointerMove(at, true);
    if (t < 1.0F)
        return false;
    backend.Injector().PointerUp(*to);
    return true;
}

// Script time is the frame clock (the fixed step with --dt), not game time: game time stands
// still while the application is paused, and a script must be able to wait through a pause.
double ScriptRunner::ScriptSeconds(const engine::Scene& scene)
{
    return scene.GetBackend().GetClock().MonotonicSeconds();
}

bool ScriptRunner::Wait(const ScriptCommand& command, const engine::Scene& scene)
{
    const double now = ScriptSeconds(scene);
    if (!commandStartedAt)
        commandStartedAt = now;
    // "wait 0" ends in its first call. With steps of 0.25, "wait 1" starts in one call and ends in
    // the fourth after it.
    return now - *commandStartedAt >= command.seconds;
}

bool ScriptRunner::Key(const ScriptCommand& command, engine::sdl::SdlBackend& backend)
{
    const KeyChord& key = command.key;
    if (!backend.Injector().Key(key.name, key.ctrl, key.shift, key.alt)) {
        Fail(command, Utilities::Format("unknown key \"{0}\"", key.name));
    }
    return true;
}

}  // namespace app
