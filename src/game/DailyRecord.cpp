/*
 * Holds the solved days in a map ordered by local day number and works out streaks by comparing
 * neighbouring entries. Load enters its days through MarkSolved too, so a day has one entry with
 * its best time however it arrives. Linked decides whether two entries belong to one run, and both
 * streak methods rest on it. Save and Load share EntryRecord, which lets loading check what it
 * read against the form it would write.
 */
#include "game/DailyRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/SaveReader.h"

namespace game {

using core::CalendarDate;

bool DailyRecord::MarkSolved(const CalendarDate& day, float seconds, long long utcDay)
{
    // try_emplace leaves an entry that is already there untouched, so a repeat can lower the time
    // but keeps the UTC day of the first solve, which Linked relies on.
    const auto [entry, inserted] = solves.try_emplace(day.DayNumber(), Solve{seconds, utcDay});
    if (!inserted) {
        entry->second.seconds = std::min(entry->second.seconds, seconds);
    }
    return inserted;
}

const DailyRecord::Solve* DailyRecord::Find(const CalendarDate& day) const
{
    const auto found = solves.find(day.DayNumber());
    return found == solves.end() ? nullptr : &found->second;
}

// Next local day, or the day after next when both were solved within one UTC day (the
// local date skipped one).
bool DailyRecord::Linked(long long earlierDay, const Solve& earlier, long long laterDay, const Solve& later)
{
    const long long gap = laterDay - earlierDay;
    // Days 100 and 102 solved on UTC days 100 and 101 are linked; solved on UTC days 100 and 102
    // they are not.
    return gap == 1 || (gap == 2 && later.utcDay - earlier.utcDay <= 1);
}

int DailyRecord::RunEndingAt(std::map<long long, Solve>::const_iterator last) const
{
    // The solve at `last` is counted unseen, so `last` must not be end().
    int run = 1;
    while (last != solves.begin()) {
        const auto earlier = std::prev(last);
        if (!Linked(earlier->first, earlier->second, last->first, last->second)) {
            break;
        }
        ++run;
        last = earlier;
    }
    return run;
}

int DailyRecord::CurrentStreak(const CalendarDate& today, long long utcToday) const
{
    if (solves.empty()) {
        return 0;
    }
    const long long todayNumber = today.DayNumber();
    int streak = 0;
    // The run the clock's today continues: its last solve today or yesterday (or the day
    // before, when no UTC day has passed since: the date line).
    auto upToToday = solves.upper_bound(todayNumber);
    if (upToToday != solves.begin()) {
        const auto last = std::prev(upToToday);
        // Today takes the form of a solve so that Linked can judge it; the zero time plays no
        // part. With days 10 and 11 solved, the streak on day 12 is still 2.
        const Solve now{0.0f, utcToday};
        if (last->first == todayNumber || Linked(last->first, last->second, todayNumber, now)) {
            streak = RunEndingAt(last);
        }
    }
    // Solves after today (the clock was moved back): their run still stands.
    const auto latest = std::prev(solves.end());
    if (latest->first > todayNumber) {
        streak = std::max(streak, RunEndingAt(latest));
    }
    return streak;
}

int DailyRecord::BestStreak() const
{
    int best = 0;
    int run = 0;
    const std::pair<const long long, Solve>* previous = nullptr;
    for (const auto& entry : solves) {
        const bool linked =
            previous != nullptr && Linked(previous->first, previous->second, entry.first, entry.second);
        // Solved days 5, 6 and 9 give runs of 1, 2 and 1, so the best is 2.
        run = linked ? run + 1 : 1;
        best = std::max(best, run);
        previous = &entry;
    }
    return best;
}

core::SaveMap DailyRecord::EntryRecord(long long day, const Solve& solve)
{
    core::SaveMap entry;
    entry.Add("date", CalendarDate::FromDayNumber(day).IsoText());
    entry.Add("seconds", solve.seconds);
    entry.Add("utcDay", static_cast<int>(solve.utcDay));
    return entry;
}

core::SaveList DailyRecord::Save() const
{
    core::SaveList list;
    for (const auto& [day, solve] : solves) {
        list.Add(EntryRecord(day, solve));
    }
    return list;
}

void DailyRecord::Load(const core::JsonNode& list, std::vector<std::string>& damage)
{
    solves.clear();
    const auto note = [&damage](const std::string& what) { damage.push_back("daily solves: " + what); };
    if (!list.IsNone() && !list.IsArray()) {
        note("not a list; ignored");
    }
    int index = 0;
    for (const core::JsonNode entry : list) {
        const std::string where = "entry " + std::to_string(index++);
        const std::optional<CalendarDate> date = CalendarDate::FromIsoText(entry["date"].AsString());
        const float seconds = entry["seconds"].AsFloat();
        // NaN is not below zero, so the finite check has to stand beside the negative one.
        if (!entry.IsObject() || !entry["date"].IsString() || !date || !entry["seconds"].IsNumber() ||
            !std::isfinite(seconds) || seconds < 0.0f) {
            note(where + " has no calendar date or no time; dropped");
            continue;
        }
        // A repeated date skips the comparison below, since the time kept may be the other
        // entry's.
        if (!MarkSolved(*date, seconds, entry["utcDay"].AsInt())) {
            note(where + ": the day " + date->IsoText() + " is listed twice; its best time is kept");
            continue;
        }
        if (const std::optional<std::string> changed = core::FirstDifference(entry, EntryRecord(date->DayNumber(), *Find(*date)))) {
            note(where + " is not read as written at \"" + *changed + "\"");
        }
    }
}

}  // namespace game
