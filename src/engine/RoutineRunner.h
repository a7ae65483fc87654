#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Component;

// The scene's running routines (see Routine for the timing rules). Components reach it
// through Component::StartRoutine / StopRoutine.
class RoutineRunner {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t RunningCount() const;
    // Marks the start of a frame: routines started from now until Advance began inside this
    // frame, so its step does not count towards their first wait.
    void BeginFrame() { frameOpen = true; }
    // One frame: advances waits by dt and runs what follows them.
    void Advance(float dt);

private:
    struct Running {
        std::uint64_t id = 0;
        Ref<Component> owner;
        Routine routine;
        std::size_t next = 0;
        double waited = 0.0;
        bool waitBegun = false;
        // Started outside Advance this frame: its first wait counts from the next frame.
        bool fresh = false;
        bool stopped = false;
    };
    // Runs steps from `next` until a wait that has not ended; marks the routine stopped when
    // it is done or its owner is gone or inactive.
    void RunSteps(Running& routine, float dt);
    bool OwnerCanRun(const Running& routine) const;

    // unique_ptr: actions start routines while another one's steps are running.
    std::vector<std::unique_ptr<Running>> running;
    std::uint64_t nextId = 1;
    bool advancing = false;
    bool frameOpen = false;
};

}  // namespace engine
