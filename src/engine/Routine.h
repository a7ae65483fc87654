#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A routine: a sequence of steps run on the frame loop, started by a component
// (Component::StartRoutine). Steps are actions and waits:
//
//   StartRoutine(Routine()
//       .Then([this] { ShakeLeft(); })
//       .Wait(0.1f)                      // game seconds
//       .Then([this] { ShakeRight(); })
//       .WaitUntil([this] { return !tween->IsPlaying(); })
//       .Then([this] { shakeRoutine = {}; }));
//
// Timing: StartRoutine runs the leading actions at once, up to the first wait. A wait of s
// seconds counts the frame time of the frames after it began and ends in the first frame
// where the sum reaches s (so Wait(0) and WaitFrame() both resume in the next frame); the
// actions after it run in that frame, after every component's Update. Time left over in the
// frame a wait ends is not carried into the next wait.
//
// A routine ends after its last step, when stopped, when its component is destroyed, and
// when its component's object becomes inactive in the hierarchy. Loops are built by
// repeating steps while building, or by an action that starts the next routine.
class Routine {
public:
    Routine& Then(std::function<void()> action);
    Routine& Wait(float seconds);
    Routine& WaitFrame();
    // Checked once per frame (first in the frame after the step is reached).
    Routine& WaitUntil(std::function<bool()> condition);

    bool Empty() const { return steps.empty(); }

private:
    friend class RoutineRunner;
    struct Step {
        enum class Kind { Action, Wait, WaitUntil };
        Kind kind = Kind::Action;
        std::function<void()> action;
        std::function<bool()> condition;
        float seconds = 0.0f;
    };
    std::vector<Step> steps;
};

// Names one started routine; empty (id 0) when none. Copyable; stopping through any copy
// stops the routine, stopping a finished one does nothing.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsSet() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
