#include "app/GameDriver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BuildScene.h"
#include "app/InputScriptParser.h"
#include "app/QuitSignals.h"
#include "app/ScriptRunner.h"
#include "core/Log.h"
#include "engine/BackendLogSink.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Scene.h"
#include "engine/SceneDump.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlEventInjector.h"

namespace app {

namespace {

constexpr int kStartFailed = 1;
constexpr int kBadScript = 2;
// Longest sleep while nothing changes, so clocks on screen still tick and signals are seen.
constexpr double kIdleTimeout = 0.25;
// While minimised: a slower beat, and nothing drawn that nobody sees.
constexpr double kPausedFrameTime = 0.1;
// Frame pacing when the renderer does not wait for vsync itself.
constexpr double kFrameTime = 1.0 / 60.0;
// A longer measured step is a stall (debugger, suspended process), not game time. Well above
// the idle timeout, so the clock shown on screen loses nothing while the game idles.
constexpr double kMaxStep = 0.5;

std::optional<ScriptRunner> LoadScript(const std::string& path, std::string& problem)
{
    const Result<std::string> text = engine::Files::ReadText(path);
    if (!text) {
        problem = path + ": " + text.Error();
        return std::nullopt;
    }
    Result<std::vector<ScriptCommand>> commands =
        ParseInputScript(text.Value(), &engine::sdl::SdlEventInjector::IsKnownKey);
    if (!commands) {
        problem = path + ": " + commands.Error();  // "play.txt: line 3: ..."
        return std::nullopt;
    }
    return ScriptRunner(std::move(commands).Value(), path);
}

// The frame loop of the binary. One iteration: gather input (sleeping when nothing wants a
// frame), Tick, Draw when something changed, then the script's next command.
class GameLoop {
public:
    GameLoop(const AppOptions& options, engine::sdl::SdlBackend& backend, engine::Scene& scene,
             engine::FakeClock* steppedClock, std::optional<ScriptRunner>& script,
             std::chrono::steady_clock::time_point startedAt)
        : startedAt(startedAt),
          options(options),
          backend(backend),
          scene(scene),
          steppedClock(steppedClock),
          script(script)
    {
    }

    // Runs until quit, the frame limit, the script's end or its failure.
    void Run()
    {
        lastTick = backend.GetClock().MonotonicSeconds();
        while (!Done()) Frame();
    }

private:
    bool Done() const
    {
        if (scene.QuitRequested())
            return true;
        if (options.frames && frames >= *options.frames)
            return true;
        if (script && script->GetState() == ScriptRunner::State::Failed)
            return true;
        // After the script's last command one more frame runs, so its input is handled.
        return script && !options.frames && script->GetState() == ScriptRunner::State::Finished &&
               framesAfterScript > 0;
    }

    void Frame()
    {
        if (QuitSignals::QuitRequested() && !quitSignalSent) {
            backend.Injector().Quit();
            quitSignalSent = true;
        }
        events.clear();
        const bool slept = GatherEvents();
        const double step = NextStep();
        if (slept && !events.empty() && step > kFrameTime) {
            // Woken by input after a sleep: the idle time passes first, without the input,
            // so an animation the input starts begins at its start, not a sleep later.
            scene.Tick(static_cast<float>(step - kFrameTime));
            Tick(kFrameTime);
        } else {
            Tick(step);
        }
        if (!scene.IsPaused())
            scene.Draw();
        if (frames == 0)
            LogStartUpTime();
        ++frames;
        if (script) {
            if (script->GetState() == ScriptRunner::State::Finished)
                ++framesAfterScript;
            script->AfterFrame(scene, backend);
        }
    }

    void Tick(double step)
    {
        for (const engine::Event& event : events) scene.PushEvent(event);
        scene.Tick(static_cast<float>(step));
    }

    void LogStartUpTime() const
    {
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - startedAt;
        Log::Info("[GameDriver] first frame after {0} ms", elapsed.count());
    }

    // Fixed step: advances the stepped clock. Real clock: the time since the last frame.
    double NextStep()
    {
        if (options.dt) {
            steppedClock->Advance(*options.dt);
            return *options.dt;
        }
        const double now = backend.GetClock().MonotonicSeconds();
        const double step = std::clamp(now - lastTick, 0.0, kMaxStep);
        lastTick = now;
        return step;
    }

