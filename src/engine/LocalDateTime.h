#pragma once

#include <chrono>

namespace engine {

// The device's local date and time, broken down (month 1..12, day 1..31).
struct LocalDateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    static LocalDateTime FromTimePoint(std::chrono::system_clock::time_point time);
};

}  // namespace engine
