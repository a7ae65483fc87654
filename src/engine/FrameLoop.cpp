#include "engine/FrameLoop.h"

#include <algorithm>
#include <vector>

#include "engine/Backend.h"
#include "engine/Scene.h"

namespace engine {

FrameLoop::FrameLoop(Backend& backend, Scene& scene, Options options) : backend(backend), scene(scene), options(options)
{
}

bool FrameLoop::Step()
{
    if (scene.QuitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames)) {
        return false;
    }
    std::vector<Event> events;
    if (options.neverWait || scene.WantsFrames()) {
        backend.PollEvents(events);
    } else {
        backend.WaitEvents(events, options.idleTimeoutSeconds);
    }
    for (const Event& event : events) {
        scene.PushEvent(event);
    }
    scene.Tick(NextStep());
    scene.Draw();
    ++frames;
    return !scene.QuitRequested() && !(options.maxFrames > 0 && frames >= options.maxFrames);
}

int FrameLoop::Run()
{
    while (Step()) {}
    scene.Shutdown();
    return scene.ExitCode();
}

float FrameLoop::NextStep()
{
    if (options.fixedStep > 0.0f) {
        return options.fixedStep;
    }
    const double now = backend.GetClock().MonotonicSeconds();
    if (!clockStarted) {
        clockStarted = true;
        lastClock = now;
        return 0.0f;
    }
    const double step = std::clamp(now - lastClock, 0.0, static_cast<double>(options.maxStep));
    lastClock = now;
    return static_cast<float>(step);
}

}  // namespace engine
