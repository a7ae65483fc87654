#pragma once

#include <chrono>

#include "core/MonotonicClock.h"

namespace engine {

// Where time comes from: a monotonic clock (frame times, stopwatches) and the wall clock
// (local date and time). The backend supplies one; tests use FakeClock. Read on the main
// thread; SystemClock is also safe from other threads.
class Clock : public core::MonotonicClock {
public:
    virtual std::chrono::system_clock::time_point WallNow() const = 0;
};

class SystemClock final : public Clock {
public:
    double MonotonicSeconds() const override;
    std::chrono::system_clock::time_point WallNow() const override;
};

// A clock that moves only when told to. Advance moves both the monotonic and the wall time.
class FakeClock final : public Clock {
public:
    double MonotonicSeconds() const override { return monotonic; }
    std::chrono::system_clock::time_point WallNow() const override { return wall; }

    void Advance(double seconds);
    void SetWallNow(std::chrono::system_clock::time_point value) { wall = value; }

private:
    double monotonic = 0.0;
    // 2024-01-01 00:00:00 UTC: a fixed, ordinary date.
    std::chrono::system_clock::time_point wall{std::chrono::seconds(1704067200)};
};

}  // namespace engine
