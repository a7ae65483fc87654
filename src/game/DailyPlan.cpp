/*
 * Derives a group and a seed from the date alone, so equal dates give equal plans.
 */
#include "game/DailyPlan.h"

#include <array>

namespace game {

DailyPlan DailyPlan::For(const core::CalendarDate& date)
{
    constexpr std::array<const char*, 7> bandByWeekday{"easy", "medium", "medium", "hard", "hard", "expert", "expert"};
    DailyPlan plan;
    plan.groupId = bandByWeekday[static_cast<std::size_t>(date.Weekday())];
    // 3 January 2027 gives 20270000 + 100 + 3 = 20270103.
    plan.seed = date.year * 10000 + date.month * 100 + date.day;
    return plan;
}

}  // namespace game
