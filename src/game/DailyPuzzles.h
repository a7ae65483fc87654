#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/CalendarDate.h"
#include "creator/CreatorRecipe.h"
#include "game/DailyRecord.h"
#include "game/PuzzleSource.h"
#include "services/ISaveable.h"
#include "services/SingletonComponent.h"

namespace game {

// The daily puzzle: today's (and any day's of the last month) made on the device from its
// band's recipe and the date's seed (DailyPlan), played through the game manager as a
// "daily" source, and the record of the days solved (save section "daily"). The first solve
// of a day earns the hint reward; a day solved again earns nothing.
//
// Scene values are set before the component is attached, after the game manager's.
class DailyPuzzles : public services::SingletonComponent<DailyPuzzles>, public services::ISaveable {
public:
    static constexpr const char* StatsId = "daily";
    // Today and the 30 days before it can be played.
    static constexpr int PlayableDays = 31;

    // The local calendar date and the UTC day number (days since 1970-01-01) now.
    struct Today {
        core::CalendarDate date;
        long long utcDay = 0;
    };
    using Clock = std::function<Today()>;

    // Raised when the record or the puzzle being made changes (a day solved, making started
    // or ended), for the calendar.
    std::vector<std::function<void()>> OnChanged;

    // --- scene values
    // The recipes by group id and the groups' names (for labels). Set before attaching.
    void SetRecipe(const std::string& groupId, const std::string& displayName, creator::CreatorRecipe recipe);
    // The clock; the default reads the system clock and the local time zone.
    void SetClock(Clock value) { clock = std::move(value); }

    // --- reading
    std::string SaveId() const override { return "daily"; }
    Today Now() const;
    const DailyRecord& Record() const { return record; }
    // From today back PlayableDays - 1 days, and only dates whose band has a recipe.
    bool IsPlayable(const core::CalendarDate& date) const;
    // The band's display name, e.g. "Hard"; "" without a recipe.
    std::string BandName(const core::CalendarDate& date) const;
    // What heads the board: "Daily · Hard" for today's puzzle, "28 Dec · Medium" for an
    // earlier day's (short: the score follows it in the game screen's header; the source's
    // key holds the full date).
    std::string Label(const core::CalendarDate& date) const;
    bool IsMaking() const { return making; }

    // --- operations
    // Continues the date's puzzle when it is the one in progress, else makes it and plays
    // it. A date not playable, or a tap while a puzzle is being made, does nothing.
    void Play(const core::CalendarDate& date);
    // The puzzle text of the date, made on this thread (tests and checks); "" on failure.
    std::string MakeNow(const core::CalendarDate& date) const;
    core::SaveMap Save() override;

protected:
    void Awake() override;

private:
    // Reads the solved days; what is not read as written is reported to the save manager.
    void LoadSave();
    struct Band {
        std::string displayName;
        creator::CreatorRecipe recipe;
    };
    const Band* BandOf(const core::CalendarDate& date) const;
    PuzzleSource SourceFor(const core::CalendarDate& date) const;
    void OnMade(const core::CalendarDate& date, const std::string& text);
    void OnPuzzleCompleted(const PuzzleSource& source, float seconds);
    void RaiseChanged();

    std::map<std::string, Band> bands;
    Clock clock;
    DailyRecord record;
    bool making = false;
};

}  // namespace game
