#pragma once

#include <chrono>
#include <cstdint>

#include "engine/Clock.h"
#include "engine/LocalDateTime.h"

namespace engine {

// The scene's time: the frame step (the dt given to Scene::Tick, seconds of game time),
// the game time since the scene began, the frame count, and the clock's local date and time.
class Time {
public:
    explicit Time(const Clock& clock) : clock(&clock) {}

    float DeltaTime() const { return deltaTime; }
    double TimeSinceStart() const { return sinceStart; }
    std::uint64_t FrameCount() const { return frameCount; }

    const Clock& GetClock() const { return *clock; }
    std::chrono::system_clock::time_point Now() const { return clock->WallNow(); }
    LocalDateTime LocalNow() const { return LocalDateTime::FromTimePoint(Now()); }

private:
    friend class Scene;
    void BeginFrame(float dt);

    const Clock* clock;
    float deltaTime = 0.0f;
    double sinceStart = 0.0;
    std::uint64_t frameCount = 0;
};

}  // namespace engine
