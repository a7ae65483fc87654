#pragma once

#include <chrono>

// A monotonic elapsed-time measure that can be stopped, reset and started again.
class Stopwatch {
public:
    void Reset();
    void Start();
    void Stop();
    // Seconds measured so far, fractional; includes the running stretch while started.
    double ElapsedSeconds() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::duration accumulated{};
    Clock::time_point startedAt{};
    bool running = false;
};
