#pragma once

#include <string>

#include "core/CalendarDate.h"

namespace game {

// The daily puzzle of a date, the same for every player: the group whose recipe makes it
// and the seed. One band a weekday, easiest on Monday, hardest at the weekend: Monday Easy,
// Tuesday and Wednesday Medium, Thursday and Friday Hard, Saturday and Sunday Expert. The
// seed is the date's digits (20270103), so no two dates share one.
struct DailyPlan {
    std::string groupId;
    int seed = 0;

    static DailyPlan For(const core::CalendarDate& date);
};

}  // namespace game
