#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Event.h"

namespace engine {

class Backend;
class FakeClock;
class FrameHooks;
class Scene;

// The main loop over a backend and a scene, the same in the game, the browser build and the
// null-backend tests. Per frame: gather events (sleeping in the backend until input or a
// timeout when neither the scene nor the hooks want a frame), Tick, Draw when something
// changed and the application is not paused. An idle game thus costs next to no CPU.
//
// A browser calls Step once per animation frame; a desktop program calls Run.
class FrameLoop {
public:
    struct Options {
        // Fixed game-time step per frame; 0 measures the clock. A fixed step runs the frames
        // back to back, never sleeping (tests and scripted checks).
        double fixedStep = 0.0;
        // Non-owning; when set, advanced by the fixed step each frame, so the backend's clock
        // (audio voices without a device, dates) follows game time instead of the wall.
        FakeClock* steppedClock = nullptr;
        // Measured steps are clamped to this (a debugger stop is not game time). It must stay
        // above idleTimeoutSeconds, or every idle wake-up would lose clock time.
        double maxStep = 0.5;
        // Stop after this many frames; 0 runs until quit.
        std::uint64_t maxFrames = 0;
        // Longest sleep while idle, so clocks shown on screen still tick.
        double idleTimeoutSeconds = 0.25;
        // While paused (minimised): a slower beat, and nothing drawn that nobody sees.
        double pausedFrameSeconds = 0.1;
        // Frame pacing while animating, when the backend does not wait for the display.
        double frameSeconds = 1.0 / 60.0;
        // Never sleep (benchmarks; a browser, whose animation frames pace the loop).
        bool neverWait = false;
        // Non-owning; may be null.
        FrameHooks* hooks = nullptr;
    };

    FrameLoop(Backend& backend, Scene& scene, Options options);

    // One frame. False once the scene asked to quit, the frame limit is reached or the hooks
    // are finished; a call after that runs no frame.
    bool Step();
    // Steps until Step returns false, then Finish. Returns the scene's exit code.
    int Run();
    // After the last Step: the hooks' BeforeShutdown and Scene::Shutdown (the orderly quit
    // path). Returns the scene's exit code. For callers that drive Step themselves (a
    // browser's animation frames).
    int Finish();
    std::uint64_t FramesRun() const { return frames; }
    // How long the next Step may wait (clock seconds) when no input arrives: 0 when the scene
    // or the hooks want a frame now, else what is left of the idle wait. Asked after a Step
    // by a caller that cannot block inside it (a browser), so that a frame whose input started
    // an animation is followed at once, not after the idle wait chosen before that input.
    double SecondsUntilNextFrame() const;
    // Changes the fixed step from the next frame on (tests vary it between frames).
    void SetFixedStep(double seconds) { options.fixedStep = seconds; }

private:
    bool Done() const;
    bool FrameWantedNow() const;
    std::optional<double> HooksDue() const;
    // The idle wait from now on: the idle timeout, or less when the hooks are due sooner.
    double IdleWait() const;
    // Returns true when it slept waiting for input.
    bool GatherEvents();
    double SecondsSinceLastFrame() const;
    double NextStep();
    void TickWith(const std::vector<Event>& input, double step);

    Backend& backend;
    Scene& scene;
    Options options;
    std::vector<Event> events;
    std::uint64_t frames = 0;
    double lastClock = 0.0;
    // Clock time the last idle wait ends (the browser's "sleep" is time without steps).
    double idleUntil = 0.0;
    bool clockStarted = false;
};

}  // namespace engine
