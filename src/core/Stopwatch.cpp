/*
 * Elapsed time is the finished stretches plus the running one; a repeated Start or Stop changes
 * nothing, so no stretch is lost or counted twice.
 */
#include "core/Stopwatch.h"

namespace core {

void Stopwatch::Start()
{
    if (!running) {
        running = true;
        startedAt = clock->MonotonicSeconds();
    }
}

void Stopwatch::Stop()
{
    if (running) {
        accumulated += clock->MonotonicSeconds() - startedAt;
        running = false;
    }
}

void Stopwatch::Reset()
{
    accumulated = 0.0;
    startedAt = clock->MonotonicSeconds();
}

double Stopwatch::ElapsedSeconds() const
{
    return accumulated + (running ? clock->MonotonicSeconds() - startedAt : 0.0);
}

}  // namespace core
