/*
 * Runs a scene frame by frame, choosing for each frame whether to poll, pace or sleep and how much
 * game time passes. Step gathers events first and measures time second, so that time spent waiting
 * counts in the step, then ticks, draws and calls the hooks. GatherEvents and
 * SecondsUntilNextFrame share FrameWantedNow and IdleWait, which keeps a blocking caller and one
 * that schedules its own steps in agreement.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <optional>

#include "engine/Backend.h"
#include "engine/Clock.h"
#include "engine/FrameHooks.h"
#include "engine/Scene.h"

namespace engine {

FrameLoop::FrameLoop(Backend& backend, Scene& scene, Options options) : backend(backend), scene(scene), options(options)
{
}

bool FrameLoop::Step()
{
    if (Done())
        return false;
    // Started on the first Step, so the time between construction and the first frame is not game
    // time.
    if (!clockStarted) {
        lastClock = backend.GetClock().MonotonicSeconds();
        clockStarted = true;
    }
    if (options.hooks)
        options.hooks->BeforeFrame();
    events.clear();
    const bool slept = GatherEvents();
    const double step = NextStep();
    // With a frame of 1/60 s and a step of 0.2 s, the first tick gets about 0.183 s without input
    // and the second 0.017 s with it; the total is unchanged.
    if (slept && !events.empty() && step > options.frameSeconds) {
        // Woken by input after a sleep: the idle time passes first, without the input, so an
        // animation the input starts begins at its start, not a sleep later.
        TickWith({}, step - options.frameSeconds);
        TickWith(events, options.frameSeconds);
    } else {
        TickWith(events, step);
    }
    // Asked after the tick, so a pause set during it already skips this drawing.
    if (!scene.IsPaused())
        scene.Draw();
    if (options.hooks)
        options.hooks->AfterFrame(frames);
    ++frames;
    return !Done();
}

int FrameLoop::Run()
{
    while (Step()) {}
    return Finish();
}

int FrameLoop::Finish()
{
    if (options.hooks)
        options.hooks->BeforeShutdown();
    scene.Shutdown();
    return scene.ExitCode();
}

bool FrameLoop::Done() const
{
    return scene.QuitRequested() || (options.maxFrames > 0 && frames >= options.maxFrames) ||
           (options.hooks && options.hooks->Finished());
}

bool FrameLoop::FrameWantedNow() const
{
    const std::optional<double> hooksDue = HooksDue();
    // The first frame never waits, so something is shown at once.
    return scene.WantsFrames() || (hooksDue && *hooksDue <= 0.0) || frames == 0;
}

std::optional<double> FrameLoop::HooksDue() const
{
    return options.hooks ? options.hooks->SecondsUntilNeeded() : std::nullopt;
}

double FrameLoop::IdleWait() const
{
    return std::min(options.idleTimeoutSeconds, HooksDue().value_or(options.idleTimeoutSeconds));
}

double FrameLoop::SecondsUntilNextFrame() const
{
    if (Done() || options.neverWait || options.fixedStep > 0.0)
        return 0.0;
    if (scene.IsPaused())
        return std::max(options.pausedFrameSeconds - SecondsSinceLastFrame(), 0.0);
    if (FrameWantedNow())
        return 0.0;
    const double now = backend.GetClock().MonotonicSeconds();
    return std::clamp(idleUntil - now, 0.0, IdleWait());
}

bool FrameLoop::GatherEvents()
{
    if (options.neverWait || options.fixedStep > 0.0) {
        backend.PollEvents(events);
        return false;
    }
    const double sinceLast = SecondsSinceLastFrame();
    if (scene.IsPaused()) {
        backend.WaitEvents(events, std::max(options.pausedFrameSeconds - sinceLast, 0.0));
        return false;
    }
    if (FrameWantedNow()) {
        // If 10 ms of a 16.7 ms frame have gone, it waits the other 6.7 ms. This still returns
        // false, as only an idle sleep should split the step.
        const double pace = backend.PacesFrames() ? 0.0 : options.frameSeconds - sinceLast;
        if (pace > 0.0) {
            backend.WaitEvents(events, pace);
        } else {
            backend.PollEvents(events);
        }
        return false;
    }
    const double wait = IdleWait();
    // Set before the wait, so that SecondsUntilNextFrame can count down to it even when WaitEvents
    // returns early.
    idleUntil = backend.GetClock().MonotonicSeconds() + wait;
    backend.WaitEvents(events, wait);
    return true;
}

double FrameLoop::SecondsSinceLastFrame() const
{
    return backend.GetClock().MonotonicSeconds() - lastClock;
}

double FrameLoop::NextStep()
{
    if (options.fixedStep > 0.0) {
        if (options.steppedClock)
            options.steppedClock->Advance(options.fixedStep);
        return options.fixedStep;
    }
    const double now = backend.GetClock().MonotonicSeconds();
    // After a 3 s stall with maxStep at 0.5, the step is 0.5 s; moving lastClock to now drops the
    // other 2.5 s instead of adding them to later frames.
    const double step = std::clamp(now - lastClock, 0.0, options.maxStep);
    lastClock = now;
    return step;
}

void FrameLoop::TickWith(const std::vector<Event>& input, double step)
{
    for (const Event& event : input) scene.PushEvent(event);
    scene.Tick(static_cast<float>(step));
}

}  // namespace engine
