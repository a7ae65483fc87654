#pragma once

#include <cstdint>

namespace engine {

class Backend;
class Scene;

// The main loop over a backend and a scene: per frame, gather events (sleeping in the
// backend until input or a timeout when the scene wants no frames), Tick, Draw when
// something changed. An idle game thus costs next to no CPU.
class FrameLoop {
public:
    struct Options {
        // Fixed game-time step per frame; 0 measures the clock.
        float fixedStep = 0.0f;
        // Measured steps are clamped to this (a long stall is not a time jump). It must stay
        // above idleTimeoutSeconds, or every idle wake-up would lose clock time.
        float maxStep = 0.5f;
        // Stop after this many frames; 0 runs until quit.
        std::uint64_t maxFrames = 0;
        // Longest sleep while idle, so clocks shown on screen still tick.
        double idleTimeoutSeconds = 0.25;
        // Never sleep (headless runs and benchmarks).
        bool neverWait = false;
    };

    FrameLoop(Backend& backend, Scene& scene, Options options);

    // One frame. False once the scene asked to quit or the frame limit is reached.
    bool Step();
    // Steps until Step returns false, then Scene::Shutdown (the orderly quit path).
    // Returns the scene's exit code.
    int Run();
    std::uint64_t FramesRun() const { return frames; }

private:
    float NextStep();

    Backend& backend;
    Scene& scene;
    Options options;
    std::uint64_t frames = 0;
    double lastClock = 0.0;
    bool clockStarted = false;
};

}  // namespace engine
