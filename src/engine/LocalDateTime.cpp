/*
 * Splits a time point into local calendar fields and milliseconds, or returns the default date if
 * the conversion fails.
 */
#include "engine/LocalDateTime.h"

#include <ctime>

namespace engine {

LocalDateTime LocalDateTime::FromTimePoint(std::chrono::system_clock::time_point time)
{
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(time);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return {};
    }
    // to_time_t may round up, making this remainder negative; it is then reported as 0.
    const auto sinceSecond = time - system_clock::from_time_t(seconds);
    const auto millis = static_cast<int>(duration_cast<milliseconds>(sinceSecond).count());
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,          local.tm_hour,
            local.tm_min,         local.tm_sec,     millis < 0 ? 0 : millis};
}

}  // namespace engine
