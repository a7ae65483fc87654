#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/CalendarDate.h"
#include "core/JsonNode.h"
#include "core/SaveValue.h"

namespace game {

// The days whose daily puzzle the player solved, with the time it took, and the streaks they
// make. Each solve also keeps the UTC day it happened on: a flight east over the date line
// skips a local date, and two solves one UTC day apart still make a streak then. The streak
// runs up to today or to the latest solved day, whichever is later, so a clock moved back
// never breaks it.
class DailyRecord {
public:
    struct Solve {
        float seconds = 0.0f;
        long long utcDay = 0;  // days since 1970-01-01 in UTC when it was solved
    };

    // Counts a solve of the day's puzzle; a day solved again keeps its best time. True only
    // for the day's first solve (the one that earns the reward).
    bool MarkSolved(const core::CalendarDate& day, float seconds, long long utcDay);
    const Solve* Find(const core::CalendarDate& day) const;
    bool IsSolved(const core::CalendarDate& day) const { return Find(day) != nullptr; }
    int SolvedCount() const { return static_cast<int>(solves.size()); }

    // Consecutive solved days up to today (today unsolved yet does not break it) or up to a
    // solved day after today; 0 when the last solve is too long ago.
    int CurrentStreak(const core::CalendarDate& today, long long utcToday) const;
    int BestStreak() const;

    // A list of {"date", "seconds", "utcDay"}, oldest first.
    core::SaveList Save() const;
    // Entries with a date that is not a calendar date, or a negative or non-finite time, are
    // skipped; a date listed twice keeps its best time. Each of these, and anything else not
    // read as written, is noted in `damage`.
    void Load(const core::JsonNode& list, std::vector<std::string>& damage);

private:
    // The run of linked solves that ends at the solve of `last`.
    int RunEndingAt(std::map<long long, Solve>::const_iterator last) const;
    static core::SaveMap EntryRecord(long long day, const Solve& solve);
    static bool Linked(long long earlierDay, const Solve& earlier, long long laterDay, const Solve& later);

    std::map<long long, Solve> solves;  // by local day number
};

}  // namespace game