    // True when it slept (waited for input) before returning.
    bool GatherEvents()
    {
        if (options.dt) {
            // A fixed step is for tests and checks: run the frames back to back.
            backend.PollEvents(events);
            return false;
        }
        const double sinceLast = backend.GetClock().MonotonicSeconds() - lastTick;
        const bool scriptNeedsFrame =
            script && script->GetState() == ScriptRunner::State::Running && !script->SecondsUntilDue(scene);
        if (scene.IsPaused()) {
            backend.WaitEvents(events, std::max(kPausedFrameTime - sinceLast, 0.0));
            return false;
        }
        if (scene.WantsFrames() || scriptNeedsFrame || frames == 0) {
            // Animating: pace to the display when the renderer does not do it.
            const double pace = backend.Window().HasVsync() ? 0.0 : kFrameTime - sinceLast;
            if (pace > 0.0) {
                backend.WaitEvents(events, pace);
            } else {
                backend.PollEvents(events);
            }
            return false;
        }
        double timeout = kIdleTimeout;
        if (script) {
            if (const std::optional<double> due = script->SecondsUntilDue(scene)) {
                timeout = std::min(timeout, *due);
            }
        }
        backend.WaitEvents(events, timeout);
        return true;
    }

    std::chrono::steady_clock::time_point startedAt;
    const AppOptions& options;
    engine::sdl::SdlBackend& backend;
    engine::Scene& scene;
    engine::FakeClock* steppedClock;
    std::optional<ScriptRunner>& script;
    std::vector<engine::Event> events;
    double lastTick = 0.0;
    long frames = 0;
    int framesAfterScript = 0;
    bool quitSignalSent = false;
};

engine::sdl::FontFiles FontsFrom(const AppOptions& options)
{
    engine::sdl::FontFiles fonts;
    if (!options.fontPath.empty())
        fonts.regular = options.fontPath;
    if (!options.boldFontPath.empty())
        fonts.bold = options.boldFontPath;
    return fonts;
}

// What --screenshot and --dump-scene ask for at exit; false when a file could not be written.
bool WriteExitFiles(const AppOptions& options, engine::sdl::SdlBackend& backend, engine::Scene& scene)
{
    bool ok = true;
    if (!options.screenshotPath.empty() && !backend.Screenshot(scene, options.screenshotPath)) {
        ok = false;
    }
    if (!options.dumpScenePath.empty() &&
        !engine::Files::WriteTextAtomic(options.dumpScenePath, engine::DumpSceneJson(scene))) {
        ok = false;
    }
    return ok;
}

}  // namespace

int RunGame(const AppOptions& options)
{
    const auto startedAt = std::chrono::steady_clock::now();
    std::optional<ScriptRunner> script;
    if (!options.scriptPath.empty()) {
        std::string problem;
        script = LoadScript(options.scriptPath, problem);
        if (!script) {
            std::fprintf(stderr, "%s\n", problem.c_str());
            return kBadScript;
        }
    }
    // The designer data is read and checked before any window opens: a broken scene.json
    // stops here with one message naming the file and the problem.
    Result<ScenePlan> plan = PrepareScene(options);
    if (!plan) {
        std::fprintf(stderr, "sudoku: %s\n", plan.Error().c_str());
        return kStartFailed;
    }
    QuitSignals::Install();

    // With a fixed step, time (and voices without a device) follows the frames, not the
    // wall clock, so a scripted run behaves the same on a slow machine.
    std::unique_ptr<engine::FakeClock> steppedClock;
    if (options.dt) {
        steppedClock = std::make_unique<engine::FakeClock>();
        steppedClock->SetWallNow(std::chrono::system_clock::now());
    }
    engine::sdl::SdlBackendSettings settings;
    settings.headless = options.headless;
    settings.width = options.width;
    settings.height = options.height;
    settings.fonts = FontsFrom(options);
    settings.dataDir = options.dataDir;
    settings.clock = steppedClock.get();
    engine::sdl::SdlBackend backend(settings);
    if (!backend.Ok()) {
        std::fprintf(stderr, "sudoku: %s\n", backend.Error().c_str());
        return kStartFailed;
    }
    engine::BackendLogSink logSink(backend);

    int exitCode = 0;
    {
        engine::Scene scene(backend);
        if (!BuildScene(scene, options, plan.Value()))
            return kStartFailed;
        GameLoop loop(options, backend, scene, steppedClock.get(), script, startedAt);
        loop.Run();
        if (!WriteExitFiles(options, backend, scene))
            exitCode = kStartFailed;
        // The orderly quit: OnApplicationQuit (the exit save) then the tree's teardown.
        scene.Shutdown();
        if (script && script->GetState() == ScriptRunner::State::Failed) {
            std::fprintf(stderr, "%s\n", script->Failure().c_str());
            return kBadScript;
        }
        if (exitCode == 0)
            exitCode = scene.ExitCode();
    }
    return exitCode;
}

}  // namespace app
