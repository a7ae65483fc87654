/*
 * Adds up finished stretches and, while running, the current one. Repeating Start or Stop changes
 * nothing, and Reset also leaves the watch stopped.
 */
#include "creator/Stopwatch.h"

void Stopwatch::Reset()
{
    accumulated = {};
    running = false;
}

void Stopwatch::Start()
{
    if (!running) {
        startedAt = Clock::now();
        running = true;
    }
}

void Stopwatch::Stop()
{
    if (running) {
        accumulated += Clock::now() - startedAt;
        running = false;
    }
}

double Stopwatch::ElapsedSeconds() const
{
    Clock::duration total = accumulated;
    if (running) {
        total += Clock::now() - startedAt;
    }
    return std::chrono::duration<double>(total).count();
}
