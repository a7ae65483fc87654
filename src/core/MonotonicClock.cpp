/*
 * Gives the standard steady clock as seconds in a double, through one shared instance built on
 * first use.
 */
#include "core/MonotonicClock.h"

#include <chrono>

namespace core {

double SteadyClock::MonotonicSeconds() const
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const SteadyClock& SteadyClock::Instance()
{
    static const SteadyClock clock;
    return clock;
}

}  // namespace core
