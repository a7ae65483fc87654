#pragma once

#include <cstdint>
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
        bool stopped = false;
    };
    // Runs steps from `next` until a wait that has not ended; true when the routine is done.
    bool RunSteps(Running& running, float dt);

    std::vector<Running> running;
    std::uint64_t nextId = 1;
};

}  // namespace engine
